/*
 * Answers where the program and the user's cache and temporary folders lie, and keeps a private
 * copy of a file up to date. RefreshCopy makes the folders, opens the last one through
 * OpenOwnFolder and from then on names the copy relative to that descriptor, so the folder that
 * was checked is the one written to. A copy with the source's size and time is kept; otherwise
 * WriteCopy writes a new file and renames it into place.
 */
#include "platform/Paths.h"

#include "platform/File.h"
#include "platform/FileTarget.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace zavrilon {

std::string ExecutableDirectory() {
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return {};
    // The bytes readlink stored have no terminating zero; the length must come from its result.
    const std::string path(buffer, static_cast<std::size_t>(length));
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool FileExists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string UserCacheFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // A relative value is not to be used.
    if (cache && cache[0] == '/')
        return std::string(cache) + "/zavrilon";
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        // Without an absolute HOME the user database gives the home folder; the entry may be
        // missing, hence the null check.
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : nullptr;
    }
    if (!home || home[0] != '/')
        return {};
    return std::string(home) + "/.cache/zavrilon";
}

namespace {

bool MakeFolders(const std::string& folder, std::string& error) {
    // The search starts at 1 to pass over the leading slash. "/a/b" makes "/a" and then, when no
    // slash is left and substr takes the whole text, "/a/b". Folders that exist already keep their
    // mode; new ones get 0700.
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            error = std::strerror(errno);
            return false;
        }
        if (slash == std::string::npos)
            return true;
    }
}

} // namespace

namespace {

// The folder of a copy, opened: it must be a folder of the user's own that nobody else may
// write, or a link of the user's to one. -1 with the reason otherwise.
int OpenOwnFolder(const std::string& folder, std::string& error) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info;
    if (fd < 0 && errno == ELOOP && ::lstat(folder.c_str(), &info) == 0 &&
        info.st_uid == ::geteuid())
        fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return -1;
    }
    // The test is made on the open descriptor, not on the name, so it holds for the folder that is
    // used afterwards. 022 masks the write bits of group and others: mode 0755 passes, 0775 leaves
    // 020 and is refused.
    if (::fstat(fd, &info) != 0 || info.st_uid != ::geteuid() || (info.st_mode & 022) != 0) {
        error = "the folder " + folder +
                (info.st_uid != ::geteuid() ? " belongs to another user" : " is open to others");
        ::close(fd);
        return -1;
    }
    return fd;
}

// Writes bytes as name in the folder fd, through a new file renamed over the name: a link
// or anything else of that name is replaced, never followed. The copy gets the time.
bool WriteCopy(int folder, const std::string& name, const std::string& bytes, const timespec& time,
               std::string& error) {
    const auto fail = [&](int code) {
        error = std::strerror(code);
        return false;
    };
    const std::string temporary = TemporaryFileName(name, detail::RandomLetters());
    // O_EXCL makes the open fail if the name is taken, so the bytes go into a file made here. It
    // lies in the target's own folder, which keeps the later rename within one file system.
    const int fd = ::openat(folder, temporary.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return fail(errno);
    std::size_t done = 0;
    int code = 0;
    while (done < bytes.size() && code == 0) {
        // A write may take fewer bytes than asked, so done moves on by what was taken; an
        // interrupted call is simply repeated.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno != EINTR)
            code = errno;
        else if (n > 0)
            done += static_cast<std::size_t>(n);
    }
    // The access time becomes now and the modification time the source's, which RefreshCopy
    // compares on its next call. It is set after the last write, which would change it, and before
    // the rename, so the final name never shows up with another time.
    const timespec times[2] = {{0, UTIME_NOW}, time};
    if (code == 0 && ::futimens(fd, times) != 0)
        code = errno;
    // An error from an earlier write may be reported only at close, so it counts as a failure
    // before the rename can replace the old copy.
    if (::close(fd) != 0 && code == 0 && errno != EINTR)
        code = errno;
    if (code == 0 && ::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0)
        code = errno;
    if (code != 0) {
        ::unlinkat(folder, temporary.c_str(), 0);
        return fail(code);
    }
    return true;
}

} // namespace

bool RefreshCopy(const std::string& source, const std::string& copy, std::string& error) {
    struct stat from;
    if (::stat(source.c_str(), &from) != 0 || !S_ISREG(from.st_mode)) {
        error = std::strerror(errno ? errno : EINVAL);
        return false;
    }
    const std::size_t slash = copy.find_last_of('/');
    // No trailing slash: it would have the folder's last link followed, whatever the flags.
    const std::string folderPath = slash == std::string::npos ? "."
                                   : slash == 0               ? "/"
                                                              : copy.substr(0, slash);
    const std::string name = slash == std::string::npos ? copy : copy.substr(slash + 1);
    if (slash != std::string::npos && slash > 0 && !MakeFolders(copy.substr(0, slash), error))
        return false;
    const int folder = OpenOwnFolder(folderPath, error);
    if (folder < 0)
        return false;
    struct stat to;
    // A link under the copy's name is looked at itself and is no regular file, so it counts as out
    // of date and gets replaced. Times must agree to the nanosecond.
    bool done = ::fstatat(folder, name.c_str(), &to, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISREG(to.st_mode) && to.st_size == from.st_size &&
                to.st_mtim.tv_sec == from.st_mtim.tv_sec &&
                to.st_mtim.tv_nsec == from.st_mtim.tv_nsec;
    if (!done) {
        std::ifstream in(source, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof())
            error = "the file could not be read";
        else
            done = WriteCopy(folder, name, bytes, from.st_mtim, error);
    }
    ::close(folder);
    return done;
}

// The effective user id keeps users apart in a shared folder and is the id OpenOwnFolder compares
// owners with. Without an absolute TMPDIR, user 1000 gets "/tmp/zavrilon-1000".
std::string PrivateTemporaryFolder() {
    const char* base = std::getenv("TMPDIR");
    return std::string(base && base[0] == '/' ? base : "/tmp") + "/zavrilon-" +
           std::to_string(::geteuid());
}

} // namespace zavrilon

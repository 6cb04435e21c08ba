#include "platform/Paths.h"

#include "platform/File.h"
#include "platform/FileTarget.h"
#include "platform/ReadAllPosix.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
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

CopyFolder UserCacheFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // A relative value is not to be used.
    if (cache && cache[0] == '/')
        return {cache, std::string(cache) + "/zavrilon"};
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : nullptr;
    }
    if (!home || home[0] != '/')
        return {};
    return {home, std::string(home) + "/.cache/zavrilon"};
}

namespace {

// Makes the folders of folder below base, which must be a folder already; never base or
// anything above it.
bool MakeFolders(const std::string& base, const std::string& folder, std::string& error) {
    struct stat info;
    if (::stat(base.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        error = "the folder " + base + " is missing";
        return false;
    }
    std::size_t start = base.size();
    while (start > 1 && base[start - 1] == '/')
        --start;
    if (folder.compare(0, start, base, 0, start) != 0 ||
        (folder.size() > start && folder[start] != '/')) {
        error = "the folder " + folder + " is not within " + base;
        return false;
    }
    for (std::size_t slash = folder.find('/', start + 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (part.size() > start && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            error = std::strerror(errno);
            return false;
        }
        if (slash == std::string::npos)
            return true;
    }
}

// The folder that holds path, as the system names it.
std::string FolderOfPath(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

bool OpenToOthers(const std::string& folder) {
    struct stat info;
    return ::stat(folder.c_str(), &info) != 0 || (info.st_mode & 022) != 0;
}

bool TrustedOwner(uid_t owner) {
    return owner == ::geteuid() || owner == 0;
}

} // namespace

bool IsTrustedFile(const std::string& path) {
    struct stat info;
    if (!OpenToOthers(FolderOfPath(path)))
        return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && TrustedOwner(info.st_uid);
}

void DropForeignRuntimeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime)
        return;
    struct stat info;
    if (runtime[0] != '/' || ::lstat(runtime, &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid() || (info.st_mode & 077) != 0)
        ::unsetenv("XDG_RUNTIME_DIR");
}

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
    // A signal meanwhile removes the temporary file, as it does a page's.
    int slot = -1;
    const int fd = detail::CreateTemporaryFile(folder, temporary, 0600, slot);
    if (fd < 0)
        return fail(errno);
    std::size_t done = 0;
    int code = 0;
    while (done < bytes.size() && code == 0) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno != EINTR)
            code = errno;
        else if (n > 0)
            done += static_cast<std::size_t>(n);
    }
    const timespec times[2] = {{0, UTIME_NOW}, time};
    if (code == 0 && ::futimens(fd, times) != 0)
        code = errno;
    if (::close(fd) != 0 && code == 0 && errno != EINTR)
        code = errno;
    if (code == 0 && ::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0)
        code = errno;
    detail::ForgetTemporaryFile(folder, temporary, slot, code != 0);
    return code != 0 ? fail(code) : true;
}

} // namespace

bool RefreshCopy(const std::string& source, const CopyFolder& where, const std::string& name,
                 std::string& error) {
    if (where.folder.empty() || where.base.empty()) {
        error = "no folder for the copy";
        return false;
    }
    // A file planted in a shared folder is not ours to read: opened without following a
    // link, and checked for its owner on the descriptor read.
    const bool shared = OpenToOthers(FolderOfPath(source));
    const int in =
        ::open(source.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC | (shared ? O_NOFOLLOW : 0));
    struct stat from;
    if (in < 0 || ::fstat(in, &from) != 0 || !S_ISREG(from.st_mode) ||
        (shared && !TrustedOwner(from.st_uid))) {
        const int code = in < 0 ? errno : 0;
        error =
            code != 0 ? std::strerror(code) : "the file is not one of the user's or the system's";
        if (in >= 0)
            ::close(in);
        return false;
    }
    if (!MakeFolders(where.base, where.folder, error)) {
        ::close(in);
        return false;
    }
    const int folder = OpenOwnFolder(where.folder, error);
    if (folder < 0) {
        ::close(in);
        return false;
    }
    // The program's own folder is for the user alone, also when an earlier run made it
    // open to reading.
    struct stat own;
    if (::fstat(folder, &own) == 0 && (own.st_mode & 077) != 0)
        ::fchmod(folder, 0700);
    struct stat to;
    bool done = ::fstatat(folder, name.c_str(), &to, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISREG(to.st_mode) && to.st_size == from.st_size &&
                to.st_mtim.tv_sec == from.st_mtim.tv_sec &&
                to.st_mtim.tv_nsec == from.st_mtim.tv_nsec;
    if (done && (to.st_mode & 077) != 0)
        done = ::fchmodat(folder, name.c_str(), 0600, 0) == 0;
    if (!done) {
        std::string bytes;
        const int code = posix::ReadAll(in, bytes);
        if (code != 0)
            error = std::strerror(code);
        else
            done = WriteCopy(folder, name, bytes, from.st_mtim, error);
    }
    ::close(folder);
    ::close(in);
    return done;
}

CopyFolder PrivateTemporaryFolder() {
    const char* tmp = std::getenv("TMPDIR");
    const std::string base = tmp && tmp[0] == '/' ? tmp : "/tmp";
    return {base, base + "/zavrilon-" + std::to_string(::geteuid())};
}

} // namespace zavrilon

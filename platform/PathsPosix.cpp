#include "platform/Paths.h"

#include "platform/File.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zavrilon {

std::string ExecutableDirectory() {
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return {};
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
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : nullptr;
    }
    if (!home || home[0] != '/')
        return {};
    return std::string(home) + "/.cache/zavrilon";
}

namespace {

bool MakeFolders(const std::string& folder, std::string& error) {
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

bool RefreshCopy(const std::string& source, const std::string& copy, std::string& error) {
    struct stat from;
    if (::stat(source.c_str(), &from) != 0 || !S_ISREG(from.st_mode)) {
        error = std::strerror(errno ? errno : EINVAL);
        return false;
    }
    struct stat to;
    if (::stat(copy.c_str(), &to) == 0 && S_ISREG(to.st_mode) && to.st_size == from.st_size &&
        to.st_mtim.tv_sec == from.st_mtim.tv_sec && to.st_mtim.tv_nsec == from.st_mtim.tv_nsec)
        return true;
    const std::size_t slash = copy.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !MakeFolders(copy.substr(0, slash), error))
        return false;
    std::ifstream in(source, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        error = "the file could not be read";
        return false;
    }
    if (!WriteFileContents(copy, bytes, error))
        return false;
    // The copy carries the source's time, so that a newer source is seen at the next press.
    const timespec times[2] = {{0, UTIME_NOW}, from.st_mtim};
    if (::utimensat(AT_FDCWD, copy.c_str(), times, 0) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace zavrilon

/*
 * Finds the running executable's folder through the /proc/self/exe link and tells whether a path
 * leads to a regular file.
 */
#include "platform/Paths.h"

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace zavrilon {

std::string ExecutableDirectory() {
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return {};
    // readlink adds no terminating zero, so the length it returned bounds the string.
    const std::string path(buffer, static_cast<std::size_t>(length));
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool FileExists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace zavrilon

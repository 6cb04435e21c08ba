#pragma once

// Reading a whole descriptor on POSIX systems, for the copies, rewrites and helpers' output
// that platform/ takes in at once.

#include <cerrno>
#include <cstddef>
#include <string>
#include <unistd.h>

namespace zavrilon::posix {

// Reads fd to its end onto text; 0, or the reason's code (text then holds what came).
inline int ReadAll(int fd, std::string& text) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return 0;
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

} // namespace zavrilon::posix

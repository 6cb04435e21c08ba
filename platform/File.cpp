#include "platform/File.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zavrilon {

OutputFile::~OutputFile() {
    if (m_file)
        std::fclose(m_file);
}

bool OutputFile::Fail() {
    m_error = std::strerror(errno);
    return false;
}

bool OutputFile::Open(const std::string& path) {
    if (m_file)
        Close();
    m_file = std::fopen(path.c_str(), "wb");
    return m_file ? true : Fail();
}

bool OutputFile::Write(const void* data, std::size_t size) {
    if (!m_file) {
        m_error = "the file is not open";
        return false;
    }
    return std::fwrite(data, 1, size, m_file) == size ? true : Fail();
}

bool OutputFile::Close() {
    if (!m_file)
        return true;
    const bool flushed = std::fflush(m_file) == 0;
    const int flushErrno = errno;
    const bool closed = std::fclose(m_file) == 0;
    m_file = nullptr;
    if (!flushed)
        errno = flushErrno;
    return flushed && closed ? true : Fail();
}

bool ReplaceFileContents(const std::string& path, const std::string& bytes, std::string& error) {
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string pattern =
        (slash == std::string::npos ? std::string() : folder) + "." + name + ".XXXXXX";
    const auto fail = [&](int code) {
        error = std::strerror(code);
        return false;
    };
    if (name.empty())
        return fail(EISDIR);
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        return fail(errno);
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int code = errno;
            ::close(fd);
            ::unlink(pattern.c_str());
            return fail(code);
        }
        written += static_cast<std::size_t>(n);
    }
    // A new file gets the usual permissions rather than mkstemp's private 0600; an existing
    // one keeps its own.
    struct stat existing;
    const mode_t umaskNow = ::umask(0);
    ::umask(umaskNow);
    const mode_t mode =
        ::stat(path.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : (0666 & ~umaskNow);
    ::fchmod(fd, mode);
    const bool synced = ::fsync(fd) == 0;
    const int syncErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!synced || !closed) {
        const int code = synced ? errno : syncErrno;
        ::unlink(pattern.c_str());
        return fail(code);
    }
    if (::rename(pattern.c_str(), path.c_str()) != 0) {
        const int code = errno;
        ::unlink(pattern.c_str());
        return fail(code);
    }
    return true;
}

} // namespace zavrilon

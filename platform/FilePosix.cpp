// OutputFile on POSIX systems (Linux first: extended attributes, renameat2, fallocate).

#include "platform/File.h"
#include "platform/FileSignalsPosix.h"
#include "platform/FileTarget.h"
#include "platform/ManualResetEvent.h"
#include "platform/ReadAllPosix.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <new>
#include <poll.h>
#include <pthread.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#if defined(__linux__)
#include <sys/xattr.h>
#endif

namespace zavrilon {

using posix::EndingSignalsHeld;
using posix::Forget;
using posix::Remember;
using posix::WriteSignalsHeld;

namespace {

std::string Reason(int code) {
    return std::strerror(code);
}

const char* ClosedStreamReason(int fd) {
    return fd == STDERR_FILENO ? "standard error is closed" : "standard output is closed";
}

// The held stream that path names through /dev/stdout, /dev/fd/N, /proc/self/fd/N and links
// to them; -1 for none.
int HeldStreamNamed(const std::string& path) {
    if (!posix::StreamHeld(STDOUT_FILENO) && !posix::StreamHeld(STDERR_FILENO))
        return -1;
    const std::string own = "/proc/" + std::to_string(::getpid()) + "/fd/";
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        int fd = -1;
        if (current == "/dev/stdout")
            fd = STDOUT_FILENO;
        else if (current == "/dev/stderr")
            fd = STDERR_FILENO;
        for (const std::string& prefix : {std::string("/dev/fd/"), std::string("/proc/self/fd/"),
                                          std::string("/proc/thread-self/fd/"), own}) {
            if (current.size() == prefix.size() + 1 &&
                current.compare(0, prefix.size(), prefix) == 0 && current.back() >= '0' &&
                current.back() <= '2')
                fd = current.back() - '0';
        }
        if (fd >= 0)
            return fd <= STDERR_FILENO && posix::StreamHeld(fd) ? fd : -1;
        struct stat info;
        if (current.rfind("/proc/", 0) == 0 || ::lstat(current.c_str(), &info) != 0 ||
            !S_ISLNK(info.st_mode))
            return -1;
        char text[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), text, sizeof text - 1);
        if (length <= 0)
            return -1;
        const std::string target(text, static_cast<std::size_t>(length));
        const std::size_t slash = current.find_last_of('/');
        current = target[0] == '/' ? target : current.substr(0, slash + 1) + target;
    }
    return -1;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The kernel's rule for links in sticky, world-writable folders such as /tmp: a link is
// followed only when the follower or the folder's owner owns it.
bool MayFollow(const std::string& link, const struct stat& linkInfo) {
    const std::string folder = FolderOf(link);
    struct stat info;
    if (::stat(folder.empty() ? "." : folder.c_str(), &info) != 0)
        return false;
    const bool shared = (info.st_mode & S_ISVTX) && (info.st_mode & S_IWOTH);
    return !shared || linkInfo.st_uid == ::geteuid() || linkInfo.st_uid == info.st_uid;
}

// The same rule for the links that stand for folders on the way to path: each one is
// checked as the system walks the path. 0 or EACCES.
int CheckFolderLinks(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        struct stat info;
        if (folder.back() == '/' || ::lstat(folder.c_str(), &info) != 0)
            continue; // a doubled slash, or a missing folder that the open will name
        if (S_ISLNK(info.st_mode) && !MayFollow(folder, info))
            return EACCES;
    }
    return 0;
}

struct Resolved {
    std::string path;         // the final target; may not exist
    bool throughProc = false; // a link of /proc, whose text is no path to write
};

// Follows the links of the last component of path; 0 or the reason's code.
int ResolveLinks(const std::string& path, Resolved& resolved) {
    std::string current = path;
    for (int hops = 0;; ++hops) {
        if (const int code = CheckFolderLinks(current))
            return code;
        struct stat info;
        if (::lstat(current.c_str(), &info) != 0) {
            if (errno == ENOENT)
                break;
            return errno;
        }
        if (!S_ISLNK(info.st_mode))
            break;
        if (hops == 40)
            return ELOOP;
        if (current.rfind("/proc/", 0) == 0)
            resolved.throughProc = true;
        if (!MayFollow(current, info))
            return EACCES;
        std::vector<char> text(PATH_MAX);
        const ssize_t length = ::readlink(current.c_str(), text.data(), text.size());
        if (length < 0)
            return errno;
        if (static_cast<std::size_t>(length) >= text.size())
            return ENAMETOOLONG;
        if (length == 0)
            return ENOENT;
        const std::string target(text.data(), static_cast<std::size_t>(length));
        current = target[0] == '/' ? target : FolderOf(current) + target;
    }
    resolved.path = current;
    return 0;
}

// Attributes that a replacement would not carry over (access lists and the like). A
// security label is given to a new file by the system's policy and is not counted.
bool HasOwnAttributes(int fd) {
#if defined(__linux__)
    const ssize_t size = ::flistxattr(fd, nullptr, 0);
    if (size < 0)
        return errno != ENOTSUP;
    if (size == 0)
        return false;
    std::vector<char> names(static_cast<std::size_t>(size) + 1);
    const ssize_t got = ::flistxattr(fd, names.data(), names.size());
    if (got < 0)
        return true;
    for (std::size_t i = 0; i < static_cast<std::size_t>(got);) {
        const std::string name(names.data() + i);
        if (name != "security.selinux")
            return true;
        i += name.size() + 1;
    }
    return false;
#else
    (void)fd;
    return false;
#endif
}

// A temporary file is stale when its run is gone: nobody holds its lock, and it has not
// been written for this long.
constexpr std::time_t kStaleSeconds = 60;

// The short name a temporary file falls back to where the long one does not fit.
bool IsOurTemporaryName(const std::string& candidate, const std::string& name) {
    return IsTemporaryFileName(candidate, name) || IsTemporaryFileName(candidate, "");
}

// Removes our own temporary files for name in the folder that an earlier run left when it
// was killed. Nothing else is touched: not another user's, not one in use.
void RemoveStaleTemporaries(int folder, const std::string& name) {
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0)
        return;
    DIR* listing = ::fdopendir(listed);
    if (!listing) {
        ::close(listed);
        return;
    }
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(listing)) {
        if (!IsOurTemporaryName(entry->d_name, name))
            continue;
        const int fd =
            ::openat(folder, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info;
        struct stat again;
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            now - info.st_mtime >= kStaleSeconds && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(folder, entry->d_name, &again, AT_SYMLINK_NOFOLLOW) == 0 &&
            SameFile(info, again))
            ::unlinkat(folder, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(listing);
}

// A descriptor of a folder for the *at calls, which need no read right on it.
int OpenFolder(const std::string& folder) {
#if defined(O_PATH)
    const int flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif
    return ::open(folder.empty() ? "." : folder.c_str(), flags);
}

// Makes a renamed name last: the folder's entry reaches the disk. The page is there either
// way, so a folder that cannot be synced is no failure.
void SyncFolder(int folder) {
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

struct OutputFile::Target {
    int fd = -1;
    bool ownsFd = true;   // false for standard output, which stays open
    bool regular = false; // a regular file: flushed to the disk at commit
    bool committed = false;
    int folder = -1;       // the folder of temporary and finalName
    std::string temporary; // when set, a name in folder, renamed onto finalName at commit
    std::string finalName;
    bool replacing = false; // finalName existed as the file below
    struct stat replaced {};
    // A regular file written in place: the page is held here and written at commit, once
    // the room for it is reserved, so that the old contents stay until then.
    bool inPlace = false;
    off_t oldSize = 0;
    std::string pending;
    int slot = -1;

    Target() = default;
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    ~Target() {
        if (ownsFd && fd >= 0)
            ::close(fd);
        // The signal handler may use the folder's descriptor until the slot is free.
        const EndingSignalsHeld held;
        if (!temporary.empty() && !committed)
            ::unlinkat(folder, temporary.c_str(), 0);
        Forget(slot);
        if (folder >= 0)
            ::close(folder);
    }
};

namespace {

using Target = OutputFile::Target;

// Creates a new temporary file beside final for target; 0 or the reason's code.
int CreateTemporary(Target& target, const std::string& final, mode_t mode) {
    const std::string name = NameOf(final);
    const int folder = OpenFolder(FolderOf(final));
    if (folder < 0)
        return errno;
    target.folder = folder;
    target.finalName = name;
    RemoveStaleTemporaries(folder, name);
    bool shortName = false;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate =
            TemporaryFileName(shortName ? std::string() : name, detail::RandomLetters());
        const EndingSignalsHeld held;
        const int fd = ::openat(folder, candidate.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            // A file system with shorter names than the target's plus the marker.
            if (errno == ENAMETOOLONG && !shortName) {
                shortName = true;
                continue;
            }
            return errno;
        }
        // The lock tells a later run that this file is in use.
        ::flock(fd, LOCK_EX | LOCK_NB);
        target.fd = fd;
        target.temporary = candidate;
        target.slot = Remember(folder, candidate);
        return 0;
    }
    return EEXIST;
}

// Makes target a replacement of the regular file final (described by info) that keeps its
// owner, group and mode; 0, or the code of what prevents it (target then unchanged).
int PrepareReplacement(Target& target, const std::string& final, const struct stat& info) {
    Target replacement;
    if (const int code = CreateTemporary(replacement, final, 0600))
        return code;
    struct stat made;
    if (::fstat(replacement.fd, &made) != 0)
        return errno;
    if ((made.st_uid != info.st_uid || made.st_gid != info.st_gid) &&
        ::fchown(replacement.fd, info.st_uid, info.st_gid) != 0)
        return errno;
    if (::fchmod(replacement.fd, info.st_mode & 07777) != 0)
        return errno;
    // The system may drop bits silently (set-group-ID for a group we are not in).
    if (::fstat(replacement.fd, &made) != 0)
        return errno;
    if (made.st_uid != info.st_uid || made.st_gid != info.st_gid ||
        (made.st_mode & 07777) != (info.st_mode & 07777) || HasOwnAttributes(replacement.fd))
        return EPERM;
    ::close(target.fd);
    target.fd = replacement.fd;
    replacement.fd = -1;
    target.temporary.swap(replacement.temporary);
    target.finalName.swap(replacement.finalName);
    std::swap(target.folder, replacement.folder);
    target.replacing = true;
    target.replaced = info;
    std::swap(target.slot, replacement.slot);
    return 0;
}

Target* OpenStandardOutput(std::string& reason) {
    if (posix::StreamHeld(STDOUT_FILENO)) {
        reason = ClosedStreamReason(STDOUT_FILENO);
        return nullptr;
    }
    const int flags = ::fcntl(STDOUT_FILENO, F_GETFL);
    if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY) {
        reason = Reason(flags < 0 ? errno : EBADF);
        return nullptr;
    }
    auto target = std::make_unique<Target>();
    target->fd = STDOUT_FILENO;
    target->ownsFd = false;
    return target.release();
}

// The path names nothing yet: the page becomes a new file (a dangling link's target).
Target* OpenNewFile(const std::string& path, std::string& reason) {
    const auto fail = [&](int code) -> Target* {
        reason = Reason(code);
        return nullptr;
    };
    Resolved resolved;
    if (const int code = ResolveLinks(path, resolved))
        return fail(code);
    if (resolved.throughProc)
        return fail(ENOENT);
    if (NameOf(resolved.path).empty())
        return fail(EISDIR);
    struct stat info;
    if (::lstat(resolved.path.c_str(), &info) == 0)
        return fail(EEXIST); // it appeared meanwhile
    auto target = std::make_unique<Target>();
    target->regular = true;
    // The system applies the umask (and a folder's default access list) as for any new file.
    if (const int code = CreateTemporary(*target, resolved.path, 0666))
        return fail(code);
    return target.release();
}

// How often a wait for a pipe's reader looks at the cancel event.
constexpr int kReaderPollMs = 50;

// Opens a pipe that has no reader yet, waiting for one as a shell's ">" does; with cancel,
// the wait ends when it is set (-1 then, with errno ECANCELED).
int OpenPipeForReader(const std::string& path, const zavrilon::ManualResetEvent* cancel) {
    for (;;) {
        if (!cancel) {
            const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
            if (fd >= 0 || errno != EINTR)
                return fd;
            continue;
        }
        const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0 || errno != ENXIO)
            return fd;
        if (cancel->Wait(kReaderPollMs)) {
            errno = ECANCELED;
            return -1;
        }
    }
}

// Writes all of data at offset; 0 or the reason's code.
int WriteAllAt(int fd, const char* data, std::size_t size, off_t offset) {
    WriteSignalsHeld held;
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size, offset);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int code = errno;
            held.Consume(code);
            return code;
        }
        if (n == 0)
            return EIO;
        data += n;
        size -= static_cast<std::size_t>(n);
        offset += n;
    }
    return 0;
}

// Replaces the contents of the regular file fd, of oldSize bytes, with data: first the room
// for all of it is reserved, so that a full disk or a size limit refuses the page while the
// old contents are whole; then it is written and the rest cut off. 0 or the reason's code.
int RewriteInPlace(int fd, const std::string& data, off_t oldSize) {
    // A signal would leave the new text followed by the rest of the old: it waits.
    const EndingSignalsHeld ending;
    const off_t size = static_cast<off_t>(data.size());
    int code = 0;
    {
        WriteSignalsHeld held;
#if defined(__linux__)
        // Also the holes of a sparse file; the portable call below emulates the reservation
        // by writing, which a file open for writing only allows beyond its end alone.
        code = size > 0 && ::fallocate(fd, 0, 0, size) != 0 ? errno : 0;
        if (code == EOPNOTSUPP || code == ENOSYS)
            code = size > oldSize ? ::posix_fallocate(fd, oldSize, size - oldSize) : 0;
#else
        code = size > oldSize ? ::posix_fallocate(fd, oldSize, size - oldSize) : 0;
#endif
        held.Consume(code);
    }
    if (code != 0) {
        // A reservation that stopped half way may have made the file longer.
        struct stat now;
        if (::fstat(fd, &now) == 0 && now.st_size > oldSize)
            ::ftruncate(fd, oldSize);
        return code;
    }
    if (const int written = WriteAllAt(fd, data.data(), data.size(), 0))
        return written;
    return ::ftruncate(fd, size) != 0 ? errno : 0;
}

// The replaced file is a mount point (a file mounted over another): it cannot be renamed
// over, so the finished temporary file's contents are written into it in place.
int CopyIntoMountedFile(Target& target) {
    const int source =
        ::openat(target.folder, target.temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (source < 0)
        return errno;
    std::string data;
    int code = posix::ReadAll(source, data);
    ::close(source);
    if (code != 0)
        return code;
    const int fd = ::openat(target.folder, target.finalName.c_str(),
                            O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat info;
    if (::fstat(fd, &info) != 0)
        code = errno;
    else if (!SameFile(info, target.replaced))
        code = ESTALE;
    if (code == 0)
        code = RewriteInPlace(fd, data, info.st_size);
    if (code == 0 && ::fsync(fd) != 0)
        code = errno;
    ::close(fd);
    if (code == 0)
        ::unlinkat(target.folder, target.temporary.c_str(), 0);
    return code;
}

} // namespace

namespace detail {

std::uint64_t ProcessSeed() {
    return static_cast<std::uint64_t>(::getpid()) << 32 ^
           static_cast<std::uint64_t>(std::time(nullptr));
}

Target* OpenTarget(const std::string& path, const ManualResetEvent* cancel, std::string& reason) {
    const auto fail = [&](int code) -> Target* {
        reason = Reason(code);
        return nullptr;
    };
    if (path == kStandardOutputPath)
        return OpenStandardOutput(reason);
    if (path.empty())
        return fail(ENOENT);
    if (const int held = HeldStreamNamed(path); held >= 0) {
        reason = ClosedStreamReason(held);
        return nullptr;
    }
    // A link is followed only where the rule for shared folders allows it, whatever the
    // kernel's own setting; the target it resolves to is opened without following another.
    if (const int code = CheckFolderLinks(path))
        return fail(code);
    std::string opened = path;
    int noFollow = 0;
    struct stat named;
    if (::lstat(path.c_str(), &named) == 0 && S_ISLNK(named.st_mode)) {
        Resolved resolved;
        if (const int code = ResolveLinks(path, resolved))
            return fail(code);
        if (!resolved.throughProc) {
            opened = resolved.path;
            noFollow = O_NOFOLLOW;
        }
    }
    // Opening for writing without creating or emptying changes nothing, and lets the system
    // say what the path names and whether we may write it.
    int fd = ::open(opened.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC | noFollow);
    if (fd < 0) {
        int code = errno;
        if (code == ENOENT)
            return OpenNewFile(path, reason);
        struct stat info;
        if (code == ENXIO && ::stat(opened.c_str(), &info) == 0 && S_ISFIFO(info.st_mode)) {
            fd = OpenPipeForReader(opened, cancel);
            code = errno;
        }
        if (fd < 0)
            return fail(code);
    }
    auto target = std::make_unique<Target>();
    target->fd = fd;
    struct stat info;
    if (::fstat(fd, &info) != 0)
        return fail(errno);
    if (!S_ISREG(info.st_mode)) {
        // A device or a pipe takes the page as it comes, with waits as its reader needs.
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0)
            ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        return target.release();
    }
    target->regular = true;
    // The superuser may write anything; a file without any write bit is still refused.
    if (::geteuid() == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return fail(EACCES);

    Resolved resolved;
    if (info.st_nlink == 1 && ResolveLinks(path, resolved) == 0 && !resolved.throughProc &&
        ::lstat(resolved.path.c_str(), &named) == 0 && SameFile(named, info) &&
        !HasOwnAttributes(fd)) {
        const int code = PrepareReplacement(*target, resolved.path, info);
        if (code == 0)
            return target.release();
        // What keeps us from replacing the file does not keep us from writing it; anything
        // else (a full disk) would also spoil a write in place.
        if (code != EACCES && code != EPERM && code != EROFS && code != ENAMETOOLONG &&
            code != EEXIST)
            return fail(code);
    }
    target->inPlace = true;
    target->oldSize = info.st_size;
    return target.release();
}

bool WriteTarget(Target& target, const char* data, std::size_t size, std::string& reason) {
    if (target.inPlace) {
        try {
            target.pending.append(data, size);
            return true;
        } catch (const std::bad_alloc&) {
            reason = Reason(ENOMEM);
            return false;
        } catch (const std::length_error&) {
            reason = Reason(EFBIG);
            return false;
        }
    }
    WriteSignalsHeld held;
    while (size > 0) {
        const ssize_t n = ::write(target.fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                pollfd ready{target.fd, POLLOUT, 0};
                ::poll(&ready, 1, -1);
                continue;
            }
            const int code = errno;
            held.Consume(code);
            reason = Reason(code);
            return false;
        }
        if (n == 0) {
            reason = Reason(EIO);
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool CommitTarget(Target& target, std::string& reason) {
    const auto fail = [&](int code) {
        reason = Reason(code);
        return false;
    };
    if (target.inPlace) {
        if (const int code = RewriteInPlace(target.fd, target.pending, target.oldSize))
            return fail(code);
        std::string().swap(target.pending);
    }
    if (target.ownsFd) {
        if (target.regular && ::fsync(target.fd) != 0)
            return fail(errno);
        const int fd = target.fd;
        target.fd = -1;
        // After EINTR the descriptor is closed all the same.
        if (::close(fd) != 0 && errno != EINTR)
            return fail(errno);
    }
    if (!target.temporary.empty()) {
        const int folder = target.folder;
        const char* from = target.temporary.c_str();
        const char* to = target.finalName.c_str();
        if (target.replacing) {
            struct stat now;
            if (::fstatat(folder, to, &now, AT_SYMLINK_NOFOLLOW) != 0 ||
                !SameFile(now, target.replaced)) {
                reason = "the file was replaced by another program meanwhile";
                return false;
            }
            if (::renameat(folder, from, folder, to) != 0) {
                // A file mounted over the name takes the page as a shell's ">" gives it.
                if (errno != EBUSY && errno != EXDEV)
                    return fail(errno);
                if (const int code = CopyIntoMountedFile(target))
                    return fail(code);
            }
        } else {
#if defined(RENAME_NOREPLACE)
            // A file that appeared meanwhile is not ours to replace.
            if (::renameat2(folder, from, folder, to, RENAME_NOREPLACE) != 0) {
                if (errno != EINVAL && errno != ENOSYS)
                    return fail(errno);
                if (::renameat(folder, from, folder, to) != 0)
                    return fail(errno);
            }
#else
            if (::renameat(folder, from, folder, to) != 0)
                return fail(errno);
#endif
        }
        SyncFolder(folder);
    }
    target.committed = true;
    return true;
}

void DeleteTarget(Target* target) {
    delete target;
}

} // namespace detail

} // namespace zavrilon

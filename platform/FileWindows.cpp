// OutputFile on Windows: the same outcomes and reasons as FilePosix.cpp, on the Windows API
// with UTF-16 names.

#include "platform/File.h"
#include "platform/FileTarget.h"
#include "platform/WinText.h"

#include <cstdint>
#include <ctime>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

#include <windows.h>

namespace zavrilon {

namespace {

constexpr const char* kIsADirectory = "Is a directory";

// Temporary files that Ctrl+C, Ctrl+Break or the closing of the console removes before the
// process ends. The console handler runs on a thread of its own, so a lock suffices.
class PendingFiles {
public:
    static PendingFiles& Get() {
        static PendingFiles* files = new PendingFiles; // outlives every file and the handler
        return *files;
    }
    void Add(HANDLE handle, const std::wstring& path) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_files.push_back({handle, path});
    }
    // The file's handle is about to be closed: from now on the name is what is removed.
    void Closing(HANDLE handle) {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (Entry& entry : m_files) {
            if (entry.handle == handle)
                entry.handle = INVALID_HANDLE_VALUE;
        }
    }
    void Remove(const std::wstring& path) {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_files.begin(); it != m_files.end(); ++it) {
            if (it->path == path) {
                m_files.erase(it);
                return;
            }
        }
    }
    void RemoveAll() {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const Entry& entry : m_files) {
            // An open file cannot be deleted by name (it is not shared for deletion); it is
            // marked, and goes when the process closes it on the way out.
            FILE_DISPOSITION_INFO disposition{TRUE};
            if (entry.handle == INVALID_HANDLE_VALUE ||
                !SetFileInformationByHandle(entry.handle, FileDispositionInfo, &disposition,
                                            sizeof disposition))
                DeleteFileW(entry.path.c_str());
        }
        m_files.clear();
    }

private:
    struct Entry {
        HANDLE handle;
        std::wstring path;
    };
    std::mutex m_mutex;
    std::vector<Entry> m_files;
};

// Held for the whole of an in-place rewrite, which the end of the process must not cut short.
std::mutex& RewriteLock() {
    static std::mutex* lock = new std::mutex; // outlives every file and the handler
    return *lock;
}

BOOL WINAPI OnConsoleEvent(DWORD) {
    // Taken for good: a rewrite under way ends first, and none starts after it.
    RewriteLock().lock();
    PendingFiles::Get().RemoveAll();
    return FALSE; // the next handler, finally the system's, ends the process
}

std::wstring FolderOf(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

std::wstring NameOf(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

// The full path: the replacing calls want the folder spelled out.
bool FullPath(const std::wstring& path, std::wstring& full, DWORD& code) {
    full.assign(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0) {
            code = GetLastError();
            return false;
        }
        if (length < full.size()) {
            full.resize(length);
            return true;
        }
        full.resize(length);
    }
}

// The name for the system calls: a full path in the form without a length limit, so that
// a path longer than the old 260 letters works too. Devices keep their own form.
std::wstring Unlimited(const std::wstring& full) {
    if (full.rfind(L"\\\\?\\", 0) == 0 || full.rfind(L"\\\\.\\", 0) == 0)
        return full;
    if (full.rfind(L"\\\\", 0) == 0)
        return L"\\\\?\\UNC\\" + full.substr(2);
    if (full.size() >= 3 && full[1] == L':' && full[2] == L'\\')
        return L"\\\\?\\" + full;
    return full;
}

// The path the system reached through the handle, links followed.
bool FinalPath(HANDLE handle, std::wstring& path) {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFinalPathNameByHandleW(
            handle, buffer.data(), static_cast<DWORD>(buffer.size()), FILE_NAME_NORMALIZED);
        if (length == 0)
            return false;
        if (length < buffer.size()) {
            buffer.resize(length);
            break;
        }
        buffer.resize(length);
    }
    path = buffer;
    return true;
}

struct FileIdentity {
    DWORD volume = 0;
    DWORD indexHigh = 0;
    DWORD indexLow = 0;
    DWORD links = 0;
    DWORD attributes = 0;
};

bool Identify(HANDLE handle, FileIdentity& identity) {
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(handle, &info))
        return false;
    identity = {info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow,
                info.nNumberOfLinks, info.dwFileAttributes};
    return true;
}

bool SameFile(const FileIdentity& a, const FileIdentity& b) {
    return a.volume == b.volume && a.indexHigh == b.indexHigh && a.indexLow == b.indexLow;
}

// A temporary file is stale when its run is gone: nobody holds it open, and it has not
// been written for this long.
constexpr std::uint64_t kStaleSeconds = 60;

std::uint64_t Seconds(const FILETIME& time) {
    return ((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime) /
           10'000'000u;
}

// Removes our own temporary files for name in folder that an earlier run left when it was
// killed. One in use is held open without delete sharing, so the system keeps it.
void RemoveStaleTemporaries(const std::wstring& folder, const std::string& name) {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    FILETIME nowTime;
    GetSystemTimeAsFileTime(&nowTime);
    const std::uint64_t now = Seconds(nowTime);
    do {
        std::string candidate;
        if (!Utf16ToUtf8(found.cFileName, candidate) || !IsTemporaryFileName(candidate, name))
            continue;
        if (found.dwFileAttributes &
            (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_READONLY))
            continue;
        if (now - Seconds(found.ftLastWriteTime) >= kStaleSeconds)
            DeleteFileW((folder + found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

} // namespace

struct OutputFile::Target {
    HANDLE handle = INVALID_HANDLE_VALUE;
    bool ownsHandle = true; // false for standard output, which stays open
    bool regular = false;   // a file on a disk: flushed at commit
    bool committed = false;
    std::wstring temporary; // when set, put in place of final at commit
    std::wstring final;
    bool replacing = false; // final existed as the file below
    FileIdentity replaced;
    // A file written in place: the page is held here and written at commit, once the room
    // for it is reserved, so that the old contents stay until then.
    bool inPlace = false;
    std::string pending;

    Target() = default;
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    ~Target() {
        if (ownsHandle && handle != INVALID_HANDLE_VALUE) {
            if (!temporary.empty())
                PendingFiles::Get().Closing(handle);
            CloseHandle(handle);
        }
        if (!temporary.empty()) {
            if (!committed)
                DeleteFileW(temporary.c_str());
            PendingFiles::Get().Remove(temporary);
        }
    }
};

namespace {

using Target = OutputFile::Target;

// Creates a new temporary file beside final for target, with the given attributes; 0 or
// the reason's code.
DWORD CreateTemporary(Target& target, const std::wstring& final,
                      DWORD attributes = FILE_ATTRIBUTE_NORMAL) {
    const std::wstring folder = FolderOf(final);
    std::string name;
    if (!Utf16ToUtf8(NameOf(final), name))
        return ERROR_INVALID_NAME;
    RemoveStaleTemporaries(folder, name);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::wstring candidate;
        if (!Utf8ToUtf16(TemporaryFileName(name, detail::RandomLetters()), candidate))
            return ERROR_INVALID_NAME;
        candidate = folder + candidate;
        // Not shared for deletion: while it is open no other run takes it for stale. The
        // delete access lets the console handler mark it for removal.
        const HANDLE handle =
            CreateFileW(candidate.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr,
                        CREATE_NEW, attributes, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            if (GetLastError() == ERROR_FILE_EXISTS)
                continue;
            return GetLastError();
        }
        target.handle = handle;
        target.temporary = candidate;
        target.final = final;
        PendingFiles::Get().Add(handle, candidate);
        return 0;
    }
    return ERROR_FILE_EXISTS;
}

Target* OpenStandardOutput(std::string& reason) {
    const HANDLE handle = GetStdHandle(STD_OUTPUT_HANDLE);
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr) {
        reason = SystemReason(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    auto target = std::make_unique<Target>();
    target->handle = handle;
    target->ownsHandle = false;
    return target.release();
}

// The path (full, for the system) names nothing yet: the page becomes a new file.
Target* OpenNewFile(const std::wstring& path, std::string& reason) {
    auto target = std::make_unique<Target>();
    target->regular = true;
    if (const DWORD code = CreateTemporary(*target, path)) {
        reason = SystemReason(code);
        return nullptr;
    }
    return target.release();
}

// Moves the file's end to size; 0 or the reason's code.
DWORD SetEnd(HANDLE handle, std::int64_t size) {
    LARGE_INTEGER at;
    at.QuadPart = size;
    if (!SetFilePointerEx(handle, at, nullptr, FILE_BEGIN) || !SetEndOfFile(handle))
        return GetLastError();
    return 0;
}

// Replaces the file's contents with data: first the file is made long enough for all of
// it, which reserves its room, so that a full disk refuses the page while the old contents
// are whole; then it is written and the rest cut off. 0 or the reason's code.
DWORD RewriteInPlace(HANDLE handle, const std::string& data) {
    const std::lock_guard<std::mutex> whole(RewriteLock());
    LARGE_INTEGER old;
    if (!GetFileSizeEx(handle, &old))
        return GetLastError();
    const std::int64_t size = static_cast<std::int64_t>(data.size());
    if (size > old.QuadPart) {
        if (const DWORD code = SetEnd(handle, size)) {
            SetEnd(handle, old.QuadPart);
            return code;
        }
    }
    LARGE_INTEGER start;
    start.QuadPart = 0;
    if (!SetFilePointerEx(handle, start, nullptr, FILE_BEGIN))
        return GetLastError();
    const char* bytes = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const DWORD chunk = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
        DWORD written = 0;
        if (!WriteFile(handle, bytes, chunk, &written, nullptr))
            return GetLastError();
        if (written == 0)
            return ERROR_HANDLE_DISK_FULL;
        bytes += written;
        left -= written;
    }
    return SetEnd(handle, size);
}

} // namespace

namespace detail {

std::uint64_t ProcessSeed() {
    return static_cast<std::uint64_t>(GetCurrentProcessId()) << 32 ^
           static_cast<std::uint64_t>(GetTickCount64());
}

Target* OpenTarget(const std::string& path, const ManualResetEvent*, std::string& reason) {
    const auto fail = [&](DWORD code) -> Target* {
        reason = SystemReason(code);
        return nullptr;
    };
    if (path == kStandardOutputPath)
        return OpenStandardOutput(reason);
    if (path.empty())
        return fail(ERROR_FILE_NOT_FOUND);
    std::wstring given;
    if (!Utf8ToUtf16(path, given)) {
        reason = kNotUtf8;
        return nullptr;
    }
    std::wstring full;
    DWORD code = 0;
    if (!FullPath(given, full, code))
        return fail(code);
    // A name ending in a separator is a folder's.
    if (NameOf(full).empty()) {
        reason = kIsADirectory;
        return nullptr;
    }
    const std::wstring wide = Unlimited(full);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        reason = kIsADirectory;
        return nullptr;
    }
    // Opening for writing without creating or emptying changes nothing, and lets the system
    // say what the path names and whether we may write it (a read-only file is refused).
    const HANDLE handle =
        CreateFileW(wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        if (code == ERROR_FILE_NOT_FOUND)
            return OpenNewFile(wide, reason);
        return fail(code);
    }
    auto target = std::make_unique<Target>();
    target->handle = handle;
    if (GetFileType(handle) != FILE_TYPE_DISK)
        return target.release(); // a device (NUL, CON) or a pipe takes the page as it comes
    target->regular = true;

    FileIdentity identity;
    std::wstring final;
    if (Identify(handle, identity) && identity.links == 1 && FinalPath(handle, final)) {
        // The replacement keeps the file's security (ReplaceFileW) and its attributes
        // (given to it from the start); another name of the same file would not see it,
        // hence the single link.
        const DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                           FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
        Target replacement;
        const DWORD own = identity.attributes & kept;
        const DWORD code = CreateTemporary(replacement, final, own ? own : FILE_ATTRIBUTE_NORMAL);
        if (code == 0) {
            CloseHandle(target->handle);
            target->handle = replacement.handle;
            replacement.handle = INVALID_HANDLE_VALUE;
            target->temporary.swap(replacement.temporary);
            target->final = final;
            target->replacing = true;
            target->replaced = identity;
            return target.release();
        }
        // What keeps us from replacing the file does not keep us from writing it; anything
        // else (a full disk) would also spoil a write in place.
        if (code != ERROR_ACCESS_DENIED && code != ERROR_WRITE_PROTECT &&
            code != ERROR_FILENAME_EXCED_RANGE && code != ERROR_FILE_EXISTS &&
            code != ERROR_INVALID_NAME)
            return fail(code);
    }
    target->inPlace = true;
    return target.release();
}

bool WriteTarget(Target& target, const char* data, std::size_t size, std::string& reason) {
    if (target.inPlace) {
        try {
            target.pending.append(data, size);
            return true;
        } catch (const std::exception&) {
            reason = SystemReason(ERROR_NOT_ENOUGH_MEMORY);
            return false;
        }
    }
    while (size > 0) {
        const DWORD chunk = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!WriteFile(target.handle, data, chunk, &written, nullptr)) {
            reason = SystemReason(GetLastError());
            return false;
        }
        if (written == 0) {
            reason = SystemReason(ERROR_HANDLE_DISK_FULL);
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

bool CommitTarget(Target& target, std::string& reason) {
    const auto fail = [&](DWORD code) {
        reason = SystemReason(code);
        return false;
    };
    if (target.inPlace) {
        if (const DWORD code = RewriteInPlace(target.handle, target.pending))
            return fail(code);
        std::string().swap(target.pending);
    }
    if (target.ownsHandle) {
        if (target.regular && !FlushFileBuffers(target.handle))
            return fail(GetLastError());
        const HANDLE handle = target.handle;
        target.handle = INVALID_HANDLE_VALUE;
        if (!target.temporary.empty())
            PendingFiles::Get().Closing(handle);
        if (!CloseHandle(handle))
            return fail(GetLastError());
    }
    if (!target.temporary.empty()) {
        if (target.replacing) {
            const HANDLE now = CreateFileW(target.final.c_str(), 0,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            FileIdentity identity;
            const bool same = now != INVALID_HANDLE_VALUE && Identify(now, identity) &&
                              SameFile(identity, target.replaced);
            if (now != INVALID_HANDLE_VALUE)
                CloseHandle(now);
            if (!same) {
                reason = "the file was replaced by another program meanwhile";
                return false;
            }
            if (!ReplaceFileW(target.final.c_str(), target.temporary.c_str(), nullptr,
                              REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
                return fail(GetLastError());
        } else if (!MoveFileExW(target.temporary.c_str(), target.final.c_str(),
                                MOVEFILE_WRITE_THROUGH)) {
            // Without replacing: a file that appeared meanwhile is not ours to replace.
            return fail(GetLastError());
        }
    }
    target.committed = true;
    return true;
}

void DeleteTarget(Target* target) {
    delete target;
}

} // namespace detail

void HoldClosedStandardStreams() {}

void RemoveTemporaryFilesOnSignals() {
    PendingFiles::Get(); // made before the handler can need it
    RewriteLock();
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

} // namespace zavrilon

// platform/Paths.h on Windows: UTF-8 names outside, UTF-16 at the system.
#include "platform/Paths.h"

#include "platform/File.h"
#include "platform/WinText.h"

#include <cstdlib>
#include <vector>

#include <windows.h>

namespace zavrilon {

namespace {

// Reads attributes, size and times by name, without opening the file.
bool Attributes(const std::wstring& path, WIN32_FILE_ATTRIBUTE_DATA& data) {
    return !path.empty() && GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data);
}

// Makes the folders of folder below base, which must be there already.
bool MakeFolders(const std::wstring& base, const std::wstring& folder, std::string& error) {
    const DWORD baseAttributes = GetFileAttributesW(base.c_str());
    if (baseAttributes == INVALID_FILE_ATTRIBUTES || !(baseAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
        folder.compare(0, base.size(), base) != 0) {
        error = SystemReason(ERROR_PATH_NOT_FOUND);
        return false;
    }
    for (std::size_t slash = folder.find_first_of(L"\\/", base.size());;
         slash = folder.find_first_of(L"\\/", slash + 1)) {
        const std::wstring part = folder.substr(0, slash);
        // Drive and share names ("C:", "\\server\share") are there or not; nothing to make.
        if (part.size() > base.size() && part.back() != L':' &&
            part.find_first_not_of(L"\\/") != std::wstring::npos &&
            !CreateDirectoryW(part.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS &&
            GetLastError() != ERROR_ACCESS_DENIED) {
            error = SystemReason(GetLastError());
            return false;
        }
        if (slash == std::wstring::npos)
            break;
    }
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        error = SystemReason(attributes == INVALID_FILE_ATTRIBUTES ? GetLastError()
                                                                   : ERROR_PATH_NOT_FOUND);
        return false;
    }
    return true;
}

bool ReadAll(const std::wstring& path, std::string& bytes, std::string& error) {
    // Sharing for reading alone makes the open fail while another process has the file open for
    // writing, so a half-written source is not copied.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = SystemReason(GetLastError());
        return false;
    }
    bytes.clear();
    char buffer[64 * 1024];
    DWORD got = 0;
    bool ok = true;
    // A successful read of 0 bytes marks the end of the file, so success and count are both
    // tested.
    while ((ok = ReadFile(file, buffer, sizeof buffer, &got, nullptr) != 0) && got > 0)
        bytes.append(buffer, got);
    if (!ok)
        error = "the file could not be read";
    CloseHandle(file);
    return ok;
}

} // namespace

std::string ExecutableDirectory() {
    // The path may be longer than MAX_PATH; grow until it fits.
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        // When the path does not fit, the call fills the buffer and returns its full size, so a
        // length below the size is the sign that nothing was cut off.
        const DWORD length =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            return {};
        if (length < buffer.size()) {
            buffer.resize(length);
            break;
        }
        // From 260 the size doubles up to 33280, the first value above this limit; if that try
        // fails too, the search ends with an empty result.
        if (buffer.size() > 32768)
            return {};
        buffer.resize(buffer.size() * 2);
    }
    std::string path;
    if (!Utf16ToUtf8(buffer, path))
        return {};
    // Searching the UTF-8 bytes is sound, because bytes of a multi-byte character are 0x80 or
    // higher and cannot equal a slash.
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool FileExists(const std::string& path) {
    std::wstring wide;
    WIN32_FILE_ATTRIBUTE_DATA data;
    return Utf8ToUtf16(path, wide) && Attributes(wide, data) &&
           !(data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
}

CopyFolder UserCacheFolder() {
    // The user's local application data, which is kept per machine and never roams.
    const wchar_t* local = _wgetenv(L"LOCALAPPDATA");
    if (!local)
        return {};
    const std::wstring folder = local;
    const bool absolute =
        (folder.size() >= 3 && folder[1] == L':' && (folder[2] == L'\\' || folder[2] == L'/')) ||
        folder.rfind(L"\\\\", 0) == 0;
    std::string utf8;
    if (!absolute || !Utf16ToUtf8(folder, utf8))
        return {};
    return {utf8, utf8 + "\\zavrilon"};
}

bool IsTrustedFile(const std::string& path) {
    return FileExists(path);
}

void DropForeignRuntimeFolder() {}

bool RefreshCopy(const std::string& source, const CopyFolder& where, const std::string& name,
                 std::string& error) {
    if (where.folder.empty() || where.base.empty()) {
        error = "no folder for the copy";
        return false;
    }
    const std::string copy = where.folder + "\\" + name;
    std::wstring from;
    std::wstring to;
    std::wstring base;
    std::wstring folder;
    if (!Utf8ToUtf16(source, from) || !Utf8ToUtf16(copy, to) || !Utf8ToUtf16(where.base, base) ||
        !Utf8ToUtf16(where.folder, folder)) {
        error = kNotUtf8;
        return false;
    }
    WIN32_FILE_ATTRIBUTE_DATA sourceData;
    if (!Attributes(from, sourceData) ||
        (sourceData.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))) {
        error = SystemReason(GetLastError() ? GetLastError() : ERROR_FILE_NOT_FOUND);
        return false;
    }
    WIN32_FILE_ATTRIBUTE_DATA copyData;
    if (Attributes(to, copyData) && !(copyData.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
        copyData.nFileSizeHigh == sourceData.nFileSizeHigh &&
        copyData.nFileSizeLow == sourceData.nFileSizeLow &&
        CompareFileTime(&copyData.ftLastWriteTime, &sourceData.ftLastWriteTime) == 0)
        return true;
    if (!MakeFolders(base, folder, error))
        return false;
    std::string bytes;
    if (!ReadAll(from, bytes, error) || !WriteFileContents(copy, bytes, error))
        return false;
    // The copy carries the source's time, so that a newer source is seen at the next press.
    const HANDLE file = CreateFileW(to.c_str(), FILE_WRITE_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    const bool timed = file != INVALID_HANDLE_VALUE &&
                       SetFileTime(file, nullptr, nullptr, &sourceData.ftLastWriteTime);
    if (!timed)
        error = SystemReason(GetLastError());
    if (file != INVALID_HANDLE_VALUE)
        CloseHandle(file);
    return timed;
}

CopyFolder PrivateTemporaryFolder() {
    // The user's temporary folder is the user's own.
    wchar_t base[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, base);
    std::string utf8;
    if (length == 0 || length > MAX_PATH || !Utf16ToUtf8(std::wstring(base, length), utf8))
        return {};
    // Without its closing separator: the folder within starts after one.
    std::string folder = utf8 + "zavrilon";
    while (utf8.size() > 3 && (utf8.back() == '\\' || utf8.back() == '/'))
        utf8.pop_back();
    return {utf8, folder};
}

} // namespace zavrilon

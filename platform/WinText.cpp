/*
 * Converts names between UTF-8 and UTF-16 and turns system error codes into text. Both conversions
 * ask for the length first and then fill a buffer of that size, and SystemReason uses the second
 * one for messages that have no fixed wording here.
 */
#include "platform/WinText.h"

#if defined(_WIN32)

#include <climits>

#include <windows.h>

namespace zavrilon {

bool Utf8ToUtf16(const std::string& utf8, std::wstring& utf16) {
    utf16.clear();
    // The system call rejects a length of 0, so empty text is answered first and counts as a
    // success.
    if (utf8.empty())
        return true;
    if (utf8.size() > static_cast<std::size_t>(INT_MAX))
        return false;
    const int size = static_cast<int>(utf8.size());
    // The flag makes invalid bytes an error instead of a replacement character. The size is passed
    // explicitly, so no terminating zero is counted: the two bytes C3 A9 give a length of 1.
    const int length =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (length <= 0)
        return false;
    utf16.resize(static_cast<std::size_t>(length));
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, utf16.data(),
                               length) == length;
}

bool Utf16ToUtf8(const std::wstring& utf16, std::string& utf8) {
    utf8.clear();
    if (utf16.empty())
        return true;
    if (utf16.size() > static_cast<std::size_t>(INT_MAX))
        return false;
    const int size = static_cast<int>(utf16.size());
    const int length = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, utf16.data(), size,
                                           nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return false;
    utf8.resize(static_cast<std::size_t>(length));
    // The second call must write exactly the length the first one announced; anything else is a
    // failure.
    return WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, utf16.data(), size, utf8.data(),
                               length, nullptr, nullptr) == length;
}

std::string SystemReason(unsigned long code) {
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return "No such file or directory";
    case ERROR_ACCESS_DENIED:
        return "Permission denied";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return "No space left on device";
    case ERROR_WRITE_PROTECT:
        return "Read-only file system";
    case ERROR_FILENAME_EXCED_RANGE:
        return "File name too long";
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return "Cannot allocate memory";
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return "File exists";
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
        return "Broken pipe";
    case ERROR_INVALID_HANDLE:
        return "Bad file descriptor";
    default:
        break;
    }
    wchar_t* text = nullptr;
    // The system allocates the message and stores its address in text, which is why the pointer's
    // own address is passed and LocalFree has to follow. Inserts are ignored because no arguments
    // are given for places such as %1 in a message.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring wide = length > 0 && text ? std::wstring(text, length) : std::wstring();
    if (text)
        LocalFree(text);
    // As the POSIX reasons stand: one line, no full stop.
    while (!wide.empty() && (wide.back() == L'\r' || wide.back() == L'\n' || wide.back() == L' ' ||
                             wide.back() == L'.'))
        wide.pop_back();
    std::string reason;
    // With no message, or one that cannot be converted, the number itself is the reason, as in
    // "Windows error 1234".
    if (wide.empty() || !Utf16ToUtf8(wide, reason))
        return "Windows error " + std::to_string(code);
    return reason;
}

} // namespace zavrilon

#endif

#pragma once

// Windows only: the program's UTF-8 texts at the UTF-16 system interface, and the system's
// error codes as reasons a user reads.
#if defined(_WIN32)

#include <string>

namespace zavrilon {

// Both conversions are strict: a byte sequence or a lone surrogate that has no counterpart
// fails rather than turning into a different name.
bool Utf8ToUtf16(const std::string& utf8, std::wstring& utf16);
bool Utf16ToUtf8(const std::wstring& utf16, std::string& utf8);

// The reason for a Windows error code: the words the POSIX side uses where both systems
// have the error ("No such file or directory"), the system's own message otherwise.
std::string SystemReason(unsigned long code);

// What a name that is not UTF-8 is refused with.
constexpr const char* kNotUtf8 = "the name is not valid UTF-8";

} // namespace zavrilon

#endif

#pragma once

#include <string>

namespace zavrilon {

// Single-byte text in the code page windows-1251, converted to Unicode (UTF-8) only where
// it is shown. ASCII passes through unchanged in both directions.
std::string Cp1251ToUtf8(const std::string& text);

// The reverse; characters that windows-1251 lacks become '?'. Malformed UTF-8 bytes
// become '?' too.
std::string Utf8ToCp1251(const std::string& text);

} // namespace zavrilon

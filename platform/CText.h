#pragma once

#include <string>

namespace zavrilon {

// printf-style formatting that always uses the C locale, so the decimal separator is the
// full stop whatever LC_ALL or LANG say (Qt sets the process locale from them).
#if defined(__MINGW32__)
// MinGW's own printf (C99 forms, the same digits as glibc), not the system library's.
std::string FormatC(const char* format, ...) __attribute__((format(gnu_printf, 1, 2)));
#else
std::string FormatC(const char* format, ...) __attribute__((format(printf, 1, 2)));
#endif

// strtod in the C locale. endIndex receives the index of the first unconverted character.
double StrtodC(const std::string& text, std::size_t& endIndex);

} // namespace zavrilon

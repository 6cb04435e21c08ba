#pragma once

// The program's home page, shown and opened by the About box; the build sets it
// (ZAVRILON_HOMEPAGE in CMakeLists.txt).
constexpr const char* kHomePageAddress = ZAVRILON_HOMEPAGE;

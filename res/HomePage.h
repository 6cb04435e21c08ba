#pragma once

// The program's home page, shown and opened by the About box.
constexpr const char* kHomePageAddress = "https://zavrilon.example.org/";

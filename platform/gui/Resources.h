#pragma once

// The program's icons, cursors, bitmaps and strings, found by numeric id in the resource
// index that res/ compiles into the program.

#include <string>

namespace zavrilon {

struct Icon {
    int id = 0;
    bool IsNull() const;
};

struct Cursor {
    int id = 0;         // 0 with arrow false: no cursor
    bool arrow = false; // the system's standard arrow
    bool IsNull() const { return id == 0 && !arrow; }
};

struct Bitmap {
    int id = 0;
    bool IsNull() const;
};

Icon LoadIcon(int id);
Cursor LoadCursor(int id);
Cursor ArrowCursor();
Bitmap LoadBitmap(int id);
// Empty when the string table has no such id.
std::string LoadString(int id);

} // namespace zavrilon

#pragma once

// The ids under which index.txt lists the program's icons, cursors, bitmaps and strings.

enum IconId : int {
    kAppIcon = 128,
    kPlotIcon = 130,
    kCalcIcon = 131,
    kTableIcon = 132,
};

enum CursorId : int {
    kHandCursor = 132,
};

enum BitmapId : int {
    kAboutBitmap = 134,
};

enum StringId : int {
    kAboutMenuString = 101, // the window menu's item that opens the About box
};

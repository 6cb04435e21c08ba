#pragma once

// Dialogs as data: caption, font, size and controls, with positions in dialog units. A
// dialog unit is a quarter of the dialog font's average character width horizontally and
// an eighth of its height vertically.

#include <string>
#include <vector>

namespace zavrilon {

// The ids a template gives its OK and Cancel buttons; a modal run returns them as well.
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;

enum class ControlKind {
    Static,        // text label; also a hidden placeholder
    Picture,       // a bitmap at its own size
    GroupBox,      // frame with a title
    Edit,          // single-line edit
    MultiLineEdit, // multi-line edit
    UpDown,        // spin arrows attached to the control before it, at its right edge
    ComboDropList, // drop-down list, no typing
    ComboDropDown, // drop-down with an edit field
    PushButton,
};

// Control style bits.
enum ControlStyle : unsigned {
    kStyleNone = 0,
    kStyleHidden = 1u << 0,
    kStyleDisabled = 1u << 1,
    kStyleTabStop = 1u << 2,
    kStyleBorder = 1u << 3,
    kStyleDefaultButton = 1u << 4,
    kStyleIcon = 1u << 5,   // push button showing an icon instead of its caption
    kStyleCentre = 1u << 6, // text centred horizontally
    kStyleCentreVertical = 1u << 7,
    kStyleSunken = 1u << 8,     // sunken client edge
    kStyleModalFrame = 1u << 9, // raised modal-frame edge
    kStyleReadOnly = 1u << 10,
    kStyleVScroll = 1u << 11,
    kStyleNoPrefix = 1u << 12, // ampersands shown as they are
};

struct ControlTemplate {
    int id;
    ControlKind kind;
    std::string text;
    unsigned style;
    int x;
    int y;
    int width;
    int height;
    std::vector<std::string> items = {}; // combo items, in this order, never sorted
    int imageId = 0;                     // bitmap of a picture
    std::string tip = {}; // tooltip and accessible description of a button with a picture
    // The word a button's picture shows, drawn in the user's language, and its mnemonic
    // ("C&alc"); it is also the button's accessible name.
    std::string picture = {};
    std::string name = {}; // the widget's object name, by which scripts and tests find it
};

// Dialog style bits.
enum DialogStyle : unsigned {
    kDialogSystemMenu = 1u << 0, // has a system menu (our context menu)
};

struct DialogTemplate {
    std::string caption;
    std::string fontFace;
    int pointSize;
    int width; // client size, dialog units
    int height;
    unsigned style;
    std::vector<ControlTemplate> controls;
    // Where the translations of the dialog's texts stand (caption, control texts, combo
    // items, tips); none: the texts are shown as they are.
    std::string context = {};
    // The control that gives up room where a text needs it, and that takes what the window
    // gains or loses when it is resized (the plot); 0 for none.
    int stretchId = 0;
};

} // namespace zavrilon

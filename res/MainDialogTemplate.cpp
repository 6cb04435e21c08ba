#include "res/Templates.h"

#include "core/math/CriterionKind.h"

using namespace zavrilon;

namespace {

// The criterion combo's item of each test; the kind is the item's index. No default: a new
// kind is a compile error here until it has its item.
const char* CriterionItem(CriterionKind kind) {
    switch (kind) {
    case Student:
        return "t (Student)";
    case ChiSquare:
        return "X-square";
    case Fisher:
        return "Fisher";
    }
    return nullptr;
}

std::vector<std::string> CriterionItems() {
    std::vector<std::string> items;
    for (int k = 0; const char* item = CriterionItem(static_cast<CriterionKind>(k)); ++k)
        items.push_back(item);
    return items;
}

} // namespace

// Dialog 102, the main window. Template order is also the tab order.
const DialogTemplate& MainDialogTemplate() {
    static const DialogTemplate t{
        "Zavrilon",
        "MS Sans Serif",
        8,
        252,
        301,
        kDialogSystemMenu,
        {
            {-1, ControlKind::Static, "Criterion", kStyleNone, 7, 15, 72, 9},
            {1000, ControlKind::ComboDropList, "", kStyleTabStop | kStyleVScroll, 7, 29, 72, 61,
             CriterionItems()},
            {-1, ControlKind::GroupBox, "Degrees of freedom", kStyleNone, 7, 46, 72, 55},
            {-1, ControlKind::Static, "f1", kStyleNone, 15, 58, 10, 13},
            {1002, ControlKind::Edit, "", kStyleBorder | kStyleTabStop, 35, 57, 35, 13},
            {1004, ControlKind::UpDown, "Spin1", kStyleNone, 63, 57, 11, 13},
            {1016, ControlKind::Static, "f2", kStyleNone, 15, 80, 10, 13},
            {1003, ControlKind::Edit, "", kStyleBorder | kStyleTabStop, 35, 79, 35, 13},
            {1005, ControlKind::UpDown, "Spin1", kStyleNone, 63, 81, 11, 13},
            {1006,
             ControlKind::PushButton,
             "Show",
             kStyleDefaultButton | kStyleIcon | kStyleTabStop,
             7,
             106,
             37,
             30,
             {},
             0,
             "Draw the density"},
            {-1, ControlKind::Static, "Probability", kStyleNone, 87, 15, 42, 9},
            {1010,
             ControlKind::ComboDropDown,
             "",
             kStyleTabStop | kStyleVScroll,
             87,
             29,
             60,
             63,
             {"0.99", "0.95", "0.90", "0.50", "0.10"}},
            {1007,
             ControlKind::PushButton,
             "Show",
             kStyleIcon | kStyleTabStop,
             160,
             15,
             37,
             30,
             {},
             0,
             "Calculate the critical value"},
            {1011,
             ControlKind::PushButton,
             "Show",
             kStyleIcon | kStyleTabStop,
             208,
             14,
             37,
             30,
             {},
             0,
             "Make a table"},
            {1008, ControlKind::Static, "", kStyleSunken, 51, 106, 194, 164},
            {1009, ControlKind::MultiLineEdit, "", kStyleReadOnly | kStyleTabStop, 88, 49, 157, 52},
            {1, ControlKind::PushButton, "Close", kStyleTabStop, 59, 280, 50, 14},
            {9, ControlKind::PushButton, "Help", kStyleTabStop, 145, 279, 48, 15},
        },
    };
    return t;
}

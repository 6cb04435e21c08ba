#include "res/Templates.h"

using namespace zavrilon;

// Dialog 131, the table generator. Template order is also the tab order.
const DialogTemplate& TableGeneratorTemplate() {
    static const DialogTemplate t{
        "Table generator",
        "MS Sans Serif",
        8,
        212,
        164,
        kDialogSystemMenu,
        {
            {-1, ControlKind::Static, "Degrees of freedom (splited by semicolons)", kStyleNone, 7,
             6, 152, 12},
            {1014, ControlKind::Edit, "", kStyleBorder | kStyleTabStop, 7, 22, 197, 12},
            {-1, ControlKind::Static, "Probabilities (splited by semicolons)", kStyleNone, 7, 39,
             152, 12},
            {1011, ControlKind::Edit, "", kStyleBorder | kStyleTabStop, 7, 54, 197, 12},
            {-1, ControlKind::Static, "Output file", kStyleNone, 7, 70, 52, 12},
            {1012, ControlKind::Edit, "", kStyleBorder | kStyleTabStop, 7, 86, 135, 12},
            {1013, ControlKind::PushButton, "Browse...", kStyleTabStop, 150, 87, 54, 13},
            {1, ControlKind::PushButton, "OK", kStyleDefaultButton | kStyleTabStop, 37, 143, 50,
             14},
            {2, ControlKind::PushButton, "Cancel", kStyleTabStop, 103, 143, 50, 14},
            {1015, ControlKind::Static, "", kStyleCentre, 7, 110, 197, 26},
        },
    };
    return t;
}

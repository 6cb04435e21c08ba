#include "res/HomePage.h"
#include "res/Templates.h"

using namespace zavrilon;

// Dialog 100, the About box.
const DialogTemplate& AboutDialogTemplate() {
    static const DialogTemplate t{
        "About",
        "MS Sans Serif",
        10,
        213,
        112,
        kDialogSystemMenu,
        {
            {1017, ControlKind::Static, kHomePageAddress, kStyleCentre | kStyleCentreVertical, 77,
             41, 123, 36},
            {-1, ControlKind::Static, "Zavrilon v.1.0", kStyleCentre | kStyleNoPrefix, 87, 21, 109,
             8},
            {1, ControlKind::PushButton, "OK", kStyleDefaultButton | kStyleTabStop, 120, 93, 33,
             12},
            {-1, ControlKind::Picture, "", kStyleModalFrame, 21, 32, 48, 48, {}, 134},
        },
    };
    return t;
}

#include "res/ControlNames.h"
#include "res/HomePage.h"
#include "res/ResourceIds.h"
#include "res/Templates.h"

using namespace zavrilon;

namespace {

const char* NameOf(AboutControl id) {
    switch (id) {
    case kAboutOkButton:
        return "kAboutOkButton";
    case kAddressText:
        return "kAddressText";
    }
    return "";
}

} // namespace

// The About box.
const DialogTemplate& AboutDialogTemplate() {
    static const DialogTemplate t = Named(
        {
            "About",
            "MS Sans Serif",
            10,
            213,
            112,
            kDialogSystemMenu,
            {
                {kAddressText, ControlKind::Static, kHomePageAddress,
                 kStyleCentre | kStyleCentreVertical, 77, 41, 123, 36},
                {-1, ControlKind::Static, "Zavrilon v.1.0", kStyleCentre | kStyleNoPrefix, 87, 21,
                 109, 8},
                {kAboutOkButton, ControlKind::PushButton, "OK", kStyleDefaultButton | kStyleTabStop,
                 120, 93, 33, 12},
                {-1, ControlKind::Picture, "", kStyleModalFrame, 21, 32, 48, 48, {}, kAboutBitmap},
            },
        },
        NameOf);
    return t;
}

/*
 * Describes the About box as data: its size, font and controls, with a name for each control that
 * has an id of its own. The template is built on the first call and shared by every later one.
 */
#include "res/ControlNames.h"
#include "res/HomePage.h"
#include "res/ResourceIds.h"
#include "res/Templates.h"

#include "platform/Wording.h"

using namespace zavrilon;

namespace {

// Ids outside the enumeration's cases, such as the -1 of the fixed text and the picture, give an
// empty name.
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
    // Static, so the reference returned stays valid after the call.
    static const DialogTemplate t = Named(
        {
            TRANSLATABLE("AboutDialog", "About"),
            "MS Sans Serif",
            10,
            213,
            112,
            kDialogSystemMenu,
            {
                {kAddressText, ControlKind::Static, kHomePageAddress,
                 kStyleCentre | kStyleCentreVertical, 77, 41, 123, 36},
                {-1, ControlKind::Static, TRANSLATABLE("AboutDialog", "Zavrilon v.1.0"),
                 kStyleCentre | kStyleNoPrefix, 87, 21, 109, 8},
                {kAboutOkButton, ControlKind::PushButton, TRANSLATABLE("AboutDialog", "OK"),
                 kStyleDefaultButton | kStyleTabStop, 120, 93, 33, 12},
                {-1, ControlKind::Picture, "", kStyleModalFrame, 21, 32, 48, 48, {}, kAboutBitmap},
            },
            "AboutDialog",
        },
        NameOf);
    return t;
}

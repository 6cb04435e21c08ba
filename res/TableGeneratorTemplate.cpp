/*
 * Describes the table generator's dialog as data: the controls with their positions, styles and
 * translatable captions, plus a mapping from control ids to the enumerators' names. The template
 * is built once, on the first call, by passing the description and NameOf together to Named; later
 * calls return the same object. A new control with an id needs its enumerator in
 * TableGeneratorControl, a case in NameOf and an entry in the list, placed where it belongs in the
 * tab order.
 */
#include "res/ControlNames.h"
#include "res/Templates.h"

#include "platform/Wording.h"

using namespace zavrilon;

namespace {

// The parameter's enum type matters because ids repeat between dialogs: 1011 is
// kProbabilityListEdit here but kTableButton in the main window. Scripts and tests find controls
// by these strings, so each must match its enumerator's spelling, and renaming one changes both.
const char* NameOf(TableGeneratorControl id) {
    // There is no default label, so a compiler that checks enum switches can warn when a new
    // enumerator has no case.
    switch (id) {
    case kTableOkButton:
        return "kTableOkButton";
    case kTableCancelButton:
        return "kTableCancelButton";
    case kProbabilityListEdit:
        return "kProbabilityListEdit";
    case kOutputFileEdit:
        return "kOutputFileEdit";
    case kBrowseButton:
        return "kBrowseButton";
    case kDofListEdit:
        return "kDofListEdit";
    case kStatusText:
        return "kStatusText";
    case kLayoutCombo:
        return "kLayoutCombo";
    case kColumnDofListEdit:
        return "kColumnDofListEdit";
    // A label with an id of its own, unlike the captions listed with -1, which have no enumerator
    // and so no case here.
    case kProbabilityListLabel:
        return "kProbabilityListLabel";
    case kTableSummaryText:
        return "kTableSummaryText";
    }
    // Reached for a value that matches no enumerator, such as -1.
    return "";
}

} // namespace

// The table generator. Template order is also the tab order.
const DialogTemplate& TableGeneratorTemplate() {
    // The initializers are positional, so swapping two numbers still compiles. Controls at the
    // left margin of 7 with width 197 end at 204, inside the dialog's 212; the lowest ends at 209
    // + 20 = 229 of 234. Each caption with an & key stands just before the control it serves,
    // since a static's key moves the focus to the next control that can take it.
    static const DialogTemplate t = Named(
        {
            TRANSLATABLE("TableGenerator", "Table generator"),
            "MS Sans Serif",
            8,
            212,
            // The document's 164, and a band below for the layout and what it writes.
            234,
            kDialogSystemMenu,
            {
                {-1, ControlKind::Static,
                 TRANSLATABLE("TableGenerator", "&Degrees of freedom (splited by semicolons)"),
                 kStyleNone, 7, 6, 152, 12},
                {kDofListEdit, ControlKind::Edit, "", kStyleBorder | kStyleTabStop, 7, 22, 197, 12},
                // Named for the layout when the dialog opens (CTableGenDlg).
                {kProbabilityListLabel, ControlKind::Static,
                 TRANSLATABLE("TableGenerator", "&Probabilities P (splited by semicolons)"),
                 kStyleNone, 7, 39, 197, 12},
                {kProbabilityListEdit, ControlKind::Edit, "", kStyleBorder | kStyleTabStop, 7, 54,
                 197, 12},
                {-1, ControlKind::Static, TRANSLATABLE("TableGenerator", "&Output file"),
                 kStyleNone, 7, 70, 52, 12},
                {kOutputFileEdit, ControlKind::Edit, "", kStyleBorder | kStyleTabStop, 7, 86, 135,
                 12},
                {kBrowseButton, ControlKind::PushButton,
                 TRANSLATABLE("TableGenerator", "&Browse..."), kStyleTabStop, 150, 87, 54, 13},
                {kTableOkButton, ControlKind::PushButton, TRANSLATABLE("TableGenerator", "OK"),
                 kStyleDefaultButton | kStyleTabStop, 37, 143, 50, 14},
                {kTableCancelButton, ControlKind::PushButton,
                 TRANSLATABLE("TableGenerator", "Cancel"), kStyleTabStop, 103, 143, 50, 14},
                {kStatusText, ControlKind::Static, "", kStyleCentre, 7, 110, 197, 26},
                {-1, ControlKind::Static, TRANSLATABLE("TableGenerator", "&Layout"), kStyleNone, 7,
                 166, 40, 12},
                {kLayoutCombo,
                 ControlKind::ComboDropList,
                 "",
                 kStyleTabStop | kStyleVScroll,
                 50,
                 164,
                 154,
                 60,
                 {TRANSLATABLE("TableGenerator", "Classic page"),
                  TRANSLATABLE("TableGenerator", "Textbook (published lists, exact values)")}},
                {-1, ControlKind::Static,
                 TRANSLATABLE("TableGenerator", "&Numerator degrees of freedom (textbook Fisher)"),
                 kStyleNone, 7, 181, 197, 12},
                {kColumnDofListEdit, ControlKind::Edit, "", kStyleBorder | kStyleTabStop, 7, 193,
                 197, 12},
                {kTableSummaryText, ControlKind::Static, "", kStyleNone, 7, 209, 197, 20},
            },
            "TableGenerator",
            kStatusText,
        },
        NameOf);
    return t;
}

#include "res/ControlNames.h"
#include "res/Templates.h"

#include "platform/Wording.h"

#include "core/math/CriterionRegistry.h"

using namespace zavrilon;

namespace {

const char* NameOf(MainControl id) {
    switch (id) {
    case kCloseButton:
        return "kCloseButton";
    case kHelpButton:
        return "kHelpButton";
    case kCriterionCombo:
        return "kCriterionCombo";
    case kF1Edit:
        return "kF1Edit";
    case kF2Edit:
        return "kF2Edit";
    case kF1Spin:
        return "kF1Spin";
    case kF2Spin:
        return "kF2Spin";
    case kPlotButton:
        return "kPlotButton";
    case kCalcButton:
        return "kCalcButton";
    case kPlotFrame:
        return "kPlotFrame";
    case kResultText:
        return "kResultText";
    case kProbabilityCombo:
        return "kProbabilityCombo";
    case kTableButton:
        return "kTableButton";
    case kF2Label:
        return "kF2Label";
    case kDofGroup:
        return "kDofGroup";
    case kF1Label:
        return "kF1Label";
    case kTailCombo:
        return "kTailCombo";
    case kStatisticEdit:
        return "kStatisticEdit";
    case kProbabilityButton:
        return "kProbabilityButton";
    case kLevelCombo:
        return "kLevelCombo";
    case kNcpLabel:
        return "kNcpLabel";
    case kNcpEdit:
        return "kNcpEdit";
    case kPowerButton:
        return "kPowerButton";
    }
    return "";
}

// The criterion combo's items, each test's from its description; the kind is the item's
// index.
std::vector<std::string> CriterionItems() {
    std::vector<std::string> items;
    for (const Criterion* test : AllCriteria())
        items.push_back(test->menuName);
    return items;
}

// The entries: the test, its degrees of freedom and the probability.
std::vector<ControlTemplate> EntryControls() {
    return {
        {-1, ControlKind::Static, TRANSLATABLE("MainDialog", "&Criterion"), kStyleNone, 7, 15, 72,
         9},
        {kCriterionCombo, ControlKind::ComboDropList, "", kStyleTabStop | kStyleVScroll, 7, 29, 72,
         61, CriterionItems()},
        {kDofGroup, ControlKind::GroupBox, TRANSLATABLE("MainDialog", "Degrees of freedom"),
         kStyleNone, 7, 46, 72, 55},
        //: The symbol of the (first) degrees of freedom, beside its box.
        {kF1Label, ControlKind::Static, TRANSLATABLE("MainDialog", "f&1"), kStyleNone, 15, 58, 10,
         13},
        {kF1Edit, ControlKind::Edit, "", kStyleBorder | kStyleTabStop, 35, 57, 35, 13},
        {kF1Spin, ControlKind::UpDown, "Spin1", kStyleNone, 63, 57, 11, 13},
        //: The symbol of the second degrees of freedom (Fisher's F), beside its box.
        {kF2Label, ControlKind::Static, TRANSLATABLE("MainDialog", "f&2"), kStyleNone, 15, 80, 10,
         13},
        {kF2Edit, ControlKind::Edit, "", kStyleBorder | kStyleTabStop, 35, 79, 35, 13},
        {kF2Spin, ControlKind::UpDown, "Spin1", kStyleNone, 63, 81, 11, 13},
        {-1, ControlKind::Static, TRANSLATABLE("MainDialog", "&Probability"), kStyleNone, 87, 15,
         42, 9},
        {kProbabilityCombo,
         ControlKind::ComboDropDown,
         "",
         kStyleTabStop | kStyleVScroll,
         87,
         29,
         46,
         63,
         {"0.99", "0.95", "0.90", "0.50", "0.10"}},
        // What the number is: P, the area, or alpha, the level of the test; the symbols
        // are the same in every language.
        {kLevelCombo,
         ControlKind::ComboDropList,
         "",
         kStyleTabStop | kStyleVScroll,
         135,
         29,
         22,
         40,
         {"P", "\u03b1"},
         0,
         //: The choice beside the probability: what the number there is.
         TRANSLATABLE("MainDialog", "P (area) or \u03b1 (level): the area of the tail, or the "
                                    "level of the test in it")},
    };
}

// The tail P means, and the probability of a statistic, after the probability in the tab
// order; the tail's items are the chosen test's.
std::vector<ControlTemplate> TailAndStatisticControls() {
    return {
        //: Which area P is: both tails, the lower or the upper; T is its key.
        {-1, ControlKind::Static, TRANSLATABLE("MainDialog", "&Tail"), kStyleNone, 7, 141, 42, 9},
        // The items of every tail, so that the box is laid out for the widest; the
        // window then shows those of the chosen test.
        {kTailCombo,
         ControlKind::ComboDropList,
         "",
         kStyleTabStop | kStyleVScroll,
         7,
         151,
         42,
         50,
         {TRANSLATABLE("MainDialog", "both"), TRANSLATABLE("MainDialog", "lower"),
          TRANSLATABLE("MainDialog", "upper")}},
        //: The box of a test statistic x whose probability is wanted; x is its key.
        // Two lines high: the word is longer in some languages.
        {-1, ControlKind::Static, TRANSLATABLE("MainDialog", "Statistic &x"), kStyleNone, 7, 169,
         42, 17},
        {kStatisticEdit, ControlKind::Edit, "", kStyleBorder | kStyleTabStop, 7, 187, 42, 13},
        {kProbabilityButton,
         ControlKind::PushButton,
         //: The button that gives the probability P of the statistic x; o is its key.
         TRANSLATABLE("MainDialog", "P &of x"),
         kStyleTabStop,
         7,
         204,
         42,
         14,
         {},
         0,
         TRANSLATABLE("MainDialog", "The probability P of the statistic x for this test, "
                                    "its degrees of freedom and tail")},
        //: The noncentrality (delta of the t, lambda of chi-square and F) of the test's
        //: noncentral form; empty or 0 is the central test. N is its key.
        {kNcpLabel, ControlKind::Static, TRANSLATABLE("MainDialog", "&Noncentrality"), kStyleNone,
         7, 223, 42, 9},
        {kNcpEdit, ControlKind::Edit, "", kStyleBorder | kStyleTabStop, 7, 234, 42, 13},
    };
}

// The picture buttons, the plot and the result, then Close and Help.
// Template order is also the tab order, entries first.
std::vector<ControlTemplate> ResultControls() {
    return {
        {kCalcButton,
         ControlKind::PushButton,
         "Show",
         kStyleIcon | kStyleTabStop,
         160,
         15,
         37,
         30,
         {},
         0,
         TRANSLATABLE("MainDialog", "Calculate the critical value"),
         //: The word on the picture of the density with its area filled; short (a
         //: few letters), with its key. The hint text names this button by it.
         TRANSLATABLE("MainDialog", "C&alc")},
        {kTableButton,
         ControlKind::PushButton,
         "Show",
         kStyleIcon | kStyleTabStop,
         208,
         14,
         37,
         30,
         {},
         0,
         TRANSLATABLE("MainDialog", "Make a table"),
         //: The word on the picture of a table grid; short (a few letters), with its
         //: key.
         TRANSLATABLE("MainDialog", "Ta&ble")},
        {kPlotFrame, ControlKind::Static, "", kStyleSunken, 51, 106, 194, 164},
        {kResultText, ControlKind::MultiLineEdit, "", kStyleReadOnly | kStyleTabStop, 88, 49, 157,
         52},
        // The plot's button and the plot after the entries, the buttons that use them
        // and the result, so that Tab reads the window's entries first.
        {kPlotButton,
         ControlKind::PushButton,
         "Show",
         kStyleDefaultButton | kStyleIcon | kStyleTabStop,
         7,
         106,
         37,
         30,
         {},
         0,
         TRANSLATABLE("MainDialog", "Draw the density"),
         //: The word on the picture of the pencil drawing a curve; short (a few
         //: letters), with its key.
         TRANSLATABLE("MainDialog", "&Show")},
        {kCloseButton, ControlKind::PushButton, TRANSLATABLE("MainDialog", "C&lose"), kStyleTabStop,
         59, 280, 50, 14},
        {kHelpButton, ControlKind::PushButton, TRANSLATABLE("MainDialog", "&Help"), kStyleTabStop,
         145, 279, 48, 15},
        //: Opens the power and sample size window; w is its key.
        {kPowerButton, ControlKind::PushButton, TRANSLATABLE("MainDialog", "Po&wer..."),
         kStyleTabStop, 197, 279, 48, 15},
    };
}

std::vector<ControlTemplate> MainControls() {
    std::vector<ControlTemplate> all = EntryControls();
    for (auto part : {TailAndStatisticControls(), ResultControls()})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace

const DialogTemplate& MainDialogTemplate() {
    static const DialogTemplate t = Named(
        {
            "Zavrilon",
            "MS Sans Serif",
            8,
            252,
            301,
            kDialogSystemMenu,
            MainControls(),
            "MainDialog",
            kPlotFrame,
        },
        NameOf);
    return t;
}

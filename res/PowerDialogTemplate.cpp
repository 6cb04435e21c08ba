#include "res/ControlNames.h"
#include "res/Templates.h"

#include "platform/Wording.h"

#include "core/power/Power.h"

using namespace zavrilon;

namespace {

const char* NameOf(PowerControl id) {
    switch (id) {
    case kPowerCloseButton:
        return "kPowerCloseButton";
    case kDesignCombo:
        return "kDesignCombo";
    case kPowerTailCombo:
        return "kPowerTailCombo";
    case kAlphaEdit:
        return "kAlphaEdit";
    case kPowerEdit:
        return "kPowerEdit";
    case kEffectEdit:
        return "kEffectEdit";
    case kEffectSymbol:
        return "kEffectSymbol";
    case kSizeEdit:
        return "kSizeEdit";
    case kGroupsEdit:
        return "kGroupsEdit";
    case kPowerDofEdit:
        return "kPowerDofEdit";
    case kPredictorsEdit:
        return "kPredictorsEdit";
    case kRatioEdit:
        return "kRatioEdit";
    case kPowerMessage:
        return "kPowerMessage";
    case kConverterGroup:
        return "kConverterGroup";
    case kMean1Edit:
        return "kMean1Edit";
    case kMean2Edit:
        return "kMean2Edit";
    case kSd1Edit:
        return "kSd1Edit";
    case kSd2Edit:
        return "kSd2Edit";
    case kN1Edit:
        return "kN1Edit";
    case kN2Edit:
        return "kN2Edit";
    case kConvertButton:
        return "kConvertButton";
    case kConverterText:
        return "kConverterText";
    case kComputeButton:
        return "kComputeButton";
    case kPowerResultText:
        return "kPowerResultText";
    case kPowerPlotFrame:
        return "kPowerPlotFrame";
    case kPictureCombo:
        return "kPictureCombo";
    }
    return "";
}

// The designs' tests, in the core's order: the combo's index is the design's.
std::vector<std::string> DesignItems() {
    std::vector<std::string> items;
    for (const PowerDesignInfo& info : PowerDesigns())
        items.push_back(info.testName);
    return items;
}

// A label and its box, one row of the entries.
std::vector<ControlTemplate> Row(const char* label, int id, int y) {
    return {
        {-1, ControlKind::Static, label, kStyleNone, 7, y + 2, 80, 9},
        {id, ControlKind::Edit, "", kStyleBorder | kStyleTabStop, 89, y, 48, 13},
    };
}

// The design, its tail and the four quantities (the one left empty is found), then what
// the design takes besides.
std::vector<ControlTemplate> EntryControls() {
    std::vector<ControlTemplate> all = {
        {-1, ControlKind::Static, TRANSLATABLE("PowerDialog", "&Design"), kStyleNone, 7, 7, 150, 9},
        // The whole width: the tests' names are long in some languages.
        {kDesignCombo, ControlKind::ComboDropList, "", kStyleTabStop | kStyleVScroll, 7, 17, 308,
         90, DesignItems()},
        //: The tail in which the test rejects; T is its key.
        {-1, ControlKind::Static, TRANSLATABLE("PowerDialog", "&Tail"), kStyleNone, 7, 35, 150, 9},
        // In the order of the parser's names: two-sided, upper, lower.
        {kPowerTailCombo,
         ControlKind::ComboDropList,
         "",
         kStyleTabStop | kStyleVScroll,
         7,
         45,
         150,
         50,
         {TRANSLATABLE("PowerDialog", "two-sided"), TRANSLATABLE("PowerDialog", "upper tail"),
          TRANSLATABLE("PowerDialog", "lower tail")}},
    };
    const std::pair<const char*, int> rows[] = {
        //: The level of the test, alpha; v is its key.
        {TRANSLATABLE("PowerDialog", "Le&vel \u03b1"), kAlphaEdit},
        //: The power, the chance that the test rejects when the effect is there.
        {TRANSLATABLE("PowerDialog", "Po&wer 1 \u2212 \u03b2"), kPowerEdit},
        {TRANSLATABLE("PowerDialog", "&Effect size"), kEffectEdit},
        //: The sample size; the result says whether it is per group, pairs or in all.
        {TRANSLATABLE("PowerDialog", "Sample si&ze n"), kSizeEdit},
        {TRANSLATABLE("PowerDialog", "&Groups k"), kGroupsEdit},
        //: The degrees of freedom of a chi-square test.
        {TRANSLATABLE("PowerDialog", "Degrees o&f freedom"), kPowerDofEdit},
        {TRANSLATABLE("PowerDialog", "P&redictors u"), kPredictorsEdit},
        //: The size of the second group over the first.
        {TRANSLATABLE("PowerDialog", "Rati&o n2 / n1"), kRatioEdit},
    };
    int y = 62;
    for (const auto& [label, id] : rows) {
        for (ControlTemplate& c : Row(label, id, y))
            all.push_back(c);
        if (id == kEffectEdit)
            all.push_back({kEffectSymbol, ControlKind::Static, "", kStyleNone, 140, y + 2, 17, 9});
        y += 16;
    }
    all.push_back({kPowerMessage, ControlKind::Static, "", kStyleNone, 7, y + 1, 150, 60});
    return all;
}

// From two groups' means and standard deviations to d, for the t tests.
std::vector<ControlTemplate> ConverterControls() {
    // Under the design, beside the entries: labels, then a box per group.
    const int top = 35;
    return {
        {kConverterGroup, ControlKind::GroupBox,
         TRANSLATABLE("PowerDialog", "d from means and standard deviations"), kStyleNone, 165, top,
         150, 106},
        {-1, ControlKind::Static, TRANSLATABLE("PowerDialog", "Group 1"), kStyleNone, 225, top + 12,
         42, 9},
        {-1, ControlKind::Static, TRANSLATABLE("PowerDialog", "Group 2"), kStyleNone, 270, top + 12,
         42, 9},
        {-1, ControlKind::Static, TRANSLATABLE("PowerDialog", "&Mean"), kStyleNone, 171, top + 24,
         52, 9},
        {kMean1Edit, ControlKind::Edit, "", kStyleBorder | kStyleTabStop, 225, top + 22, 42, 13},
        {kMean2Edit, ControlKind::Edit, "", kStyleBorder | kStyleTabStop, 270, top + 22, 42, 13},
        //: The standard deviation of a group.
        {-1, ControlKind::Static, TRANSLATABLE("PowerDialog", "&SD"), kStyleNone, 171, top + 40, 52,
         9},
        {kSd1Edit, ControlKind::Edit, "", kStyleBorder | kStyleTabStop, 225, top + 38, 42, 13},
        {kSd2Edit, ControlKind::Edit, "", kStyleBorder | kStyleTabStop, 270, top + 38, 42, 13},
        //: The groups' sizes; left empty, the groups are taken as equal.
        {-1, ControlKind::Static, TRANSLATABLE("PowerDialog", "S&ize"), kStyleNone, 171, top + 56,
         52, 9},
        {kN1Edit, ControlKind::Edit, "", kStyleBorder | kStyleTabStop, 225, top + 54, 42, 13},
        {kN2Edit, ControlKind::Edit, "", kStyleBorder | kStyleTabStop, 270, top + 54, 42, 13},
        {kConvertButton,
         ControlKind::PushButton,
         //: Computes d from the means and SDs and puts it into the effect size box.
         TRANSLATABLE("PowerDialog", "&Use as d"),
         kStyleTabStop,
         171,
         top + 71,
         80,
         14,
         {},
         0,
         TRANSLATABLE("PowerDialog", "d = (mean 1 \u2212 mean 2) / pooled SD, into the effect "
                                     "size")},
        {kConverterText, ControlKind::Static, "", kStyleNone, 171, top + 88, 140, 17},
    };
}

// Compute, the answer in words, the picture, and Close.
std::vector<ControlTemplate> ResultControls() {
    return {
        {kComputeButton, ControlKind::PushButton, TRANSLATABLE("PowerDialog", "&Compute"),
         kStyleDefaultButton | kStyleTabStop, 165, 146, 50, 14},
        // Which picture the answer is drawn in; the items' order is the window's.
        {kPictureCombo,
         ControlKind::ComboDropList,
         "",
         kStyleTabStop | kStyleVScroll,
         219,
         146,
         96,
         50,
         {TRANSLATABLE("PowerDialog", "Densities, \u03b1 and \u03b2"),
          TRANSLATABLE("PowerDialog", "Power against n"),
          TRANSLATABLE("PowerDialog", "Power against the effect")},
         0,
         //: The choice of the picture under the answer.
         TRANSLATABLE("PowerDialog", "The picture: both densities with \u03b1 and \u03b2, or "
                                     "the power curve")},
        {kPowerResultText, ControlKind::MultiLineEdit, "",
         kStyleReadOnly | kStyleTabStop | kStyleVScroll, 165, 164, 150, 87},
        {kPowerPlotFrame, ControlKind::Static, "", kStyleSunken, 7, 256, 308, 122},
        {kPowerCloseButton, ControlKind::PushButton, TRANSLATABLE("PowerDialog", "C&lose"),
         kStyleTabStop, 265, 384, 50, 14},
    };
}

std::vector<ControlTemplate> PowerControls() {
    std::vector<ControlTemplate> all = EntryControls();
    for (auto part : {ConverterControls(), ResultControls()})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace

// Template order is also the tab order.
const DialogTemplate& PowerDialogTemplate() {
    static const DialogTemplate t = Named(
        {
            TRANSLATABLE("PowerDialog", "Power and sample size"),
            "MS Sans Serif",
            8,
            322,
            404,
            kDialogSystemMenu,
            PowerControls(),
            "PowerDialog",
            kPowerPlotFrame,
        },
        NameOf);
    return t;
}

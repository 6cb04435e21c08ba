#pragma once

#include "platform/gui/DialogTemplate.h"

// The program's dialog templates and their controls' ids. Every control with an id also
// carries the enumerator's name as its object name, so scripts and tests find it by name.

// The main window.
enum MainControl : int {
    kCloseButton = zavrilon::kIdOk,
    kHelpButton = 9,
    kCriterionCombo = 1000,
    kF1Edit = 1002,
    kF2Edit = 1003,
    kF1Spin = 1004,
    kF2Spin = 1005,
    kPlotButton = 1006,
    kCalcButton = 1007,
    kPlotFrame = 1008, // placeholder the plot window takes the place of
    kResultText = 1009,
    kProbabilityCombo = 1010,
    kTableButton = 1011,
    kF2Label = 1016,
    kDofGroup = 1018,
    kF1Label = 1019,
    // Beside the document's controls, in the free space under the plot button.
    kTailCombo = 1020,
    kStatisticEdit = 1021,
    kProbabilityButton = 1022, // P of the statistic
    kLevelCombo = 1023,        // whether the probability box holds P (area) or alpha (level)
    // The noncentrality of the test's noncentral form, under P of x; hidden for the normal.
    kNcpLabel = 1024,
    kNcpEdit = 1025,
    kPowerButton = 1026, // opens the power and sample size window
};

// The table generator.
enum TableGeneratorControl : int {
    kTableOkButton = zavrilon::kIdOk,
    kTableCancelButton = zavrilon::kIdCancel,
    kProbabilityListEdit = 1011,
    kOutputFileEdit = 1012,
    kBrowseButton = 1013,
    kDofListEdit = 1014,
    kStatusText = 1015,
    // Beside the document's controls, after them in the tab order.
    kLayoutCombo = 1018,
    kColumnDofListEdit = 1019,
    // The probability list's label, named for the layout, and what the table will be.
    kProbabilityListLabel = 1020,
    kTableSummaryText = 1021,
};

// The About box.
enum AboutControl : int {
    kAboutOkButton = zavrilon::kIdOk,
    kAddressText = 1017, // placeholder the link window takes the place of
};

// The power and sample size window.
enum PowerControl : int {
    kPowerCloseButton = zavrilon::kIdCancel,
    kDesignCombo = 1100,
    kPowerTailCombo = 1101,
    kAlphaEdit = 1102,
    kPowerEdit = 1103,
    kEffectEdit = 1104,
    kEffectSymbol = 1105, // the design's effect size symbol beside its box
    kSizeEdit = 1106,
    kGroupsEdit = 1107,
    kPowerDofEdit = 1108,
    kPredictorsEdit = 1109,
    kRatioEdit = 1110,
    kPowerMessage = 1111, // why the entries were refused, or why there is no answer
    kConverterGroup = 1112,
    kMean1Edit = 1113,
    kMean2Edit = 1114,
    kSd1Edit = 1115,
    kSd2Edit = 1116,
    kN1Edit = 1117,
    kN2Edit = 1118,
    kConvertButton = 1119,
    kConverterText = 1120, // the pooled SD and d, or why they were refused
    kComputeButton = 1121,
    kPowerResultText = 1122,
    kPowerPlotFrame = 1123, // placeholder the power picture takes the place of
    kPictureCombo = 1124,   // the densities, or the power curve against n or the effect
};

const zavrilon::DialogTemplate& MainDialogTemplate();
const zavrilon::DialogTemplate& TableGeneratorTemplate();
const zavrilon::DialogTemplate& AboutDialogTemplate();
const zavrilon::DialogTemplate& PowerDialogTemplate();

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

const zavrilon::DialogTemplate& MainDialogTemplate();
const zavrilon::DialogTemplate& TableGeneratorTemplate();
const zavrilon::DialogTemplate& AboutDialogTemplate();

#pragma once

#include "core/math/CriterionRequest.h"
#include "platform/Wording.h"

#include <string>

// What an answer means, in one line, and how R, a spreadsheet and SciPy write the same
// question, from the test's description: shown under a value or a probability by every front
// end that explains (the window, the batch tool's --explain, the web page).

// "P = 0.95 between −2.228 and 2.228 (two-sided α = 0.05)" for the critical value value.
std::string ValueMeaning(const CriterionRequest& request, double value,
                         const zavrilon::Wording& words = {});

// "R: qt(0.975, 10); spreadsheet: T.INV.2T(0.05, 10); Python: scipy.stats.t.ppf(0.975, 10)"
// for the request's critical value (spreadsheets truncate degrees of freedom and have no
// infinite ones: for those, R and Python alone).
std::string ValuePeers(const CriterionRequest& request, const zavrilon::Wording& words = {});

// The two, as one line: "<meaning>; <peers>".
std::string ExplainValue(const CriterionRequest& request, double value,
                         const zavrilon::Wording& words = {});

// "P = 0.964 between −2.3 and 2.3; p = 0.036, two-sided" for the request's statistic, whose
// P is probability; and how others write its p-value ("R: 2*pt(-2.3, 15); ...").
std::string ProbabilityMeaning(const CriterionRequest& request, double probability,
                               const zavrilon::Wording& words = {});
std::string PValuePeers(const CriterionRequest& request, const zavrilon::Wording& words = {});
std::string ExplainProbability(const CriterionRequest& request, double probability,
                               const zavrilon::Wording& words = {});

// Where a P is likely a level typed as P: from 0.0001 to below 0.5 for a two-sided or lower-tail
// critical value given as P (not as alpha), the note "For a test at level 0.05, type P = 0.95 or
// use α"; otherwise empty. The value is still the one asked for.
std::string LevelHint(const CriterionRequest& request, const zavrilon::Wording& words = {});

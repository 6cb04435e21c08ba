#pragma once

#include "core/math/CriterionRequest.h"
#include "platform/Wording.h"

#include <string>

// The critical value of one request as the three-line text the main window shows, lines
// separated by CR LF. Runs the search without a cancel event; safe on any thread. The
// caller validates the inputs; a failure of the search alone is shown as its negative
// value, and the checked default shows the exact value in its place. An exact value stands
// on a last line that says so; where P = 1 the value reads inf. "Unforeseen error" for no test.
std::string CalculateCriterion(const CriterionRequest& request);

// The value that text shows, at full precision; not-a-number for no test.
double CriterionValue(const CriterionRequest& request);

// The text for a value already computed, in words: the default keeps the English bytes
// that the batch tool and the web page give; the window passes its language's.
std::string CriterionText(const CriterionRequest& request, double value,
                          const zavrilon::Wording& words = {});

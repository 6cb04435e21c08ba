#pragma once

#include "core/math/CriterionKind.h"

#include <string>

// The critical value of one test as the three-line text the main window shows, lines
// separated by CR LF. Runs the search without a cancel event; safe on any thread. The
// caller validates the inputs; a failure of the search is shown as its negative value.
// exact: the exact value instead of the search's, on a last line that says so.
std::string CalculateCriterion(CriterionKind kind, int f1, int f2, double P, bool exact = false);

// The value that text shows, at full precision; not-a-number for a kind that is no test.
double CriterionValue(CriterionKind kind, int f1, int f2, double P, bool exact = false);

// The text for a value already computed.
std::string CriterionText(CriterionKind kind, int f1, int f2, double P, double value,
                          bool exact = false);

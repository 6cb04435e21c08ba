#pragma once

#include "math/CriterionKind.h"

#include <string>

// The critical value of one test as the three-line text the main window shows, lines
// separated by CR LF. Runs the search without a cancel event; safe on any thread. The
// caller validates the inputs; a failure of the search is shown as its negative value.
std::string CalculateCriterion(CriterionKind kind, int f1, int f2, double P);

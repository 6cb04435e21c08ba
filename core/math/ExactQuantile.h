#pragma once

#include "core/math/CriterionKind.h"

// Exact critical values and probabilities (Boost.Math), with the meaning of P that the
// search has: two-sided for Student, lower tail for chi-square and Fisher. f2 is read for
// Fisher only. Nothing here throws.
//
// Failures are negative, as the search's are, and apart from its values:
constexpr double kExactBadDof = -4;      // a degrees of freedom below 1
constexpr double kExactBadArgument = -5; // P outside 0..1, x not a number, or no such test
constexpr double kExactNoResult = -6;    // Boost.Math returned no usable number

// The critical value for P: 0 for P = 0, +infinity for P = 1.
double ExactQuantile(CriterionKind kind, int f1, int f2, double P);

// The P whose critical value is x: for Student the probability between -|x| and |x|, for
// the others the probability below x (0 for x <= 0). Infinite x gives 1.
double ExactProbability(CriterionKind kind, int f1, int f2, double x);

#pragma once

#include "core/math/CriterionKind.h"

// The exact values held against a 50-digit evaluation, the test's own (Criterion::precise:
// Boost.Multiprecision's cpp_bin_float_50 through the same Boost.Math distributions), in
// the test's own tail (two-sided for Student, lower for chi-square and Fisher).

struct FiftyDigitErrors {
    // |x - x*| / x* for the critical value x of P, from one Newton step at 50 digits
    // (whose own error is of the square's order), and |p - p*| / p* for the probability p
    // computed at x. Zero where x is no positive finite number (P = 0 or 1), or the test has
    // no 50-digit evaluation.
    double value = 0;
    double probability = 0;
};

FiftyDigitErrors MeasureFiftyDigitErrors(CriterionKind kind, double f1, double f2, double P,
                                         double x, double p);

#pragma once

#include "core/math/Tail.h"

// The noncentral form of a test: the same degrees of freedom and one more parameter, the
// noncentrality (delta of the t, lambda of the chi-square and the F), which moves the
// distribution away from the test's own. What a power calculation reads, and what the
// batch tool's --ncp asks for. Degrees of freedom are finite real numbers from 1; every
// function takes f1 and f2 and reads as many as the test has. At a noncentrality of 0 the
// callers use the test's own functions (the central values exactly).
struct NoncentralForm {
    // The symbol the settings line and the plot show ("δ", "λ"), its name in letters
    // ("delta"), what it is ("noncentrality"), and the range it takes.
    const char* symbol;
    const char* name;
    const char* meaning;
    double minimum;
    double maximum;
    // The value whose tail holds P (0 <= P <= 1; two-sided: the area between -x and x),
    // the probability of the tail at x, the density at x, and the highest point.
    double (*quantile)(double f1, double f2, double ncp, double P, Tail tail);
    double (*probability)(double f1, double f2, double ncp, double x, Tail tail);
    double (*density)(double f1, double f2, double ncp, double x);
    double (*mode)(double f1, double f2, double ncp);
    // Whether the distribution reaches below 0 (the t's).
    bool negative;
};

// The forms, one per file of math/noncentral/.
const NoncentralForm& StudentNoncentral();
const NoncentralForm& ChiSquareNoncentral();
const NoncentralForm& FisherNoncentral();

// What the test against the 40-digit reference (tests/data/noncentral-reference.txt, made by
// scripts/make-noncentral-reference) holds these functions to, relative.
constexpr double kNoncentralReferenceError = 1e-12;

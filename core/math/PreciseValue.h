#pragma once

#include "core/math/CriterionKind.h"
#include "core/math/Tail.h"

#include <string>

// Critical values and probabilities at 50 digits (Boost.Multiprecision's cpp_bin_float_50
// through the same Boost.Math distributions, about a millisecond a value), for the few
// places where a double's own error could flip a printed digit. P and x are decimal texts,
// taken exactly as written ("0.95", not the double nearest to it). Degrees of freedom may be
// infinite where the test has that limit, as ExactQuantile takes them. The result is a
// decimal text in scientific form with 45 significant digits ("1.83070380...e+01"), "inf",
// "-inf", or empty where there is no value.
std::string PreciseQuantile(CriterionKind kind, double f1, double f2, const std::string& P,
                            Tail tail);
std::string PreciseProbability(CriterionKind kind, double f1, double f2, const std::string& x,
                               Tail tail);

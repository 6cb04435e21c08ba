#pragma once

#include "core/math/CriterionKind.h"
#include "core/math/Tail.h"

#include <limits>
#include <string>

// Critical values and probabilities at 50 digits, through each test's PreciseForm (about a
// millisecond a value), for the few places where a double's own error could flip a printed
// digit. P and x are decimal texts, taken exactly as written ("0.95", not the double nearest
// to it). Degrees of freedom may be infinite where the test has that limit, as ExactQuantile
// takes them. The result is a decimal text in scientific form with 45 significant digits
// ("1.83070380...e+01"), "inf", "-inf", or empty where there is no value (or no test).
//
// near, where it is a number, is a value close to the quantile (the exact double): Newton's
// steps at 50 digits from there take a few tails, several times cheaper than the inverse.
// Where they do not settle (a start more than a percent off) the result is empty.
std::string PreciseQuantile(CriterionKind kind, double f1, double f2, const std::string& P,
                            Tail tail, double near = std::numeric_limits<double>::quiet_NaN());
std::string PreciseProbability(CriterionKind kind, double f1, double f2, const std::string& x,
                               Tail tail);

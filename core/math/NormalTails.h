#pragma once

// The standard normal distribution's tails and quantiles, exact (Boost.Math), shared by
// the normal test and by Student's t at infinite degrees of freedom, its limit.

#include "core/math/BoostMath.h"
#include "core/math/ExactRefine.h"
#include "core/math/Tail.h"

#include <boost/math/special_functions/erf.hpp>

#include <cmath>
#include <limits>

namespace normal_tails {

using Real = long double;
constexpr Real kSqrtHalf = 0.707106781186547524400844362104849039L;
constexpr Real kOneOverSqrtTwoPi = 0.398942280401432677939946059934381868L;

inline Real Density(Real x) {
    return kOneOverSqrtTwoPi * std::exp(-x * x / 2);
}

// Prob(-x <= Z <= x) and Prob(|Z| > x) for x >= 0, each computed itself.
inline Real Central(Real x) {
    return boost::math::erf(x * kSqrtHalf);
}

inline Real Outside(Real x) {
    return boost::math::erfc(x * kSqrtHalf);
}

// Prob(Z > x).
inline Real Above(Real x) {
    return boost::math::erfc(x * kSqrtHalf) / 2;
}

// The x >= 0 with Central(x) = C and Outside(x) = O, from the smaller of the two, each as
// exact as the caller has it.
inline double FromCentral(double C, double O) {
    if (C == 0)
        return 0;
    if (O == 0)
        return std::numeric_limits<double>::infinity();
    const double linear = C / (2 * static_cast<double>(kOneOverSqrtTwoPi));
    if (linear < 1e-150)
        return linear;
    const double x = C <= O ? static_cast<double>(boost::math::erf_inv(C) / kSqrtHalf)
                            : static_cast<double>(boost::math::erfc_inv(O) / kSqrtHalf);
    const auto twice = [](Real v) { return 2 * Density(v); };
    if (C <= O)
        return RefineQuantile(x > 0 ? x : linear, C, true, Central, twice);
    return RefineQuantile(x, O, false, Outside, twice);
}

// The x with Prob(Z > x) = P: 1 - 2P and 2P - 1 are exact where they are the smaller.
inline double UpperQuantile(double P) {
    if (P == 0.5)
        return 0;
    if (P < 0.5)
        return FromCentral(1 - 2 * P, 2 * P);
    return -FromCentral(2 * P - 1, 2 * (1 - P));
}

// The critical value whose tail holds P, and the P of the tail at x.
inline double Quantile(double P, Tail tail) {
    switch (tail) {
    case Tail::TwoSided:
        return FromCentral(P, 1 - P);
    case Tail::Upper:
        return UpperQuantile(P);
    case Tail::Lower: {
        const double x = UpperQuantile(P);
        return x == 0 ? 0 : -x; // never -0
    }
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// In long double, before the rounding to a double that Probability makes.
inline Real LongProbability(Real x, Tail tail) {
    if (std::isinf(x))
        return tail == Tail::TwoSided || (tail == Tail::Lower) == (x > 0) ? 1 : 0;
    switch (tail) {
    case Tail::TwoSided:
        return Central(std::fabs(x));
    case Tail::Upper:
        return Above(x);
    case Tail::Lower:
        return Above(-x);
    }
    return std::numeric_limits<Real>::quiet_NaN();
}

inline double Probability(double x, Tail tail) {
    return static_cast<double>(LongProbability(x, tail));
}

} // namespace normal_tails

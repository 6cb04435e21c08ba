#pragma once

#include "core/math/PreciseForms.h"
#include "core/math/Tail.h"

#include <boost/math/distributions/complement.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>

#include <cmath>
#include <limits>

// A test's values at 50 digits: Boost.Multiprecision's cpp_bin_float_50 through the same
// Boost.Math distributions, a tenth of a millisecond to a few a value. The truth that decides
// a printed digit where a double cannot (Rounding.h, through PreciseValue.h), and that the
// accuracy report measures the exact values against. Degrees of freedom may be infinite
// where the test has that limit (a textbook's saturates at the int range's end). Each test's
// form is a file of math/precise/, which its description points to (Criterion::precise).

using Fifty = boost::multiprecision::cpp_bin_float_50;

struct PreciseForm {
    // The critical value whose tail holds P, 0 <= P <= 1; not a number otherwise.
    Fifty (*quantile)(double f1, double f2, const Fifty& P, Tail tail);
    // The probability of the tail at x, the smaller computed itself (two-sided: between -|x|
    // and |x|, never as 1 minus twice a tail, which leaves no digit of a tiny one).
    Fifty (*probability)(double f1, double f2, const Fifty& x, Tail tail);
    // The density at x.
    Fifty (*density)(double f1, double f2, const Fifty& x);
};

// What the forms share: the one-sided quantiles and probabilities of a Boost.Math
// distribution of Fifty.
namespace precise {

inline bool Infinite(double f) {
    return std::isinf(f) || f >= 2147483647.0;
}

inline Fifty NotANumber() {
    return Fifty(std::numeric_limits<double>::quiet_NaN());
}

// The quantile whose lower tail (lower true) or upper tail holds q, the smaller of the two
// computed itself.
template <class Distribution> Fifty OneSided(const Distribution& d, const Fifty& q, bool lower) {
    if (lower)
        return q <= 0.5 ? quantile(d, q) : quantile(boost::math::complement(d, Fifty(1) - q));
    return q <= 0.5 ? quantile(boost::math::complement(d, q)) : quantile(d, Fifty(1) - q);
}

// The one-sided tails of a distribution on (low, inf); the caller handles two-sided.
template <class Distribution>
Fifty OneSidedQuantile(const Distribution& d, const Fifty& P, Tail tail) {
    if (P < 0 || P > 1)
        return NotANumber();
    switch (tail) {
    case Tail::Lower:
        return OneSided(d, P, true);
    case Tail::Upper:
        return OneSided(d, P, false);
    case Tail::TwoSided:
        break;
    }
    return NotANumber();
}

template <class Distribution>
Fifty OneSidedProbability(const Distribution& d, const Fifty& x, Tail tail, const Fifty& low) {
    if (x <= low)
        return tail == Tail::Lower ? Fifty(0) : tail == Tail::Upper ? Fifty(1) : NotANumber();
    switch (tail) {
    case Tail::Lower:
        return cdf(d, x);
    case Tail::Upper:
        return cdf(boost::math::complement(d, x));
    case Tail::TwoSided:
        break;
    }
    return NotANumber();
}

// A distribution symmetric about 0: two-sided P lies between -x and x, so the upper tail above
// x holds (1 - P) / 2.
template <class Distribution>
Fifty SymmetricQuantile(const Distribution& d, const Fifty& P, Tail tail) {
    if (P < 0 || P > 1)
        return NotANumber();
    if (tail == Tail::TwoSided)
        return OneSided(d, (Fifty(1) - P) / 2, false);
    return OneSidedQuantile(d, P, tail);
}

} // namespace precise

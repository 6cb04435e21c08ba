#pragma once

#include "core/math/BoostMath.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <type_traits>

// Newton steps in ln x on the equation tail(x) = P, from a start x > 0 that Boost.Math's
// inverse gave: its inverses stop short of the last digits in places, and far from the
// value at very small P. tail is the probability of the smaller tail (below x when rising,
// above x otherwise) and density its density, both taking and giving long double, in
// which the steps are taken too: the double returned is then the one nearest to the
// value. A good start takes one step (one tail and one density). Returns the start where
// no step can be taken.
//
// Given logSlope, x density'(x) / density(x), the steps are Halley's: a start within about
// 1e-6 (a cheap approximation) then takes one step too.
template <class TailFn, class DensityFn, class LogSlopeFn = std::nullptr_t>
double RefineQuantile(double start, double P, bool rising, TailFn tail, DensityFn density,
                      LogSlopeFn logSlope = nullptr) {
    using Real = long double;
    constexpr bool halley = !std::is_same_v<LogSlopeFn, std::nullptr_t>;
    Real x = start;
    for (int step = 0; step < 60 && x > 0 && std::isfinite(x); ++step) {
        const Real t = tail(x);
        const Real d = density(x);
        if (!(t > 0) || !(d > 0) || !std::isfinite(t) || !std::isfinite(d))
            break;
        // ln(t / P) from the ratio where it is a number: its digits are the residual's. Near
        // the value, the series of ln(1 + r) to r^4, past long double's digits and cheaper.
        const Real ratio = t / P;
        const Real r = (t - P) / P;
        const Real residual = std::fabs(r) < 1e-4L
                                  ? r * (1 - r * (0.5L - r * (1 / 3.0L - r * 0.25L)))
                              : ratio > 0 && std::isfinite(ratio) ? std::log(ratio)
                                                                  : std::log(t) - std::log(Real(P));
        const Real elasticity = x * d / t;
        if (!(elasticity > 0) || !std::isfinite(elasticity))
            break;
        Real move = (rising ? -residual : residual) / elasticity;
        bool cubic = false;
        if constexpr (halley) {
            // g = residual in u = ln x: g' = +-e, g'' = +-e (1 + logSlope) - e^2.
            const Real sign = rising ? 1 : -1;
            const Real second =
                sign * elasticity * (1 + Real(logSlope(x))) - elasticity * elasticity;
            const Real correction = residual * second / (2 * elasticity * elasticity);
            if (std::fabs(correction) < 0.5L && std::isfinite(correction)) {
                move /= 1 - correction;
                cubic = true;
            }
        }
        // Far from the value a step is only a direction.
        if (move > 64)
            move = 64;
        if (move < -64)
            move = -64;
        // x e^move, by the series to move^4 where that is exact to long double's digits.
        const Real next = std::fabs(move) < 1e-4L
                              ? x + x * (move * (1 + move * (0.5L + move * (1 / 6.0L + move / 24))))
                              : x * std::exp(move);
        if (!(next > 0) || !std::isfinite(next))
            break;
        x = next;
        // Newton's steps shrink quadratically, Halley's cubically: after one this small the
        // rest is of the order of its square (or cube), well below the last digit of a double.
        if (std::fabs(move) < (cubic ? 1e-6L : 1e-9L))
            break;
    }
    return static_cast<double>(x);
}

// Boost.Math's double functions without their promotion to long double inside: several times
// faster, but up to a hundred units in the last place off for large degrees of freedom. Good
// for a start that RefineQuantile's long double steps finish.
namespace zavrilon::exact {

using FastPolicy = boost::math::policies::policy<boost::math::policies::promote_double<false>>;

// For a start that Halley's steps finish: the inverses stop at about 1e-9.
using StartPolicy = boost::math::policies::policy<boost::math::policies::promote_double<false>,
                                                  boost::math::policies::digits2<30>>;

// Below this a start or a probability goes the long double way from the beginning: the double
// functions lose digits towards the subnormal range.
constexpr double kTiny = 1e-280;

// A Newton step's slope needs few digits (its error scales the remaining residual only): the
// density in double, fast, where that is a normal number, otherwise in long double.
template <class FastFn, class CarefulFn>
long double Slope(long double x, FastFn fast, CarefulFn careful) {
    const double d = fast(static_cast<double>(x));
    if (d >= kTiny && std::isfinite(d))
        return d;
    return careful(x);
}

} // namespace zavrilon::exact

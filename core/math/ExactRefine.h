#pragma once

#include <cmath>

// Newton steps in ln x on the equation tail(x) = P, for a starting value x > 0 that
// Boost.Math's inverse gave: its inverses stop short of the last digits in places, and
// far from the value at very small P. tail is the probability of the smaller tail (below
// x when rising, above x otherwise) and density its density. Each step costs one tail and
// one density; a good start takes one step. Returns x unchanged where a step cannot be
// taken.
template <class TailFn, class DensityFn>
double RefineQuantile(double x, double P, bool rising, TailFn tail, DensityFn density) {
    for (int step = 0; step < 60 && x > 0 && std::isfinite(x); ++step) {
        // The tail's own type (long double where it has one) keeps the residual's digits.
        const auto t = tail(x);
        const auto d = density(x);
        if (!(t > 0) || !(d > 0) || !std::isfinite(t) || !std::isfinite(d))
            break;
        // ln(t / P) from the ratio where it is a number: its digits are the residual's.
        const auto ratio = t / P;
        const auto residual =
            ratio > 0 && std::isfinite(ratio) ? std::log(ratio) : std::log(t) - std::log(P);
        const auto elasticity = x * d / t;
        if (!(elasticity > 0) || !std::isfinite(elasticity))
            break;
        double move = static_cast<double>((rising ? -residual : residual) / elasticity);
        // Far from the value a step is only a direction.
        if (move > 64)
            move = 64;
        if (move < -64)
            move = -64;
        const double next = x * std::exp(move);
        if (!(next > 0) || !std::isfinite(next))
            break;
        x = next;
        // Newton's steps shrink quadratically: after one this small the rest is below
        // the double's precision.
        if (std::fabs(move) < 1e-9)
            break;
    }
    return x;
}

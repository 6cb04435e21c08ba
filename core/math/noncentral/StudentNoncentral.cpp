// The noncentral t (f, delta): (Z + delta) / sqrt(V / f) with Z normal and V chi-square (f).
// No longer symmetric: two-sided P is still the area between -x and x.

#include "core/math/Noncentral.h"

#include "core/math/noncentral/NoncentralRefine.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

namespace bm = boost::math;
using Real = long double;
using Dist = bm::non_central_t_distribution<Real>;
using Fast = bm::non_central_t_distribution<double>;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// Beyond 0 on the side away from delta (x and delta of opposite signs) Boost.Math's tails
// and density lose digits, all of them far out: there the tail Prob(T > t) for t > 0 and
// noncentrality -m <= 0, and the density at t, as integrals over S = sqrt(V / f) of the
// normal's tail (density) at t S + m, each of positive terms, with Gauss-Kronrod in long
// double over the integrand's body. The density needs no more than double's range and
// digits (no tail to subtract from 1), and it is what a plot samples at every point.
template <typename Real> Real AwayIntegral(double f, Real m, Real t, bool density) {
    const Real h = Real(f) / 2;
    const Real logNorm = std::log(Real(2)) + h * std::log(h) - std::lgamma(h);
    const Real root2 = std::sqrt(Real(2));
    const auto integrand = [&](Real s) -> Real {
        if (!(s > 0))
            return 0;
        const Real z = t * s + m;
        const Real chi = std::exp(logNorm + (Real(f) - 1) * std::log(s) - h * s * s);
        if (density)
            return chi * s * std::exp(-z * z / 2) /
                   std::sqrt(2 * boost::math::constants::pi<Real>());
        return chi * std::erfc(z / root2) / 2;
    };
    // The integrand's top and width where the normal's tail is about exp(-z^2 / 2).
    const Real a = Real(f) + t * t;
    const Real top = (-t * m + std::sqrt(t * t * m * m + 4 * a * (Real(f) - 1))) / (2 * a);
    const Real width = 1 / std::sqrt(a + (top > 0 ? (Real(f) - 1) / (top * top) : 0));
    const Real from = std::max(Real(0), top - 40 * width);
    const Real to = top + 40 * width;
    constexpr int kPieces = 16;
    Real sum = 0;
    for (int k = 0; k < kPieces; ++k) {
        const Real lo = from + (to - from) * k / kPieces;
        const Real hi = from + (to - from) * (k + 1) / kPieces;
        sum += boost::math::quadrature::gauss_kronrod<Real, 31>::integrate(
            integrand, lo, hi, 8, std::numeric_limits<Real>::epsilon() * 100);
    }
    return sum;
}

// The tails of T; a negative x below a positive delta, or a positive x above a negative one,
// is the other's mirror: -T has noncentrality -delta.
Real Below(const Dist& d, Real x) {
    const double delta = d.non_centrality();
    if (x < 0 && delta > 0)
        return AwayIntegral<Real>(d.degrees_of_freedom(), delta, -x, false);
    return bm::cdf(d, x);
}

Real Above(const Dist& d, Real x) {
    const double delta = d.non_centrality();
    if (x > 0 && delta < 0)
        return AwayIntegral<Real>(d.degrees_of_freedom(), -Real(delta), x, false);
    return bm::cdf(bm::complement(d, x));
}

Real DensityAt(const Dist& d, Real x) {
    const Real delta = d.non_centrality();
    if (x * delta < 0)
        return AwayIntegral<double>(d.degrees_of_freedom(), std::fabs(static_cast<double>(delta)),
                                    std::fabs(static_cast<double>(x)), true);
    return bm::pdf(d, x);
}

// The x >= 0 with Prob(T <= x) = below and Prob(T > x) = above (below + above = 1, each
// exact as given), where Prob(T > 0) >= above.
double PositiveSide(double f, double delta, double below, double above) {
    if (above == 0)
        return kInfinity;
    const Dist dist(f, delta);
    const Fast fast(f, delta);
    const bool lower = below <= above;
    double x = lower ? bm::quantile(fast, below) : bm::quantile(bm::complement(fast, above));
    if (!(x > 0) || !std::isfinite(x))
        x = std::max(delta, 1.0);
    const auto density = [&dist](Real v) { return DensityAt(dist, v); };
    const double t =
        lower ? RefineQuantile(
                    x, below, true, [&dist](Real v) { return Below(dist, v); }, density)
              : RefineQuantile(
                    x, above, false, [&dist](Real v) { return Above(dist, v); }, density);
    return t > 0 ? t : 0;
}

// The x with Prob(T > x) = P: on the negative side, -x is the value of -T, whose
// noncentrality is -delta, with P below it.
double UpperQuantile(double f, double delta, double P) {
    if (P == 0)
        return kInfinity;
    if (P == 1)
        return -kInfinity;
    const Real aboveZero = Above(Dist(f, delta), 0);
    if (P <= aboveZero)
        return PositiveSide(f, delta, 1 - P, P);
    const double y = PositiveSide(f, -delta, P, 1 - P);
    return y == 0 ? 0 : -y;
}

// Prob(-x < T <= x) and its complement for x >= 0, each computed itself.
Real Inside(double f, double delta, Real x) {
    const Dist dist(f, delta);
    return Below(dist, x) - Below(dist, -x);
}

Real Outside(double f, double delta, Real x) {
    const Dist dist(f, delta);
    return Above(dist, x) + Below(dist, -x);
}

double CentralQuantile(double f, double delta, double P) {
    if (P == 0)
        return 0;
    if (P == 1)
        return kInfinity;
    const Dist dist(f, delta);
    const double start = bm::quantile(bm::complement(Fast(f, std::fabs(delta)), 1 - P));
    const double x = start > 0 && std::isfinite(start) ? start : 1;
    const auto density = [&dist](Real v) { return DensityAt(dist, v) + DensityAt(dist, -v); };
    if (P <= 0.5)
        return RefineQuantile(
            x, P, true, [f, delta](Real v) { return Inside(f, delta, v); }, density);
    return RefineQuantile(
        x, 1 - P, false, [f, delta](Real v) { return Outside(f, delta, v); }, density);
}

double Quantile(double f, double, double delta, double P, Tail tail) {
    switch (tail) {
    case Tail::TwoSided:
        return CentralQuantile(f, delta, P);
    case Tail::Upper:
        return UpperQuantile(f, delta, P);
    case Tail::Lower: {
        const double x = UpperQuantile(f, -delta, P);
        return x == 0 ? 0 : -x;
    }
    }
    return kNoValue;
}

double Probability(double f, double, double delta, double x, Tail tail) {
    const Dist dist(f, delta);
    switch (tail) {
    case Tail::TwoSided: {
        const Real t = std::fabs(x);
        if (t == 0)
            return 0;
        if (std::isinf(t))
            return 1;
        const Real outside = Outside(f, delta, t);
        return static_cast<double>(outside < Real(0.5) ? 1 - outside : Inside(f, delta, t));
    }
    case Tail::Upper:
        if (std::isinf(x))
            return x > 0 ? 0 : 1;
        return static_cast<double>(Above(dist, x));
    case Tail::Lower:
        if (std::isinf(x))
            return x > 0 ? 1 : 0;
        return static_cast<double>(Below(dist, x));
    }
    return kNoValue;
}

double Density(double f, double, double delta, double x) {
    if (std::isinf(x))
        return 0;
    return static_cast<double>(DensityAt(Dist(f, delta), Real(x)));
}

double Mode(double f, double, double delta) {
    return bm::mode(Fast(f, delta));
}

} // namespace

const NoncentralForm& StudentNoncentral() {
    static const NoncentralForm form{"δ",      "delta",     "noncentrality", -1000, 1000,
                                     Quantile, Probability, Density,         Mode,  true};
    return form;
}

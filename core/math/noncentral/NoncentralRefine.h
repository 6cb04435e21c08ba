#pragma once

#include "core/math/BoostMath.h"
#include "core/math/ExactRefine.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The quantile of a distribution on x > 0 from the smaller of its two tails: Boost.Math's
// inverse in double as the start, then Newton steps in long double on that tail (its
// inverses stop short of the last digits). Dist is the long double distribution, Fast the
// double one; below + above = 1, each exact as given.
namespace zavrilon::noncentral {

template <class Dist, class Fast>
double PositiveQuantile(const Dist& dist, const Fast& fast, double below, double above,
                        double fallbackStart) {
    namespace bm = boost::math;
    using Real = long double;
    if (below == 0)
        return 0;
    if (above == 0)
        return std::numeric_limits<double>::infinity();
    const bool lower = below <= above;
    double x = lower ? bm::quantile(fast, below) : bm::quantile(bm::complement(fast, above));
    if (!(x > 0) || !std::isfinite(x))
        x = fallbackStart;
    const auto density = [&dist](Real v) { return bm::pdf(dist, v); };
    if (lower)
        return RefineQuantile(
            x, below, true, [&dist](Real v) { return bm::cdf(dist, v); }, density);
    return RefineQuantile(
        x, above, false, [&dist](Real v) { return bm::cdf(bm::complement(dist, v)); }, density);
}

} // namespace zavrilon::noncentral

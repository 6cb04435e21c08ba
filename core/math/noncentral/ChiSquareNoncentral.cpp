// The noncentral chi-square (f, lambda): the sum of f squared normals whose means' squares
// add up to lambda.

#include "core/math/Noncentral.h"

#include "core/math/noncentral/NoncentralRefine.h"

#include <cmath>
#include <limits>

namespace {

namespace bm = boost::math;
using Real = long double;
// Returned for the two-sided tail, which this form does not answer.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// Both tails go to PositiveQuantile in its fixed order, below then above, so an upper P of 0.05 is
// passed as below 0.95 and above 0.05. The last argument, f + ncp, is the distribution's mean and
// serves as the start when Boost's double inverse is unusable.
double Quantile(double f, double, double ncp, double P, Tail tail) {
    const bm::non_central_chi_squared_distribution<Real> dist(f, ncp);
    const bm::non_central_chi_squared_distribution<double> fast(f, ncp);
    switch (tail) {
    case Tail::Lower:
        return zavrilon::noncentral::PositiveQuantile(dist, fast, P, 1 - P, f + ncp);
    case Tail::Upper:
        return zavrilon::noncentral::PositiveQuantile(dist, fast, 1 - P, P, f + ncp);
    case Tail::TwoSided:
        break;
    }
    return kNoValue;
}

double Probability(double f, double, double ncp, double x, Tail tail) {
    if (tail == Tail::TwoSided)
        return kNoValue;
    const bool lower = tail == Tail::Lower;
    // The whole distribution lies above 0, so the answer here is exact and Boost is not asked.
    if (x <= 0)
        return lower ? 0 : 1;
    // Only plus infinity gets this far, as minus infinity was answered above.
    if (std::isinf(x))
        return lower ? 1 : 0;
    const bm::non_central_chi_squared_distribution<Real> dist(f, ncp);
    // The upper tail comes from the complement, not from 1 - cdf, which would lose the digits of a
    // small tail.
    return static_cast<double>(lower ? bm::cdf(dist, Real(x))
                                     : bm::cdf(bm::complement(dist, Real(x))));
}

double Density(double f, double, double ncp, double x) {
    // Unbounded at 0 below two degrees of freedom, as the central form.
    if (x == 0 && f < 2)
        return std::numeric_limits<double>::infinity();
    // The negated comparison also catches a NaN x, which gives 0.
    if (!(x >= 0) || std::isinf(x))
        return 0;
    return static_cast<double>(
        bm::pdf(bm::non_central_chi_squared_distribution<Real>(f, ncp), Real(x)));
}

double Mode(double f, double, double ncp) {
    // The density is unbounded at 0 here, so the mode is put there without asking Boost.
    if (f < 2)
        return 0;
    return bm::mode(bm::non_central_chi_squared_distribution<double>(f, ncp));
}

} // namespace

const NoncentralForm& ChiSquareNoncentral() {
    static const NoncentralForm form{"λ",      "lambda",    "noncentrality", 0,    1000,
                                     Quantile, Probability, Density,         Mode, false};
    return form;
}

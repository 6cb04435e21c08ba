// The noncentral F (f1, f2, lambda): a noncentral chi-square (f1, lambda) over f1, divided
// by a central chi-square over f2.

#include "core/math/Noncentral.h"

#include "core/math/noncentral/NoncentralRefine.h"

#include <cmath>
#include <limits>

namespace {

namespace bm = boost::math;
using Real = long double;
// Returned for the two-sided tail, which this form does not answer.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

double Quantile(double f1, double f2, double ncp, double P, Tail tail) {
    const bm::non_central_f_distribution<Real> dist(f1, f2, ncp);
    const bm::non_central_f_distribution<double> fast(f1, f2, ncp);
    // The numerator's mean, leaving f2 out: f1 = 4 and ncp = 8 give 3. Unlike the mean of F
    // itself, it exists for f2 <= 2 too.
    const double start = (f1 + ncp) / f1;
    switch (tail) {
    case Tail::Lower:
        return zavrilon::noncentral::PositiveQuantile(dist, fast, P, 1 - P, start);
    case Tail::Upper:
        // The order is below, then above: an upper P of 0.01 goes in as 0.99 and 0.01, and the
        // refinement works on the 0.01.
        return zavrilon::noncentral::PositiveQuantile(dist, fast, 1 - P, P, start);
    case Tail::TwoSided:
        break;
    }
    return kNoValue;
}

double Probability(double f1, double f2, double ncp, double x, Tail tail) {
    // Tested first, so that the shortcuts below need only tell lower from upper.
    if (tail == Tail::TwoSided)
        return kNoValue;
    const bool lower = tail == Tail::Lower;
    if (x <= 0)
        return lower ? 0 : 1;
    // Minus infinity has already been answered by x <= 0, so this is the far right end.
    if (std::isinf(x))
        return lower ? 1 : 0;
    const bm::non_central_f_distribution<Real> dist(f1, f2, ncp);
    // The complement gives a small upper tail its own digits, which 1 - cdf would cancel.
    return static_cast<double>(lower ? bm::cdf(dist, Real(x))
                                     : bm::cdf(bm::complement(dist, Real(x))));
}

double Density(double f1, double f2, double ncp, double x) {
    // Unbounded at 0 below two degrees of freedom, as the central form.
    if (x == 0 && f1 < 2)
        return std::numeric_limits<double>::infinity();
    // A NaN x fails the comparison and gives 0 as well.
    if (!(x >= 0) || std::isinf(x))
        return 0;
    return static_cast<double>(bm::pdf(bm::non_central_f_distribution<Real>(f1, f2, ncp), Real(x)));
}

double Mode(double f1, double f2, double ncp) {
    // Matches Density, which is infinite at 0 for f1 < 2.
    if (f1 < 2)
        return 0;
    return bm::mode(bm::non_central_f_distribution<double>(f1, f2, ncp));
}

} // namespace

const NoncentralForm& FisherNoncentral() {
    static const NoncentralForm form{"λ",      "lambda",    "noncentrality", 0,    1000,
                                     Quantile, Probability, Density,         Mode, false};
    return form;
}

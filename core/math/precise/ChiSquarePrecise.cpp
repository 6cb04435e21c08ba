/*
 * Gives quantiles, tail probabilities and densities of the central chi-square in the Fifty number
 * type, through Boost's distribution. Infinite degrees of freedom are sorted out before a
 * distribution is built. The three functions reach callers through one static PreciseForm.
 */
#include "core/math/PreciseForm.h"

#include "core/math/BoostMath.h"

#include <boost/math/distributions/chi_squared.hpp>

namespace {

namespace bm = boost::math;
using precise::Infinite;

Fifty Quantile(double f, double, const Fifty& P, Tail tail) {
    // Every value of the limit is infinite.
    if (Infinite(f))
        return P >= 0 && P <= 1 && tail != Tail::TwoSided
                   ? Fifty(std::numeric_limits<double>::infinity())
                   : precise::NotANumber();
    return precise::OneSidedQuantile(bm::chi_squared_distribution<Fifty>(Fifty(f)), P, tail);
}

Fifty Probability(double f, double, const Fifty& x, Tail tail) {
    // With infinite f the distribution has moved off to infinity, so no finite x has a useful
    // probability.
    if (Infinite(f) || boost::multiprecision::isinf(x))
        return precise::NotANumber();
    return precise::OneSidedProbability(bm::chi_squared_distribution<Fifty>(Fifty(f)), x, tail,
                                        Fifty(0));
}

Fifty Density(double f, double, const Fifty& x) {
    if (Infinite(f))
        return precise::NotANumber();
    return pdf(bm::chi_squared_distribution<Fifty>(Fifty(f)), x);
}

} // namespace

const PreciseForm& ChiSquarePrecise() {
    static const PreciseForm form{Quantile, Probability, Density};
    return form;
}

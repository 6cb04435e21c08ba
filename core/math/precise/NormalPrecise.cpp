/*
 * Gives quantiles, tail probabilities and densities of the standard normal in the Fifty number
 * type. The two double parameters of each function are unused and only fit the shared PreciseForm
 * signature.
 */
#include "core/math/PreciseForm.h"

#include "core/math/BoostMath.h"

#include <boost/math/distributions/normal.hpp>
#include <boost/math/special_functions/erf.hpp>

namespace {

namespace bm = boost::math;

Fifty Quantile(double, double, const Fifty& P, Tail tail) {
    return precise::SymmetricQuantile(bm::normal_distribution<Fifty>(), P, tail);
}

Fifty Probability(double, double, const Fifty& x, Tail tail) {
    // The comparison picks the tail that holds everything: Lower at plus infinity and Upper at
    // minus infinity give 1, the other two pairings 0. Two-sided gives 1 at either end.
    if (boost::multiprecision::isinf(x))
        return tail == Tail::TwoSided || (tail == Tail::Lower) == (x > 0) ? Fifty(1) : Fifty(0);
    const bm::normal_distribution<Fifty> z;
    switch (tail) {
    case Tail::TwoSided:
        // Prob(-x <= Z <= x) itself.
        return bm::erf(boost::multiprecision::abs(x) / boost::multiprecision::sqrt(Fifty(2)));
    case Tail::Lower:
        return cdf(z, x);
    case Tail::Upper:
        return cdf(bm::complement(z, x));
    }
    return precise::NotANumber();
}

Fifty Density(double, double, const Fifty& x) {
    return pdf(bm::normal_distribution<Fifty>(), x);
}

} // namespace

const PreciseForm& NormalPrecise() {
    static const PreciseForm form{Quantile, Probability, Density};
    return form;
}

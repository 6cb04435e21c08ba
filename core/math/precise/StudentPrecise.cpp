/*
 * Gives quantiles, tail probabilities and densities of the central Student t in the Fifty number
 * type. Infinite degrees of freedom are passed on to the form from NormalPrecise, the limit of t.
 */
#include "core/math/PreciseForm.h"

#include "core/math/BoostMath.h"

#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>

namespace {

namespace bm = boost::math;
using precise::Infinite;

Fifty Quantile(double f, double, const Fifty& P, Tail tail) {
    if (Infinite(f))
        return NormalPrecise().quantile(0, 0, P, tail);
    return precise::SymmetricQuantile(bm::students_t_distribution<Fifty>(Fifty(f)), P, tail);
}

Fifty Probability(double f, double, const Fifty& x, Tail tail) {
    // Comes before the test for infinite x, since the normal form has its own.
    if (Infinite(f))
        return NormalPrecise().probability(0, 0, x, tail);
    if (boost::multiprecision::isinf(x))
        return tail == Tail::TwoSided || (tail == Tail::Lower) == (x > 0) ? Fifty(1) : Fifty(0);
    const Fifty F(f);
    const bm::students_t_distribution<Fifty> t(F);
    switch (tail) {
    case Tail::TwoSided: {
        // Prob(-x <= T <= x) itself, at whichever of x^2 / (f + x^2) and its complement is
        // the smaller.
        const Fifty x2 = x * x;
        // Both branches are the same probability. For f = 10, x = 2 gives x2 = 4 < 10 and so ibeta
        // at 4 / 14, while x = 4 gives 16 and so ibetac at 10 / 26. The argument thus never
        // exceeds one half, where forming it would lose digits for extreme x.
        return x2 < F ? bm::ibeta(Fifty(0.5), F / 2, x2 / (F + x2))
                      : bm::ibetac(F / 2, Fifty(0.5), F / (F + x2));
    }
    case Tail::Lower:
        return cdf(t, x);
    case Tail::Upper:
        return cdf(bm::complement(t, x));
    }
    return precise::NotANumber();
}

Fifty Density(double f, double, const Fifty& x) {
    if (Infinite(f))
        return NormalPrecise().density(0, 0, x);
    return pdf(bm::students_t_distribution<Fifty>(Fifty(f)), x);
}

} // namespace

const PreciseForm& StudentPrecise() {
    static const PreciseForm form{Quantile, Probability, Density};
    return form;
}

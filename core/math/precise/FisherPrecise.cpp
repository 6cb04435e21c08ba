/*
 * Gives quantiles, tail probabilities and densities of the central F in the Fifty number type.
 * When one of the degrees of freedom is infinite, the matching chi-square limit takes the place of
 * Boost's F distribution. With f1 infinite the variable is inverted, so the tails swap through
 * Opposite.
 */
#include "core/math/PreciseForm.h"

#include "core/math/BoostMath.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>

namespace {

namespace bm = boost::math;
using precise::Infinite;

// Two-sided passes through unchanged.
Tail Opposite(Tail tail) {
    return tail == Tail::Lower ? Tail::Upper : tail == Tail::Upper ? Tail::Lower : tail;
}

Fifty Quantile(double f1, double f2, const Fifty& P, Tail tail) {
    // With both infinite, F is the constant 1, so each one-sided P in 0..1 has the quantile 1.
    if (Infinite(f1) && Infinite(f2))
        return P >= 0 && P <= 1 && tail != Tail::TwoSided ? Fifty(1) : precise::NotANumber();
    // The limits: chi-square(f1) / f1 as f2 grows, f2 / chi-square(f2) as f1 does.
    if (Infinite(f2))
        return precise::OneSidedQuantile(bm::chi_squared_distribution<Fifty>(Fifty(f1)), P, tail) /
               f1;
    // F = f2 / chi-square falls as the chi-square grows, so the F value with P below it comes from
    // the chi-square value with P above it.
    if (Infinite(f1))
        return Fifty(f2) / precise::OneSidedQuantile(bm::chi_squared_distribution<Fifty>(Fifty(f2)),
                                                     P, Opposite(tail));
    return precise::OneSidedQuantile(bm::fisher_f_distribution<Fifty>(Fifty(f1), Fifty(f2)), P,
                                     tail);
}

Fifty Probability(double f1, double f2, const Fifty& x, Tail tail) {
    if ((Infinite(f1) && Infinite(f2)) || boost::multiprecision::isinf(x))
        return precise::NotANumber();
    // Must come before the x <= 0 shortcut, which treats whatever is not Lower as Upper.
    if (tail != Tail::Lower && tail != Tail::Upper)
        return precise::NotANumber();
    // Also keeps the division f2 / x below away from 0.
    if (x <= 0)
        return tail == Tail::Lower ? Fifty(0) : Fifty(1);
    // The limits: Prob(F <= x) = Prob(chi-square(f1) <= f1 x) as f2 grows, and
    // Prob(chi-square(f2) >= f2 / x) as f1 does.
    if (Infinite(f2))
        return precise::OneSidedProbability(bm::chi_squared_distribution<Fifty>(Fifty(f1)),
                                            Fifty(f1) * x, tail, Fifty(0));
    // For f2 = 4 and x = 2, Prob(F <= 2) is the chi-square(4) tail above 4 / 2 = 2.
    if (Infinite(f1))
        return precise::OneSidedProbability(bm::chi_squared_distribution<Fifty>(Fifty(f2)),
                                            Fifty(f2) / x, Opposite(tail), Fifty(0));
    return precise::OneSidedProbability(bm::fisher_f_distribution<Fifty>(Fifty(f1), Fifty(f2)), x,
                                        tail, Fifty(0));
}

Fifty Density(double f1, double f2, const Fifty& x) {
    if (Infinite(f1) && Infinite(f2))
        return precise::NotANumber();
    // The factor f1 is the derivative of f1 x, which keeps the area at 1.
    if (Infinite(f2))
        return Fifty(f1) * pdf(bm::chi_squared_distribution<Fifty>(Fifty(f1)), Fifty(f1) * x);
    if (Infinite(f1)) {
        if (!(x > 0))
            return Fifty(0);
        // The factor f2 / x^2 is the size of the derivative of f2 / x.
        return pdf(bm::chi_squared_distribution<Fifty>(Fifty(f2)), Fifty(f2) / x) * f2 / (x * x);
    }
    return pdf(bm::fisher_f_distribution<Fifty>(Fifty(f1), Fifty(f2)), x);
}

} // namespace

const PreciseForm& FisherPrecise() {
    static const PreciseForm form{Quantile, Probability, Density};
    return form;
}

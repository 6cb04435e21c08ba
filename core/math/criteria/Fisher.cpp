// Fisher's F test: P is the lower-tail probability; f1 is the numerator's degrees of
// freedom, f2 the denominator's.

#include "core/math/criteria/Fisher.h"

#include "core/math/BoostMath.h"
#include "core/math/Distributions.h"
#include "core/math/ExactRefine.h"
#include "core/math/Quantile.h"
#include "platform/CText.h"
#include "platform/Wording.h"

#include <cmath>
#include <limits>

namespace {

namespace bm = boost::math;
using Real = long double;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// F(1, 1) is the square of a Cauchy variable. Boost's incomplete beta for a = b = 1/2
// goes through 1 - x, which is 1 for a tiny x: both tails lose their digits there.
Real CauchySquareTail(Real x, bool below) {
    const Real pi = 3.141592653589793238462643383279502884L;
    const Real root = std::sqrt(x);
    return 2 / pi * std::atan(below ? root : 1 / root);
}

Real Below(int f1, int f2, Real x) {
    if (f1 == 1 && f2 == 1)
        return CauchySquareTail(x, true);
    return bm::cdf(bm::fisher_f_distribution<Real>(f1, f2), x);
}

Real Above(int f1, int f2, Real x) {
    if (f1 == 1 && f2 == 1)
        return CauchySquareTail(x, false);
    return bm::cdf(bm::complement(bm::fisher_f_distribution<Real>(f1, f2), x));
}

Real Density(int f1, int f2, Real x) {
    return bm::pdf(bm::fisher_f_distribution<Real>(f1, f2), x);
}

// The x with Prob(F <= x) = below and Prob(F > x) = above, from the smaller of the two,
// where 1 - P is exact. The start is the incomplete beta inverse, as Boost's own quantile
// takes it, but with the second result initialised: Boost's complemented F quantile reads
// it uninitialised on the paths where the inverse fails.
double FromTails(int f1, int f2, double below, double above) {
    if (below == 0)
        return 0;
    if (above == 0)
        return kInfinity;
    const bool lower = below <= above;
    double y = 0;
    const double z = lower ? bm::ibeta_inv(f1 * 0.5, f2 * 0.5, below, &y)
                           : bm::ibetac_inv(f1 * 0.5, f2 * 0.5, above, &y);
    double x = f2 * z / (f1 * y);
    if (!(x > 0) || !std::isfinite(x))
        x = 1;
    const auto density = [f1, f2](Real v) { return Density(f1, f2, v); };
    if (lower)
        return RefineQuantile(
            x, below, true, [f1, f2](Real v) { return Below(f1, f2, v); }, density);
    return RefineQuantile(
        x, above, false, [f1, f2](Real v) { return Above(f1, f2, v); }, density);
}

double FisherExactQuantile(int f1, int f2, double P, Tail tail) {
    switch (tail) {
    case Tail::Lower:
        return FromTails(f1, f2, P, 1 - P);
    case Tail::Upper:
        return FromTails(f1, f2, 1 - P, P);
    case Tail::TwoSided:
        break;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

double FisherExactProbability(int f1, int f2, double x, Tail tail) {
    switch (tail) {
    case Tail::Lower:
        return x <= 0 ? 0 : std::isinf(x) ? 1 : static_cast<double>(Below(f1, f2, x));
    case Tail::Upper:
        return x <= 0 ? 1 : std::isinf(x) ? 0 : static_cast<double>(Above(f1, f2, x));
    case Tail::TwoSided:
        break;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace

const Criterion& FisherCriterion() {
    static const Criterion c = [] {
        Criterion d{};
        d.kind = Fisher;
        d.dofCount = 2;
        d.dofNames[0] = "numerator degrees of freedom";
        d.dofNames[1] = "denominator degrees of freedom";
        d.defaultTail = Tail::Lower;
        d.mayBeUnboundedAtZero = true; // f1 = 1
        d.resultName = TRANSLATABLE("Result", "Fisher");
        d.plotName = TRANSLATABLE("Plot", "Fisher");
        d.option = "fisher";
        d.optionHelp = "Fisher's F; P is the lower-tail probability";
        d.reportName = TRANSLATABLE("Plot", "Fisher");
        d.pageTitle = "Fisher coefficients table";
        d.pageHeading = "Fisher coefficients table";
        d.pageTableAttributes = " align=center";
        d.pageDecimals = 2;
        // The percentage is updated after a cell, so the text of a cell shows its
        // predecessor's.
        d.progressText = [](double P, int f1, int f2, long long k, long long cells) {
            const int percent = k == 0 ? 0 : TablePercent(k - 1, cells);
            return zavrilon::FormatC("F(%g,%d,%d) - %d%%", P, f1, f2, percent);
        };
        d.cellName = [](int f1, int f2, double P) {
            return zavrilon::FormatC("F(%d,%d; %g)", f1, f2, P);
        };
        d.pageShowsValue = [](double) { return true; };
        // The failure values of the two searches (math/Quantile.h).
        d.failureMeaning = [](int f1, double v) {
            if (f1 == 1 && v == -32)
                return "P overshot at the smallest step";
            return v < -10000 && v > -100000 ? "the density became 0 before the area reached P (-x)"
                                             : "P overshot at the smallest step";
        };
        d.prepare = FisherPrepare;
        d.density = FisherDensity;
        d.peak = FisherPeak;
        d.quantile = FisherQuantile;
        d.quantiles = FisherQuantiles;
        d.estimatePanels = FisherEstimatePanels;
        d.exactQuantile = FisherExactQuantile;
        d.exactProbability = FisherExactProbability;
        d.exactDensity = [](int f1, int f2, double x) {
            return boost::math::pdf(boost::math::fisher_f(f1, f2), x);
        };
        return d;
    }();
    return c;
}

// Fisher's F test: P is the lower-tail probability; f1 is the numerator's degrees of
// freedom, f2 the denominator's.

#include "core/math/Criterion.h"

#include "core/math/BoostMath.h"
#include "core/math/ClassicLists.h"
#include "core/math/Distributions.h"
#include "core/math/ExactRefine.h"
#include "core/math/FiniteSums.h"
#include "core/math/Quantile.h"
#include "platform/CText.h"
#include "platform/Wording.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

namespace bm = boost::math;
using Real = long double;
using zavrilon::exact::FastPolicy;
using zavrilon::exact::kTiny;
using zavrilon::exact::StartPolicy;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// F(1, 1) is the square of a Cauchy variable. Boost's incomplete beta for a = b = 1/2
// goes through 1 - x, which is 1 for a tiny x: both tails lose their digits there.
Real CauchySquareTail(Real x, bool below) {
    const Real pi = 3.141592653589793238462643383279502884L;
    const Real root = std::sqrt(x);
    return 2 / pi * std::atan(below ? root : 1 / root);
}

// At an infinite degrees of freedom F is chi-square over its own: with f2 infinite
// chi-square(f1) / f1, with f1 infinite f2 / chi-square(f2), with both the single point 1.
// Prob(F <= x) or Prob(F > x) there, and the density.
Real LimitTail(Real f1, Real f2, Real x, bool below) {
    if (std::isinf(f1) && std::isinf(f2))
        return (x < 1) == below ? 0 : 1;
    if (std::isinf(f2))
        return below ? bm::gamma_p(f1 / 2, f1 * x / 2) : bm::gamma_q(f1 / 2, f1 * x / 2);
    return below ? bm::gamma_q(f2 / 2, f2 / x / 2) : bm::gamma_p(f2 / 2, f2 / x / 2);
}

Real LimitDensity(Real f1, Real f2, Real x) {
    if (std::isinf(f1) && std::isinf(f2))
        return 0;
    if (std::isinf(f2))
        return f1 * bm::gamma_p_derivative(f1 / 2, f1 * x / 2) / 2;
    if (!(x > 0))
        return 0;
    return bm::gamma_p_derivative(f2 / 2, f2 / x / 2) / 2 * f2 / (x * x);
}

// A start for the limit's value, from the chi-square quantile.
double LimitStart(double f1, double f2, double below, double above, bool lower) {
    if (std::isinf(f2)) {
        const bm::chi_squared chi(f1);
        return (lower ? bm::quantile(chi, below) : bm::quantile(bm::complement(chi, above))) / f1;
    }
    const bm::chi_squared chi(f2);
    return f2 / (lower ? bm::quantile(bm::complement(chi, below)) : bm::quantile(chi, above));
}

// Prob(F <= x) or Prob(F > x), degrees of freedom real numbers, in long double. The incomplete
// beta is taken at whichever of z = f1 x / (f1 x + f2) and 1 - z is the smaller, each
// computed as a ratio so that the other, near 1, loses nothing (f1 = 1 with f2 near 1000 and
// the reverse lie there) and f1 x cannot overflow.
// An even degrees of freedom gives a tail as a finite sum of positive terms (Abramowitz and
// Stegun 26.6.4 and 26.6.5): up to this in long double, and beyond it in double-double while
// the sum stays within double's range. Boost 1.74's incomplete beta is off by up to 1e-12
// where one parameter is a whole number below 40 and the other large (F(269, 36) at 0.35),
// and the sum is cheaper there.
constexpr Real kLargestSummedDof = 100;

bool Summable(Real f, Real other) {
    return f >= 2 && std::fmod(f, Real(2)) == 0 &&
           (f <= kLargestSummedDof || (f + other) / 2 <= zavrilon::exact::kLargestBetaSeries);
}

// I_u(p, n) for a whole n: u^p times the sum over k < n of (p)_k / k! (1 - u)^k. u and 1 - u
// are both given, each as a ratio of its own, so that neither loses digits: in double-double
// where the sum can be taken so, otherwise in long double, where u^p comes from the smaller
// of them (pow of a small u keeps its digits where exp(p ln u) would not). Not a number where
// neither can take it.
Real SummedBeta(Real p, Real n, Real u, Real oneMinusU, const zavrilon::exact::DoubleDouble& uu,
                const zavrilon::exact::DoubleDouble& ww) {
    zavrilon::exact::DoubleDouble value;
    if (zavrilon::exact::SummedBeta(static_cast<double>(p), static_cast<int>(n), uu, ww, value))
        return static_cast<Real>(value.hi) + value.lo;
    if (2 * n > kLargestSummedDof)
        return std::numeric_limits<Real>::quiet_NaN();
    Real term = 1;
    Real sum = 1;
    for (Real k = 1; k < n; ++k) {
        term *= (p + k - 1) / k * oneMinusU;
        sum += term;
    }
    const Real power = u < Real(0.5) ? std::pow(u, p) : std::exp(p * std::log1p(-oneMinusU));
    return power * sum;
}

Real TailOf(Real f1, Real f2, Real x, bool below) {
    if (std::isinf(f1) || std::isinf(f2))
        return LimitTail(f1, f2, x, below);
    if (f1 == 1 && f2 == 1)
        return CauchySquareTail(x, below);
    const Real r = f2 / f1;
    const Real z = x / (x + r);
    const Real a = f1 / 2;
    const Real b = f2 / 2;
    // Prob(F <= x) = I_z(a, b) and Prob(F > x) = I_w(b, a), w = 1 - z; 1 minus the other
    // where that leaves at most one of long double's digits behind.
    if (x > 0 && std::isfinite(x) && (Summable(f1, f2) || Summable(f2, f1))) {
        const Real w = r / (x + r);
        const double xHi = static_cast<double>(x);
        zavrilon::exact::DoubleDouble zz, ww;
        zavrilon::exact::FisherRatios(static_cast<double>(f1), static_cast<double>(f2), xHi,
                                      static_cast<double>(x - xHi), zz, ww);
        if (Summable(f2, f1)) {
            const Real lower = SummedBeta(a, b, z, w, zz, ww);
            if (below && !std::isnan(lower))
                return lower;
            if (lower <= Real(0.9))
                return 1 - lower;
        }
        if (Summable(f1, f2)) {
            const Real upper = SummedBeta(b, a, w, z, ww, zz);
            if (!below && !std::isnan(upper))
                return upper;
            if (upper <= Real(0.9))
                return 1 - upper;
        }
    }
    if (z <= Real(0.5))
        return below ? bm::ibeta(a, b, z) : bm::ibetac(a, b, z);
    const Real w = r / (x + r);
    return below ? bm::ibetac(b, a, w) : bm::ibeta(b, a, w);
}

Real Density(Real f1, Real f2, Real x) {
    if (std::isinf(f1) || std::isinf(f2))
        return LimitDensity(f1, f2, x);
    return bm::pdf(bm::fisher_f_distribution<Real>(f1, f2), x);
}

// Where the lower tail is this small, z is below 1e-250 and Prob(F <= x) =
// z^a / (a B(a, b)) to the last digit, with z = x / (x + f2 / f1): the value from that, in
// long double, into the subnormal range. Not a number where z is larger.
double SmallValue(double f1, double f2, double below) {
    const Real a = Real(f1) / 2;
    const Real b = Real(f2) / 2;
    const Real logBeta = std::lgamma(a) + std::lgamma(b) - std::lgamma(a + b);
    const Real z = std::exp((std::log(Real(below)) + std::log(a) + logBeta) / a);
    if (!(z < Real(1e-250)))
        return std::numeric_limits<double>::quiet_NaN();
    return static_cast<double>(Real(f2) / Real(f1) * z / (1 - z));
}

// The x with Prob(F <= x) = below and Prob(F > x) = above, from the smaller of the two,
// where 1 - P is exact. The start is the incomplete beta inverse, as Boost's own quantile
// takes it, but with the second result initialised (Boost's complemented F quantile reads it
// uninitialised on the paths where the inverse fails), in double without its promotion to
// long double where that gives one; then Newton steps in long double, of which a good start
// takes one.
double FromTails(double f1, double f2, double below, double above) {
    if (below == 0)
        return 0;
    if (above == 0)
        return kInfinity;
    const bool lower = below <= above;
    const bool limit = std::isinf(f1) || std::isinf(f2);
    if (std::isinf(f1) && std::isinf(f2))
        return 1;
    if (lower && !limit) {
        const double small = SmallValue(f1, f2, below);
        if (!std::isnan(small))
            return small;
    }
    double x = limit ? LimitStart(f1, f2, below, above, lower) : 0;
    if (!limit && std::min(below, above) >= kTiny) {
        double y = 0;
        const double z = lower ? bm::ibeta_inv(f1 * 0.5, f2 * 0.5, below, &y, StartPolicy())
                               : bm::ibetac_inv(f1 * 0.5, f2 * 0.5, above, &y, StartPolicy());
        x = f2 * z / (f1 * y);
    }
    if (!limit && (!(x >= kTiny) || !std::isfinite(x))) {
        double y = 0;
        const double z = lower ? bm::ibeta_inv(f1 * 0.5, f2 * 0.5, below, &y)
                               : bm::ibetac_inv(f1 * 0.5, f2 * 0.5, above, &y);
        x = f2 * z / (f1 * y);
    }
    if (!(x > 0) || !std::isfinite(x))
        x = 1;
    const Real r1 = f1;
    const Real r2 = f2;
    const auto density = [f1, f2, r1, r2](Real v) {
        return zavrilon::exact::Slope(
            v,
            [f1, f2](double d) {
                return bm::pdf(bm::fisher_f_distribution<double, FastPolicy>(f1, f2), d);
            },
            [r1, r2](Real d) { return Density(r1, r2, d); });
    };
    // x density'(x) / density(x), for Halley's steps.
    const auto logSlope = [f1, f2](Real v) {
        const double x1 = f1 * static_cast<double>(v);
        return f1 / 2 - 1 - (f1 + f2) / 2 * x1 / (f2 + x1);
    };
    return RefineQuantile(
        x, lower ? below : above, lower,
        [r1, r2, lower](Real v) { return TailOf(r1, r2, v, lower); }, density, logSlope);
}

double FisherExactQuantile(double f1, double f2, double P, Tail tail) {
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

double FisherExactProbability(double f1, double f2, double x, Tail tail) {
    switch (tail) {
    case Tail::Lower:
        return x <= 0 ? 0 : std::isinf(x) ? 1 : static_cast<double>(TailOf(f1, f2, x, true));
    case Tail::Upper:
        return x <= 0 ? 1 : std::isinf(x) ? 0 : static_cast<double>(TailOf(f1, f2, x, false));
    case Tail::TwoSided:
        break;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// For the long double digits past a double's, a tail above one half is 1 minus the other:
// TailOf's sums of a tail near 1 leave some of them behind.
Real FisherLongProbability(double f1, double f2, Real x, Tail tail) {
    if (tail == Tail::TwoSided)
        return std::numeric_limits<Real>::quiet_NaN();
    const bool below = tail == Tail::Lower;
    if (x <= 0 || std::isinf(x))
        return (x > 0) == below ? 1 : 0;
    const Real other = TailOf(f1, f2, x, !below);
    return other < Real(0.5) ? 1 - other : TailOf(f1, f2, x, below);
}

const std::string kTextbookRowDofs = std::string(kTextbookDof1To30) + ";40;60;120;inf";
const TextbookConvention kTextbook{kTextbookRowDofs.c_str(),
                                   "1;2;3;4;5;6;7;8;9;10;12;15;20;24;30;40;60;120;inf",
                                   "0.10;0.05;0.025;0.01;0.005;0.001",
                                   "Critical values of the *F* distribution",
                                   "*F*",
                                   -1,
                                   4,
                                   true};

} // namespace

const Criterion& FisherCriterion() {
    static const Criterion c = [] {
        Criterion d{};
        d.kind = Fisher;
        d.dofCount = 2;
        // inf: the limits, chi-square over its degrees of freedom.
        d.dofs[0] = {"numerator degrees of freedom", 1, 1000, true};
        d.dofs[1] = {"denominator degrees of freedom", 1, 1000, true};
        d.defaultTail = Tail::Lower;
        d.mayBeUnboundedAtZero = true; // f1 = 1
        d.menuName = TRANSLATABLE("MainDialog", "Fisher");
        d.resultName = TRANSLATABLE("Result", "Fisher");
        d.plotName = TRANSLATABLE("Plot", "Fisher");
        d.option = "fisher";
        d.rName = "f";
        d.scipyName = "f";
        d.scipyNoncentralName = "ncf";
        d.sheetName = "F";
        d.sheetInverseRightTail = true;
        d.sheetRightTail = true;
        d.sheetTwoTailed = false;
        d.optionHelp = "Fisher's F; P is the lower-tail probability";
        d.reportName = TRANSLATABLE("Plot", "Fisher");
        d.pageTitle = "Fisher coefficients table";
        d.pageHeading = "Fisher coefficients table";
        d.pageTableAttributes = " align=center";
        d.pageDecimals = 2;
        // The percentage is updated after a cell, so the text of a cell shows its
        // predecessor's.
        d.dofList = kClassicDofList;
        d.probabilityList = kClassicProbabilityList;
        d.textbook = &kTextbook;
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
        d.longProbability = FisherLongProbability;
        d.exactDensity = [](double f1, double f2, double x) {
            return std::isinf(f1) || std::isinf(f2)
                       ? static_cast<double>(LimitDensity(f1, f2, x))
                       : boost::math::pdf(boost::math::fisher_f(f1, f2), x);
        };
        d.exactMode = [](double f1, double f2) {
            if (!(f1 > 2))
                return 0.0;
            const double left = std::isinf(f1) ? 1 : (f1 - 2) / f1;
            return std::isinf(f2) ? left : left * (f2 / (f2 + 2));
        };
        d.noncentral = &FisherNoncentral();
        d.precise = &FisherPrecise();
        return d;
    }();
    return c;
}

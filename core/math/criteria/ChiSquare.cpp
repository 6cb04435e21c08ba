// The chi-square test: P is the lower-tail probability.

#include "core/math/Criterion.h"

#include "core/math/BoostMath.h"
#include "core/math/ClassicLists.h"
#include "core/math/Distributions.h"
#include "core/math/ExactRefine.h"
#include "core/math/OneDofSearch.h"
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

// Degrees of freedom are real numbers; the tails and the density in long double.
Real Below(Real f, Real x) {
    return bm::gamma_p(f / 2, x / 2);
}

Real Above(Real f, Real x) {
    return bm::gamma_q(f / 2, x / 2);
}

Real Density(Real f, Real x) {
    return bm::gamma_p_derivative(f / 2, x / 2) / 2;
}

double FastDensity(double f, double x) {
    return bm::gamma_p_derivative(f / 2, x / 2, FastPolicy()) / 2;
}

// Where the lower tail is this small, x / 2 is below 1e-250 and Prob(X <= x) =
// (x / 2)^a / Gamma(a + 1) to the last digit (the next term is x / 2 smaller): the value from
// that, in long double, into the subnormal range. Not a number where x is larger.
double SmallValue(double f, double below) {
    const Real a = Real(f) / 2;
    const Real half = std::exp((std::log(Real(below)) + std::lgamma(a + 1)) / a);
    return half < Real(1e-250) ? static_cast<double>(2 * half)
                               : std::numeric_limits<double>::quiet_NaN();
}

// The x with Prob(X <= x) = below and Prob(X > x) = above, from the smaller of the two,
// where 1 - P is exact: a start in double (Boost.Math's inverse without its promotion to long
// double), then Newton steps in long double, of which a good start takes one.
double FromTails(double f, double below, double above) {
    if (below == 0)
        return 0;
    if (above == 0)
        return kInfinity;
    const bool lower = below <= above;
    if (lower) {
        const double small = SmallValue(f, below);
        if (!std::isnan(small))
            return small;
    }
    double x = 0;
    if (std::min(below, above) >= kTiny) {
        const bm::chi_squared_distribution<double, StartPolicy> fast(f);
        x = lower ? bm::quantile(fast, below) : bm::quantile(bm::complement(fast, above));
    }
    if (!(x >= kTiny) || !std::isfinite(x)) {
        const bm::chi_squared dist(f);
        x = lower ? bm::quantile(dist, below) : bm::quantile(bm::complement(dist, above));
    }
    if (!(x > 0) || !std::isfinite(x))
        x = f;
    const Real rf = f;
    const auto density = [f, rf](Real v) {
        return zavrilon::exact::Slope(
            v, [f](double d) { return FastDensity(f, d); },
            [rf](Real d) { return Density(rf, d); });
    };
    // x density'(x) / density(x), for Halley's steps.
    const auto logSlope = [f](Real v) { return f / 2 - 1 - static_cast<double>(v) / 2; };
    if (lower)
        return RefineQuantile(
            x, below, true, [rf](Real v) { return Below(rf, v); }, density, logSlope);
    return RefineQuantile(
        x, above, false, [rf](Real v) { return Above(rf, v); }, density, logSlope);
}

double ChiSquareExactQuantile(double f, double, double P, Tail tail) {
    // The limit textbooks print at infinite degrees of freedom: every value is infinite.
    if (std::isinf(f) && P > 0 && P < 1 && tail != Tail::TwoSided)
        return kInfinity;
    switch (tail) {
    case Tail::Lower:
        return FromTails(f, P, 1 - P);
    case Tail::Upper:
        return FromTails(f, 1 - P, P);
    case Tail::TwoSided:
        break;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

double ChiSquareExactProbability(double f, double, double x, Tail tail) {
    // At infinite degrees of freedom every finite x lies below the distribution.
    if (std::isinf(f) && !std::isinf(x))
        x = x <= 0 ? x : 0;
    switch (tail) {
    case Tail::Lower:
        return x <= 0 ? 0 : std::isinf(x) ? 1 : static_cast<double>(Below(f, x));
    case Tail::Upper:
        return x <= 0 ? 1 : std::isinf(x) ? 0 : static_cast<double>(Above(f, x));
    case Tail::TwoSided:
        break;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

Real ChiSquareLongProbability(double f, double, Real x, Tail tail) {
    if (std::isinf(f) && !std::isinf(x))
        x = x <= 0 ? x : 0;
    if (tail == Tail::TwoSided)
        return std::numeric_limits<Real>::quiet_NaN();
    const bool below = tail == Tail::Lower;
    if (x <= 0 || std::isinf(x))
        return (x > 0) == below ? 1 : 0;
    // A tail above one half as 1 minus the other, which keeps its relative digits.
    const Real other = below ? Above(f, x) : Below(f, x);
    return other < Real(0.5) ? 1 - other : below ? Below(f, x) : Above(f, x);
}

const std::string kTextbookDofs = std::string(kTextbookDof1To30) + ";40;50;60;70;80;90;100";
const TextbookConvention kTextbook{kTextbookDofs.c_str(),
                                   "",
                                   "0.995;0.99;0.975;0.95;0.90;0.10;0.05;0.025;0.01;0.005",
                                   "Critical values of the χ² distribution",
                                   "χ²",
                                   3,
                                   3,
                                   false};

} // namespace

const Criterion& ChiSquareCriterion() {
    static const Criterion c = [] {
        Criterion d{};
        d.kind = ChiSquare;
        d.dofCount = 1;
        d.dofs[0] = {"degrees of freedom", 1, 1000, false};
        d.defaultTail = Tail::Lower;
        d.mayBeUnboundedAtZero = true; // f = 1
        //: The chi-square test in the list of tests.
        d.menuName = TRANSLATABLE("MainDialog", "X-square");
        d.resultName = TRANSLATABLE("Result", "X2");
        d.plotName = TRANSLATABLE("Plot", "X2");
        d.option = "chi-square";
        d.rName = "chisq";
        d.scipyName = "chi2";
        d.scipyNoncentralName = "ncx2";
        d.sheetName = "CHISQ";
        d.sheetInverseRightTail = true;
        d.sheetRightTail = true;
        d.sheetTwoTailed = false;
        d.optionHelp = "chi-square; P is the lower-tail probability";
        d.reportName = TRANSLATABLE("Plot", "chi-square");
        d.pageTitle = "Chi-square coefficients table";
        // The Greek chi through the Symbol font.
        d.pageHeading = "<font face=\"symbol\">c</font><sup>2</sup> coefficients table";
        d.pageTableAttributes = "";
        d.pageDecimals = 3;
        d.dofList = kClassicDofList;
        d.probabilityList = kClassicProbabilityList;
        d.textbook = &kTextbook;
        d.progressText = [](double P, int f1, int, long long k, long long cells) {
            return zavrilon::FormatC("X2(%g,%d):  %d%%", P, f1, TablePercent(k, cells));
        };
        d.cellName = [](int f1, int, double P) { return zavrilon::FormatC("X2(%d; %g)", f1, P); };
        // Only values strictly between 0 and 300; not-a-number is no value either.
        d.pageShowsValue = [](double v) { return v > 0 && v < 300; };
        SetOneDofSearch<ChiSquarePrepare, ChiSquareDensity, ChiSquarePeak, ChiSquareQuantile,
                        ChiSquareQuantiles, ChiSquareEstimatePanels>(d);
        d.exactQuantile = ChiSquareExactQuantile;
        d.exactProbability = ChiSquareExactProbability;
        d.longProbability = ChiSquareLongProbability;
        d.exactDensity = [](double f1, double, double x) {
            return boost::math::pdf(boost::math::chi_squared(f1), x);
        };
        d.exactMode = [](double f1, double) { return f1 > 2 ? f1 - 2 : 0.0; };
        d.noncentral = &ChiSquareNoncentral();
        d.precise = &ChiSquarePrecise();
        return d;
    }();
    return c;
}

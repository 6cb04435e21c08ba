// The standard normal distribution (z): no degrees of freedom and no search, exact values
// only; P is the two-sided probability by default, as for Student's t.

#include "core/math/criteria/Normal.h"

#include "core/math/BoostMath.h"
#include "core/math/ExactRefine.h"
#include "platform/CText.h"
#include "platform/Wording.h"

#include <cmath>
#include <limits>

namespace {

namespace bm = boost::math;
using Real = long double;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr Real kSqrtHalf = 0.707106781186547524400844362104849039L;
constexpr Real kOneOverSqrtTwoPi = 0.398942280401432677939946059934381868L;

Real Density(Real x) {
    return kOneOverSqrtTwoPi * std::exp(-x * x / 2);
}

// Prob(-x <= Z <= x) and Prob(|Z| > x) for x >= 0, each computed itself.
Real Central(Real x) {
    return bm::erf(x * kSqrtHalf);
}

Real Outside(Real x) {
    return bm::erfc(x * kSqrtHalf);
}

// The x >= 0 with Central(x) = C and Outside(x) = O, from the smaller of the two, each as
// exact as the caller has it.
double FromCentral(double C, double O) {
    if (C == 0)
        return 0;
    if (O == 0)
        return kInfinity;
    const double linear = C / (2 * static_cast<double>(kOneOverSqrtTwoPi));
    if (linear < 1e-150)
        return linear;
    const double x = C <= O ? static_cast<double>(bm::erf_inv(C) / kSqrtHalf)
                            : static_cast<double>(bm::erfc_inv(O) / kSqrtHalf);
    const auto twice = [](Real v) { return 2 * Density(v); };
    if (C <= O)
        return RefineQuantile(x > 0 ? x : linear, C, true, Central, twice);
    return RefineQuantile(x, O, false, Outside, twice);
}

// The x with Prob(Z > x) = P: 1 - 2P and 2P - 1 are exact where they are the smaller.
double UpperQuantile(double P) {
    if (P == 0.5)
        return 0;
    if (P < 0.5)
        return FromCentral(1 - 2 * P, 2 * P);
    return -FromCentral(2 * P - 1, 2 * (1 - P));
}

double NormalExactQuantile(int, int, double P, Tail tail) {
    switch (tail) {
    case Tail::TwoSided:
        return FromCentral(P, 1 - P);
    case Tail::Upper:
        return UpperQuantile(P);
    case Tail::Lower: {
        const double x = UpperQuantile(P);
        return x == 0 ? 0 : -x; // never -0
    }
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// Prob(Z > x).
Real Above(Real x) {
    return bm::erfc(x * kSqrtHalf) / 2;
}

double NormalExactProbability(int, int, double x, Tail tail) {
    if (std::isinf(x))
        return tail == Tail::TwoSided || (tail == Tail::Lower) == (x > 0) ? 1 : 0;
    switch (tail) {
    case Tail::TwoSided:
        return static_cast<double>(Central(std::fabs(Real(x))));
    case Tail::Upper:
        return static_cast<double>(Above(x));
    case Tail::Lower:
        return static_cast<double>(Above(-Real(x)));
    }
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace

const Criterion& NormalCriterion() {
    static const Criterion c = [] {
        Criterion d{};
        d.kind = Normal;
        d.dofCount = 0;
        d.defaultTail = Tail::TwoSided;
        d.mayBeUnboundedAtZero = false;
        d.resultName = TRANSLATABLE("Result", "Normal");
        d.plotName = TRANSLATABLE("Plot", "1/2 Normal");
        d.option = "normal";
        d.optionHelp = "normal z; P is the two-sided probability; exact values only";
        d.reportName = TRANSLATABLE("Plot", "normal");
        d.pageTitle = "Normal coefficients table";
        d.pageHeading = "Normal coefficients table";
        d.pageTableAttributes = "";
        d.pageDecimals = 3;
        d.progressText = [](double P, int, int, long long k, long long cells) {
            return zavrilon::FormatC("z(%g):  %d%%", P, TablePercent(k, cells));
        };
        d.cellName = [](int, int, double P) { return zavrilon::FormatC("z(%g)", P); };
        d.pageShowsValue = [](double) { return true; };
        d.failureMeaning = [](int, double) { return "no failure values: the values are exact"; };
        d.prepare = [](int, int) { return static_cast<double>(kOneOverSqrtTwoPi); };
        d.density = [](double x, int, int, double norm) { return norm * std::exp(-x * x / 2); };
        d.peak = [](int, int, double& peakDensity, double& peakX) {
            peakDensity = static_cast<double>(kOneOverSqrtTwoPi);
            peakX = 0;
        };
        // No search: quantile, quantiles and estimatePanels stay null.
        d.exactQuantile = NormalExactQuantile;
        d.exactProbability = NormalExactProbability;
        d.exactDensity = [](int, int, double x) { return static_cast<double>(Density(x)); };
        return d;
    }();
    return c;
}

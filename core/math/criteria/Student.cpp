// Student's t test: P is the two-sided probability.

#include "core/math/criteria/Student.h"

#include "core/math/BoostMath.h"
#include "core/math/Distributions.h"
#include "core/math/ExactRefine.h"
#include "core/math/criteria/OneDofSearch.h"
#include "platform/CText.h"
#include "platform/Wording.h"

#include <cmath>
#include <limits>

namespace {

namespace bm = boost::math;
using Real = long double;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Prob(-t <= T <= t) for t >= 0, directly: 2 cdf(t) - 1 would lose its digits near 0.
Real Central(int f, Real t) {
    // Below this t * t is no normal number, and the density is flat there to the last digit.
    if (t < 1e-150L)
        return 2 * t * bm::pdf(bm::students_t_distribution<Real>(f), Real(0));
    const Real t2 = t * t;
    return bm::ibeta(Real(0.5), Real(f) / 2, t2 / (f + t2));
}

// Prob(|T| > t) for t > 0, with f / (f + t * t) written so that t * t cannot overflow.
Real Outside(int f, Real t) {
    const Real q = f / t;
    return bm::ibeta(Real(f) / 2, Real(0.5), q / (t + q));
}

Real Density(int f, Real t) {
    return bm::pdf(bm::students_t_distribution<Real>(f), t);
}

// The t >= 0 with Central(t) = C and Outside(t) = O, from the smaller of the two; each as
// exact as the caller has it (1 - P is exact for P >= 0.5, (1 - P) / 2 is not).
double FromCentral(int f, double C, double O) {
    if (C == 0)
        return 0;
    if (O == 0)
        return kInfinity;
    const double density0 = static_cast<double>(Density(f, 0));
    const double linear = C / (2 * density0);
    if (linear < 1e-150)
        return linear;
    double py = 0;
    const double y =
        C <= O ? bm::ibeta_inv(0.5, f * 0.5, C, &py) : bm::ibetac_inv(0.5, f * 0.5, O, &py);
    // t * t = f y / (1 - y), with 1 - y as the inverse gives it.
    double t = std::sqrt(f * (y / py));
    if (!(t > 0) || !std::isfinite(t)) {
        // Far out, where 1 - y is no normal number: the density falls like a power,
        // Prob(|T| > t) = 2 density(0) f^((f - 1) / 2) t^-f to the last digits.
        t = C <= O ? linear
                   : std::exp((std::log(2 * density0 / O) + (f - 1) * 0.5 * std::log(f)) / f);
    }
    const auto twice = [f](Real v) { return 2 * Density(f, v); };
    if (C <= O)
        return RefineQuantile(
            t, C, true, [f](Real v) { return Central(f, v); }, twice);
    return RefineQuantile(
        t, O, false, [f](Real v) { return Outside(f, v); }, twice);
}

// The t with Prob(T > t) = P.
double UpperQuantile(int f, double P) {
    if (P == 0.5)
        return 0;
    // 1 - 2P and 2P - 1 are exact where they are the smaller.
    if (P < 0.5)
        return FromCentral(f, 1 - 2 * P, 2 * P);
    return -FromCentral(f, 2 * P - 1, 2 * (1 - P));
}

double StudentExactQuantile(int f, int, double P, Tail tail) {
    switch (tail) {
    case Tail::TwoSided:
        return FromCentral(f, P, 1 - P);
    case Tail::Upper:
        return UpperQuantile(f, P);
    case Tail::Lower: {
        const double t = UpperQuantile(f, P);
        return t == 0 ? 0 : -t; // never -0
    }
    }
    return std::numeric_limits<double>::quiet_NaN();
}

// Prob(T > x).
Real Above(int f, Real x) {
    if (x == 0)
        return 0.5;
    return x > 0 ? Outside(f, x) / 2 : 1 - Outside(f, -x) / 2;
}

double StudentExactProbability(int f, int, double x, Tail tail) {
    if (std::isinf(x))
        return tail == Tail::TwoSided || (tail == Tail::Lower) == (x > 0) ? 1 : 0;
    switch (tail) {
    case Tail::TwoSided: {
        const Real t = std::fabs(x);
        if (t == 0)
            return 0;
        const Real outside = Outside(f, t);
        return static_cast<double>(outside < 0.5L ? 1 - outside : Central(f, t));
    }
    case Tail::Upper:
        return static_cast<double>(Above(f, x));
    case Tail::Lower:
        return static_cast<double>(Above(f, -Real(x)));
    }
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace

const Criterion& StudentCriterion() {
    static const Criterion c = [] {
        Criterion d{};
        d.kind = Student;
        d.dofCount = 1;
        d.dofNames[0] = "degrees of freedom";
        d.defaultTail = Tail::TwoSided;
        d.mayBeUnboundedAtZero = false;
        d.resultName = TRANSLATABLE("Result", "Student");
        d.plotName = TRANSLATABLE("Plot", "1/2 Student");
        d.option = "student";
        d.optionHelp = "Student's t; P is the two-sided probability";
        d.reportName = TRANSLATABLE("Plot", "Student");
        d.pageTitle = "Student coefficients table";
        d.pageHeading = "Student coefficients table";
        d.pageTableAttributes = "";
        d.pageDecimals = 3;
        d.progressText = [](double P, int f1, int, long long k, long long cells) {
            return zavrilon::FormatC("t(%g,%d):  %d%%", P, f1, TablePercent(k, cells));
        };
        d.cellName = [](int f1, int, double P) { return zavrilon::FormatC("t(%d; %g)", f1, P); };
        d.pageShowsValue = [](double) { return true; };
        SetOneDofSearch<StudentPrepare, StudentDensity, StudentPeak, StudentQuantile,
                        StudentQuantiles, StudentEstimatePanels>(d);
        d.exactQuantile = StudentExactQuantile;
        d.exactProbability = StudentExactProbability;
        d.exactDensity = [](int f1, int, double x) {
            return boost::math::pdf(boost::math::students_t(f1), x);
        };
        return d;
    }();
    return c;
}

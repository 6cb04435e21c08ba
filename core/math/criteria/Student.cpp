// Student's t test: P is the two-sided probability.

#include "core/math/Criterion.h"

#include "core/math/BoostMath.h"
#include "core/math/ClassicLists.h"
#include "core/math/Distributions.h"
#include "core/math/ExactRefine.h"
#include "core/math/FiniteSums.h"
#include "core/math/NormalTails.h"
#include "core/math/OneDofSearch.h"
#include "platform/CText.h"
#include "platform/Wording.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace {

namespace bm = boost::math;
using Real = long double;
using zavrilon::exact::DoubleDouble;
using zavrilon::exact::FastPolicy;
using zavrilon::exact::kTiny;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Each tail in double (Boost.Math without promotion: fast) or in long double (its default
// policy: the digits down to the subnormal range). Degrees of freedom are real numbers.
template <class R>
using Policy = std::conditional_t<std::is_same_v<R, double>, FastPolicy, bm::policies::policy<>>;

template <class R> R Density(R f, R t) {
    return bm::pdf(bm::students_t_distribution<R, Policy<R>>(f), t);
}

// The density at 0 in double, for the f last asked on this thread: a table's row asks for
// one f a hundred times, and each time costs a beta function.
double DensityAtZero(double f) {
    thread_local double lastDof = 0;
    thread_local double last = 0;
    if (f != lastDof) {
        last = Density(f, 0.0);
        lastDof = f;
    }
    return last;
}

// The density in double for a Newton step's slope, to about 1e-15: the density at 0 times
// (1 + t^2 / f)^-((f + 1) / 2).
double SlopeDensity(double f, double t) {
    return DensityAtZero(f) * std::exp(-(f + 1) / 2 * std::log1p(t * t / f));
}

// Prob(-t <= T <= t) and Prob(|T| > t) for t >= 0, each directly: the incomplete beta is
// taken at whichever of t^2 / (f + t^2) and f / (f + t^2) is the smaller, so that the
// other, near 1, never loses the digits of a t near 0 (or far out).
// f = 1 is Cauchy's distribution: Boost's incomplete beta for a = b = 1/2 goes through
// 1 - x, which loses a small x, so its tails come from the arc tangent.
template <class R> R CauchyTail(R t, bool central) {
    const R pi = R(3.141592653589793238462643383279502884L);
    return 2 / pi * std::atan(central ? t : 1 / t);
}

// For a whole f up to this, Prob(-t <= T <= t) is a finite sum of f / 2 positive terms in
// cos^2 of atan(t / sqrt(f)) (Abramowitz and Stegun 26.7.3 and 26.7.4), several times
// cheaper than the incomplete beta.
bool Summable(long double f) {
    return f >= 2 && f <= zavrilon::exact::kLargestSeriesDof && f == std::floor(f);
}

// Prob(-t <= T <= t) for a summable f and 0 < t, with its relative digits down to a t near 0.
long double SummedCentral(long double f, long double t) {
    const int n = static_cast<int>(f);
    const double tHi = static_cast<double>(t);
    // Where s is below the normal doubles, long double's range keeps its digits.
    if (n % 2 == 0 && tHi >= kTiny) {
        const DoubleDouble central =
            zavrilon::exact::StudentEvenCentral(n, tHi, static_cast<double>(t - tHi));
        return static_cast<long double>(central.hi) + central.lo;
    }
    const DoubleDouble series =
        zavrilon::exact::StudentSeriesSum(n, tHi, static_cast<double>(t - tHi));
    const long double sum = 1 + (static_cast<long double>(series.hi) + series.lo);
    const long double root = std::sqrt(f);
    // t * t + f cannot overflow in long double for a t that was a double.
    const long double hyp = std::sqrt(t * t + f);
    const long double s = t / hyp;
    if (n % 2 == 0)
        return s * sum;
    const long double pi = 3.141592653589793238462643383279502884L;
    return 2 / pi * (std::atan2(t, root) + s * (root / hyp) * sum);
}

template <class R> R Central(R f, R t) {
    if (f == 1)
        return CauchyTail(t, true);
    if constexpr (std::is_same_v<R, long double>) {
        if (Summable(f) && t > 0 && std::isfinite(t))
            return SummedCentral(f, t);
    }
    // Below this t * t is no normal number, and the density is flat there to the last digit.
    if (t < R(1e-150))
        return 2 * t * Density(f, R(0));
    const R t2 = t * t;
    if (t2 < f)
        return bm::ibeta(R(0.5), f / 2, t2 / (f + t2), Policy<R>());
    const R q = f / t;
    return bm::ibetac(f / 2, R(0.5), q / (t + q), Policy<R>());
}

template <class R> R Outside(R f, R t) {
    if (f == 1)
        return CauchyTail(t, false);
    // 1 minus the sum where that leaves at least 17 digits: for an even f the sum is kept in
    // double-double, for an odd one in long double.
    if constexpr (std::is_same_v<R, long double>) {
        if (Summable(f) && t > 0 && std::isfinite(t) && std::fmod(f, 2) == 0) {
            const double tHi = static_cast<double>(t);
            const DoubleDouble central = zavrilon::exact::StudentEvenCentral(
                static_cast<int>(f), tHi, static_cast<double>(t - tHi));
            if (central.hi <= 1 - 1e-10)
                return (1 - static_cast<long double>(central.hi)) - central.lo;
        } else if (Summable(f) && t > 0 && std::isfinite(t)) {
            const long double central = SummedCentral(f, t);
            if (central <= 0.99L)
                return 1 - central;
        }
    }
    if (t < R(1e-150))
        return 1 - 2 * t * Density(f, R(0));
    const R t2 = t * t;
    if (t2 < f)
        return bm::ibetac(R(0.5), f / 2, t2 / (f + t2), Policy<R>());
    // f / (f + t * t) written so that t * t cannot overflow.
    const R q = f / t;
    return bm::ibeta(f / 2, R(0.5), q / (t + q), Policy<R>());
}

// From these degrees of freedom on the start is an expansion, cheaper than Boost's inverse.
constexpr double kExpandedDof = 100;

// A start for the t >= 0 with Central(t) = C and Outside(t) = O, in double: Boost.Math's inverse
// of the upper tail (O / 2 is exact) without its promotion to long double, or near 0 the first
// two terms of the series of Central. Within about 1e-13 mostly; 0 where it has none.
double FastStart(double f, double C, double O) {
    if (C <= O && C < 1e-3) {
        const double u = C / (2 * DensityAtZero(f));
        return u * (1 + (f + 1) / (6 * f) * u * u);
    }
    if (f >= kExpandedDof && O / 2 >= 1e-10) {
        // Cornish and Fisher's expansion about the normal quantile z (Abramowitz and Stegun
        // 26.7.5): within about 1e-8 from here on, which one of Halley's steps finishes.
        const double z = std::sqrt(2.0) * bm::erfc_inv(O, FastPolicy());
        const double z2 = z * z;
        const double g1 = (z2 + 1) * z / 4;
        const double g2 = ((5 * z2 + 16) * z2 + 3) * z / 96;
        const double g3 = (((3 * z2 + 19) * z2 + 17) * z2 - 15) * z / 384;
        const double g4 = ((((79 * z2 + 776) * z2 + 1482) * z2 - 1920) * z2 - 945) * z / 92160;
        return z + (g1 + (g2 + (g3 + g4 / f) / f) / f) / f;
    }
    const double t =
        bm::quantile(bm::complement(bm::students_t_distribution<double, FastPolicy>(f), O / 2));
    return t >= kTiny && std::isfinite(t) ? t : 0;
}

// The same from the incomplete beta's inverse in long double: slower, and where the double
// one has no start.
double CarefulStart(double f, double C, double O, double density0, double linear) {
    double py = 0;
    const double y =
        C <= O ? bm::ibeta_inv(0.5, f * 0.5, C, &py) : bm::ibetac_inv(0.5, f * 0.5, O, &py);
    // t * t = f y / (1 - y), with 1 - y as the inverse gives it.
    const double t = std::sqrt(f * (y / py));
    if (t > 0 && std::isfinite(t))
        return t;
    // Far out, where 1 - y is no normal number: the density falls like a power,
    // Prob(|T| > t) = 2 density(0) f^((f - 1) / 2) t^-f to the last digits.
    return C <= O ? linear
                  : std::exp((std::log(2 * density0 / O) + (f - 1) * 0.5 * std::log(f)) / f);
}

// The t >= 0 with Central(t) = C and Outside(t) = O, from the smaller of the two, each as
// exact as the caller has it (1 - P is exact for P >= 0.5, (1 - P) / 2 is not): a start, then
// Newton steps in long double, of which a good start takes one.
double FromCentral(double f, double C, double O) {
    if (C == 0)
        return 0;
    if (O == 0)
        return kInfinity;
    // Near 0 the value is linear in C; the density at 0 to the last digit only there.
    if (C / (2 * DensityAtZero(f)) < 1e-140) {
        const double linear = C / (2 * static_cast<double>(Density(Real(f), Real(0))));
        if (linear < 1e-150)
            return linear;
    }
    const double density0 = DensityAtZero(f);
    const double linear = C / (2 * density0);
    double t = std::min(C, O) >= kTiny ? FastStart(f, C, O) : 0;
    if (!(t > 0))
        t = CarefulStart(f, C, O, density0, linear);
    const Real rf = f;
    const auto twice = [f, rf](Real v) {
        return 2 * zavrilon::exact::Slope(
                       v, [f](double d) { return SlopeDensity(f, d); },
                       [rf](Real d) { return Density(rf, d); });
    };
    // x density'(x) / density(x), for Halley's steps.
    const auto logSlope = [f](Real v) {
        const double v2 = static_cast<double>(v * v);
        return -(f + 1) * v2 / (f + v2);
    };
    if (C <= O)
        return RefineQuantile(
            t, C, true, [rf](Real v) { return Central(rf, v); }, twice, logSlope);
    return RefineQuantile(
        t, O, false, [rf](Real v) { return Outside(rf, v); }, twice, logSlope);
}

// The t with Prob(T > t) = P.
double UpperQuantile(double f, double P) {
    if (P == 0.5)
        return 0;
    // 1 - 2P and 2P - 1 are exact where they are the smaller.
    if (P < 0.5)
        return FromCentral(f, 1 - 2 * P, 2 * P);
    return -FromCentral(f, 2 * P - 1, 2 * (1 - P));
}

double ExactQuantileOf(double f, double P, Tail tail) {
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

// At infinity t is the normal distribution.
double StudentExactQuantile(double f, double, double P, Tail tail) {
    if (std::isinf(f))
        return normal_tails::Quantile(P, tail);
    return ExactQuantileOf(f, P, tail);
}

// Prob(T > x).
template <class R> R Above(R f, R x) {
    if (x == 0)
        return R(0.5);
    return x > 0 ? Outside(f, x) / 2 : 1 - Outside(f, -x) / 2;
}

template <class R> R ProbabilityIn(R f, R x, Tail tail) {
    switch (tail) {
    case Tail::TwoSided: {
        const R t = std::fabs(x);
        if (t == 0)
            return 0;
        const R outside = Outside(f, t);
        return outside < R(0.5) ? 1 - outside : Central(f, t);
    }
    case Tail::Upper:
        return Above(f, x);
    case Tail::Lower:
        return Above(f, -x);
    }
    return std::numeric_limits<R>::quiet_NaN();
}

// In long double: the double functions lose up to a hundred units in the last place for
// large degrees of freedom, and every digit towards the subnormal range.
double ExactProbabilityOf(double f, double x, Tail tail) {
    if (std::isinf(x))
        return tail == Tail::TwoSided || (tail == Tail::Lower) == (x > 0) ? 1 : 0;
    return static_cast<double>(ProbabilityIn(Real(f), Real(x), tail));
}

double StudentExactProbability(double f, double, double x, Tail tail) {
    if (std::isinf(f))
        return normal_tails::Probability(x, tail);
    return ExactProbabilityOf(f, x, tail);
}

// Prob(|T| > t) for the long double digits past a double's: Outside's 1 minus the sum leaves
// up to two of them behind, so the incomplete beta itself there.
Real CarefulOutside(Real f, Real t) {
    if (f == 1 || !Summable(f) || !(t > 0) || !std::isfinite(t))
        return Outside(f, t);
    const Real t2 = t * t;
    if (t2 < f)
        return bm::ibetac(Real(0.5), f / 2, t2 / (f + t2));
    const Real q = f / t;
    return bm::ibeta(f / 2, Real(0.5), q / (t + q));
}

Real StudentLongProbability(double f, double, Real x, Tail tail) {
    if (std::isinf(f))
        return normal_tails::LongProbability(x, tail);
    if (std::isinf(x))
        return tail == Tail::TwoSided || (tail == Tail::Lower) == (x > 0) ? 1 : 0;
    const Real rf = f;
    const Real t = std::fabs(x);
    if (t == 0)
        return tail == Tail::TwoSided ? 0 : Real(0.5);
    const Real outside = CarefulOutside(rf, t);
    if (tail == Tail::TwoSided)
        return outside < Real(0.5) ? 1 - outside : Central(rf, t);
    // The tail beyond x is half the outside; the other holds the middle too.
    const bool beyond = (tail == Tail::Upper) == (x > 0);
    return beyond ? outside / 2 : 1 - outside / 2;
}

// For an even f, the tails from the double-double central sum where the outside is at least
// 1e-10: its 30 digits leave a few long double units in doubt, against Boost's hundreds.
bool StudentTightProbability(double f, double, Real x, Tail tail, Real& p) {
    if (!std::isfinite(f) || !Summable(f) || std::fmod(f, 2) != 0 || !std::isfinite(x))
        return false;
    const Real t = std::fabs(x);
    const double tHi = static_cast<double>(t);
    if (!(tHi >= kTiny))
        return false;
    const DoubleDouble central =
        zavrilon::exact::StudentEvenCentral(static_cast<int>(f), tHi, static_cast<double>(t - tHi));
    if (!(central.hi <= 1 - 1e-10))
        return false;
    const Real outside = (1 - static_cast<Real>(central.hi)) - central.lo;
    if (tail == Tail::TwoSided) {
        p = outside < Real(0.5) ? 1 - outside : static_cast<Real>(central.hi) + central.lo;
        return true;
    }
    const bool beyond = (tail == Tail::Upper) == (x > 0);
    p = beyond ? outside / 2 : 1 - outside / 2;
    return true;
}

const std::string kTextbookDofs = std::string(kTextbookDof1To30) + ";40;60;80;100;120;inf";
const TextbookConvention kTextbook{kTextbookDofs.c_str(),
                                   "",
                                   "0.10;0.05;0.025;0.01;0.005;0.001;0.0005",
                                   "Critical values of Student's *t* distribution",
                                   "*t*",
                                   3,
                                   3,
                                   true};

} // namespace

const Criterion& StudentCriterion() {
    static const Criterion c = [] {
        Criterion d{};
        d.kind = Student;
        d.dofCount = 1;
        d.dofs[0] = {"degrees of freedom", 1, 1000, true}; // inf: the normal distribution
        d.defaultTail = Tail::TwoSided;
        d.mayBeUnboundedAtZero = false;
        d.menuName = TRANSLATABLE("MainDialog", "t (Student)");
        d.resultName = TRANSLATABLE("Result", "Student");
        d.plotName = TRANSLATABLE("Plot", "1/2 Student");
        d.option = "student";
        d.rName = "t";
        d.scipyName = "t";
        d.scipyNoncentralName = "nct";
        d.sheetName = "T";
        d.sheetInverseRightTail = false;
        d.sheetRightTail = true;
        d.sheetTwoTailed = true;
        d.optionHelp = "Student's t; P is the two-sided probability";
        d.reportName = TRANSLATABLE("Plot", "Student");
        d.pageTitle = "Student coefficients table";
        d.pageHeading = "Student coefficients table";
        d.pageTableAttributes = "";
        d.pageDecimals = 3;
        d.dofList = kClassicDofList;
        d.probabilityList = kClassicProbabilityList;
        d.textbook = &kTextbook;
        d.progressText = [](double P, int f1, int, long long k, long long cells) {
            return zavrilon::FormatC("t(%g,%d):  %d%%", P, f1, TablePercent(k, cells));
        };
        d.cellName = [](int f1, int, double P) { return zavrilon::FormatC("t(%d; %g)", f1, P); };
        d.pageShowsValue = [](double) { return true; };
        SetOneDofSearch<StudentPrepare, StudentDensity, StudentPeak, StudentQuantile,
                        StudentQuantiles, StudentEstimatePanels>(d);
        d.exactQuantile = StudentExactQuantile;
        d.exactProbability = StudentExactProbability;
        d.longProbability = StudentLongProbability;
        d.tightProbability = StudentTightProbability;
        d.exactDensity = [](double f1, double, double x) {
            return std::isinf(f1) ? static_cast<double>(normal_tails::Density(x))
                                  : boost::math::pdf(boost::math::students_t(f1), x);
        };
        d.exactMode = [](double, double) { return 0.0; };
        d.noncentral = &StudentNoncentral();
        d.precise = &StudentPrecise();
        return d;
    }();
    return c;
}

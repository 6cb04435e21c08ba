#include "cli/FiftyDigitCheck.h"

#include "core/math/BoostMath.h"

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <cmath>

namespace {

namespace bm = boost::math;
using Fifty = boost::multiprecision::cpp_bin_float_50;

// The test's own tail at x > 0 and its density, at 50 digits.
struct TailAt {
    Fifty tail;
    Fifty density;
    bool known = true;
};

// A switch without default: a new kind is a compile error here until it has its
// 50-digit tail (the normal has no search, and no row in the report).
TailAt OwnTail(CriterionKind kind, double f1, double f2, const Fifty& x) {
    switch (kind) {
    case Student: {
        // Prob(-x <= T <= x) itself: 1 - 2 Prob(T > x) would leave no digit of a tiny one.
        const Fifty f(f1);
        const Fifty x2 = x * x;
        const Fifty central = x2 < f ? bm::ibeta(Fifty(0.5), f / 2, x2 / (f + x2))
                                     : bm::ibetac(f / 2, Fifty(0.5), f / (f + x2));
        return {central, 2 * bm::pdf(bm::students_t_distribution<Fifty>(f), x)};
    }
    case ChiSquare: {
        const bm::chi_squared_distribution<Fifty> chi{Fifty(f1)};
        return {bm::cdf(chi, x), bm::pdf(chi, x)};
    }
    case Fisher: {
        const bm::fisher_f_distribution<Fifty> f{Fifty(f1), Fifty(f2)};
        return {bm::cdf(f, x), bm::pdf(f, x)};
    }
    case Normal:
        break;
    }
    return {0, 0, false};
}

} // namespace

FiftyDigitErrors MeasureFiftyDigitErrors(CriterionKind kind, double f1, double f2, double P,
                                         double x, double p) {
    FiftyDigitErrors errors;
    if (!(x > 0) || !std::isfinite(x) || !std::isfinite(f1) || !std::isfinite(f2))
        return errors;
    const Fifty at(x);
    const TailAt t = OwnTail(kind, f1, f2, at);
    if (!t.known || !(t.tail > 0) || !(t.density > 0))
        return errors;
    // x* = x - (tail(x) - P) / density(x), to the square of that step.
    errors.value = static_cast<double>(abs(t.tail - Fifty(P)) / (t.density * at));
    errors.probability = static_cast<double>(abs(Fifty(p) - t.tail) / t.tail);
    return errors;
}

#include "math/ExactQuantile.h"

#include "math/BoostMath.h"

#include <cmath>
#include <limits>

namespace {

using boost::math::cdf;
using boost::math::complement;
using boost::math::quantile;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool DofsValid(CriterionKind kind, int f1, int f2) {
    return f1 >= 1 && (kind != Fisher || f2 >= 1);
}

// Lower-tail quantiles; above P = 0.5 through the upper tail, where 1 - P is exact and
// carries the digits that matter.
double ChiSquareLowerQuantile(int f, double P) {
    const boost::math::chi_squared d(f);
    return P > 0.5 ? quantile(complement(d, 1 - P)) : quantile(d, P);
}

// Fisher's quantile through the incomplete beta inverse, as Boost's own does, but with the
// second result initialised: Boost's complemented F quantile reads it uninitialised on
// the paths where the inverse fails.
double FisherLowerQuantile(int f1, int f2, double P) {
    const double a = f1 * 0.5;
    const double b = f2 * 0.5;
    double y = 0;
    const double x =
        P > 0.5 ? boost::math::ibetac_inv(a, b, 1 - P, &y) : boost::math::ibeta_inv(a, b, P, &y);
    return f2 * x / (f1 * y);
}

double Checked(double value) {
    return std::isnan(value) || value < 0 ? kExactNoResult : value;
}

} // namespace

double ExactQuantile(CriterionKind kind, int f1, int f2, double P) {
    if (kind != Student && kind != ChiSquare && kind != Fisher)
        return kExactBadArgument;
    if (!DofsValid(kind, f1, f2))
        return kExactBadDof;
    if (!(P >= 0 && P <= 1))
        return kExactBadArgument;
    if (P == 0)
        return 0;
    if (P == 1)
        return kInfinity;
    switch (kind) {
    case Student:
        // The central area P leaves (1 - P) / 2 in each tail.
        return Checked(quantile(complement(boost::math::students_t(f1), (1 - P) / 2)));
    case ChiSquare:
        return Checked(ChiSquareLowerQuantile(f1, P));
    case Fisher:
        return Checked(FisherLowerQuantile(f1, f2, P));
    }
    return kExactBadArgument;
}

double ExactProbability(CriterionKind kind, int f1, int f2, double x) {
    if (kind != Student && kind != ChiSquare && kind != Fisher)
        return kExactBadArgument;
    if (!DofsValid(kind, f1, f2))
        return kExactBadDof;
    if (std::isnan(x))
        return kExactBadArgument;
    if (kind == Student)
        x = std::fabs(x);
    if (x <= 0)
        return 0;
    if (std::isinf(x))
        return 1;
    // From the upper tail, whose digits are the ones that matter near P = 1.
    switch (kind) {
    case Student:
        return Checked(1 - 2 * cdf(complement(boost::math::students_t(f1), x)));
    case ChiSquare:
        return Checked(1 - cdf(complement(boost::math::chi_squared(f1), x)));
    case Fisher:
        return Checked(1 - cdf(complement(boost::math::fisher_f(f1, f2), x)));
    }
    return kExactBadArgument;
}

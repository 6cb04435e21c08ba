#include "core/math/ExactQuantile.h"

#include "core/math/Criterion.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool DofsValid(const Criterion& c, int f1, int f2) {
    return (c.dofCount < 1 || f1 >= 1) && (c.dofCount < 2 || f2 >= 1);
}

double Checked(double value) {
    return std::isnan(value) || value < 0 ? kExactNoResult : value;
}

} // namespace

double ExactQuantile(CriterionKind kind, int f1, int f2, double P) {
    const Criterion* c = FindCriterion(kind);
    if (!c)
        return kExactBadArgument;
    if (!DofsValid(*c, f1, f2))
        return kExactBadDof;
    if (!(P >= 0 && P <= 1))
        return kExactBadArgument;
    if (P == 0)
        return 0;
    if (P == 1)
        return kInfinity;
    return Checked(c->exactQuantile(f1, f2, P));
}

double ExactProbability(CriterionKind kind, int f1, int f2, double x) {
    const Criterion* c = FindCriterion(kind);
    if (!c)
        return kExactBadArgument;
    if (!DofsValid(*c, f1, f2))
        return kExactBadDof;
    if (std::isnan(x))
        return kExactBadArgument;
    if (c->defaultTail == Tail::TwoSided)
        x = std::fabs(x);
    if (x <= 0)
        return 0;
    if (std::isinf(x))
        return 1;
    // From the upper tail, whose digits are the ones that matter near P = 1.
    return Checked(1 - c->exactUpperTail(f1, f2, x));
}

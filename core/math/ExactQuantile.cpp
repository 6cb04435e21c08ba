/*
 * Checks the arguments of an exact value before calling the function in the test's description,
 * and gives not-a-number where they do not fit. Overloads without a tail fill in the test's
 * default and forward; those with a noncentrality forward to the plain ones at 0 and otherwise use
 * the noncentral form. CheckedValue and CheckedError compare a value found elsewhere with the
 * exact one.
 */
#include "core/math/ExactQuantile.h"
#include "core/math/CriterionRegistry.h"

#include "core/math/Criterion.h"
#include "core/math/Method.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// The comparisons are negated so that not-a-number fails them too; infinity passes.
const Criterion* Valid(CriterionKind kind, double f1, double f2, Tail tail) {
    const Criterion* c = FindCriterion(kind);
    if (!c || (c->dofCount >= 1 && !(f1 >= 1)) || (c->dofCount >= 2 && !(f2 >= 1)) ||
        !OffersTail(*c, tail))
        return nullptr;
    return c;
}

} // namespace

double ExactQuantile(CriterionKind kind, double f1, double f2, double P, Tail tail) {
    const Criterion* c = Valid(kind, f1, f2, tail);
    if (!c || !(P >= 0 && P <= 1))
        return kNoValue;
    return c->exactQuantile(f1, f2, P, tail);
}

double ExactQuantile(CriterionKind kind, double f1, double f2, double P) {
    const Criterion* c = FindCriterion(kind);
    return c ? ExactQuantile(kind, f1, f2, P, c->defaultTail) : kNoValue;
}

double ExactProbability(CriterionKind kind, double f1, double f2, double x, Tail tail) {
    const Criterion* c = Valid(kind, f1, f2, tail);
    if (!c || std::isnan(x))
        return kNoValue;
    return c->exactProbability(f1, f2, x, tail);
}

double ExactProbability(CriterionKind kind, double f1, double f2, double x) {
    const Criterion* c = FindCriterion(kind);
    return c ? ExactProbability(kind, f1, f2, x, c->defaultTail) : kNoValue;
}

bool NoncentralityFits(CriterionKind kind, double f1, double f2, double ncp) {
    if (ncp == 0)
        return true;
    const Criterion* c = FindCriterion(kind);
    if (!c || !c->noncentral || !(ncp >= c->noncentral->minimum) ||
        !(ncp <= c->noncentral->maximum))
        return false;
    // Valid lets infinite degrees of freedom through, so the noncentral form's need for finite
    // ones is enforced here.
    return (c->dofCount < 1 || std::isfinite(f1)) && (c->dofCount < 2 || std::isfinite(f2));
}

double ExactQuantile(CriterionKind kind, double f1, double f2, double P, Tail tail, double ncp) {
    if (ncp == 0)
        return ExactQuantile(kind, f1, f2, P, tail);
    const Criterion* c = Valid(kind, f1, f2, tail);
    if (!c || !(P >= 0 && P <= 1) || !NoncentralityFits(kind, f1, f2, ncp))
        return kNoValue;
    return c->noncentral->quantile(f1, f2, ncp, P, tail);
}

double ExactProbability(CriterionKind kind, double f1, double f2, double x, Tail tail, double ncp) {
    if (ncp == 0)
        return ExactProbability(kind, f1, f2, x, tail);
    const Criterion* c = Valid(kind, f1, f2, tail);
    if (!c || std::isnan(x) || !NoncentralityFits(kind, f1, f2, ncp))
        return kNoValue;
    return c->noncentral->probability(f1, f2, ncp, x, tail);
}

// The tolerance is relative: at exact = 0 only a search value of 0 is kept, and a negative exact
// value is returned itself.
double CheckedValue(double search, double exact) {
    // A failure value is negative; not-a-number is no value either; and no finite value
    // is near an infinite one.
    if (std::isfinite(exact) && search >= 0 &&
        std::fabs(search - exact) <= kCheckedTolerance * exact)
        return search;
    return exact;
}

double CheckedError(double value, double exact) {
    // A value of 2.02 against 2 gives 0.01. Testing equality first makes two equal infinities give
    // 0 instead of not-a-number, and exact > 0 keeps the divisor from being zero.
    return value != exact && exact > 0 ? std::fabs(value - exact) / exact : 0;
}

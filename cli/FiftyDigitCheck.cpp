#include "cli/FiftyDigitCheck.h"

#include "core/math/Criterion.h"
#include "core/math/CriterionRegistry.h"
#include "core/math/PreciseForm.h"

#include <cmath>

FiftyDigitErrors MeasureFiftyDigitErrors(CriterionKind kind, double f1, double f2, double P,
                                         double x, double p) {
    FiftyDigitErrors errors;
    const Criterion* test = FindCriterion(kind);
    if (!test || !test->precise || !(x > 0) || !std::isfinite(x) || !std::isfinite(f1) ||
        !std::isfinite(f2))
        return errors;
    // The test's own tail at x and its slope there, at 50 digits.
    const Fifty at(x);
    const Tail tail = test->defaultTail;
    const Fifty t = test->precise->probability(f1, f2, at, tail);
    const Fifty density =
        test->precise->density(f1, f2, at) * (tail == Tail::TwoSided ? Fifty(2) : Fifty(1));
    if (!(t > 0) || !(density > 0))
        return errors;
    // x* = x - (tail(x) - P) / density(x), to the square of that step.
    errors.value = static_cast<double>(abs(t - Fifty(P)) / (density * at));
    errors.probability = static_cast<double>(abs(Fifty(p) - t) / t);
    return errors;
}

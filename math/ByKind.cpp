/*
 * Forwards each call to the function that the test's description holds for it, looked up afresh by
 * kind, and answers with not-a-number when the lookup gives null.
 */
#include "math/ByKind.h"

#include "math/Criterion.h"

#include <limits>

namespace {
constexpr double kNoTest = std::numeric_limits<double>::quiet_NaN();
}

double PrepareFor(CriterionKind kind, int f1, int f2) {
    const Criterion* c = FindCriterion(kind);
    return c ? c->prepare(f1, f2) : kNoTest;
}

double DensityFor(CriterionKind kind, double x, int f1, int f2, double norm) {
    const Criterion* c = FindCriterion(kind);
    return c ? c->density(x, f1, f2, norm) : kNoTest;
}

double QuantileFor(CriterionKind kind, int f1, int f2, double P, double norm,
                   const zavrilon::ManualResetEvent* cancel, long long* panels) {
    const Criterion* c = FindCriterion(kind);
    return c ? c->quantile(f1, f2, P, norm, cancel, panels) : kNoTest;
}

long long QuantilesFor(CriterionKind kind, int f1, int f2, double norm, const double* P,
                       std::size_t count, const zavrilon::ManualResetEvent* cancel, double* results,
                       const QuantileCellDone& done) {
    if (const Criterion* c = FindCriterion(kind))
        return c->quantiles(f1, f2, norm, P, count, cancel, results, done);
    // Without a test, cancel is not looked at; only done can end the row early. With count 3 and
    // done refusing at i = 1, results[2] keeps its old value.
    for (std::size_t i = 0; i < count; ++i) {
        // Stored before done runs, so the callback can already read this cell.
        results[i] = kNoTest;
        if (done && !done(i, 0))
            break;
    }
    return 0;
}

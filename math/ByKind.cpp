#include "math/ByKind.h"

#include "math/Distributions.h"
#include "math/Quantile.h"

#include <limits>

namespace {
constexpr double kNoTest = std::numeric_limits<double>::quiet_NaN();
}

double PrepareFor(CriterionKind kind, int f1, int f2) {
    switch (kind) {
    case Student:
        return StudentPrepare(f1);
    case ChiSquare:
        return ChiSquarePrepare(f1);
    case Fisher:
        return FisherPrepare(f1, f2);
    }
    return kNoTest;
}

double DensityFor(CriterionKind kind, double x, int f1, int f2, double norm) {
    switch (kind) {
    case Student:
        return StudentDensity(x, f1, norm);
    case ChiSquare:
        return ChiSquareDensity(x, f1, norm);
    case Fisher:
        return FisherDensity(x, f1, f2, norm);
    }
    return kNoTest;
}

double QuantileFor(CriterionKind kind, int f1, int f2, double P, double norm,
                   const zavrilon::ManualResetEvent* cancel, long long* panels) {
    switch (kind) {
    case Student:
        return StudentQuantile(f1, P, norm, cancel, panels);
    case ChiSquare:
        return ChiSquareQuantile(f1, P, norm, cancel, panels);
    case Fisher:
        return FisherQuantile(f1, f2, P, norm, cancel, panels);
    }
    return kNoTest;
}

long long QuantilesFor(CriterionKind kind, int f1, int f2, double norm, const double* P,
                       std::size_t count, const zavrilon::ManualResetEvent* cancel, double* results,
                       const QuantileCellDone& done) {
    switch (kind) {
    case Student:
        return StudentQuantiles(f1, norm, P, count, cancel, results, done);
    case ChiSquare:
        return ChiSquareQuantiles(f1, norm, P, count, cancel, results, done);
    case Fisher:
        return FisherQuantiles(f1, f2, norm, P, count, cancel, results, done);
    }
    for (std::size_t i = 0; i < count; ++i) {
        results[i] = kNoTest;
        if (done && !done(i, 0))
            break;
    }
    return 0;
}

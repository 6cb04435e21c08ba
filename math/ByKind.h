#pragma once

#include "math/CriterionKind.h"
#include "math/Quantile.h"

namespace zavrilon {
class ManualResetEvent;
}

// The Prepare, Density and Quantile functions of the test that kind names (its description,
// math/Criterion.h), for callers that hold the test as a value. f2 is read for a test with a
// second degrees of freedom only. A kind that is no test gives not-a-number.
double PrepareFor(CriterionKind kind, int f1, int f2);
double DensityFor(CriterionKind kind, double x, int f1, int f2, double norm);
double QuantileFor(CriterionKind kind, int f1, int f2, double P, double norm,
                   const zavrilon::ManualResetEvent* cancel, long long* panels = nullptr);
// The searches of one row (see StudentQuantiles). A kind that is no test gives not-a-number
// for every P.
long long QuantilesFor(CriterionKind kind, int f1, int f2, double norm, const double* P,
                       std::size_t count, const zavrilon::ManualResetEvent* cancel, double* results,
                       const QuantileCellDone& done = {});

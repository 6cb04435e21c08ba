#pragma once

#include "core/math/Criterion.h"

#include <cstddef>

// The search's functions of a test with one degrees of freedom (Student's t, chi-square),
// given to its description in the form every test shares, which takes an f2 and leaves it
// unused here. Both tests walk the same way, so their failure values mean the same.
template <double (*Prepare)(int), double (*Density)(double, int, double),
          void (*Peak)(int, double&, double&),
          double (*Quantile)(int, double, double, const zavrilon::ManualResetEvent*, long long*),
          long long (*Quantiles)(int, double, const double*, std::size_t,
                                 const zavrilon::ManualResetEvent*, double*,
                                 const QuantileCellDone&),
          void (*EstimatePanels)(int, double, const double*, std::size_t,
                                 const zavrilon::ManualResetEvent*, double*)>
void SetOneDofSearch(Criterion& d) {
    d.failureMeaning = [](int, double v) {
        return v <= -320000 ? "P overshot at the smallest step (-320000 - 100 area)"
                            : "the density became 0 before the area reached P (-x)";
    };
    d.prepare = [](int f1, int) { return Prepare(f1); };
    d.density = [](double x, int f1, int, double norm) { return Density(x, f1, norm); };
    d.peak = [](int f1, int, double& peakDensity, double& peakX) { Peak(f1, peakDensity, peakX); };
    d.quantile = [](int f1, int, double P, double norm, const zavrilon::ManualResetEvent* cancel,
                    long long* panels) { return Quantile(f1, P, norm, cancel, panels); };
    d.quantiles = [](int f1, int, double norm, const double* P, std::size_t count,
                     const zavrilon::ManualResetEvent* cancel, double* results,
                     const QuantileCellDone& done) {
        return Quantiles(f1, norm, P, count, cancel, results, done);
    };
    d.estimatePanels = [](int f1, int, double norm, const double* P, std::size_t count,
                          const zavrilon::ManualResetEvent* cancel, double* estimates) {
        EstimatePanels(f1, norm, P, count, cancel, estimates);
    };
}

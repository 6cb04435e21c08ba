#pragma once

// Critical values: the abscissa up to which the area under a test's density, counted from
// 0, equals P (two-sided for Student, lower tail for chi-square and Fisher). Closed forms
// where they exist, otherwise a trapezoid (Simpson for Fisher with f1 = 1) walk outward
// from 0 with an adaptive panel width, refined until the area is within 1e-6 of P.
//
// norm is the matching Prepare result. cancel may be null (not cancellable); otherwise it
// is polled without waiting after every 102 panels, and a signalled event ends the search
// with kQuantileCancelled. The closed forms never poll.
//
// A result >= 0 is the critical value. A negative result is a failure:
//   -1                        cancelled (kQuantileCancelled);
//   -x (x > 300, or > 10000 for Fisher)
//                             a panel added exactly 0 beyond the cut-off: the density
//                             vanished before the area reached P;
//   -320000 - 100 * area      Student, chi-square: overshot P with the width below 1e-6;
//   -100000 * trunc(10000 * area) - x
//                             Fisher, f1 >= 3: overshot P with the width below 1e-8;
//   -32                       Fisher, f1 = 1: overshot P with the width below 1e-6;
//   -2                        kQuantileExhausted: kQuantileMaxPanels panels added without
//                             reaching P, e.g. Student f = 1 with P = 1, whose power-law
//                             tail never reaches the area nor becomes 0;
//   -3                        kQuantileNotFinite: the value or failure value that the
//                             search ends with is infinite or not a number. An infinite or
//                             not-a-number area is an overshoot like any other: the search
//                             steps back and refines, and often still lands on the value
//                             where a density overflows only beyond it.

#include <cstddef>
#include <functional>

namespace zavrilon {
class ManualResetEvent;
}

constexpr double kQuantileCancelled = -1;
constexpr double kQuantileExhausted = -2;
constexpr double kQuantileNotFinite = -3;

// Real searches need at most a few million panels; this bound keeps a search that cannot
// reach P to a few seconds.
constexpr long long kQuantileMaxPanels = 100'000'000;

// panels, when given, receives the number of panels the search added (0 for closed forms).
double StudentQuantile(int f, double P, double norm, const zavrilon::ManualResetEvent* cancel,
                       long long* panels = nullptr);
double ChiSquareQuantile(int f, double P, double norm, const zavrilon::ManualResetEvent* cancel,
                         long long* panels = nullptr);
double FisherQuantile(int f1, int f2, double P, double norm,
                      const zavrilon::ManualResetEvent* cancel, long long* panels = nullptr);

// The searches of one row of a table: P[0..count) for the same degrees of freedom and
// normaliser, each result bit for bit what the single search above gives, panel bound and
// failure values included. One first pass serves the whole row when P ascends; a P below
// one already passed gets a search of its own. done, when given, is called as
// results[index] becomes final, with the panels that index's own search adds (0 for a
// closed form); returning false stops the row, leaving later results unset. Returns the
// panels added in all.
using QuantileCellDone = std::function<bool(std::size_t index, long long panels)>;
long long StudentQuantiles(int f, double norm, const double* P, std::size_t count,
                           const zavrilon::ManualResetEvent* cancel, double* results,
                           const QuantileCellDone& done = {});
long long ChiSquareQuantiles(int f, double norm, const double* P, std::size_t count,
                             const zavrilon::ManualResetEvent* cancel, double* results,
                             const QuantileCellDone& done = {});
long long FisherQuantiles(int f1, int f2, double norm, const double* P, std::size_t count,
                          const zavrilon::ManualResetEvent* cancel, double* results,
                          const QuantileCellDone& done = {});

// A rough guess, at about 1 % of the cost, of the density evaluations that each P of an
// ascending list needs (0 for closed forms), for planning work; never used for results.
void StudentEstimatePanels(int f, double norm, const double* P, std::size_t count,
                           const zavrilon::ManualResetEvent* cancel, double* estimates);
void ChiSquareEstimatePanels(int f, double norm, const double* P, std::size_t count,
                             const zavrilon::ManualResetEvent* cancel, double* estimates);
void FisherEstimatePanels(int f1, int f2, double norm, const double* P, std::size_t count,
                          const zavrilon::ManualResetEvent* cancel, double* estimates);

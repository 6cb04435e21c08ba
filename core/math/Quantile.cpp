#include "core/math/Quantile.h"

#include "core/math/DensityKernels.h"
#include "platform/ManualResetEvent.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace {

constexpr double kTolerance = 1e-6;
constexpr int kPollEvery = 102;

struct SearchStart {
    double x;
    double h;
    double area;
};

struct SearchRule {
    double lo;      // double the width while a panel adds less than this (first pass)
    double hi;      // halve it while a panel adds more than this (first pass)
    double cutOff;  // a zero panel beyond this abscissa ends the search
    double minStep; // an overshoot with a narrower width ends the search
};

// One trapezoid panel of width h from x; Student's panels count both sides of 0.
template <class Density, bool TwoSided> struct TrapezoidPanel {
    static constexpr int kEvaluations = 1;
    Density density;

    double Add(double x, double h, double d0, double& next, double& dNext) const {
        const double x1 = x + h;
        const double d1 = density(x1);
        next = x1;
        dNext = d1;
        if constexpr (TwoSided)
            return h * (d0 + d1);
        else
            return h * (d0 + d1) * 0.5;
    }
};

// Simpson's rule over two half-panels of width h each.
template <class Density> struct SimpsonPanel {
    static constexpr int kEvaluations = 2;
    Density density;

    double Add(double s, double h, double g0, double& next, double& gNext) const {
        const double s1 = s + h;
        const double g1 = density(s1);
        const double s2 = s1 + h;
        const double g2 = density(s2);
        next = s2;
        gNext = g2;
        return (g0 + 4 * g1 + g2) * h * 0.3333333333333333;
    }
};

// Where a search stands: the panel's left end, its width, the area so far, the values before
// the last panel, and the panels added (for polls and the bound). A row of searches copies
// it at the panel where each P is first reached.
struct SearchState {
    double x;
    double h;
    double area;
    double prevX;
    double prevArea;
    bool firstPass;
    // Panels left before the next poll and budget check, and panels in earlier rounds. The
    // round runs across restarts, so polls fall after every 102nd panel of the call.
    int untilCheck;
    long long checked;

    long long Panels() const { return checked + (kPollEvery - untilCheck); }
};

struct SearchResult {
    double value;
    long long panels;
};

// The stepping search shared by every test. Panel gives the density and the panel area,
// Failure the value returned after an overshoot with the width below the minimal step,
// Success the value returned for the abscissa reached. Everything is a template argument
// so that the inner loop has no indirect call.
template <class Panel, class Success, class Failure> struct Stepper {
    Panel panel;
    SearchStart start;
    SearchRule rule;
    Success success;
    Failure failure;
    const zavrilon::ManualResetEvent* cancel;

    SearchState Start() const {
        return {start.x, start.h, start.area, start.x, start.area, true, kPollEvery, 0};
    }

    // Adds one panel. True, with the result, when the search ends inside its loop: the
    // cut-off, a cancel, or the panel bound.
    bool Add(SearchState& s, double& d0, double& result) const {
        double next;
        double dNext;
        const double inc = panel.Add(s.x, s.h, d0, next, dNext);
        s.prevArea = s.area;
        s.area = s.area + inc;
        if (inc == 0 && s.x > rule.cutOff) {
            result = -s.x;
            return true;
        }
        s.prevX = s.x;
        s.x = next;
        d0 = dNext;
        if (s.firstPass) {
            if (inc < rule.lo && s.h < 1)
                s.h = 2 * s.h;
            else if (inc > rule.hi)
                s.h = s.h * 0.5;
        }
        if (--s.untilCheck == 0) {
            s.untilCheck = kPollEvery;
            s.checked += kPollEvery;
            if (cancel && cancel->IsSet()) {
                result = kQuantileCancelled;
                return true;
            }
            if (s.checked >= kQuantileMaxPanels) {
                result = kQuantileExhausted;
                return true;
            }
        }
        return false;
    }

    // The loop of the first pass up to P, on local copies so that they stay in registers.
    // True, with the result, when the search ends inside it.
    bool Walk(SearchState& state, double& density, double P, double& result) const {
        SearchState s = state;
        double d0 = density;
        bool endedInside = false;
        while (s.area < P) {
            if (Add(s, d0, result)) {
                endedInside = true;
                break;
            }
        }
        state = s;
        density = d0;
        return endedInside;
    }

    // The rest of a search whose loop has just ended (the area is P or more, or not a
    // number): the tolerance, the minimal step, and the refinements after each overshoot.
    // A not-a-number or infinite area is an overshoot like any other.
    SearchResult Finish(SearchState s, double P) const {
        for (;;) {
            if (std::fabs(s.area - P) <= kTolerance)
                return {Finite(success(s.x)), s.Panels()};
            if (s.h < rule.minStep)
                return {Finite(failure(s.area, s.x)), s.Panels()};
            s.h = s.h * 0.1;
            s.x = s.prevX;
            s.area = s.prevArea;
            s.firstPass = false;
            double d0 = panel.density(s.x);
            while (s.area < P) {
                double result;
                if (Add(s, d0, result))
                    return {result, s.Panels()};
            }
        }
    }

    SearchResult Single(double P) const {
        SearchState s = Start();
        double d0 = panel.density(s.x);
        while (s.area < P) {
            double result;
            if (Add(s, d0, result))
                return {result, s.Panels()};
        }
        return Finish(s, P);
    }

    // Every P of a row from one first pass. The first pass does not depend on P until P is
    // reached, so each P is finished from a copy of the walk taken where its own search
    // would leave the loop. A P that the walk has already passed (the list is not
    // ascending, or P is not a number) gets a search of its own.
    long long Row(const double* P, std::size_t count, double* results,
                  const QuantileCellDone& done) const {
        SearchState walk = Start();
        double d0 = panel.density(walk.x);
        // Every area the walk went on from was below target: a P at or above it has not
        // been reached yet.
        double target = -std::numeric_limits<double>::infinity();
        bool moved = false;
        bool ended = false;
        SearchResult end{0, 0};
        long long extra = 0; // panels beyond the walk: refinements and searches of their own
        bool havePrevious = false;
        double previousP = 0;
        SearchResult previous{0, 0};
        for (std::size_t i = 0; i < count; ++i) {
            const double p = P[i];
            SearchResult r;
            if (havePrevious && p == previousP) {
                r = previous; // the same P gives the same search
            } else if (moved && !(p >= target)) {
                r = Single(p);
                extra += r.panels;
            } else if (ended) {
                r = end;
            } else {
                if (walk.area < p) {
                    moved = true;
                    target = p;
                    double result;
                    if (Walk(walk, d0, p, result)) {
                        ended = true;
                        end = {result, walk.Panels()};
                    }
                }
                if (ended) {
                    r = end;
                } else {
                    r = Finish(walk, p);
                    extra += r.panels - walk.Panels();
                }
            }
            results[i] = r.value;
            havePrevious = true;
            previousP = p;
            previous = r;
            if (done && !done(i, r.panels))
                break;
        }
        return walk.Panels() + extra;
    }

    // The first pass alone with panels scale times as wide in area: a cheap guess, for
    // planning, of how many density evaluations each P of an ascending list takes.
    void Estimate(const double* P, std::size_t count, double scale, long long limit,
                  double* estimates) const {
        Stepper rough = *this;
        rough.rule.lo *= scale;
        rough.rule.hi *= scale;
        SearchState s = rough.Start();
        double d0 = panel.density(s.x);
        bool ended = false;
        for (std::size_t i = 0; i < count; ++i) {
            while (!ended && s.area < P[i]) {
                double result;
                ended = rough.Add(s, d0, result) || s.Panels() >= limit;
            }
            estimates[i] = static_cast<double>(s.Panels()) * scale * Panel::kEvaluations;
        }
    }

    static double Finite(double value) { return std::isfinite(value) ? value : kQuantileNotFinite; }
};

template <class Panel, class Success, class Failure>
Stepper<Panel, Success, Failure> MakeStepper(const Panel& panel, SearchStart start, SearchRule rule,
                                             Success success, Failure failure,
                                             const zavrilon::ManualResetEvent* cancel) {
    return {panel, start, rule, success, failure, cancel};
}

double Identity(double x) {
    return x;
}

double NarrowStudentChiSquareFailure(double area, double) {
    return -320000 - 100 * area;
}

double NarrowFisherFailure(double area, double x) {
    const double scaled = 10000 * area;
    // The truncation to int is only defined inside the int range; the product is formed
    // in double, where it is exact and cannot overflow.
    if (!(std::isfinite(scaled) && scaled > INT_MIN - 1.0 && scaled < INT_MAX + 1.0))
        return kQuantileNotFinite;
    return static_cast<int>(scaled) * -100000.0 - x;
}

// The stepping search of each test, handed to visit; the closed forms are apart.
template <class Visit>
auto WithStudentStepper(int f, double norm, const zavrilon::ManualResetEvent* cancel, Visit visit) {
    const density_kernels::StudentKernel density(f, norm);
    const TrapezoidPanel<decltype(density), true> panel{density};
    return visit(MakeStepper(panel, {0, 1e-6, 0}, {1e-6, 1e-5, 300, 1e-6}, Identity,
                             NarrowStudentChiSquareFailure, cancel));
}

template <class Visit>
auto WithChiSquareStepper(int f, double norm, const zavrilon::ManualResetEvent* cancel,
                          Visit visit) {
    const density_kernels::ChiSquareKernel density(f, norm);
    const TrapezoidPanel<decltype(density), false> panel{density};
    // For f = 1 the density is unbounded at 0: start past it with the exact area below.
    const SearchStart start = f == 1 ? SearchStart{1e-10, 1e-10, 2 * norm * std::pow(1e-10, 0.5)}
                                     : SearchStart{0, 1e-6, 0};
    return visit(MakeStepper(panel, start, {5e-7, 5e-5, 300, 1e-6}, Identity,
                             NarrowStudentChiSquareFailure, cancel));
}

// The Simpson search for f1 = 1 with f2 >= 2, the trapezoid search for the rest that is not
// a closed form (f1 >= 3, and degrees of freedom below 1).
template <class Visit>
auto WithFisherStepper(int f1, int f2, double norm, const zavrilon::ManualResetEvent* cancel,
                       Visit visit) {
    const double df2 = f2;
    if (f1 == 1 && f2 >= 2) {
        // F = f2 * s^2 turns the density, unbounded at 0, into a bounded one in s.
        const double k = 2 * std::sqrt(df2) * norm;
        const double e = -(df2 + 1) * 0.5;
        const auto density = [k, e](double s) { return k * std::pow(1 + s * s, e); };
        const SimpsonPanel<decltype(density)> panel{density};
        return visit(MakeStepper(
            panel, {0, 1e-6, 0}, {5e-7, 5e-5, 10000, 1e-6},
            [df2](double s) { return (df2 * s) * s; }, [](double, double) { return -32.0; },
            cancel));
    }
    const density_kernels::FisherKernel density(f1, f2, norm);
    const TrapezoidPanel<decltype(density), false> panel{density};
    return visit(MakeStepper(panel, {0, 1e-6, 0}, {5e-7, 5e-5, 10000, 1e-8}, Identity,
                             NarrowFisherFailure, cancel));
}

bool ChiSquareClosedForm(int f) {
    return f == 2;
}

double ChiSquareClosed(double P, double norm) {
    return -2 * std::log(1 - P * 0.5 / norm);
}

bool FisherClosedForm(int f1, int f2) {
    return f1 == 2 || (f1 == 1 && f2 == 1);
}

double FisherClosed(int f1, int f2, double P, double norm) {
    const double df2 = f2;
    if (f1 == 2)
        return df2 * (std::pow(1 - P / norm, -2.0 / df2) - 1) * 0.5;
    const double t = std::tan(P / norm * 0.5);
    return t * t;
}

template <class Closed>
long long ClosedRow(Closed closed, const double* P, std::size_t count, double* results,
                    const QuantileCellDone& done) {
    for (std::size_t i = 0; i < count; ++i) {
        results[i] = closed(P[i]);
        if (done && !done(i, 0))
            break;
    }
    return 0;
}

double Single(const SearchResult& r, long long* panels) {
    if (panels)
        *panels = r.panels;
    return r.value;
}

double Closed(double value, long long* panels) {
    if (panels)
        *panels = 0;
    return value;
}

// Roughly 1 % of the work of the first pass; a P it cannot reach in this many panels is
// counted as needing at least this many times the scale.
constexpr double kEstimateScale = 100;
constexpr long long kEstimateLimit = 200'000;

} // namespace

double StudentQuantile(int f, double P, double norm, const zavrilon::ManualResetEvent* cancel,
                       long long* panels) {
    return Single(WithStudentStepper(f, norm, cancel, [P](const auto& s) { return s.Single(P); }),
                  panels);
}

double ChiSquareQuantile(int f, double P, double norm, const zavrilon::ManualResetEvent* cancel,
                         long long* panels) {
    if (ChiSquareClosedForm(f))
        return Closed(ChiSquareClosed(P, norm), panels);
    return Single(WithChiSquareStepper(f, norm, cancel, [P](const auto& s) { return s.Single(P); }),
                  panels);
}

double FisherQuantile(int f1, int f2, double P, double norm,
                      const zavrilon::ManualResetEvent* cancel, long long* panels) {
    if (FisherClosedForm(f1, f2))
        return Closed(FisherClosed(f1, f2, P, norm), panels);
    return Single(
        WithFisherStepper(f1, f2, norm, cancel, [P](const auto& s) { return s.Single(P); }),
        panels);
}

long long StudentQuantiles(int f, double norm, const double* P, std::size_t count,
                           const zavrilon::ManualResetEvent* cancel, double* results,
                           const QuantileCellDone& done) {
    return WithStudentStepper(f, norm, cancel,
                              [&](const auto& s) { return s.Row(P, count, results, done); });
}

long long ChiSquareQuantiles(int f, double norm, const double* P, std::size_t count,
                             const zavrilon::ManualResetEvent* cancel, double* results,
                             const QuantileCellDone& done) {
    if (ChiSquareClosedForm(f))
        return ClosedRow([norm](double p) { return ChiSquareClosed(p, norm); }, P, count, results,
                         done);
    return WithChiSquareStepper(f, norm, cancel,
                                [&](const auto& s) { return s.Row(P, count, results, done); });
}

long long FisherQuantiles(int f1, int f2, double norm, const double* P, std::size_t count,
                          const zavrilon::ManualResetEvent* cancel, double* results,
                          const QuantileCellDone& done) {
    if (FisherClosedForm(f1, f2))
        return ClosedRow([=](double p) { return FisherClosed(f1, f2, p, norm); }, P, count, results,
                         done);
    return WithFisherStepper(f1, f2, norm, cancel,
                             [&](const auto& s) { return s.Row(P, count, results, done); });
}

namespace {

void ClosedEstimates(std::size_t count, double* estimates) {
    for (std::size_t i = 0; i < count; ++i)
        estimates[i] = 0;
}

} // namespace

void StudentEstimatePanels(int f, double norm, const double* P, std::size_t count,
                           const zavrilon::ManualResetEvent* cancel, double* estimates) {
    WithStudentStepper(f, norm, cancel, [&](const auto& s) {
        s.Estimate(P, count, kEstimateScale, kEstimateLimit, estimates);
    });
}

void ChiSquareEstimatePanels(int f, double norm, const double* P, std::size_t count,
                             const zavrilon::ManualResetEvent* cancel, double* estimates) {
    if (ChiSquareClosedForm(f))
        return ClosedEstimates(count, estimates);
    WithChiSquareStepper(f, norm, cancel, [&](const auto& s) {
        s.Estimate(P, count, kEstimateScale, kEstimateLimit, estimates);
    });
}

void FisherEstimatePanels(int f1, int f2, double norm, const double* P, std::size_t count,
                          const zavrilon::ManualResetEvent* cancel, double* estimates) {
    if (FisherClosedForm(f1, f2))
        return ClosedEstimates(count, estimates);
    WithFisherStepper(f1, f2, norm, cancel, [&](const auto& s) {
        s.Estimate(P, count, kEstimateScale, kEstimateLimit, estimates);
    });
}

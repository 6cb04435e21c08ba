#include "math/Quantile.h"

#include "math/DensityKernels.h"
#include "platform/ManualResetEvent.h"

#include <climits>
#include <cmath>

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

// The stepping search shared by every test. Panel gives the density and the panel area,
// Failure the value returned after an overshoot with the width below the minimal step,
// Success the value returned for the abscissa reached. Everything is a template argument
// so that the inner loop has no indirect call.
template <class Panel, class Success, class Failure>
double Search(const Panel& panel, SearchStart start, const SearchRule& rule, double P,
              const zavrilon::ManualResetEvent* cancel, long long* panels, Success success,
              Failure failure) {
    double x = start.x;
    double h = start.h;
    double area = start.area;
    double prevX = x;
    double prevArea = area;
    bool firstPass = true;
    // Panels left before the next poll and budget check, and panels in earlier rounds. The
    // round runs across restarts, so polls fall after every 102nd panel of the call.
    int untilCheck = kPollEvery;
    long long checked = 0;
    const auto finish = [&](double result) {
        if (panels)
            *panels = checked + (kPollEvery - untilCheck);
        return result;
    };

    for (;;) {
        double d0 = panel.density(x);
        while (area < P) {
            double next;
            double dNext;
            const double inc = panel.Add(x, h, d0, next, dNext);
            prevArea = area;
            area = area + inc;
            if (inc == 0 && x > rule.cutOff)
                return finish(-x);
            prevX = x;
            x = next;
            d0 = dNext;
            if (firstPass) {
                if (inc < rule.lo && h < 1)
                    h = 2 * h;
                else if (inc > rule.hi)
                    h = h * 0.5;
            }
            if (--untilCheck == 0) {
                untilCheck = kPollEvery;
                checked += kPollEvery;
                if (cancel && cancel->IsSet())
                    return finish(kQuantileCancelled);
                if (checked >= kQuantileMaxPanels)
                    return finish(kQuantileExhausted);
            }
        }
        // An infinite or not-a-number panel ends the walk through the comparison above;
        // without this test it would come out as a not-a-number result.
        if (!std::isfinite(area))
            return finish(kQuantileNotFinite);
        if (std::fabs(area - P) <= kTolerance)
            return finish(success(x));
        if (h < rule.minStep)
            return finish(failure(area, x));
        h = h * 0.1;
        x = prevX;
        area = prevArea;
        firstPass = false;
    }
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

} // namespace

double StudentQuantile(int f, double P, double norm, const zavrilon::ManualResetEvent* cancel,
                       long long* panels) {
    const auto density = [f, norm](double t) { return density_kernels::Student(t, f, norm); };
    const TrapezoidPanel<decltype(density), true> panel{density};
    return Search(panel, {0, 1e-6, 0}, {1e-6, 1e-5, 300, 1e-6}, P, cancel, panels, Identity,
                  NarrowStudentChiSquareFailure);
}

double ChiSquareQuantile(int f, double P, double norm, const zavrilon::ManualResetEvent* cancel,
                         long long* panels) {
    if (f == 2) {
        if (panels)
            *panels = 0;
        return -2 * std::log(1 - P * 0.5 / norm);
    }
    const auto density = [f, norm](double x) { return density_kernels::ChiSquare(x, f, norm); };
    const TrapezoidPanel<decltype(density), false> panel{density};
    // For f = 1 the density is unbounded at 0: start past it with the exact area below.
    const SearchStart start = f == 1 ? SearchStart{1e-10, 1e-10, 2 * norm * std::pow(1e-10, 0.5)}
                                     : SearchStart{0, 1e-6, 0};
    return Search(panel, start, {5e-7, 5e-5, 300, 1e-6}, P, cancel, panels, Identity,
                  NarrowStudentChiSquareFailure);
}

double FisherQuantile(int f1, int f2, double P, double norm,
                      const zavrilon::ManualResetEvent* cancel, long long* panels) {
    const double df2 = f2;
    if (f1 == 2 || (f1 == 1 && f2 == 1)) {
        if (panels)
            *panels = 0;
        if (f1 == 2)
            return df2 * (std::pow(1 - P / norm, -2.0 / df2) - 1) * 0.5;
        const double t = std::tan(P / norm * 0.5);
        return t * t;
    }
    if (f1 == 1 && f2 >= 2) {
        // F = f2 * s^2 turns the density, unbounded at 0, into a bounded one in s.
        const double k = 2 * std::sqrt(df2) * norm;
        const double e = -(df2 + 1) * 0.5;
        const auto density = [k, e](double s) { return k * std::pow(1 + s * s, e); };
        const SimpsonPanel<decltype(density)> panel{density};
        return Search(
            panel, {0, 1e-6, 0}, {5e-7, 5e-5, 10000, 1e-6}, P, cancel, panels,
            [df2](double s) { return (df2 * s) * s; }, [](double, double) { return -32.0; });
    }
    const auto density = [f1, f2, norm](double x) {
        return density_kernels::Fisher(x, f1, f2, norm);
    };
    const TrapezoidPanel<decltype(density), false> panel{density};
    return Search(panel, {0, 1e-6, 0}, {5e-7, 5e-5, 10000, 1e-8}, P, cancel, panels, Identity,
                  NarrowFisherFailure);
}

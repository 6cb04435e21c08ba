#pragma once

// Inline bodies of the densities, shared by the public functions and the searches so that
// the searches' inner loops can inline them. Included only by math/ sources, which are
// all compiled with the same exact floating-point flags.

#include <cmath>

namespace density_kernels {

// Degrees of freedom go through double before any arithmetic so that f + 1 cannot
// overflow; for every int the result is the same as the integer expression would give.
inline double Student(double t, int f, double norm) {
    const double df = f;
    return norm / std::pow(1 + t * t / df, (df + 1) * 0.5);
}

inline double ChiSquare(double x, int f, double norm) {
    return std::pow(x, f * 0.5 - 1) * std::exp(-x * 0.5) * norm;
}

inline double Fisher(double x, int f1, int f2, double norm) {
    const double ratio = static_cast<double>(f1) / static_cast<double>(f2);
    return std::pow(x, f1 * 0.5 - 1) * norm / std::pow(1 + ratio * x, f2 * 0.5 + f1 * 0.5);
}

} // namespace density_kernels

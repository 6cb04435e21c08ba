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

// The same densities with the parts that depend only on the degrees of freedom worked out
// once, for the searches' inner loops; every value is the one the functions above give.
struct StudentKernel {
    double df;
    double power;
    double norm;
    StudentKernel(int f, double n) : df(f), power((df + 1) * 0.5), norm(n) {}
    double operator()(double t) const { return norm / std::pow(1 + t * t / df, power); }
};

struct ChiSquareKernel {
    double power;
    double norm;
    ChiSquareKernel(int f, double n) : power(f * 0.5 - 1), norm(n) {}
    double operator()(double x) const { return std::pow(x, power) * std::exp(-x * 0.5) * norm; }
};

struct FisherKernel {
    double power;
    double ratio;
    double tailPower;
    double norm;
    FisherKernel(int f1, int f2, double n)
        : power(f1 * 0.5 - 1), ratio(static_cast<double>(f1) / static_cast<double>(f2)),
          tailPower(f2 * 0.5 + f1 * 0.5), norm(n) {}
    double operator()(double x) const {
        return std::pow(x, power) * norm / std::pow(1 + ratio * x, tailPower);
    }
};

} // namespace density_kernels

/*
 * Builds the log-gamma function and, from it, the normalisers, densities and peaks of the Student,
 * chi-square and Fisher distributions. A Prepare function comes first and its result goes into
 * each density call, whose arithmetic is in the shared kernels; the Peak functions prepare their
 * own.
 */
#include "core/math/Distributions.h"

#include "core/math/DensityKernels.h"

#include <cmath>

namespace {

// Stand-in for a peak that cannot be drawn (unbounded, or out of scale).
constexpr double kSubstitutePeakDensity = 10.0;
constexpr double kLargestChiSquarePeak = 100.0;

// The normalisers use these shortened values, not the full-precision constants.
constexpr double kPi = 3.14159265359;
constexpr double kLn2 = 0.6931471805599;

} // namespace

double LogGamma(double x) {
    static constexpr double kCoefficients[6] = {
        76.18009172947146,  -86.50532032941678,   24.01409824083091,
        -1.231739572450155, 0.001208650973866179, -5.395239384953e-06,
    };
    const double tmp = x + 5.5;
    const double base = (x + 0.5) * std::log(tmp) - tmp;
    double ser = 1.000000000190015;
    double y = x;
    for (double c : kCoefficients) {
        y = y + 1;
        ser = ser + c / y;
    }
    // Dividing by x steps down from Gamma(x + 1), which the series gives, to Gamma(x).
    return base + std::log(2.5066282746310007 * ser / x);
}

// The gammas are subtracted as logarithms, since each alone overflows for large f while their
// ratio stays moderate. For f = 1 this gives exp(-ln pi), about 0.3183.
double StudentPrepare(int f) {
    const double df = f;
    const double a = LogGamma((df + 1) * 0.5);
    const double b = LogGamma(df * 0.5);
    return std::exp(a - b - 0.5 * std::log(df * kPi));
}

double StudentDensity(double t, int f, double norm) {
    return density_kernels::Student(t, f, norm);
}

void StudentPeak(int f, double& peakDensity, double& peakX) {
    peakDensity = StudentPrepare(f);
    peakX = 0;
}

// For f = 2, h is 1 and the result 1 / exp(ln 2) = 0.5. For large f the exponential overflows and
// the normaliser becomes 0.
double ChiSquarePrepare(int f) {
    const double h = f * 0.5;
    return 1 / std::exp(LogGamma(h) + h * kLn2);
}

double ChiSquareDensity(double x, int f, double norm) {
    return density_kernels::ChiSquare(x, f, norm);
}

void ChiSquarePeak(int f, double& peakDensity, double& peakX) {
    const double norm = ChiSquarePrepare(f);
    if (f == 1) {
        peakX = 0;
        peakDensity = kSubstitutePeakDensity;
        return;
    }
    // f - 2 in double: the same value as the integer difference, without its overflow.
    peakX = static_cast<double>(f) - 2;
    peakDensity = ChiSquareDensity(peakX, f, norm);
    // Written as a negation so that not-a-number, which fails both comparisons, also takes the
    // substitute.
    if (!(peakDensity > 0 && peakDensity < kLargestChiSquarePeak))
        peakDensity = kSubstitutePeakDensity;
}

double FisherPrepare(int f1, int f2) {
    const double h1 = f1 * 0.5;
    const double h2 = f2 * 0.5;
    const double ratio = static_cast<double>(f1) / static_cast<double>(f2);
    const double l = LogGamma(h2 + h1) + h1 * std::log(ratio) - LogGamma(h1) - LogGamma(h2);
    return std::exp(l);
}

double FisherDensity(double x, int f1, int f2, double norm) {
    return density_kernels::Fisher(x, f1, f2, norm);
}

void FisherPeak(int f1, int f2, double& peakDensity, double& peakX) {
    const double norm = FisherPrepare(f1, f2);
    if (f1 == 1) {
        peakX = 0;
        peakDensity = kSubstitutePeakDensity;
        return;
    }
    const double ratio = static_cast<double>(f1) / static_cast<double>(f2);
    // The zero of the log-density's derivative: for f1 = 4 and f2 = 10, (1 / 0.4) / 6, about
    // 0.417. For f1 = 2 it is 0.
    peakX = ((f1 * 0.5 - 1) / ratio) / (f2 * 0.5 + 1);
    peakDensity = FisherDensity(peakX, f1, f2, norm);
}

/*
 * Checks the densities of Student, chi-square and Fisher, the normalisers they take as an
 * argument, and the peaks built from both. A normaliser comes from the matching Prepare function
 * and is handed to the density, so the tests follow that order or pass a plain number to isolate
 * the density. Closed forms, known constants and limits serve as expectations. Degenerate and huge
 * degrees of freedom are run as well, where the point is that the arithmetic stays defined.
 */
#include "core/math/Distributions.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

// The calls run while the table is being built, so a row holds a finished result and the name is
// what identifies a failing call. A tolerance of 0 demands the exact double.
struct Expected {
    const char* name;
    double actual;
    double expected;
    double tolerance;
};

TEST(Distributions, KnownValues) {
    const Expected cases[] = {
        {"LogGamma(1)", LogGamma(1), 0, 1e-15},
        {"LogGamma(2)", LogGamma(2), 0, 1e-15},
        {"LogGamma(0.5)", LogGamma(0.5), 0.57236494292474, 1e-13},
        {"LogGamma(5)", LogGamma(5), 3.17805383034795, 1e-13},
        {"LogGamma(500)", LogGamma(500), 2605.1158503619, 1e-9},
        {"StudentPrepare(1)", StudentPrepare(1), 0.31830988618377, 1e-13},
        {"StudentPrepare(2)", StudentPrepare(2), 0.35355339059326, 1e-13},
        {"StudentPrepare(10)", StudentPrepare(10), 0.38910838396602, 1e-13},
        {"ChiSquarePrepare(1)", ChiSquarePrepare(1), 0.39894228040142, 1e-13},
        {"ChiSquarePrepare(2)", ChiSquarePrepare(2), 0.5, 1e-13},
        {"FisherPrepare(1,1)", FisherPrepare(1, 1), 0.31830988618376, 1e-13},
        {"FisherPrepare(5,10)", FisherPrepare(5, 10), 10.3683674995278, 1e-11},
        {"StudentDensity(0,1)", StudentDensity(0, 1, StudentPrepare(1)), StudentPrepare(1), 0},
        {"ChiSquareDensity(0,2)", ChiSquareDensity(0, 2, 0.5), 0.5, 0},
        {"ChiSquareDensity(0,3)", ChiSquareDensity(0, 3, ChiSquarePrepare(3)), 0, 0},
        {"FisherDensity(0,2,7)", FisherDensity(0, 2, 7, 1.25), 1.25, 0},
        {"FisherDensity(0,3,7)", FisherDensity(0, 3, 7, FisherPrepare(3, 7)), 0, 0},
    };
    for (const Expected& c : cases)
        EXPECT_NEAR(c.actual, c.expected, c.tolerance) << c.name;
}

// With f1 = 2 the power of x in the F density has exponent 0, so the density at 0 is the
// normaliser itself, and that height is 1 whatever f2 is.
TEST(Distributions, FisherNormaliserWithTwoNumeratorDegreesIsOne) {
    for (int f2 : {1, 2, 3, 10})
        EXPECT_NEAR(FisherPrepare(2, f2), 1, 1e-13) << "f2 = " << f2;
    // For large f2 the difference of two large ln Gamma values loses digits.
    for (int f2 : {30, 100, 1000})
        EXPECT_NEAR(FisherPrepare(2, f2), 1, 1e-11) << "f2 = " << f2;
}

// With one (numerator) degree of freedom the density contains x to the power -1/2, which grows
// without bound towards 0. The result must be HUGE_VAL, not NaN or a large finite number.
TEST(Distributions, UnboundedDensitiesAtZero) {
    EXPECT_EQ(ChiSquareDensity(0, 1, ChiSquarePrepare(1)), HUGE_VAL);
    EXPECT_EQ(FisherDensity(0, 1, 5, FisherPrepare(1, 5)), HUGE_VAL);
}

TEST(Distributions, Peaks) {
    struct PeakCase {
        const char* name;
        // A lambda without captures converts to this plain pointer, which gives the one- and
        // two-parameter peak functions a common signature.
        void (*peak)(double&, double&);
        double density;
        double x;
        double tolerance;
    };
    // The modes follow from the degrees of freedom: chi-square has f - 2, so 3 gives 1 and 1000
    // gives 998. Fisher has (f1 - 2) / f1 * f2 / (f2 + 2), so 5 and 10 give 0.6 * 10 / 12 = 0.5.
    // Where the density is unbounded at 0, the height is the substitute 10.
    const PeakCase cases[] = {
        {"Student 7", [](double& d, double& x) { StudentPeak(7, d, x); }, StudentPrepare(7), 0, 0},
        {"chi-square 1", [](double& d, double& x) { ChiSquarePeak(1, d, x); }, 10.0, 0, 0},
        {"chi-square 2", [](double& d, double& x) { ChiSquarePeak(2, d, x); }, 0.5, 0, 1e-13},
        {"chi-square 3", [](double& d, double& x) { ChiSquarePeak(3, d, x); }, 0.24197072451916, 1,
         1e-13},
        // The normaliser underflows to 0 for large f: the peak gets the stand-in.
        {"chi-square 1000", [](double& d, double& x) { ChiSquarePeak(1000, d, x); }, 10.0, 998, 0},
        {"Fisher 1,1", [](double& d, double& x) { FisherPeak(1, 1, d, x); }, 10.0, 0, 0},
        {"Fisher 1,50", [](double& d, double& x) { FisherPeak(1, 50, d, x); }, 10.0, 0, 0},
        {"Fisher 2,10", [](double& d, double& x) { FisherPeak(2, 10, d, x); }, 1, 0, 1e-13},
        {"Fisher 5,10", [](double& d, double& x) { FisherPeak(5, 10, d, x); }, 0.687607002770654,
         0.5, 1e-13},
    };
    for (const PeakCase& c : cases) {
        // Neither output may keep this start value: no row expects a negative height or position.
        double density = -1;
        double x = -1;
        c.peak(density, x);
        EXPECT_NEAR(density, c.density, c.tolerance) << c.name;
        // Neighbouring doubles near 998 lie about 1e-13 apart, so for that row this bound amounts
        // to exact equality.
        EXPECT_NEAR(x, c.x, 1e-15) << c.name;
    }
}

TEST(Distributions, ExtremeDegreesOfFreedomAreDefined) {
    // Built with UBSan in CI: none of these may overflow an int or an int conversion.
    for (int f : {INT_MIN, -1, 0, INT_MAX}) {
        // The results in this loop are not compared; running the calls is the test, and the
        // sanitizer reports an overflow.
        double d = 0;
        double x = 0;
        StudentPeak(f, d, x);
        ChiSquarePeak(f, d, x);
        FisherPeak(f, f, d, x);
        FisherPeak(3, f, d, x);
        (void)StudentDensity(1.5, f, StudentPrepare(f));
        (void)ChiSquareDensity(1.5, f, ChiSquarePrepare(f));
        (void)FisherDensity(1.5, f, 3, FisherPrepare(f, 3));
    }
    double d = 0;
    double x = 0;
    ChiSquarePeak(INT_MIN, d, x);
    // The cast comes before the subtraction because INT_MIN - 2 overflows as an int. As doubles it
    // is exactly -2147483650.
    EXPECT_EQ(x, static_cast<double>(INT_MIN) - 2);
    // Huge f: the t density tends to the standard normal one.
    EXPECT_NEAR(StudentPrepare(INT_MAX), 0.3989422804, 1e-6);
}

} // namespace

#pragma once

// Finite sums of positive terms for Student's and Fisher's tails.
//
// The finite sum of Student's central probability for a whole f (Abramowitz and Stegun 26.7.3
// and 26.7.4): with c2 = f / (f + t^2),
//   sum = a_1 c2 + a_2 c2^2 + ... + a_last c2^last,
// a_k the product of (2j - 1) / (2j) over j <= k for an even f (last = (f - 2) / 2), of
// 2j / (2j + 1) for an odd f (last = (f - 3) / 2). The terms fall at least like c2^k; those
// that cannot reach the 32nd digit of 1 + sum are left out.
//
// In double-double arithmetic (about 32 digits): c2 from t and f directly, not from a rounded
// cos^2, whose error would grow with the number of terms. Four terms side by side, on AVX2
// with FMA where the processor has them; the same bits on every machine, since each step is
// an exact product error (by FMA or by Dekker's splitting) or a rounded sum in the same order.

namespace zavrilon::exact {

struct DoubleDouble {
    double hi = 0;
    double lo = 0;
};

// For whole f from 2 to this.
constexpr int kLargestSeriesDof = 2000;

// t = tHi + tLo > 0 (a long double split in two, or a double with tLo 0).
DoubleDouble StudentSeriesSum(int f, double tHi, double tLo);

// For an even f, Prob(-t <= T <= t) = s (1 + sum), s = t / sqrt(f + t^2), to about 30 digits:
// 1 minus it keeps 20 where it is above 1e-10.
DoubleDouble StudentEvenCentral(int f, double tHi, double tLo);

// The portable path, whatever the processor: for tests that compare the two.
DoubleDouble StudentSeriesSumPortable(int f, double tHi, double tLo);

// For p + n up to this the coefficients below stay within double's range (2^1000).
constexpr double kLargestBetaSeries = 1000;

// The sum over k from 1 to n - 1 of (p)_k / k! w^k, w = wHi + wLo in [0, 1], for the
// incomplete beta of a whole n (Abramowitz and Stegun 26.5.16 with 26.6.4 and 26.6.5):
// I_u(p, n) = u^p (1 + sum), w = 1 - u. The sum may reach u^-p: the caller keeps that a
// double. 0 for n < 2 and for p + n beyond kLargestBetaSeries. Portable: the path without
// AVX2, for tests.
DoubleDouble BetaSeriesSum(double p, int n, double wHi, double wLo, bool portable = false);

// Fisher's z = f1 x / (f1 x + f2) and w = f2 / (f1 x + f2) = 1 - z, each in double-double from
// x = xHi + xLo and the exact product f1 x: a rounded z would lose digits in z^k.
void FisherRatios(double f1, double f2, double xHi, double xLo, DoubleDouble& z, DoubleDouble& w);

// I_u(p, n) = u^p (1 + BetaSeriesSum) in double-double, w = 1 - u, for a p that is a whole
// number or a half, into value. false where this cannot give it: another p, p + n beyond
// kLargestBetaSeries, or u^p near the end of double's range.
bool SummedBeta(double p, int n, DoubleDouble u, DoubleDouble w, DoubleDouble& value);

} // namespace zavrilon::exact

#include "core/math/FiniteSums.h"

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

using zavrilon::exact::BetaSeriesSum;
using zavrilon::exact::DoubleDouble;
using zavrilon::exact::StudentSeriesSum;
using zavrilon::exact::StudentSeriesSumPortable;
using Fifty = boost::multiprecision::cpp_bin_float_50;

struct Case {
    const char* name;
    int f;
    double t;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// The sum at 50 digits, term by term.
Fifty FiftyDigitSum(int f, double t) {
    const Fifty c2 = Fifty(f) / (Fifty(f) + Fifty(t) * Fifty(t));
    const int last = f % 2 == 1 ? (f - 3) / 2 : (f - 2) / 2;
    Fifty a = 1, power = 1, sum = 0;
    for (int k = 1; k <= last; ++k) {
        a *= f % 2 == 1 ? Fifty(2 * k) / (2 * k + 1) : Fifty(2 * k - 1) / (2 * k);
        power *= c2;
        sum += a * power;
    }
    return sum;
}

class SeriesSum : public testing::TestWithParam<Case> {};

// Every lane count at the end (a last block of one to four terms), a t near 0 where all the
// terms count, and t far out where none does.
const Case kCases[] = {
    {"f2_no_terms", 2, 1.5},       {"f3_no_terms", 3, 1.5},     {"f4_one_term", 4, 0.7},
    {"f9_three_terms", 9, 0.7},    {"f12_five_terms", 12, 2.0}, {"f101_near_0", 101, 1e-9},
    {"f1000_middle", 1000, 1.96},  {"f1999_odd", 1999, 0.25},   {"f2000_tail", 2000, 4.5},
    {"f2000_near_0", 2000, 1e-12}, {"f700_far_out", 700, 40.0}, {"f50_no_series", 50, 1e120},
};

// The vector path and the portable one give the same bits, and the sum to 21 digits, where the
// terms left out stop (1 + sum is what counts: it is at least 1).
TEST_P(SeriesSum, IsTheSameOnEveryPathAndExactTo21Digits) {
    const Case& c = GetParam();
    const DoubleDouble fast = StudentSeriesSum(c.f, c.t, 0);
    const DoubleDouble portable = StudentSeriesSumPortable(c.f, c.t, 0);
    EXPECT_EQ(fast.hi, portable.hi);
    EXPECT_EQ(fast.lo, portable.lo);
    const Fifty exact = FiftyDigitSum(c.f, c.t);
    const Fifty error = abs(Fifty(fast.hi) + Fifty(fast.lo) - exact) / (1 + exact);
    EXPECT_LT(error.convert_to<double>(), 1e-21) << exact;
}

INSTANTIATE_TEST_SUITE_P(Student, SeriesSum, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

// t as a long double split in two: its low part moves the sum as the 50-digit value says.
TEST(SeriesSumOfASplitT, TakesTheLowPart) {
    const double hi = 0.5;
    const double lo = 0x1p-60;
    const DoubleDouble sum = StudentSeriesSum(400, hi, lo);
    const Fifty t = Fifty(hi) + Fifty(lo);
    const Fifty c2 = 400 / (400 + t * t);
    Fifty a = 1, power = 1, exact = 0;
    for (int k = 1; k <= 199; ++k) {
        a *= Fifty(2 * k - 1) / (2 * k);
        power *= c2;
        exact += a * power;
    }
    const Fifty error = abs(Fifty(sum.hi) + Fifty(sum.lo) - exact) / (1 + exact);
    EXPECT_LT(error.convert_to<double>(), 1e-21);
    EXPECT_NE(sum.lo, StudentSeriesSum(400, hi, 0).lo);
}

struct BetaCase {
    const char* name;
    double p;
    int n;
    double w;
};

void PrintTo(const BetaCase& c, std::ostream* os) {
    *os << c.name;
}

class BetaSum : public testing::TestWithParam<BetaCase> {};

// Terms that rise a long way before they fall (p large, w near 1: the sum near 1e250), that
// only fall, a half-integer p, and the lengths of the last block of four.
const BetaCase kBetaCases[] = {
    {"p500_n400_rising", 500, 400, 0.68}, {"p0_5_n300_falling", 0.5, 300, 0.3},
    {"p17_5_n2_one_term", 17.5, 2, 0.9},  {"p3_n6_five_terms", 3, 6, 0.999},
    {"p250_n50_w_tiny", 250, 50, 1e-200}, {"p1_n999_w_near_1", 1, 999, 1 - 0x1p-40},
};

// The vector path and the portable one give the same bits, and the sum to 28 digits.
TEST_P(BetaSum, IsTheSameOnEveryPathAndExactTo28Digits) {
    const BetaCase& c = GetParam();
    const DoubleDouble fast = BetaSeriesSum(c.p, c.n, c.w, 0);
    const DoubleDouble portable = BetaSeriesSum(c.p, c.n, c.w, 0, true);
    EXPECT_EQ(fast.hi, portable.hi);
    EXPECT_EQ(fast.lo, portable.lo);
    Fifty a = 1, power = 1, exact = 0;
    for (int k = 1; k < c.n; ++k) {
        a *= (Fifty(c.p) + k - 1) / k;
        power *= Fifty(c.w);
        exact += a * power;
    }
    const Fifty error = abs(Fifty(fast.hi) + Fifty(fast.lo) - exact) / (1 + exact);
    EXPECT_LT(error.convert_to<double>(), 1e-28) << exact;
}

INSTANTIATE_TEST_SUITE_P(Fisher, BetaSum, testing::ValuesIn(kBetaCases),
                         [](const testing::TestParamInfo<BetaCase>& info) {
                             return std::string(info.param.name);
                         });

// Coefficients beyond double's range are refused, not overflowed.
TEST(BetaSumBeyondRange, IsNoSum) {
    const DoubleDouble sum = BetaSeriesSum(600, 500, 0.5, 0);
    EXPECT_EQ(sum.hi, 0);
    EXPECT_EQ(sum.lo, 0);
}

// I_u(p, n) with u^p by squaring: a large p and a half (F(595, 706) beside its mean, where a
// rounded u would lose a digit to u^p), against 50 digits; refused where u^p leaves the
// normal doubles and for a p that is no half.
TEST(SummedBetaOfFisher, IsExactWithItsPowerOrRefused) {
    zavrilon::exact::DoubleDouble z, w, value;
    zavrilon::exact::FisherRatios(595, 706, 1.05, 0, z, w);
    ASSERT_TRUE(zavrilon::exact::SummedBeta(297.5, 353, w, z, value));
    const Fifty zz = Fifty(595) * Fifty(1.05) / (Fifty(595) * Fifty(1.05) + 706);
    Fifty a = 1, power = 1, sum = 1;
    for (int k = 1; k < 353; ++k) {
        a *= (Fifty(297.5) + k - 1) / k;
        power *= zz;
        sum += a * power;
    }
    const Fifty exact = pow(1 - zz, Fifty(297.5)) * sum;
    const Fifty error = abs(Fifty(value.hi) + Fifty(value.lo) - exact) / exact;
    EXPECT_LT(error.convert_to<double>(), 1e-26) << exact;
    EXPECT_FALSE(zavrilon::exact::SummedBeta(297.5, 353, {1e-3, 0}, {1 - 1e-3, 0}, value));
    EXPECT_FALSE(zavrilon::exact::SummedBeta(6.85, 10, w, z, value));
}

} // namespace

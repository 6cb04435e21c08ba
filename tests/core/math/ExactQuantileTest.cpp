/*
 * Checks the exact quantiles and probabilities of Student, chi-square and Fisher against printed
 * tables, Boost's own inverses and closed forms. Quantiles are also fed back through
 * ExactProbability, so the two functions must agree on what P means for each kind and tail.
 * Further cases fix the values at the ends of each tail and NaN for input that has no answer. The
 * last test covers CheckedValue, which chooses between a search result and the exact value.
 */
#include "core/math/ExactQuantile.h"

#include "core/math/Method.h"

#include "core/math/BoostMath.h"
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>

namespace {

// A kind with a single number of degrees of freedom has f2 = 0 here, which only Fisher would
// reject.
struct Cell {
    const char* name;
    CriterionKind kind;
    int f1;
    int f2;
    double p;
    const char* published; // three decimals, as printed in the usual statistical tables
};

// The case's name, so that a test's name reads the same at every run (not its bytes).
void PrintTo(const Cell& c, std::ostream* os) {
    *os << c.name;
}

// Two-sided t, lower-tail chi-square and F: the search's meaning of P.
const Cell kPublished[] = {
    {"t_10_095", Student, 10, 0, 0.95, "2.228"},
    {"t_1_095", Student, 1, 0, 0.95, "12.706"},
    {"t_1_0999", Student, 1, 0, 0.999, "636.619"},
    {"t_30_099", Student, 30, 0, 0.99, "2.750"},
    {"t_120_090", Student, 120, 0, 0.90, "1.658"},
    {"chi_1_095", ChiSquare, 1, 0, 0.95, "3.841"},
    {"chi_1_010", ChiSquare, 1, 0, 0.10, "0.016"},
    {"chi_2_005", ChiSquare, 2, 0, 0.05, "0.103"},
    {"chi_10_095", ChiSquare, 10, 0, 0.95, "18.307"},
    {"chi_100_099", ChiSquare, 100, 0, 0.99, "135.807"},
    {"f_5_10_095", Fisher, 5, 10, 0.95, "3.326"},
    {"f_1_1_095", Fisher, 1, 1, 0.95, "161.448"},
    {"f_3_5_099", Fisher, 3, 5, 0.99, "12.060"},
    {"f_4_5_095", Fisher, 4, 5, 0.95, "5.192"},
    {"f_60_5_099", Fisher, 60, 5, 0.99, "9.202"},
    {"f_20_1_099", Fisher, 20, 1, 0.99, "6208.730"},
    {"f_120_40_099", Fisher, 120, 40, 0.99, "1.917"},
    // Through a Boost path that throws with its default policies.
    {"f_10_10_05", Fisher, 10, 10, 0.5, "1.000"},
};

class ExactPublished : public testing::TestWithParam<Cell> {};

TEST_P(ExactPublished, MatchesTheTable) {
    const Cell& c = GetParam();
    // Comparing text applies the same rounding to three decimals as the printed tables, and a NaN
    // or an infinity cannot match any entry.
    char shown[64];
    std::snprintf(shown, sizeof shown, "%.3f", ExactQuantile(c.kind, c.f1, c.f2, c.p));
    EXPECT_STREQ(shown, c.published);
}

// GoogleTest allows only letters, digits and underscores in these names and wants them unique, so
// 0.95 is written 095.
INSTANTIATE_TEST_SUITE_P(Tables, ExactPublished, testing::ValuesIn(kPublished),
                         [](const auto& info) { return std::string(info.param.name); });

// The textbook route through Boost's own inverse, at full precision, and back through the
// distribution function, the upper tail included: near P = 1 its digits are the ones
// that matter.
TEST(ExactQuantile, AgreesWithBoostsInverseAndRoundTrips) {
    namespace bm = boost::math;
    const int dofs[] = {1, 2, 3, 7, 30, 1000};
    const double probabilities[] = {1e-6, 0.01, 0.1, 0.5, 0.9, 0.95, 0.999, 1 - 1e-9};
    for (int f1 : dofs) {
        // Student and chi-square run for every f2 as well, though their expected values use f1
        // alone, so an f2 that leaked into them would show.
        for (int f2 : dofs) {
            for (double p : probabilities) {
                const std::string at =
                    std::to_string(f1) + " " + std::to_string(f2) + " " + std::to_string(p);
                // (1 + p) / 2 itself loses digits as p nears 0 or 1.
                if (p >= 0.01 && p <= 0.999) {
                    const double t = ExactQuantile(Student, f1, f2, p);
                    // Two-sided P = 0.95 leaves 0.025 on each side, so the matching lower-tail
                    // probability is 0.975.
                    EXPECT_NEAR(t, bm::quantile(bm::students_t(f1), (1 + p) / 2), 1e-10 * t) << at;
                }
                const double chi = ExactQuantile(ChiSquare, f1, f2, p);
                EXPECT_NEAR(chi, bm::quantile(bm::chi_squared(f1), p), 1e-10 * chi) << at;
                const double f = ExactQuantile(Fisher, f1, f2, p);
                // The tolerance scales with the value because F spans many orders: with 1 and 1
                // degrees of freedom it runs from about 2.5e-12 at P = 1e-6 to about 4e17 at P = 1
                // - 1e-9.
                EXPECT_NEAR(f, bm::quantile(bm::fisher_f(f1, f2), p), 1e-10 * f) << at;
                for (CriterionKind kind : {Student, ChiSquare, Fisher}) {
                    const double back =
                        ExactProbability(kind, f1, f2, ExactQuantile(kind, f1, f2, p));
                    EXPECT_NEAR(back, p, 1e-12) << kind << " " << at;
                    // At p = 1 - 1e-9 the tolerance is 1e-18, finer than the 1.1e-16 between
                    // doubles just below 1, so there back must equal p bit for bit.
                    EXPECT_NEAR(1 - back, 1 - p, 1e-9 * (1 - p)) << kind << " " << at;
                }
            }
        }
    }
}

// With Boost's default policies this call throws from inside a noexcept frame and ends
// the process; with the build's policies it returns.
TEST(ExactQuantile, BoostsOwnFisherQuantileReturnsAtTheMedian) {
    // With equal degrees of freedom F and 1 / F have the same distribution, so the median is
    // exactly 1.
    EXPECT_NEAR(boost::math::quantile(boost::math::fisher_f(10, 10), 0.5), 1.0, 1e-12);
}

TEST(ExactQuantile, EndsAndFailuresAreValuesNotCrashes) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // Rows with a bad argument expect NaN. The chi-square row with f2 = 0 takes its expected value
    // from a call with f2 = 9, so it shows that f2 has no effect. The last row expects the normal
    // value: at 2147483647 degrees of freedom t differs from it by about 1e-9, inside the
    // tolerance of 2e-8.
    struct Case {
        const char* name;
        CriterionKind kind;
        int f1;
        int f2;
        double p;
        double expected;
    } const cases[] = {
        {"p0_student", Student, 4, 0, 0, 0},
        {"p0_chi_1", ChiSquare, 1, 0, 0, 0},
        {"p0_fisher", Fisher, 1, 60, 0, 0},
        {"p1_student", Student, 1, 0, 1, inf},
        {"p1_chi", ChiSquare, 1000, 0, 1, inf},
        {"p1_fisher", Fisher, 4, 5, 1, inf},
        {"f1_0", Student, 0, 0, 0.95, nan},
        {"f1_negative", ChiSquare, -3, 0, 0.95, nan},
        {"f2_0", Fisher, 4, 0, 0.95, nan},
        {"f2_ignored_for_chi", ChiSquare, 4, 0, 0.95, ExactQuantile(ChiSquare, 4, 9, 0.95)},
        {"p_below_0", Student, 4, 0, -0.1, nan},
        {"p_above_1", Fisher, 4, 5, 1.5, nan},
        {"p_nan", ChiSquare, 4, 0, nan, nan},
        {"no_such_test", static_cast<CriterionKind>(4), 4, 5, 0.95, nan},
        {"dof_beyond_any_table_is_normal", Student, 2147483647, 0, 0.95, 1.959963984540054},
    };
    for (const Case& c : cases) {
        const double v = ExactQuantile(c.kind, c.f1, c.f2, c.p);
        // NaN equals nothing, so it needs its own check. Infinity and 0 are compared exactly,
        // since the difference of two infinities is NaN and a relative tolerance around 0 would be
        // 0.
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(v)) << c.name << " " << v;
        else if (std::isfinite(c.expected) && c.expected > 0)
            EXPECT_NEAR(v, c.expected, 1e-8 * c.expected) << c.name;
        else
            EXPECT_EQ(v, c.expected) << c.name;
    }
}

TEST(ExactProbability, ConventionAtTheEdges) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // Student's P here is the area between -x and x, so the sign of x drops out: -2.228 gives 0.95
    // and minus infinity gives 1. A chi-square or F value at or below 0 has no area under it and
    // gives 0.
    struct Case {
        const char* name;
        CriterionKind kind;
        int f1;
        int f2;
        double x;
        double expected;
    } const cases[] = {
        {"student_symmetric", Student, 10, 0, -2.228138851986274, 0.95},
        {"student_0", Student, 10, 0, 0, 0},
        {"chi_below_0", ChiSquare, 3, 0, -1, 0},
        {"fisher_0", Fisher, 1, 1, 0, 0},
        {"fisher_inf", Fisher, 3, 4, inf, 1},
        {"student_inf", Student, 1, 0, -inf, 1},
        {"x_nan", Student, 3, 0, nan, nan},
        {"f2_0", Fisher, 3, 0, 1, nan},
    };
    for (const Case& c : cases) {
        const double p = ExactProbability(c.kind, c.f1, c.f2, c.x);
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(p)) << c.name << " " << p;
        else
            EXPECT_NEAR(p, c.expected, 1e-12) << c.name;
    }
}

} // namespace

namespace {

// The ends of each tail, and zero always +0: a "-0.000" is no value.
TEST(ExactQuantile, EachTailEndsWhereItsAreaDoes) {
    // Student alone has negative values: its one-sided tails run from minus to plus infinity and
    // cross 0 at one half, while chi-square and F start at 0. Upper reverses the ends of Lower.
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        CriterionKind kind;
        Tail tail;
        double p;
        double expected;
    } const cases[] = {
        {"student_two_sided_0", Student, Tail::TwoSided, 0, 0},
        {"student_two_sided_1", Student, Tail::TwoSided, 1, inf},
        {"student_lower_0", Student, Tail::Lower, 0, -inf},
        {"student_lower_half", Student, Tail::Lower, 0.5, 0},
        {"student_lower_1", Student, Tail::Lower, 1, inf},
        {"student_upper_0", Student, Tail::Upper, 0, inf},
        {"student_upper_half", Student, Tail::Upper, 0.5, 0},
        {"student_upper_1", Student, Tail::Upper, 1, -inf},
        {"chi_lower_0", ChiSquare, Tail::Lower, 0, 0},
        {"chi_lower_1", ChiSquare, Tail::Lower, 1, inf},
        {"chi_upper_0", ChiSquare, Tail::Upper, 0, inf},
        {"chi_upper_1", ChiSquare, Tail::Upper, 1, 0},
        {"fisher_lower_0", Fisher, Tail::Lower, 0, 0},
        {"fisher_upper_0", Fisher, Tail::Upper, 0, inf},
        {"fisher_upper_1", Fisher, Tail::Upper, 1, 0},
    };
    for (const Case& c : cases) {
        // The same 3 and 4 degrees of freedom serve all rows, since the ends and Student's middle
        // do not depend on them.
        const double v = ExactQuantile(c.kind, 3, 4, c.p, c.tail);
        EXPECT_EQ(v, c.expected) << c.name;
        // The comparison above takes -0 and +0 as equal, so the sign bit is checked apart. The
        // test for 0 lets minus infinity keep its sign.
        EXPECT_FALSE(std::signbit(v) && v == 0) << c.name << ": -0";
    }
    // Chi-square and F have no two-sided form, so even an ordinary P or x gives NaN.
    EXPECT_TRUE(std::isnan(ExactQuantile(ChiSquare, 3, 0, 0.5, Tail::TwoSided)));
    EXPECT_TRUE(std::isnan(ExactProbability(Fisher, 3, 4, 1, Tail::TwoSided)));
}

// Where the old route through (1 - P) / 2 or 1 - the other tail kept no digit.
TEST(ExactQuantile, SmallTwoSidedStudentKeepsItsDigits) {
    const double pi = 3.14159265358979323846;
    // In doubles 1 - 1e-17 is already 1, so a route through (1 - P) / 2 would see exactly one half
    // and return 0. At 1e-300 the tolerance is near 1e-315, subnormal but still above 0.
    for (double p : {1e-17, 1e-100, 1e-300}) {
        // f = 1 is Cauchy: P = 2 atan(t) / pi, so t = P pi / 2 this close to 0.
        EXPECT_NEAR(ExactQuantile(Student, 1, 0, p), p * pi / 2, 1e-15 * p * pi / 2) << p;
        EXPECT_NEAR(ExactProbability(Student, 1, 0, p * pi / 2), p, 1e-15 * p) << p;
    }
    // A negative x counts by its size: 2e-10 / pi is about 6.4e-11, and 1e-25 allows a relative
    // error near 1.6e-15.
    EXPECT_NEAR(ExactProbability(Student, 1, 0, -1e-10), 2e-10 / pi, 1e-25);
}

} // namespace

namespace {

TEST(CheckedValue, TheSearchWithinATenthOfAPercentTheExactValueOtherwise) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // The bound is a thousandth of the exact value: 18.306 is off by 0.00104 where 0.0183 is
    // allowed and stays, while 1.74 is 9% from 1.917 and gives way. An exact 0 leaves no room for
    // any other search value, and an infinite exact value or a NaN from the search also yields the
    // exact one.
    struct Case {
        const char* name;
        double search;
        double exact;
        double expected;
    } const cases[] = {
        {"within", 18.306, 18.307038053275146, 18.306},
        {"at_the_bound", 1.001, 1.0, 1.001},
        {"beyond", 1.74, 1.917, 1.917},
        {"just_beyond", 1.0011, 1.0, 1.0},
        {"failure_value", -3, 499.333, 499.333},
        {"failure_near_zero", -320000.001, 0, 0},
        {"zero_is_zero", 0, 0, 0},
        {"no_finite_value", 41.356, inf, inf},
        {"search_not_a_number", nan, 2.5, 2.5},
    };
    // The result is one of the two inputs unchanged, so equality is exact. No row expects NaN,
    // which would never compare equal.
    for (const Case& c : cases)
        EXPECT_EQ(CheckedValue(c.search, c.exact), c.expected) << c.name;
}

} // namespace

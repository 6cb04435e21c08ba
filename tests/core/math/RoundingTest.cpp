#include "core/math/Rounding.h"

#include "core/math/CriterionRegistry.h"
#include "core/math/ExactQuantile.h"
#include "core/math/PreciseValue.h"
#include "platform/CText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

enum class Form { Fixed, Significant, Nearest };

struct RoundingCase {
    const char* name;
    CriterionKind kind;
    double f1;
    double f2;
    double p;
    Tail tail;
    Form form;
    int digits;
    const char* text;
};

void PrintTo(const RoundingCase& c, std::ostream* os) {
    *os << c.name;
}

class TrueValueText : public testing::TestWithParam<RoundingCase> {};

// Each printed value is the true value for P as typed, rounded half away from zero at an
// exact tie; the truth here is mpmath's at 60 digits.
TEST_P(TrueValueText, IsTheTrueValueRounded) {
    const RoundingCase& c = GetParam();
    const Criterion& test = *FindCriterion(c.kind);
    const double value = ExactQuantile(c.kind, c.f1, c.f2, c.p, c.tail);
    const TrueValue v = TrueQuantile(test, c.f1, c.f2, c.p, c.tail, value);
    switch (c.form) {
    case Form::Fixed:
        EXPECT_EQ(RoundedFixed(v, c.digits), c.text) << value;
        break;
    case Form::Significant:
        EXPECT_EQ(RoundedSignificant(v, c.digits), c.text) << value;
        break;
    case Form::Nearest:
        EXPECT_EQ(NearestDoubleText(v), c.text) << value;
        break;
    }
}

const RoundingCase kRoundingCases[] = {
    // F(2, 1) above x is 0.0001 at 49999999.5 exactly: tables print 50000000.
    {"fisher_2_1_tie_to_four_digits", Fisher, 2, 1, 0.0001, Tail::Upper, Form::Significant, 4,
     "50000000"},
    {"fisher_2_1_tie_to_no_decimals", Fisher, 2, 1, 0.0001, Tail::Upper, Form::Fixed, 0,
     "50000000"},
    {"fisher_2_1_tie_at_005", Fisher, 2, 1, 0.005, Tail::Upper, Form::Fixed, 0, "20000"},
    // 49.5 exactly, never 49.49999999999999.
    {"fisher_2_1_shortest", Fisher, 2, 1, 0.1, Tail::Upper, Form::Nearest, 0, "49.5"},
    {"fisher_2_1_shortest_tie", Fisher, 2, 1, 0.0001, Tail::Upper, Form::Nearest, 0, "49999999.5"},
    {"chi_square_10_the_tables_digit", ChiSquare, 10, 0, 0.95, Tail::Lower, Form::Fixed, 3,
     "18.307"},
    {"chi_square_2_at_0_no_minus_zero", ChiSquare, 2, 0, 0, Tail::Lower, Form::Fixed, 3, "0.000"},
    {"chi_square_2_at_0_shortest", ChiSquare, 2, 0, 0, Tail::Lower, Form::Nearest, 0, "0"},
    // More decimals than a double holds: the true value's (2.2281388519862747484...).
    {"student_10_to_17_decimals", Student, 10, 0, 0.95, Tail::TwoSided, Form::Fixed, 17,
     "2.22813885198627475"},
    // 0.999999's double moves F(100, 1) by 6e-11 of itself: the typed decimal decides.
    {"fisher_100_1_as_typed", Fisher, 100, 1, 0.999999, Tail::Lower, Form::Fixed, 3,
     "633444670786.933"},
    {"student_below_the_middle", Student, 10, 0, 0.05, Tail::Lower, Form::Fixed, 3, "-1.812"},
    {"student_infinite_dof", Student, HUGE_VAL, 0, 0.95, Tail::TwoSided, Form::Fixed, 3, "1.960"},
};

INSTANTIATE_TEST_SUITE_P(Cases, TrueValueText, testing::ValuesIn(kRoundingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rounding, NeverNegativeZero) {
    EXPECT_EQ(RoundedFixed(AsIs(-0.0), 3), "0.000");
    EXPECT_EQ(RoundedFixed(AsIs(-0.0004), 3), "0.000");
    EXPECT_EQ(RoundedFixed(AsIs(-0.0005001), 3), "-0.001");
    EXPECT_EQ(NearestDoubleText(AsIs(-0.0)), "0");
    EXPECT_EQ(WithoutNegativeZero("-0"), "0");
    EXPECT_EQ(WithoutNegativeZero("-0.10"), "-0.10");
}

TEST(Rounding, NumbersThatAreNoNumbers) {
    EXPECT_EQ(RoundedFixed(AsIs(HUGE_VAL), 3), "inf");
    EXPECT_EQ(RoundedFixed(AsIs(-HUGE_VAL), 2), "-inf");
    EXPECT_EQ(RoundedFixed(AsIs(-std::nan("")), 3), "nan");
    EXPECT_EQ(RoundedScientific(AsIs(HUGE_VAL), 4), "inf");
}

// The decimal a user typed, from its double: "%g"'s style with the digits it needs.
TEST(Rounding, TypedDecimalsReadBackAsTyped) {
    EXPECT_EQ(TypedDecimal(0.9999999), "0.9999999");
    EXPECT_EQ(TypedDecimal(0.90), "0.9");
    EXPECT_EQ(TypedDecimal(0.0001), "0.0001");
    EXPECT_EQ(TypedDecimal(1e-5), "1e-05");
    EXPECT_EQ(TypedDecimal(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(TypedDecimal(2.228), "2.228");
    EXPECT_EQ(TypedDecimal(20), "20");
    EXPECT_EQ(TypedDecimal(1234567), "1234567");
    EXPECT_EQ(TypedDecimal(1e20), "1e+20");
    EXPECT_EQ(TypedDecimal(-1.5e-7), "-1.5e-07");
    EXPECT_EQ(TypedDecimal(HUGE_VAL), "inf");
}

// The count std::to_chars gives is the one printf's precisions give: the fewest that read
// back, over doubles of every kind (a fixed sequence of random bits among them).
TEST(Rounding, ShortestDigitCountIsTheFewestThatReadBack) {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.95,
                                  0.1 + 0.2,
                                  1e-5,
                                  20,
                                  2147483647.0,
                                  4.9e-324,
                                  2.2250738585072014e-308,
                                  1.7976931348623157e308,
                                  49999999.5,
                                  -2.2281388519862744};
    std::uint64_t bits = 0x9e3779b97f4a7c15u;
    for (int i = 0; i < 2000; ++i) {
        bits ^= bits << 13;
        bits ^= bits >> 7;
        bits ^= bits << 17;
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v))
            values.push_back(v);
    }
    for (const double v : values) {
        int fewest = 17;
        for (int count = 1; count < 17; ++count) {
            std::size_t end = 0;
            if (zavrilon::StrtodC(zavrilon::FormatC("%.*e", count - 1, v), end) == v) {
                fewest = count;
                break;
            }
        }
        EXPECT_EQ(ShortestDigitCount(v), fewest) << zavrilon::FormatC("%.17g", v);
    }
}

TEST(Rounding, ScientificTextsOfSmallProbabilities) {
    const Criterion& t = *FindCriterion(Student);
    const double p = ExactProbability(Student, 10, 0, 20, Tail::Upper);
    EXPECT_EQ(RoundedScientific(TrueProbability(t, 10, 0, 20, Tail::Upper, p), 4), "1.073e-09");
    EXPECT_EQ(RoundedScientific(AsIs(9.99951e-5), 4), "1.000e-04");
    EXPECT_EQ(RoundedScientific(AsIs(9.99951e-5), 3), "1.00e-04");
}

// Every test with exact values has its 50 digits; Newton's steps from the exact double give
// the inverse's digits, several times cheaper.
TEST(PreciseValue, StepsFromTheDoubleGiveTheInversesDigits) {
    for (const Criterion* c : AllCriteria())
        EXPECT_NE(c->precise, nullptr) << c->option;
    const struct {
        CriterionKind kind;
        double f1, f2;
        const char* P;
        Tail tail;
    } cells[] = {
        {Student, 10, 0, "0.95", Tail::TwoSided},
        {Student, 3, 0, "0.01", Tail::Lower},
        {Student, HUGE_VAL, 0, "0.999", Tail::TwoSided},
        {Normal, 0, 0, "1e-20", Tail::Upper},
        {ChiSquare, 10, 0, "0.95", Tail::Lower},
        {ChiSquare, 1, 0, "1e-10", Tail::Lower},
        {Fisher, 4, 5, "0.95", Tail::Lower},
        {Fisher, 2, 1, "0.0001", Tail::Upper},
        {Fisher, 30, HUGE_VAL, "0.05", Tail::Upper},
        {Fisher, HUGE_VAL, 1, "0.1", Tail::Upper},
    };
    for (const auto& cell : cells) {
        double P = 0;
        std::size_t end = 0;
        P = std::stod(cell.P, &end);
        const double near = ExactQuantile(cell.kind, cell.f1, cell.f2, P, cell.tail);
        const std::string stepped =
            PreciseQuantile(cell.kind, cell.f1, cell.f2, cell.P, cell.tail, near);
        const std::string inverse = PreciseQuantile(cell.kind, cell.f1, cell.f2, cell.P, cell.tail);
        ASSERT_GT(inverse.size(), 40u) << cell.P;
        // 40 of the 45 digits: the inverse itself stops a little short of the last.
        EXPECT_EQ(stepped.substr(0, 40), inverse.substr(0, 40)) << cell.P;
        EXPECT_EQ(stepped.substr(stepped.find('e')), inverse.substr(inverse.find('e')));
    }
}

// A value far from the true one (not a quantile of this request: a search's, made-up bits)
// is printed as it is: the 50 digits of another value never replace it.
TEST(Rounding, DigitsOfAnotherValueAreNotTaken) {
    const Criterion& f = *FindCriterion(Fisher);
    const TrueValue v = TrueQuantile(f, 4, 5, 0.95, Tail::Lower, 1234.5);
    EXPECT_EQ(RoundedFixed(v, 14), "1234.50000000000000");
    EXPECT_EQ(NearestDoubleText(v), "1234.5");
    // Degrees of freedom beyond the test's range (where the 50 digits' cost has no bound)
    // print the double.
    const Criterion& chi = *FindCriterion(ChiSquare);
    const TrueValue huge = TrueQuantile(chi, 2e9, 0, 0.5, Tail::Lower, 1999999999.3333335);
    EXPECT_FALSE(huge.digits);
}

// The tighter tails hold their stated bound against 50 digits, with room of three times the
// largest error seen; where they do not apply they say so.
TEST(TightTail, WithinItsBoundOfFiftyDigits) {
    const Criterion& t = *FindCriterion(Student);
    ASSERT_NE(t.tightProbability, nullptr);
    const long double eps = std::numeric_limits<long double>::epsilon();
    long double worst = 0;
    int checked = 0;
    for (const double f : {2.0, 4.0, 10.0, 30.0, 100.0, 1000.0, 2000.0}) {
        for (const double P : {0.5, 0.4, 0.1, 0.05, 0.01, 1e-3, 1e-5, 1e-8, 2e-10, 1e-12}) {
            for (const double sign : {1.0, -1.0}) {
                const double x = sign * t.exactQuantile(f, 0, P, Tail::Upper);
                char text[64];
                std::snprintf(text, sizeof text, "%.40e", x);
                for (const Tail tail : {Tail::Upper, Tail::Lower, Tail::TwoSided}) {
                    long double p = 0;
                    if (!t.tightProbability(f, 0, x, tail, p))
                        continue;
                    const std::string truth = PreciseProbability(Student, f, 0, text, tail);
                    ASSERT_FALSE(truth.empty()) << f << " " << text;
                    const long double exact = std::strtold(truth.c_str(), nullptr);
                    const long double ulps =
                        std::fabs(p - exact) / (eps * std::min(exact, 1 - exact));
                    EXPECT_LE(3 * ulps, kTightTailUlps) << f << " " << text << " " << truth;
                    worst = std::max(worst, ulps);
                    ++checked;
                }
            }
        }
    }
    EXPECT_GT(checked, 300);
    std::printf("largest error %.1Lf ulps in %d tails\n", worst, checked);
    long double p = 0;
    EXPECT_FALSE(t.tightProbability(3, 0, 2.0, Tail::Upper, p));        // odd f
    EXPECT_FALSE(t.tightProbability(10, 0, 200.0, Tail::Upper, p));     // below 1e-10
    EXPECT_FALSE(t.tightProbability(HUGE_VAL, 0, 2.0, Tail::Upper, p)); // the normal
}

} // namespace

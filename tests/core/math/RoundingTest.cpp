#include "core/math/Rounding.h"

#include "core/math/CriterionRegistry.h"
#include "core/math/ExactQuantile.h"

#include <gtest/gtest.h>

#include <cmath>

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

TEST(Rounding, ScientificTextsOfSmallProbabilities) {
    const Criterion& t = *FindCriterion(Student);
    const double p = ExactProbability(Student, 10, 0, 20, Tail::Upper);
    EXPECT_EQ(RoundedScientific(TrueProbability(t, 10, 0, 20, Tail::Upper, p), 4), "1.073e-09");
    EXPECT_EQ(RoundedScientific(AsIs(9.99951e-5), 4), "1.000e-04");
    EXPECT_EQ(RoundedScientific(AsIs(9.99951e-5), 3), "1.00e-04");
}

} // namespace

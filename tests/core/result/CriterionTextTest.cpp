#include "core/result/CriterionText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Case {
    const char* name;
    CriterionKind kind;
    int f1;
    int f2;
    double p;
    const char* text;
    // Rows that name no method get the plain search, not the Checked method a new request starts
    // with, so the checked rows have to ask for it.
    Method method = Method::Search;
    // An int rather than a Tail, so that -1 can mean "leave the tail MakeRequest chose". The test
    // casts values from 0 up back to Tail.
    int tail = -1; // a Tail, or the test's own
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name on a failure
// instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class CriterionText : public testing::TestWithParam<Case> {};

TEST_P(CriterionText, IsByteForByte) {
    const Case& c = GetParam();
    CriterionRequest request = MakeRequest(c.kind, c.f1, c.f2, c.p);
    // Assigned for every row, so the request's own default method never decides a result here.
    request.method = c.method;
    if (c.tail >= 0)
        request.tail = static_cast<Tail>(c.tail);
    EXPECT_EQ(CalculateCriterion(request), c.text);
}

const Case kCases[] = {
    {"student_defaults", Student, 4, 5, 0.95,
     "The function is Student criterion\r\nP=0.95;  f1=4\r\nThe criterion value = 2.776"},
    {"chi_square", ChiSquare, 4, 5, 0.95,
     "The function is X2 criterion\r\nP=0.95;  f1=4\r\nThe criterion value = 9.488"},
    {"fisher", Fisher, 4, 5, 0.95,
     "The function is Fisher criterion\r\nP=0.95;  f1=4;  f2=5\r\nThe criterion value = 5.192"},
    {"p_printed_with_g", Student, 10, 0, 0.90,
     "The function is Student criterion\r\nP=0.9;  f1=10\r\nThe criterion value = 1.812"},
    {"failure_shown_as_number", ChiSquare, 1, 0, 0,
     "The function is X2 criterion\r\nP=0;  f1=1\r\nThe criterion value = -320000.001"},
    {"no_test_selected", static_cast<CriterionKind>(-1), 4, 5, 0.95, "Unforeseen error"},
    {"unknown_test", static_cast<CriterionKind>(4), 4, 5, 0.95, "Unforeseen error"},
    {"exact_fisher", Fisher, 60, 5, 0.99,
     "The function is Fisher criterion\r\nP=0.99;  f1=60;  f2=5\r\nThe exact criterion value = "
     "9.202",
     Method::Exact},
    {"exact_chi_square_where_the_search_fails", ChiSquare, 1, 0, 0,
     "The function is X2 criterion\r\nP=0;  f1=1\r\nThe exact criterion value = 0.000",
     Method::Exact},
    {"exact_at_p_1", Student, 1, 0, 1,
     "The function is Student criterion\r\nP=1;  f1=1\r\nThe exact criterion value = inf",
     Method::Exact},
    {"exact_no_test_selected", static_cast<CriterionKind>(-1), 4, 5, 0.95, "Unforeseen error",
     Method::Exact},
    // The default: the exact value in the program's usual words, every digit right where
    // the search's last digit is wrong (18.306), in place of a failure or of a value more
    // than 0.1 % off, inf where there is no finite value.
    {"default_mends_the_last_digit", ChiSquare, 10, 0, 0.95,
     "The function is X2 criterion\r\nP=0.95;  f1=10\r\nThe criterion value = 18.307",
     Method::Default},
    {"default_where_the_search_fails", ChiSquare, 1, 0, 0,
     "The function is X2 criterion\r\nP=0;  f1=1\r\nThe criterion value = 0.000", Method::Default},
    {"default_where_the_search_is_off", Fisher, 120, 40, 0.99,
     "The function is Fisher criterion\r\nP=0.99;  f1=120;  f2=40\r\nThe criterion value = "
     "1.917",
     Method::Default},
    {"default_at_p_1", ChiSquare, 10, 0, 1,
     "The function is X2 criterion\r\nP=1;  f1=10\r\nThe criterion value = inf", Method::Default},
    {"default_keeps_the_documents_values", Fisher, 4, 5, 0.95,
     "The function is Fisher criterion\r\nP=0.95;  f1=4;  f2=5\r\nThe criterion value = 5.192",
     Method::Default},
    // The search alone keeps its last digit, where the exact value's differs.
    {"search_keeps_its_digit", ChiSquare, 10, 0, 0.95,
     "The function is X2 criterion\r\nP=0.95;  f1=10\r\nThe criterion value = 18.306"},
    // Another tail is named in the settings line; its own is not, even when asked for.
    {"own_tail_asked_for", Fisher, 4, 5, 0.95,
     "The function is Fisher criterion\r\nP=0.95;  f1=4;  f2=5\r\nThe criterion value = 5.192",
     Method::Default, static_cast<int>(Tail::Lower)},
    {"student_lower", Student, 10, 0, 0.95,
     "The function is Student criterion\r\nP=0.95;  f1=10;  lower tail\r\nThe criterion value "
     "= 1.812",
     Method::Default, static_cast<int>(Tail::Lower)},
    {"chi_square_upper", ChiSquare, 10, 0, 0.05,
     "The function is X2 criterion\r\nP=0.05;  f1=10;  upper tail\r\nThe criterion value = "
     "18.307",
     Method::Default, static_cast<int>(Tail::Upper)},
    {"chi_square_upper_searched_at_1_minus_p", ChiSquare, 10, 0, 0.05,
     "The function is X2 criterion\r\nP=0.05;  f1=10;  upper tail\r\nThe criterion value = "
     "18.306",
     Method::Search, static_cast<int>(Tail::Upper)},
    {"below_the_middle_the_default_in_its_words", Student, 10, 0, 0.05,
     "The function is Student criterion\r\nP=0.05;  f1=10;  lower tail\r\nThe criterion "
     "value = -1.812",
     Method::Default, static_cast<int>(Tail::Lower)},
    {"below_the_middle_the_search_alone_says_exact", Student, 10, 0, 0.05,
     "The function is Student criterion\r\nP=0.05;  f1=10;  lower tail\r\nThe exact criterion "
     "value = -1.812",
     Method::Search, static_cast<int>(Tail::Lower)},
    {"exact_fisher_upper", Fisher, 5, 10, 0.05,
     "The function is Fisher criterion\r\nP=0.05;  f1=5;  f2=10;  upper tail\r\nThe exact "
     "criterion value = 3.326",
     Method::Exact, static_cast<int>(Tail::Upper)},
};

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Texts, CriterionText, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// P of a statistic: the settings line with x in place of P, and P in the value's place.
TEST(ProbabilityText, IsTheResultTextForX) {
    CriterionRequest student = MakeRequest(Student, 10, 0);
    student.statistic = 2.228;
    EXPECT_EQ(CalculateProbability(student),
              "The function is Student criterion\r\nx=2.228;  f1=10\r\nP = 0.950\r\n"
              "p = 0.050, two-sided");
    CriterionRequest fisher = MakeRequest(Fisher, 5, 10);
    fisher.tail = Tail::Upper;
    fisher.statistic = 3.326;
    EXPECT_EQ(CalculateProbability(fisher), "The function is Fisher criterion\r\nx=3.326;  "
                                            "f1=5;  f2=10;  upper tail\r\nP = 0.050\r\n"
                                            "p = 0.050, upper tail");
    EXPECT_EQ(CalculateProbability(MakeRequest(static_cast<CriterionKind>(-1))),
              "Unforeseen error");
}

// A P whose three decimals would show no digit shows four significant ones; the settings
// line shows P as typed, not "%g"'s 1 for 0.9999999.
TEST(ProbabilityText, SmallProbabilitiesAndTypedPStayVisible) {
    CriterionRequest upper = MakeRequest(Student, 10, 0);
    upper.tail = Tail::Upper;
    upper.statistic = 20;
    EXPECT_EQ(CalculateProbability(upper).rfind("The function is Student criterion\r\nx=20;  "
                                                "f1=10;  upper tail\r\nP = 1.073e-09\r\n",
                                                0),
              0u);
    EXPECT_EQ(ProbabilityValueText(upper, CriterionProbability(upper), 3), "0.000");
    upper.statistic = HUGE_VAL;
    EXPECT_EQ(
        CalculateProbability(upper).rfind(
            "The function is Student criterion\r\nx=inf;  f1=10;  upper tail\r\nP = 0.000\r\n", 0),
        0u);
    EXPECT_EQ(CalculateCriterion(MakeRequest(Normal, 0, 0, 0.9999999)),
              "The function is Normal criterion\r\nP=0.9999999\r\nThe criterion value = 5.327");
    CriterionRequest search = MakeRequest(ChiSquare, 2, 0, 0);
    search.method = Method::Search;
    EXPECT_EQ(CalculateCriterion(search),
              "The function is X2 criterion\r\nP=0;  f1=2\r\nThe criterion value = 0.000")
        << "never -0";
}

struct SameValueCase {
    const char* name;
    CriterionKind kind;
    double f1;
    double f2;
    double p1;
    Tail tail1;
    double p2;
    Tail tail2;
};

void PrintTo(const SameValueCase& c, std::ostream* os) {
    *os << c.name;
}

class SameTrueValue : public testing::TestWithParam<SameValueCase> {};

// Two requests whose true value is the same (two-sided 0.95 is upper 0.025) print the same
// digits, to the last of the shortest full-precision text, though their doubles of P give
// doubles of the value an ulp or more apart.
TEST_P(SameTrueValue, PrintsTheSameDigits) {
    const SameValueCase& c = GetParam();
    CriterionRequest a = MakeRequest(c.kind, c.f1, c.f2, c.p1);
    a.tail = c.tail1;
    CriterionRequest b = MakeRequest(c.kind, c.f1, c.f2, c.p2);
    b.tail = c.tail2;
    for (const int digits : {kShortestDigits, 3, 15, 17})
        EXPECT_EQ(CriterionValueText(a, CriterionValue(a), digits),
                  CriterionValueText(b, CriterionValue(b), digits))
            << digits;
}

const SameValueCase kSameValues[] = {
    {"student_1", Student, 1, 0, 0.95, Tail::TwoSided, 0.025, Tail::Upper},
    {"student_4", Student, 4, 0, 0.95, Tail::TwoSided, 0.025, Tail::Upper},
    {"student_10", Student, 10, 0, 0.95, Tail::TwoSided, 0.025, Tail::Upper},
    {"student_30_at_99", Student, 30, 0, 0.99, Tail::TwoSided, 0.005, Tail::Upper},
    {"student_120_at_90", Student, 120, 0, 0.90, Tail::TwoSided, 0.05, Tail::Upper},
    {"student_1000", Student, 1000, 0, 0.95, Tail::TwoSided, 0.025, Tail::Upper},
    {"student_lower_tail", Student, 7, 0, 0.95, Tail::TwoSided, 0.975, Tail::Lower},
    {"student_infinite", Student, HUGE_VAL, 0, 0.95, Tail::TwoSided, 0.025, Tail::Upper},
    {"normal", Normal, 0, 0, 0.95, Tail::TwoSided, 0.025, Tail::Upper},
    {"chi_square", ChiSquare, 10, 0, 0.975, Tail::Lower, 0.025, Tail::Upper},
    {"fisher", Fisher, 4, 5, 0.95, Tail::Lower, 0.05, Tail::Upper},
};

INSTANTIATE_TEST_SUITE_P(Requests, SameTrueValue, testing::ValuesIn(kSameValues),
                         [](const auto& info) { return std::string(info.param.name); });

struct PValueCase {
    const char* name;
    CriterionKind kind;
    int f1;
    int f2;
    Tail tail;
    double x;
    double p;
};

void PrintTo(const PValueCase& c, std::ostream* os) {
    *os << c.name;
}

class PValue : public testing::TestWithParam<PValueCase> {};

// The area beyond the statistic for the tail; each tail its own, so that a far statistic
// keeps a p-value far below the rounding of 1 minus the other tail.
TEST_P(PValue, IsTheAreaBeyondTheStatistic) {
    const PValueCase& c = GetParam();
    CriterionRequest request = MakeRequest(c.kind, c.f1, c.f2);
    request.tail = c.tail;
    request.statistic = c.x;
    EXPECT_NEAR(CriterionPValue(request), c.p, c.p * 1e-9);
}

const PValueCase kPValues[] = {
    // 2 (1 - F(2.9)) for t(4): the central area 0.956 leaves 0.044.
    {"student_two_sided", Student, 4, 0, Tail::TwoSided, 2.9, 0.0441179496342011},
    {"student_two_sided_negative_x", Student, 4, 0, Tail::TwoSided, -2.9, 0.0441179496342011},
    {"student_two_sided_at_zero_is_one", Student, 4, 0, Tail::TwoSided, 0, 1},
    {"normal_lower", Normal, 0, 0, Tail::Lower, -1.959963984540054, 0.025},
    {"normal_far_upper", Normal, 0, 0, Tail::Upper, 10, 7.619853024160527e-24},
    {"chi_square_upper", ChiSquare, 1, 0, Tail::Upper, 3.841458820694124, 0.05},
    {"fisher_upper", Fisher, 5, 10, Tail::Upper, 3.325834530413011, 0.05},
    {"chi_square_two_sided_small_x", ChiSquare, 10, 0, Tail::TwoSided, 3.94029913611906, 0.1},
};

INSTANTIATE_TEST_SUITE_P(Tails, PValue, testing::ValuesIn(kPValues),
                         [](const auto& info) { return std::string(info.param.name); });

// The p-value in words: three decimals, scientific where those would show nothing.
TEST(PValue, TextNamesTheTailAndKeepsSmallValuesVisible) {
    CriterionRequest t = MakeRequest(Student, 4, 0);
    t.statistic = 2.9;
    EXPECT_EQ(PValueText(t), "p = 0.044, two-sided");
    CriterionRequest z = MakeRequest(Normal);
    z.tail = Tail::Upper;
    z.statistic = 5;
    EXPECT_EQ(PValueText(z), "p = 2.87e-07, upper tail");
}

// The p-value is the true one for x as typed, rounded to the digits shown: these x lie where
// the double p is a hair on the other side of a rounding boundary ("%.3f" of the double
// 0.0025000000000000001 shows 0.003; the true p is 0.00249999999999999981).
TEST(PValue, TextsAreTheTruePValueRounded) {
    const struct {
        Tail tail;
        double x;
        const char* text;
    } cases[] = {
        {Tail::TwoSided, 254.6465999487478, "p = 0.002, two-sided"},
        {Tail::Upper, 127.32133646887215, "p = 0.002, upper tail"},
        {Tail::TwoSided, 97.93810002547168, "p = 0.007, two-sided"},
        {Tail::TwoSided, 126690.5019610667, "p = 5.02e-06, two-sided"},
        {Tail::Upper, 61867.81072032464, "p = 5.15e-06, upper tail"},
    };
    for (const auto& c : cases) {
        CriterionRequest t = MakeRequest(Student, 1, 0);
        t.tail = c.tail;
        t.statistic = c.x;
        EXPECT_EQ(PValueText(t), c.text) << c.x;
    }
    CriterionRequest t = MakeRequest(Student, 1, 0);
    t.statistic = 254.6465999487478;
    const double p = CriterionPValue(t);
    EXPECT_EQ(PValueNumberText(t, p, kProbabilityDigits, 4), "0.002");
    EXPECT_EQ(PValueNumberText(t, p, 5, 4), "0.00250");
    EXPECT_EQ(PValueNumberText(t, p, kShortestDigits, 4), "0.0024999999999999996");
}

TEST(PValue, IsNotANumberForNoTest) {
    EXPECT_TRUE(std::isnan(CriterionPValue(MakeRequest(static_cast<CriterionKind>(-1)))));
}

} // namespace

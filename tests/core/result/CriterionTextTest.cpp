#include "core/result/CriterionText.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    CriterionKind kind;
    int f1;
    int f2;
    double p;
    const char* text;
    bool exact = false;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class CriterionText : public testing::TestWithParam<Case> {};

TEST_P(CriterionText, IsByteForByte) {
    const Case& c = GetParam();
    CriterionRequest request = MakeRequest(c.kind, c.f1, c.f2, c.p);
    request.method = c.exact ? Method::Exact : Method::Search;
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
    {"unknown_test", static_cast<CriterionKind>(3), 4, 5, 0.95, "Unforeseen error"},
    {"exact_fisher", Fisher, 60, 5, 0.99,
     "The function is Fisher criterion\r\nP=0.99;  f1=60;  f2=5\r\nThe exact criterion value = "
     "9.202",
     true},
    {"exact_chi_square_where_the_search_fails", ChiSquare, 1, 0, 0,
     "The function is X2 criterion\r\nP=0;  f1=1\r\nThe exact criterion value = 0.000", true},
    {"exact_at_p_1", Student, 1, 0, 1,
     "The function is Student criterion\r\nP=1;  f1=1\r\nThe exact criterion value = inf", true},
    {"exact_no_test_selected", static_cast<CriterionKind>(-1), 4, 5, 0.95, "Unforeseen error",
     true},
};

INSTANTIATE_TEST_SUITE_P(Texts, CriterionText, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

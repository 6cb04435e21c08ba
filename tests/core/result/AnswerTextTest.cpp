// The line under an answer: what it means and how R, a spreadsheet and SciPy write it. Each
// R expression here was checked against R itself.

#include "core/result/AnswerText.h"

#include "core/result/CriterionText.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

namespace {

// Checks the sentences that explain an answer, from a CriterionRequest to the finished line of
// text. Rows of Explained feed two parameterized tests through RequestOf: one has the criterion
// value computed and explained, the other puts the row's number in as the statistic and has its
// probability explained. Both compare the whole line, so the rounding of the answer and the calls
// for R, spreadsheets and Python are checked together. The last tests build requests by hand for
// noncentral forms and for the hint about a level typed as P.
const double kInf = std::numeric_limits<double>::infinity();

struct Explained {
    const char* name;
    CriterionKind kind;
    double f1;
    // 0 for the tests that have no second degree of freedom.
    double f2;
    int tail;   // a Tail, or -1 for the one alpha means (level) or the test's own (P)
    bool level; // number is alpha, not P
    // In the ProbabilityLine rows this is neither alpha nor P but the statistic x, and level stays
    // false.
    double number;
    const char* line;
};

void PrintTo(const Explained& c, std::ostream* os) {
    *os << c.name;
}

CriterionRequest RequestOf(const Explained& c) {
    CriterionRequest request = MakeRequest(c.kind, c.f1, c.f2);
    // With neither a tail nor a level, the tail MakeRequest chose stands: two-sided for student
    // and normal, lower for chi-square and fisher. A level moves those last two to the upper tail.
    if (c.tail >= 0)
        request.tail = static_cast<Tail>(c.tail);
    else if (c.level)
        request.tail = LevelTail(*request.test);
    // The tail is settled before the level goes in, because it decides what alpha means: 0.05 is P
    // = 0.95 two-sided but P = 0.05 in one tail.
    if (c.level)
        SetLevel(request, c.number);
    else
        request.probability = c.number;
    return request;
}

class ValueLine : public testing::TestWithParam<Explained> {};

TEST_P(ValueLine, SaysWhatItMeansAndHowOthersWriteIt) {
    const CriterionRequest request = RequestOf(GetParam());
    EXPECT_EQ(ExplainValue(request, CriterionValue(request)), GetParam().line);
}

// Plain ints, so that a row can hold either a Tail or -1; RequestOf takes a number from 0 up as a
// Tail.
constexpr int kTwoSided = static_cast<int>(Tail::TwoSided);
constexpr int kLower = static_cast<int>(Tail::Lower);
constexpr int kUpper = static_cast<int>(Tail::Upper);

// For student_alpha, two-sided 0.05 leaves 0.025 in each tail, so R and SciPy are asked for 1 -
// 0.025 = 0.975, while T.INV.2T takes the whole 0.05. student_p reaches the same line from P =
// 0.95. In normal_tiny_alpha, 1 - 5e-31 would round to 1 as a double, so the upper tail is asked
// for 5e-31 directly. In normal_upper_above_half, 0.8 above the value is 0.2 below it, and the
// calls use the shorter lower tail.
INSTANTIATE_TEST_SUITE_P(
    Answer, ValueLine,
    testing::Values(
        Explained{"student_alpha", Student, 10, 0, -1, true, 0.05,
                  "P = 0.95 between \u22122.228 and 2.228 (two-sided \u03b1 = 0.05); R: qt(0.975, "
                  "10); spreadsheet: T.INV.2T(0.05, 10); Python: scipy.stats.t.ppf(0.975, 10)"},
        Explained{"student_p", Student, 10, 0, -1, false, 0.95,
                  "P = 0.95 between \u22122.228 and 2.228 (two-sided \u03b1 = 0.05); R: qt(0.975, "
                  "10); spreadsheet: T.INV.2T(0.05, 10); Python: scipy.stats.t.ppf(0.975, 10)"},
        Explained{"student_lower_level", Student, 10, 0, kLower, true, 0.05,
                  "P = 0.05 below \u22121.812 (lower-tail \u03b1 = 0.05); R: qt(0.05, 10); "
                  "spreadsheet: T.INV(0.05, 10); Python: scipy.stats.t.ppf(0.05, 10)"},
        // A P of many digits: the upper tail named, no complement that loses them.
        Explained{"student_upper_long_p", Student, 10, 0, kUpper, false, 0.123456789,
                  "P = 0.123456789 above 1.230 (upper-tail \u03b1 = 0.123456789); R: "
                  "qt(0.123456789, 10, lower.tail = FALSE); spreadsheet: -T.INV(0.123456789, 10); "
                  "Python: scipy.stats.t.isf(0.123456789, 10)"},
        // Spreadsheets truncate degrees of freedom: none for a fraction or inf.
        Explained{"student_fraction", Student, 7.5, 0, kTwoSided, false, 0.9,
                  "P = 0.9 between \u22121.876 and 1.876 (two-sided \u03b1 = 0.1); R: qt(0.95, "
                  "7.5); Python: scipy.stats.t.ppf(0.95, 7.5)"},
        Explained{"chi_square_alpha", ChiSquare, 4, 0, -1, true, 0.05,
                  "P = 0.05 above 9.488 (upper-tail \u03b1 = 0.05); R: qchisq(0.95, 4); "
                  "spreadsheet: CHISQ.INV.RT(0.05, 4); Python: scipy.stats.chi2.ppf(0.95, 4)"},
        Explained{"chi_square_p", ChiSquare, 4, 0, -1, false, 0.95,
                  "P = 0.95 below 9.488 (upper-tail \u03b1 = 0.05); R: qchisq(0.95, 4); "
                  "spreadsheet: CHISQ.INV(0.95, 4); Python: scipy.stats.chi2.ppf(0.95, 4)"},
        Explained{"fisher_alpha", Fisher, 3, 20, -1, true, 0.05,
                  "P = 0.05 above 3.098 (upper-tail \u03b1 = 0.05); R: qf(0.95, 3, 20); "
                  "spreadsheet: F.INV.RT(0.05, 3, 20); Python: scipy.stats.f.ppf(0.95, 3, 20)"},
        Explained{"fisher_inf", Fisher, 3, kInf, -1, true, 0.05,
                  "P = 0.05 above 2.605 (upper-tail \u03b1 = 0.05); R: qf(0.95, 3, Inf); Python: "
                  "scipy.stats.f.ppf(0.95, 3, float('inf'))"},
        // A tiny level keeps its digits: the upper alpha/2 itself.
        Explained{"normal_tiny_alpha", Normal, 0, 0, -1, true, 1e-30,
                  "P = 1 \u2212 1e-30 between \u221211.524 and 11.524 (two-sided \u03b1 = 1e-30); "
                  "R: qnorm(5e-31, lower.tail = FALSE); spreadsheet: -NORM.S.INV(5e-31); Python: "
                  "scipy.stats.norm.isf(5e-31)"},
        Explained{"normal_upper_above_half", Normal, 0, 0, kUpper, false, 0.8,
                  "P = 0.8 above \u22120.842 (lower-tail \u03b1 = 0.2); R: qnorm(0.2); "
                  "spreadsheet: NORM.S.INV(0.2); Python: scipy.stats.norm.ppf(0.2)"}),
    [](const testing::TestParamInfo<Explained>& info) { return std::string(info.param.name); });

class ProbabilityLine : public testing::TestWithParam<Explained> {};

TEST_P(ProbabilityLine, GivesThePValueAndHowOthersWriteIt) {
    CriterionRequest request = RequestOf(GetParam());
    // RequestOf has stored the number as P; here it also becomes x, from which
    // CriterionProbability computes the answer.
    request.statistic = GetParam().number;
    EXPECT_EQ(ExplainProbability(request, CriterionProbability(request)), GetParam().line);
}

// Two-sided rows work from the size of x, so 2.3 and -2.3 give one line: p = 0.036 outside and P =
// 1 - 0.036 = 0.964 between. With one tail, P and p are the same area. Where the spreadsheet call
// has no upper tail for the normal, symmetry gives it: the area above 1.96 is NORM.S.DIST at
// -1.96. In student_sixteen_digits the true p is a little under 0.0025 and rounds to 0.002, where
// its double, a little over, would give 0.003.
INSTANTIATE_TEST_SUITE_P(
    Answer, ProbabilityLine,
    testing::Values(
        Explained{"student_two_sided", Student, 15, 0, -1, false, 2.3,
                  "P = 0.964 between \u22122.3 and 2.3; p = 0.036, two-sided; R: 2*pt(-2.3, 15); "
                  "spreadsheet: T.DIST.2T(2.3, 15); Python: 2*scipy.stats.t.sf(2.3, 15)"},
        Explained{"student_negative", Student, 15, 0, -1, false, -2.3,
                  "P = 0.964 between \u22122.3 and 2.3; p = 0.036, two-sided; R: 2*pt(-2.3, 15); "
                  "spreadsheet: T.DIST.2T(2.3, 15); Python: 2*scipy.stats.t.sf(2.3, 15)"},
        Explained{"chi_square_upper", ChiSquare, 4, 0, kUpper, false, 9.488,
                  "P = 0.050 above 9.488; p = 0.050, upper tail; R: pchisq(9.488, 4, lower.tail "
                  "= FALSE); spreadsheet: CHISQ.DIST.RT(9.488, 4); Python: "
                  "scipy.stats.chi2.sf(9.488, 4)"},
        Explained{"fisher_lower", Fisher, 3, 20, -1, false, 3.098,
                  "P = 0.950 below 3.098; p = 0.950, lower tail; R: pf(3.098, 3, 20); "
                  "spreadsheet: F.DIST(3.098, 3, 20, TRUE); Python: scipy.stats.f.cdf(3.098, 3, "
                  "20)"},
        Explained{"normal_two_sided", Normal, 0, 0, -1, false, 1.96,
                  "P = 0.950 between \u22121.96 and 1.96; p = 0.050, two-sided; R: "
                  "2*pnorm(-1.96); spreadsheet: 2*NORM.S.DIST(-1.96, TRUE); Python: "
                  "2*scipy.stats.norm.sf(1.96)"},
        Explained{"normal_upper", Normal, 0, 0, kUpper, false, 1.96,
                  "P = 0.025 above 1.96; p = 0.025, upper tail; R: pnorm(1.96, lower.tail = "
                  "FALSE); spreadsheet: NORM.S.DIST(-1.96, TRUE); Python: "
                  "scipy.stats.norm.sf(1.96)"},
        // x as typed, all 16 digits; P and p the true values rounded (the double of this p
        // is 0.0025000000000000001, the true one 0.00249999999999999981).
        Explained{"student_sixteen_digits", Student, 1, 0, -1, false, 254.6465999487478,
                  "P = 0.998 between \u2212254.6465999487478 and 254.6465999487478; p = 0.002, "
                  "two-sided; R: 2*pt(-254.6465999487478, 1); spreadsheet: "
                  "T.DIST.2T(254.6465999487478, 1); Python: 2*scipy.stats.t.sf(254.6465999487478, "
                  "1)"}),
    [](const testing::TestParamInfo<Explained>& info) { return std::string(info.param.name); });

// A noncentral form: R's ncp = and SciPy's noncentral names, one tail at a time (each
// checked against R); no spreadsheet has them.
TEST(Answer, NoncentralFormsAsROrSciPyAskThem) {
    CriterionRequest chi = MakeRequest(ChiSquare, 4);
    chi.ncp = 2;
    chi.tail = Tail::Upper;
    SetLevel(chi, 0.05);
    EXPECT_EQ(ValuePeers(chi),
              "R: qchisq(0.95, 4, ncp = 2); Python: scipy.stats.ncx2.ppf(0.95, 4, 2)");
    // The same request now asks for a p-value; the level set before plays no part in this line.
    chi.statistic = 9;
    EXPECT_EQ(PValuePeers(chi),
              "R: pchisq(9, 4, ncp = 2, lower.tail = FALSE); Python: scipy.stats.ncx2.sf(9, 4, 2)");
    // No tail is set, so this stays two-sided, the case for which no single call exists.
    CriterionRequest t = MakeRequest(Student, 10, 0, 0.95);
    t.ncp = 1.5;
    EXPECT_EQ(ValuePeers(t), "") << "two tails of an asymmetric density are no one call";
    // The value is handed in, not computed, so just the wording is tested: with no calls to show,
    // the line ends after the level, without a trailing semicolon.
    EXPECT_EQ(ExplainValue(t, 3.69),
              "P = 0.95 between \u22123.690 and 3.690 (two-sided \u03b1 = 0.05)");
}

// A P below 0.5 for a two-sided or lower-tail value is likely a level typed as P.
TEST(Answer, HintsWhereAPLooksLikeALevel) {
    CriterionRequest t = MakeRequest(Student, 10, 0, 0.05);
    // The suggested P is 1 - 0.05 = 0.95, which gives the two-sided value for a test at that
    // level.
    EXPECT_EQ(LevelHint(t), "For a test at level 0.05, type P = 0.95 or use \u03b1");
    CriterionRequest chi = MakeRequest(ChiSquare, 4, 0, 0.05);
    EXPECT_EQ(LevelHint(chi), "For a test at level 0.05, type P = 0.95 or use \u03b1");
    // What a level means, or a P that is one, has no hint.
    CriterionRequest upper = MakeRequest(ChiSquare, 4, 0, 0.05);
    // In the upper tail P = 0.05 already is the level, so there is nothing to suggest.
    upper.tail = Tail::Upper;
    EXPECT_EQ(LevelHint(upper), "");
    CriterionRequest level = MakeRequest(Student, 10);
    level.tail = Tail::Lower;
    // The lower tail with 0.05 would get a hint if typed as P; given as a level, it is meant as
    // one.
    SetLevel(level, 0.05);
    EXPECT_EQ(LevelHint(level), "");
    EXPECT_EQ(LevelHint(MakeRequest(Student, 10, 0, 0.95)), "");
    // P = 0 is below 0.5 too, but gets no hint: it would speak of a test at level 0.
    EXPECT_EQ(LevelHint(MakeRequest(Student, 10, 0, 0)), "");
}

} // namespace

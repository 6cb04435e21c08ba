/*
 * Checks textbook critical values and their printed form against three sources: values copied from
 * printed tables, ExactQuantile at the matching probability, and a reference file for the default
 * tables. TextbookValue turns an upper-tail area into a number and TextbookNumber turns that
 * number into text, so the first and last tests run one into the other. The tests between them
 * cover the values that are refused, the preset lists, which are counted before they are parsed,
 * and the path from ComputeTextbookTable through its blocks into TableLayout.
 */
#include "core/tables/Textbook.h"
#include "core/math/CriterionRegistry.h"
#include "core/tables/TableEngine.h"

#include "core/math/Criterion.h"
#include "core/math/ExactQuantile.h"
#include "core/tables/NumberLists.h"
#include "core/tables/TableLayout.h"
#include "core/tables/TablePages.h"
#include "platform/CText.h"

#include "TableTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

const double kInf = std::numeric_limits<double>::infinity();

// Values typed in from printed tables of critical values (upper-tail areas; Student
// one-tailed), as they are printed there, the rows at infinity among them.
const struct Published {
    const char* name;
    CriterionKind kind;
    int f1;
    // Zero for Student and chi-square, which have one number of degrees of freedom.
    int f2;
    double alpha;
    // Kept as text because the number of decimals is part of what is checked: "1.000" read as a
    // number would lose its zeros.
    const char* printed;
} kPublished[] = {
    {"t 10 dof .05", Student, 10, 0, 0.05, "1.812"},
    {"t 1 dof .0005", Student, 1, 0, 0.0005, "636.619"},
    {"t 30 dof .025", Student, 30, 0, 0.025, "2.042"},
    {"t 120 dof .10", Student, 120, 0, 0.10, "1.289"},
    {"t inf .05", Student, kInfiniteDof, 0, 0.05, "1.645"},
    {"t inf .005", Student, kInfiniteDof, 0, 0.005, "2.576"},
    {"chi-square 1 dof .995", ChiSquare, 1, 0, 0.995, "0.0000393"},
    {"chi-square 1 dof .005", ChiSquare, 1, 0, 0.005, "7.879"},
    {"chi-square 2 dof .99", ChiSquare, 2, 0, 0.99, "0.0201"},
    {"chi-square 10 dof .95", ChiSquare, 10, 0, 0.95, "3.940"},
    {"chi-square 30 dof .05", ChiSquare, 30, 0, 0.05, "43.773"},
    {"chi-square 100 dof .005", ChiSquare, 100, 0, 0.005, "140.169"},
    {"F 1 1 .05", Fisher, 1, 1, 0.05, "161.4"},
    {"F 4 5 .05", Fisher, 4, 5, 0.05, "5.192"},
    {"F 10 10 .05", Fisher, 10, 10, 0.05, "2.978"},
    {"F 1 1 .01", Fisher, 1, 1, 0.01, "4052"},
    {"F 1 1 .10", Fisher, 1, 1, 0.10, "39.86"},
    {"F 12 20 .025", Fisher, 12, 20, 0.025, "2.676"},
    {"F inf 1 .05", Fisher, kInfiniteDof, 1, 0.05, "254.3"},
    {"F 1 inf .05", Fisher, 1, kInfiniteDof, 0.05, "3.841"},
    {"F 10 inf .01", Fisher, 10, kInfiniteDof, 0.01, "2.321"},
    {"F inf 30 .01", Fisher, kInfiniteDof, 30, 0.01, "2.006"},
    {"F inf inf .05", Fisher, kInfiniteDof, kInfiniteDof, 0.05, "1.000"},
};

TEST(Textbook, ValuesAreThePublishedOnesAndRoundAsPrinted) {
    for (const Published& p : kPublished) {
        SCOPED_TRACE(p.name);
        const double value = TextbookValue(p.kind, p.f1, p.f2, p.alpha);
        const std::string printed = p.printed;
        const std::size_t point = printed.find('.');
        // "1.812" has 5 characters with the point at index 1, so 5 - 1 - 1 = 3 decimals; "4052"
        // has no point and gives 0.
        const int decimals =
            point == std::string::npos ? 0 : static_cast<int>(printed.size() - point - 1);
        // Half a unit of the last printed place: 0.0005 for "1.812", 0.5 for "4052". The factor
        // just above 1 leaves room for binary rounding when a value lies at the very edge.
        EXPECT_NEAR(value, std::stod(printed), 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9));
        EXPECT_EQ(TextbookNumber(p.kind, value), printed);
    }
}

// Where there is no limit, the exact values of the document's meaning of P agree.
TEST(Textbook, FiniteValuesAgreeWithTheExactValuesOfTheLowerTail) {
    const struct {
        CriterionKind kind;
        int f1;
        int f2;
        double alpha;
        // For the one-sided rows P is 1 - alpha. For Student the two tails together are cut off,
        // so an upper area of 0.025 gives P = 1 - 2 * 0.025 = 0.95.
        double P; // the document's probability for the same value
    } cases[] = {
        {Student, 7, 0, 0.025, 0.95}, // two-sided
        {ChiSquare, 12, 0, 0.10, 0.90},
        {Fisher, 3, 9, 0.05, 0.95},
    };
    for (const auto& c : cases) {
        const double exact = ExactQuantile(c.kind, c.f1, c.f2, c.P);
        EXPECT_NEAR(TextbookValue(c.kind, c.f1, c.f2, c.alpha), exact, 1e-12 * exact);
    }
}

// The refused inputs are degrees of freedom of zero or less, also beside an infinite f1, areas of
// exactly 0 or 1, and a NaN area. The refusal is a NaN result, which needs std::isnan because NaN
// compares unequal even to itself.
TEST(Textbook, RefusesWhatHasNoValueAndGivesInfinityAsChiSquaresLimit) {
    const struct {
        CriterionKind kind;
        int f1;
        int f2;
        double alpha;
    } none[] = {
        {Student, 0, 0, 0.05},        {Fisher, 3, 0, 0.05}, {Fisher, kInfiniteDof, -1, 0.05},
        {Student, 3, 0, 0},           {ChiSquare, 3, 0, 1}, {ChiSquare, 3, 0, std::nan("")},
        {Student, kInfiniteDof, 0, 1}};
    for (const auto& c : none)
        EXPECT_TRUE(std::isnan(TextbookValue(c.kind, c.f1, c.f2, c.alpha)))
            << c.f1 << " " << c.alpha;
    EXPECT_EQ(TextbookValue(ChiSquare, kInfiniteDof, 0, 0.05), kInf);
}

// An area loses its leading zero but keeps at least two decimals, so 0.1 becomes ".10" and 1 stays
// "1.00". Small areas are written out in full, without an exponent.
TEST(Textbook, AreasAndRoundingAsPrinted) {
    const struct {
        double alpha;
        const char* text;
    } areas[] = {{0.1, ".10"}, {0.05, ".05"}, {0.0005, ".0005"},   {0.995, ".995"},   {0.9, ".90"},
                 {1, "1.00"},  {0.25, ".25"}, {0.00005, ".00005"}, {1e-7, ".0000001"}};
    for (const auto& a : areas)
        EXPECT_EQ(TextbookAlpha(a.alpha), a.text);
    // Small chi-square values keep three significant digits, also where rounding reaches
    // the next power of ten.
    EXPECT_EQ(TextbookNumber(ChiSquare, 0.010025), "0.0100");
    // To three significant digits 0.099996 rounds up to 0.100, which takes three decimals,
    // although the unrounded value would call for four.
    EXPECT_EQ(TextbookNumber(ChiSquare, 0.099996), "0.100");
    EXPECT_EQ(TextbookNumber(Fisher, 405284.07), "405284");
    EXPECT_EQ(TextbookNumber(Fisher, 0.51234), "0.5123");
    // Zero, as t at an area of .50, with the decimals of the column beside it.
    EXPECT_EQ(TextbookNumber(Student, 0), "0.000");
    // Negative zero compares equal to zero but carries a sign that ordinary formatting would
    // print, giving "-0.000".
    EXPECT_EQ(TextbookNumber(Student, -0.0), "0.000");
    EXPECT_EQ(TextbookNumber(Fisher, 0), "0.000");
}

TEST(Textbook, PresetListsAreThePublishedOnesAndReadWithInfinity) {
    const struct {
        CriterionKind kind;
        const char* list;
        int count;
        double last;
    } lists[] = {
        {Student, FindTextbook(Student)->dofList, 36, kInf},
        {Student, FindTextbook(Student)->alphaList, 7, 0.0005},
        {ChiSquare, FindTextbook(ChiSquare)->dofList, 37, 100},
        {ChiSquare, FindTextbook(ChiSquare)->alphaList, 10, 0.005},
        {Fisher, FindTextbook(Fisher)->dofList, 34, kInf},
        {Fisher, FindTextbook(Fisher)->columnDofList, 19, kInf},
        {Fisher, FindTextbook(Fisher)->alphaList, 6, 0.001},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.list);
        int count = 0;
        // A result of -1 means that no item was refused. The count has to be right before
        // ParseList receives it, so a failure here ends the test.
        ASSERT_EQ(CountListItems(l.list, count, ListInfinity::Allowed), -1);
        EXPECT_EQ(count, l.count);
        std::vector<double> values;
        ASSERT_TRUE(ParseList(l.list, count, values, ListInfinity::Allowed));
        EXPECT_EQ(values.back(), l.last);
    }
}

TEST(NumberLists, InfinityOnlyWhereAllowed) {
    // The expected numbers are the zero-based position of the first refused item, or -1 for none.
    // In "1; inf" the 1 passes and item 1 is refused unless infinity is allowed.
    const struct {
        const char* list;
        int refused;
        int allowed;
    } cases[] = {
        {"1; inf", 1, -1}, {"INF;Inf", 0, -1}, {"infinity", 0, 0},
        {"-inf", 0, 0},    {"in f", 0, 0},     {"1;2", -1, -1},
    };
    for (const auto& c : cases) {
        int count = 0;
        EXPECT_EQ(CountListItems(c.list, count), c.refused) << c.list;
        EXPECT_EQ(CountListItems(c.list, count, ListInfinity::Allowed), c.allowed) << c.list;
    }
}

// Rows and columns of their own for Fisher: every cell is the value of its own pair.
TEST(Textbook, TableCellsAreTheirPairsValues) {
    const std::vector<int> rows = {1, kInfiniteDof};
    const std::vector<int> columns = {1, 2, kInfiniteDof};
    const std::vector<double> alphas = {0.05, 0.01};
    TableBlocks blocks;
    std::vector<std::string> progress;
    ASSERT_TRUE(ComputeTextbookTable(
        *FindCriterion(Fisher), rows, columns, alphas, nullptr,
        [&](const std::string& t) { progress.push_back(t); }, blocks));
    // One report for each cell: 2 areas x 2 rows x 3 columns = 12.
    EXPECT_EQ(progress.size(), 12u);
    CriterionRequest request = MakeRequest(Fisher);
    request.tail = Tail::Upper;
    request.method = Method::Exact;
    const TableLayout layout(request, TableLayoutKind::Textbook, rows, columns, alphas, blocks,
                             {Method::Exact, 0});
    // The sizes are asserted first because the loops below index the cells by these fixed bounds.
    ASSERT_EQ(layout.Blocks(), 2u);
    ASSERT_EQ(layout.Rows(), 2u);
    ASSERT_EQ(layout.Columns(), 3u);
    for (std::size_t b = 0; b < 2; ++b) {
        for (std::size_t r = 0; r < 2; ++r) {
            for (std::size_t c = 0; c < 3; ++c) {
                const TableCell cell = layout.Cell(b, r, c);
                // Columns carry f1 and rows carry f2. Swapping them would still fill the table,
                // but with the values of the mirrored pairs.
                EXPECT_EQ(cell.f1, columns[c]);
                EXPECT_EQ(cell.f2, rows[r]);
                // Exact equality, with no tolerance: the table must hold the very double that
                // TextbookValue returns for the pair.
                EXPECT_EQ(cell.value, TextbookValue(Fisher, columns[c], rows[r], alphas[b]));
                EXPECT_TRUE(cell.shown);
            }
        }
    }
}

} // namespace

namespace {

// tests/data/textbook-reference.txt (scripts/make-textbook-reference, mpmath at 40 digits):
// every cell of the default textbook tables as they print it.
TEST(Textbook, EveryDefaultCellIsTheTrueValueCorrectlyRounded) {
    std::istringstream in(ReadBytes(std::string(ZAVRILON_TEST_DATA) + "/textbook-reference.txt"));
    const auto dof = [](const std::string& text) {
        return text == "inf" ? kInfiniteDof : std::stoi(text);
    };
    std::string test, f1, f2, area, value, printed;
    int cells = 0;
    // Each record is six fields separated by white space. Reading stops at the end or at an
    // incomplete record, so an empty or shortened file fails only through the cell count after the
    // loop.
    while (in >> test >> f1 >> f2 >> area >> value >> printed) {
        const Criterion* criterion = nullptr;
        for (const Criterion* c : AllCriteria()) {
            if (test == c->option)
                criterion = c;
        }
        ASSERT_NE(criterion, nullptr) << test;
        std::size_t end = 0;
        const double alpha = zavrilon::StrtodC(area, end);
        const double v = TextbookValue(criterion->kind, dof(f1), dof(f2), alpha);
        EXPECT_EQ(TextbookNumber(criterion->kind, v), printed)
            << test << " " << f1 << " " << f2 << " at " << area << ": " << value;
        ++cells;
    }
    // t 36 x 7, chi-square 37 x 10, F 19 x 34 x 6, z 7.
    EXPECT_EQ(cells, 252 + 370 + 3876 + 7);
}

} // namespace

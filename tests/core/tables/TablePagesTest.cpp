/*
 * Checks dof truncation and the exact text of tables of critical values. The page tests pass a
 * request, dofs, probabilities and blocks of values, one block per probability, to TablePage, then
 * search the returned string; OnlyCell and ProbabilityHeads first cut out the part under test. The
 * last test also sends its data through TableLayout and WriteTable, whose output CollectPage
 * gathers into a string. Markup and line ends are matched literally, so even a harmless change to
 * them in the writers shows up here. The tests share no state and can run in any order.
 */
#include "core/tables/TablePages.h"
#include "core/tables/TableWriters.h"

#include "TableTestSupport.h"
#include "core/math/CriterionKind.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

// Converting a double outside the int range is undefined behaviour in C++, so the limits are
// probed from both sides. 2147483647.9 still truncates to INT_MAX, while 2147483648.0 is the first
// value that has to be clamped. NaN compares false with both limits and needs its own answer, 0.
TEST(TruncateDof, TowardZeroAndSaturatedAtTheIntRange) {
    const struct {
        double value;
        int expected;
    } cases[] = {
        {2.9, 2},
        {-0.5, 0},
        {-2.9, -2},
        {120, 120},
        {2147483647.0, INT_MAX},
        {2147483647.9, INT_MAX},
        {2147483648.0, INT_MAX},
        {1e300, INT_MAX},
        {-2147483648.0, INT_MIN},
        {-2147483648.9, INT_MIN},
        {-2147483649.0, INT_MIN},
        {-1e300, INT_MIN},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TruncateDof(c.value), c.expected) << c.value;
}

// The cell of a one-dof, one-probability page, between the fixed head and tail.
std::string OnlyCell(CriterionKind kind, double value) {
    // The dof must stay 4, because the search below looks for a row that starts with exactly that
    // number.
    const std::string page = TablePage(SearchRequest(kind), {4}, {0.95}, {{value}});
    const std::string rowStart = "<tr><td>4</td>";
    const std::size_t from = page.find(rowStart) + rowStart.size();
    // The result keeps its td tags, so a stray extra cell in the row would also fail the
    // comparison.
    return page.substr(from, page.find("</tr>\r\n") - from);
}

// Each value goes through a Student page as well, which prints it as it is. That shows the error
// text comes from the chi-square range and not from the number formatting. Both ends of the range
// are excluded, and the test is on the raw value, not the printed one: 1e-9 prints as 0.000 and is
// accepted, while 0 itself is an error.
TEST(TablePages, ChiSquareWritesErrorOutsideZeroToThreeHundred) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double value;
        const char* studentCell;
        const char* chiSquareCell;
    } cases[] = {
        {9.4877, "<td>9.488</td>", "<td>9.488</td>"},
        {299.9994, "<td>299.999</td>", "<td>299.999</td>"},
        // 299.9996 prints as 300.000 but is still below 300.
        {299.9996, "<td>300.000</td>", "<td>300.000</td>"},
        {300, "<td>300.000</td>", "<td>error</td>"},
        {1000, "<td>1000.000</td>", "<td>error</td>"},
        {1e-9, "<td>0.000</td>", "<td>0.000</td>"},
        {0, "<td>0.000</td>", "<td>error</td>"},
        {-1, "<td>-1.000</td>", "<td>error</td>"},
        {-320093.5, "<td>-320093.500</td>", "<td>error</td>"},
        {inf, "<td>inf</td>", "<td>error</td>"},
        {-nan, "<td>nan</td>", "<td>error</td>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OnlyCell(Student, c.value), c.studentCell) << c.value;
        EXPECT_EQ(OnlyCell(ChiSquare, c.value), c.chiSquareCell) << c.value;
    }
}

TEST(TablePages, FisherColumnsAreF1AndRowsF2) {
    // Element a * n + b holds f1 = dofs[a], f2 = dofs[b]; encode both in the value.
    const std::vector<int> dofs = {7, 3};
    // With n = 2, index 1 is a = 0, b = 1, so f1 = 7 and f2 = 3, written 7.03. It must appear in
    // column 7 of row 3; a transposed page would show 3.07 there. The dofs run downwards to show
    // that the page keeps the caller's order.
    const TableBlocks blocks = {{7.07, 7.03, 3.07, 3.03}};
    const std::string page = TablePage(SearchRequest(Fisher), dofs, {1e-5}, blocks);
    // The colspan of 4 is the two f1 columns plus the DOF label column on either side.
    EXPECT_NE(page.find("<tr><th colspan=4>P=1e-05</th><tr><th align=center>DOF</th><th "
                        "align=center>7</th><th align=center>3</th><th>DOF</th><tr>"
                        "<tr align=center><td><b>7<b></td><td>7.07</td><td>3.07</td>"
                        "<td><b>7<b></td></tr>\r\n"
                        "<tr align=center><td><b>3<b></td><td>7.03</td><td>3.03</td>"
                        "<td><b>3<b></td></tr>\r\n</table></body></html>DOF &#150 Degrees of "
                        "Freedom"),
              std::string::npos)
        << page;
    EXPECT_EQ(page.back(), 'm') << "no line break after the page";
}

// The head row of a Student page of one dof for probabilities.
std::string ProbabilityHeads(const std::vector<double>& probabilities) {
    // The values are fillers, but there has to be one block for each probability.
    const TableBlocks blocks(probabilities.size(), std::vector<double>{1.0});
    const std::string page = TablePage(SearchRequest(Student), {4}, probabilities, blocks);
    const std::string start = "<tr><th>Freedom</th>";
    const std::size_t from = page.find(start) + start.size();
    return page.substr(from, page.find("<tr><tr>") - from);
}

// Decimals are added per head, not for the whole row: 0.995 and 0.9951 both read 0.995 at three
// places and go to four, while 0.5 beside them stays at three. Each member of a clashing pair is
// widened, so 1 becomes 1.0000 next to 0.9995. Equal values cannot be told apart by more digits
// and keep three, as does a true zero.
TEST(TablePages, HeadsKeepThreeDecimalsUnlessTheyWouldReadAlike) {
    const struct {
        const char* name;
        std::vector<double> probabilities;
        const char* heads;
    } cases[] = {
        {"the document's form", {0.99, 0.95, 0.5}, "<th>0.990</th><th>0.950</th><th>0.500</th>"},
        {"equal values, equal heads", {0.95, 0.95}, "<th>0.950</th><th>0.950</th>"},
        {"two that would merge, and one that would read 0",
         {0.995, 0.9951, 1e-7, 0.5},
         "<th>0.9950</th><th>0.9951</th><th>0.0000001</th><th>0.500</th>"},
        {"zero itself", {0, 0.5}, "<th>0.000</th><th>0.500</th>"},
        {"rounding to the same at three decimals from both sides",
         {0.9995, 1},
         "<th>0.9995</th><th>1.0000</th>"},
        {"a tiny one", {1e-300}, nullptr},
    };
    for (const auto& c : cases) {
        const std::string heads = ProbabilityHeads(c.probabilities);
        // A null heads marks the case whose expected text is too long to write out and is built
        // below.
        if (c.heads) {
            EXPECT_EQ(heads, c.heads) << c.name;
            continue;
        }
        // 0.000...0001 with the one at the 300th decimal.
        EXPECT_EQ(heads, "<th>0." + std::string(299, '0') + "1</th>") << c.name;
    }
}

TEST(TablePages, FisherBlockHeadsTellTheirProbabilitiesApart) {
    const TableBlocks blocks(3, std::vector<double>{1.0});
    // At six significant digits 0.9500001 would print as 0.95 and match its neighbour, so it needs
    // a seventh.
    const std::string page = TablePage(SearchRequest(Fisher), {1}, {0.95, 0.9500001, 1e-5}, blocks);
    for (const char* head : {"<th colspan=3>P=0.95</th>", "<th colspan=3>P=0.9500001</th>",
                             "<th colspan=3>P=1e-05</th>"})
        EXPECT_NE(page.find(head), std::string::npos) << head << "\n" << page;
}

TEST(TablePages, UnknownKindHasNoPage) {
    for (int kind : {-1, 4})
        EXPECT_EQ(TablePage(SearchRequest(static_cast<CriterionKind>(kind)), {1}, {0.5}, {{1.0}}),
                  "");
}

// A tail other than the test's own is named at the end of the title and of the heading,
// before the mark of exact values; the page is otherwise the same.
TEST(TablePages, AnotherTailIsNamedInTheTitleAndTheHeading) {
    for (const bool exact : {false, true}) {
        CriterionRequest request = MakeRequest(ChiSquare);
        request.method = exact ? Method::Exact : Method::Search;
        // Built before the tail is changed, as the same request object is reused for the
        // upper-tail page.
        const std::string own = TablePage(request, {4}, {0.05}, {{9.488}});
        request.tail = Tail::Upper;
        const std::string upper = TablePage(request, {4}, {0.05}, {{9.488}});
        const std::string suffix = exact ? " (upper tail) (exact)" : " (upper tail)";
        EXPECT_NE(upper.find("<title>Chi-square coefficients table" + suffix + "</title>"),
                  std::string::npos)
            << upper;
        EXPECT_NE(upper.find(" coefficients table" + suffix + "</h2>"), std::string::npos);
        std::string unnamed = upper;
        // The suffix is 13 characters long, leading space included. Erasing each occurrence must
        // give back the test's own page exactly, so a difference anywhere else, such as in a cell,
        // fails too.
        for (std::size_t at; (at = unnamed.find(" (upper tail)")) != std::string::npos;)
            unnamed.erase(at, 13);
        EXPECT_EQ(unnamed, own);
    }
}

// A test without degrees of freedom has one row in every format, whatever the list holds:
// the page heads it as a t table heads its last row, CSV has no dof column.
TEST(TablePages, NormalTableHasOneRow) {
    const CriterionRequest normal = MakeRequest(Normal);
    const std::vector<int> dofs = {4, 5}; // not read
    const std::vector<double> probabilities = {0.95, 0.99};
    // One value per block although two dofs are listed; a writer that indexed by dof would read
    // past the end of the block.
    const TableBlocks blocks = {{1.959963984540054}, {2.5758293035489004}};
    const std::string page = TablePage(normal, dofs, probabilities, blocks);
    EXPECT_NE(page.find("<title>Normal coefficients table</title>"), std::string::npos)
        << "the default's words";
    EXPECT_NE(page.find("<tr><td>&infin;</td><td>1.960</td><td>2.576</td></tr>\r\n</table>"),
              std::string::npos)
        << page;
    const TableLayout layout(normal, dofs, probabilities, blocks);
    EXPECT_EQ(layout.Rows(), 1u);
    // CSV turns the table on its side, with a line per probability. The failure field is empty for
    // a good value, which leaves the trailing comma.
    EXPECT_EQ(CollectPage([&](const PageSink& sink) {
                  return WriteTable(TableFormat::Csv, layout, sink, 3);
              }),
              "p,value,failure\r\n0.95,1.960,\r\n0.99,2.576,\r\n");
    EXPECT_NE(CollectPage([&](const PageSink& sink) {
                  return WriteTable(TableFormat::Markdown, layout, sink);
              }).find("| ∞ | 1.960 | 2.576 |"),
              std::string::npos);
    // Every format, in either layout, though no textbook prints the normal on its own.
    for (TableLayoutKind kind : {TableLayoutKind::Classic, TableLayoutKind::Textbook}) {
        const TableLayout any(normal, kind, dofs, dofs, probabilities, blocks, {Method::Exact, 0});
        for (TableFormat format : {TableFormat::Html, TableFormat::Csv, TableFormat::Markdown,
                                   TableFormat::Latex, TableFormat::Html5}) {
            const std::string text =
                CollectPage([&](const PageSink& sink) { return WriteTable(format, any, sink); });
            // Only the leading digits are sought, since the number of decimals may differ between
            // formats and layouts; 1.960 and 1.95996 both match.
            EXPECT_NE(text.find("1.9"), std::string::npos) << static_cast<int>(format);
        }
    }
}

} // namespace

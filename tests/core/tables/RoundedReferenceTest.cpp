// Every cell of the default pages and of the value texts against the correctly rounded true
// values that scripts/make-rounded-reference computed at 60 digits (tests/data/
// rounded-reference.txt): the classic page with the default lists for each test, the
// window's and the batch tool's three-decimal text of the same cells, and the textbook's
// tables with their published lists.

#include "TableTestSupport.h"
#include "core/math/Criterion.h"
#include "core/math/CriterionRegistry.h"
#include "core/math/Rounding.h"
#include "core/result/CriterionText.h"
#include "core/tables/DefaultLists.h"
#include "core/tables/NumberLists.h"
#include "core/tables/TableJob.h"
#include "core/tables/TablePages.h"
#include "core/tables/Textbook.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <sstream>
#include <vector>

namespace {

struct ReferenceCell {
    std::string f1;
    std::string f2;
    std::string p;
    std::string x;
    std::vector<std::string> texts;
};

// The reference's cells of a layout and test, in the file's order (the page's).
std::vector<ReferenceCell> ReferenceCells(const std::string& layout, const std::string& test) {
    std::istringstream in(GoldenPage("rounded-reference.txt"));
    std::vector<ReferenceCell> cells;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string l, t, tail;
        ReferenceCell cell;
        fields >> l >> t >> tail >> cell.f1 >> cell.f2 >> cell.p >> cell.x;
        for (std::string text; fields >> text;)
            cell.texts.push_back(text);
        if (l == layout && t == test)
            cells.push_back(cell);
    }
    return cells;
}

const Criterion& TestNamed(const std::string& option) {
    for (const Criterion* c : AllCriteria()) {
        if (option == c->option)
            return *c;
    }
    ADD_FAILURE() << option;
    return *AllCriteria().front();
}

int Dof(const std::string& text) {
    return text == "inf" ? kInfiniteDof : std::stoi(text);
}

class RoundedReference : public testing::TestWithParam<const char*> {};

// The default page, written as the table generator and the batch tool write it: each value
// cell, in order, is the reference's text.
TEST_P(RoundedReference, DocumentPageCellsAreTheTrueValuesRounded) {
    const std::string option = GetParam();
    const Criterion& test = TestNamed(option);
    const std::vector<ReferenceCell> expected = ReferenceCells("document", option);
    ASSERT_FALSE(expected.empty());
    CriterionRequest request = MakeRequest(test.kind);
    TableBlocks blocks;
    const std::vector<int> dofs = DefaultDofs();
    const std::vector<double> probabilities = DefaultProbabilities();
    ASSERT_TRUE(ComputeTable(request, dofs, probabilities, nullptr, 1, {}, blocks));
    const std::string page = TablePage(request, dofs, probabilities, blocks);
    const std::regex value("<td>([^<]*)</td>");
    std::vector<std::string> shown;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), value);
         it != std::sregex_iterator(); ++it) {
        const std::string text = (*it)[1];
        // The first cell of a row is its degrees of freedom.
        if (text.find('.') != std::string::npos || text == "inf" || text == "error")
            shown.push_back(text);
    }
    // The page's order: for one degrees of freedom rows of P; for Fisher a block per P,
    // f2 down and f1 across. The reference is f1, then f2, then P.
    std::map<std::string, std::string> byCell;
    for (const ReferenceCell& c : expected)
        byCell[c.f1 + " " + c.f2 + " " + c.p] = c.texts.at(0);
    const std::vector<std::string> pTexts = {"0.99", "0.95", "0.90", "0.50", "0.10"};
    std::vector<std::string> wanted;
    std::vector<std::string> names;
    if (test.HasSecondDof()) {
        for (const std::string& p : pTexts) {
            for (int f2 : dofs) {
                for (int f1 : dofs) {
                    names.push_back(std::to_string(f1) + " " + std::to_string(f2) + " " + p);
                    wanted.push_back(byCell.at(names.back()));
                }
            }
        }
    } else {
        for (int f : dofs) {
            for (const std::string& p : pTexts) {
                names.push_back(std::to_string(f) + " 0 " + p);
                wanted.push_back(byCell.at(names.back()));
            }
        }
    }
    ASSERT_EQ(shown.size(), wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i)
        EXPECT_EQ(shown[i], wanted[i]) << option << " " << names[i];
}

// The window's and the batch tool's text for each cell of the default page, with P typed as
// the list writes it.
TEST_P(RoundedReference, ValueTextsAreTheTrueValuesRounded) {
    const std::string option = GetParam();
    const Criterion& test = TestNamed(option);
    for (const ReferenceCell& c : ReferenceCells("document", option)) {
        double p = 0;
        ASSERT_TRUE(ParseDouble(p, c.p));
        CriterionRequest request = MakeRequest(test.kind, Dof(c.f1), Dof(c.f2), p);
        const std::string text = CalculateCriterion(request);
        EXPECT_EQ(text.substr(text.rfind(" = ") + 3), c.texts.at(1))
            << option << " " << c.f1 << " " << c.f2 << " " << c.p << ": " << c.x;
    }
}

// The textbook's tables: each cell as every text format shows it.
TEST_P(RoundedReference, TextbookCellsAreTheTrueValuesRounded) {
    const std::string option = GetParam();
    const Criterion& test = TestNamed(option);
    for (const ReferenceCell& c : ReferenceCells("textbook", option)) {
        double alpha = 0;
        ASSERT_TRUE(ParseDouble(alpha, c.p));
        const int f1 = Dof(c.f1);
        const int f2 = Dof(c.f2);
        const std::vector<int> rows = {test.HasSecondDof() ? f2 : f1};
        const std::vector<int> columns = {f1};
        const std::vector<double> alphas = {alpha};
        TableBlocks blocks;
        ASSERT_TRUE(ComputeTextbookTable(test, rows, columns, alphas, nullptr, {}, blocks));
        CriterionRequest request = MakeRequest(test.kind);
        request.tail = Tail::Upper;
        request.method = Method::Exact;
        const TableLayout layout(request, TableLayoutKind::Textbook, rows, columns, alphas, blocks,
                                 {Method::Exact, 0});
        EXPECT_EQ(TableCellText(layout, layout.Cell(0, 0, 0), kTableDefaultDigits, "inf", "-inf"),
                  c.texts.at(0))
            << option << " " << c.f1 << " " << c.f2 << " " << c.p << ": " << c.x;
    }
}

// The shortest full-precision text (CSV, --digits all) of every reference cell, page and
// textbook alike, is that of the double nearest the true value for P as typed: the double
// the exact value gives for P's own double is not it in about a quarter of the cells.
TEST_P(RoundedReference, ShortestTextsAreOfTheDoubleNearestTheTrueValue) {
    const std::string option = GetParam();
    const Criterion& test = TestNamed(option);
    for (const std::string layout : {"document", "textbook"}) {
        for (const ReferenceCell& c : ReferenceCells(layout, option)) {
            double p = 0;
            ASSERT_TRUE(ParseDouble(p, c.p));
            const double f1 = c.f1 == "inf" ? HUGE_VAL : std::stod(c.f1);
            const double f2 = c.f2 == "inf" ? HUGE_VAL : std::stod(c.f2);
            CriterionRequest request = MakeRequest(test.kind, f1, f2, p);
            if (layout == "textbook")
                request.tail = Tail::Upper;
            double nearest = 0;
            ASSERT_TRUE(ParseDouble(nearest, c.x));
            EXPECT_EQ(CriterionValueText(request, CriterionValue(request), kShortestDigits),
                      TypedDecimal(nearest))
                << layout << " " << option << " " << c.f1 << " " << c.f2 << " " << c.p << ": "
                << c.x;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tests, RoundedReference,
                         testing::Values("student", "chi-square", "fisher"), [](const auto& info) {
                             std::string name = info.param;
                             return name == "chi-square" ? std::string("chi_square") : name;
                         });

} // namespace

#include "core/tables/TableEngine.h"

#include "TableTestSupport.h"
#include "core/math/CriterionKind.h"
#include "core/math/CriterionRegistry.h"
#include "core/tables/TableJob.h"
#include "core/tables/Textbook.h"
#include "platform/ManualResetEvent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

struct EngineCase {
    const char* name;
    CriterionKind kind;
    Tail tail;
    Method method;
    TableLayoutKind layout;
    std::vector<int> rows;
    std::vector<int> columns;
    std::vector<double> probabilities;
};

void PrintTo(const EngineCase& c, std::ostream* os) {
    *os << c.name;
}

// Another tail than the test's own, the search alone and exact values, duplicates, unsorted
// and bad probabilities (where the search has no P of its own the cell is exact).
const EngineCase kCases[] = {
    {"StudentUpperSearch",
     Student,
     Tail::Upper,
     Method::Search,
     TableLayoutKind::Classic,
     {1, 5, 30, 5},
     {},
     {0.05, 0.5, 0.9, 0.01, 1.5}},
    {"StudentLowerExact",
     Student,
     Tail::Lower,
     Method::Exact,
     TableLayoutKind::Classic,
     {2, 7},
     {},
     {0.05, 0.95, 0.5}},
    {"ChiSquareUpperSearch",
     ChiSquare,
     Tail::Upper,
     Method::Search,
     TableLayoutKind::Classic,
     {1, 4, 60},
     {},
     {0.95, 0.05, 0.5}},
    {"FisherOwnSearch",
     Fisher,
     Tail::Lower,
     Method::Search,
     TableLayoutKind::Classic,
     {3, 1, 8},
     {},
     {0.95, 0.99, 0.5}},
    {"FisherUpperExact",
     Fisher,
     Tail::Upper,
     Method::Exact,
     TableLayoutKind::Classic,
     {2, 9},
     {},
     {0.05, 0.01}},
    {"FisherTextbook",
     Fisher,
     Tail::Upper,
     Method::Exact,
     TableLayoutKind::Textbook,
     {1, 10, kInfiniteDof},
     {1, 4, kInfiniteDof},
     {0.05, 0.01}},
    {"NormalUpperSearch",
     Normal,
     Tail::Upper,
     Method::Search,
     TableLayoutKind::Classic,
     {},
     {},
     {0.05, 0.025, 0.5}},
};

TableCells CellsOf(const EngineCase& c) {
    CriterionRequest request = MakeRequest(c.kind);
    request.tail = c.tail;
    request.method = c.method;
    return TableCells(request, c.layout, c.rows, c.columns.empty() ? c.rows : c.columns,
                      c.probabilities);
}

bool Same(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

class TableEngineUnits : public testing::TestWithParam<EngineCase> {};

// A front end that hands out units to its own workers (the web page) gets, unit by unit and in
// any split, the very cells the job computes on its threads.
TEST_P(TableEngineUnits, UnitsInAnySplitAreTheJobsCells) {
    const EngineCase& c = GetParam();
    const TableCells cells = CellsOf(c);
    for (int threads : {1, 4}) {
        TableBlocks blocks;
        ASSERT_TRUE(ComputeTableCells(cells, nullptr, threads, {}, blocks));
        const std::size_t m = c.probabilities.size();
        for (long long split = 1; split <= cells.Units(); ++split) {
            for (long long begin = 0; begin < cells.Units(); begin += split) {
                std::vector<double> units;
                ASSERT_TRUE(cells.ComputeUnits(begin, begin + split, nullptr, units));
                for (long long u = begin; u < std::min(cells.Units(), begin + split); ++u) {
                    for (std::size_t j = 0; j < m; ++j)
                        EXPECT_TRUE(Same(units[static_cast<std::size_t>(u - begin) * m + j],
                                         blocks[j][static_cast<std::size_t>(u)]))
                            << "unit " << u << " P " << c.probabilities[j] << " threads "
                            << threads;
                }
            }
        }
        EXPECT_EQ(cells.UnitCosts().size(), static_cast<std::size_t>(cells.Units()));
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, TableEngineUnits, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TableEngine, TheTailAndTheMethodMakeTheCells) {
    // Student's upper tail at 0.05 is its two-sided 0.10, searched or exact.
    const TableCells search = CellsOf(kCases[0]);
    EXPECT_TRUE(search.Searched());
    EXPECT_DOUBLE_EQ(search.SearchedProbabilities()[0], 0.9);
    std::vector<double> upper;
    ASSERT_TRUE(search.ComputeUnits(1, 2, nullptr, upper)); // f = 5
    EXPECT_NEAR(upper[0], 2.015, 5e-4);
    // Where a tail has no search P of its own the cell is the exact value (P 0.5 of the upper
    // tail is 0); a P beyond 1 has none.
    EXPECT_EQ(upper[1], 0.0);
    EXPECT_TRUE(std::isnan(upper[4]));
    const TableCells exact = CellsOf(kCases[1]);
    EXPECT_FALSE(exact.Searched());
    std::vector<double> lower;
    ASSERT_TRUE(exact.ComputeUnits(0, 1, nullptr, lower)); // f = 2, below the value
    EXPECT_NEAR(lower[0], -2.920, 5e-4);
    // A textbook's areas are upper-tail areas of exact values, whatever the request said.
    const TableCells textbook = CellsOf(kCases[5]);
    EXPECT_EQ(textbook.Request().tail, Tail::Upper);
    EXPECT_EQ(textbook.Request().method, Method::Exact);
    EXPECT_EQ(textbook.Units(), 9);
    EXPECT_EQ(textbook.Dofs(3).f1, 4);
    EXPECT_EQ(textbook.Dofs(3).f2, 1);
}

TEST(TableEngine, ACancelStopsTheUnitsAtTheirFirstCell) {
    zavrilon::ManualResetEvent cancel;
    cancel.Set();
    for (const EngineCase& c : kCases) {
        std::vector<double> units;
        EXPECT_FALSE(CellsOf(c).ComputeUnits(0, 1, &cancel, units)) << c.name;
    }
}

} // namespace

/*
 * Checks the printed normal tables against reference values read from a data file. The grid test
 * computes a table, lays it out and looks up each cell's reference by its z in hundredths, then
 * compares both the printed text and the double behind it. The same layout gives the row and
 * column heads that are checked afterwards. Two smaller tests cover the critical values for the
 * usual upper areas and the CSV form, where z and area stand side by side.
 */
#include "core/tables/NormalTables.h"

#include "core/tables/TableCsv.h"
#include "core/tables/TableLayout.h"
#include "core/tables/TablePages.h"
#include "core/tables/TableWords.h"
#include "core/tables/TableWriters.h"
#include "core/tables/Textbook.h"
#include "platform/CText.h"

#include "TableTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>

namespace {

// The true areas below and above z, and the same two as a table prints them. They are kept as
// text: the printed forms are compared as strings, and the long ones are turned into doubles only
// when needed.
struct Reference {
    std::string lower;
    std::string upper;
    std::string lowerPrinted;
    std::string upperPrinted;
};

// tests/data/normal-reference.txt (scripts/make-normal-reference, mpmath at 50 digits).
const std::map<int, Reference>& References() {
    // The file is read once, at the first call, and shared by the later ones.
    static const std::map<int, Reference> references = [] {
        std::map<int, Reference> read;
        std::istringstream in(GoldenPage("normal-reference.txt"));
        int h = 0;
        Reference r;
        // Reading stops at the end or at the first record that does not parse, without an error.
        // The size check in the grid test is what notices a short file.
        while (in >> h >> r.lower >> r.upper >> r.lowerPrinted >> r.upperPrinted)
            read[h] = r;
        return read;
    }();
    return references;
}

double Nearest(const std::string& text) {
    std::size_t end = 0;
    return zavrilon::StrtodC(text, end);
}

// Here rows counts one block. firstRow is the head of the first block's first row, lastRow that of
// the last block's last row.
struct Grid {
    const char* name;
    TableLayoutKind kind;
    bool negative;
    int rows;
    const char* firstRow;
    const char* lastRow;
};

// The case's name, so that a test's name reads the same at every run (not its bytes).
void PrintTo(const Grid& c, std::ostream* os) {
    *os << c.name;
}

class NormalGrid : public ::testing::TestWithParam<Grid> {};

// Every cell as printed is the true value correctly rounded, and the double behind it (CSV)
// the one nearest the true value.
TEST_P(NormalGrid, EveryCellIsTheTrueValueCorrectlyRounded) {
    const Grid& g = GetParam();
    // z from -3.49 to 3.99 in hundredths is 349 + 1 + 399 = 749 entries, enough for the widest
    // grid on either side.
    ASSERT_EQ(References().size(), 749u);
    TableBlocks blocks;
    ASSERT_TRUE(ComputeNormalGrid(g.kind, g.negative, nullptr, blocks));
    const TableLayout layout(MakeRequest(Normal), g.kind, g.negative, blocks, {Method::Exact, 0});
    // Negative z has a block of its own, placed before the block for z from 0 up.
    ASSERT_EQ(layout.Blocks(), g.negative ? 2u : 1u);
    ASSERT_EQ(layout.Rows(), static_cast<std::size_t>(g.rows));
    ASSERT_EQ(layout.Columns(), 10u);
    const bool upper = g.kind == TableLayoutKind::NormalUpper;
    int cells = 0;
    for (std::size_t b = 0; b < layout.Blocks(); ++b) {
        for (std::size_t r = 0; r < layout.Rows(); ++r) {
            for (std::size_t c = 0; c < layout.Columns(); ++c) {
                const TableCell cell = layout.Cell(b, r, c);
                // A whole number of hundredths is an exact map key, which a double z such as 1.96
                // would not be. A cell without a reference makes at() throw and fails the test.
                const Reference& ref = References().at(cell.zHundredths);
                SCOPED_TRACE(cell.zHundredths);
                EXPECT_EQ(TableValueText(layout, cell.value, kTableDefaultDigits),
                          upper ? ref.upperPrinted : ref.lowerPrinted);
                const double nearest = Nearest(upper ? ref.upper : ref.lower);
                // Comparing the bytes allows no tolerance at all, and unlike == it also tells -0.0
                // from 0.0.
                EXPECT_EQ(std::memcmp(&cell.value, &nearest, sizeof nearest), 0)
                    << TableNumber(cell.value, kTableDefaultDigits) << " for "
                    << (upper ? ref.upper : ref.lower);
                ++cells;
            }
        }
    }
    // Guards against loops that ran too little: 35 * 10 = 350, with negative z 700, and 400 for
    // the upper tail.
    EXPECT_EQ(cells, g.rows * 10 * (g.negative ? 2 : 1));
    // The heads as printed: z of the row, hundredths across; negative rows down to -0.0.
    const std::vector<TableHeadRow> heads = TableHeadRows(layout);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(heads[0].cells.front(), ".00");
    EXPECT_EQ(heads[0].cells.back(), ".09");
    const std::size_t last = layout.Blocks() - 1;
    EXPECT_EQ(TableRowHead(layout, 0, 0), g.firstRow);
    EXPECT_EQ(TableRowHead(layout, last, layout.Rows() - 1), g.lastRow);
    if (g.negative) {
        // The heads use the typographic minus sign, not the hyphen that the CSV writes.
        EXPECT_EQ(TableRowHead(layout, 0, layout.Rows() - 1), "−0.0");
        // -0.0 and .05 is z = -0.05.
        EXPECT_EQ(layout.Cell(0, layout.Rows() - 1, 5).zHundredths, -5);
        // In a negative row the column's hundredths lead away from zero: -3.4 and .09 give -(340 +
        // 9) = -349, not -331.
        EXPECT_EQ(layout.Cell(0, 0, 9).zHundredths, -349);
    }
}

const Grid kGrids[] = {
    {"Cumulative", TableLayoutKind::NormalCdf, false, 35, "0.0", "3.4"},
    {"CumulativeWithNegativeZ", TableLayoutKind::NormalCdf, true, 35, "−3.4", "3.4"},
    {"UpperTail", TableLayoutKind::NormalUpper, false, 40, "0.0", "3.9"},
};

INSTANTIATE_TEST_SUITE_P(Tables, NormalGrid, ::testing::ValuesIn(kGrids),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NormalTables, CriticalValuesAreTheUpperQuantilesOfTheUsualAreas) {
    const TextbookConvention* normal = FindTextbook(Normal);
    ASSERT_NE(normal, nullptr);
    EXPECT_STREQ(normal->alphaList, "0.10;0.05;0.025;0.01;0.005;0.001;0.0005");
    EXPECT_FALSE(normal->infinity);
    const struct {
        double alpha;
        const char* printed;
    } cases[] = {{0.10, "1.282"},  {0.05, "1.645"},  {0.025, "1.960"}, {0.01, "2.326"},
                 {0.005, "2.576"}, {0.001, "3.090"}, {0.0005, "3.291"}};
    // The normal law has no degrees of freedom, so both are passed as 0. An area of 0.025 above z
    // gives 1.960.
    for (const auto& c : cases) {
        EXPECT_EQ(TextbookNumber(Normal, TextbookValue(Normal, 0, 0, c.alpha)), c.printed)
            << c.alpha;
    }
    // An upper area of 0 or 1 has no finite z, and the textbook value is then NaN rather than an
    // infinity.
    EXPECT_TRUE(std::isnan(TextbookValue(Normal, 0, 0, 0)));
    EXPECT_TRUE(std::isnan(TextbookValue(Normal, 0, 0, 1)));
}

TEST(NormalTables, CsvGivesEachCellsZAndArea) {
    TableBlocks blocks;
    ASSERT_TRUE(ComputeNormalGrid(TableLayoutKind::NormalCdf, true, nullptr, blocks));
    const TableLayout layout(MakeRequest(Normal), TableLayoutKind::NormalCdf, true, blocks,
                             {Method::Exact, 0});
    const std::string csv = CollectPage(
        [&](const PageSink& sink) { return WriteTable(TableFormat::Csv, layout, sink); });
    // rfind with position 0 tests the beginning of the text only. The first record is row -3.4,
    // column .00.
    EXPECT_EQ(csv.rfind("z,area\r\n-3.40,0.0003369292656768809", 0), 0u) << csv.substr(0, 80);
    // The leading line break ties the match to the start of a record; without it, a search for
    // 1.96 could also hit the end of -1.96.
    EXPECT_NE(csv.find("\r\n1.96,0.9750021048517795\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\r\n0.00,0.5\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\r\n-0.05,"), std::string::npos);
}

} // namespace

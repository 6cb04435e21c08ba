/*
 * Builds hand-made value blocks, turns them into a layout and runs that layout through the writers
 * for HTML, CSV, Markdown, LaTeX and HTML5, so that no quantile is computed here. The layout
 * decides each cell's degrees of freedom, probability, state and whether it is shown; the format
 * tests then take the written text apart and compare it with the layout or with the classic page.
 * Because the inputs are fixed constants, a difference points at the layout or a writer and not at
 * the numerics. The remaining tests cover a sink that refuses, the note on how the values were
 * made and the choice of format from a file name.
 */
#include "core/tables/TableFormats.h"
#include "core/math/CriterionRegistry.h"
#include "core/tables/TableCsv.h"
#include "core/tables/TableLayout.h"
#include "core/tables/TableMarkdown.h"
#include "core/tables/TablePages.h"
#include "core/tables/TableWriters.h"

#include "core/math/Criterion.h"
#include "platform/CText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <regex>
#include <string>
#include <vector>

namespace {

const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// The blocks must match the lists: one vector per probability, each with one value per entry of
// dofs, or n * n values for Fisher. Student above has 2 probabilities and 3 degrees of freedom,
// hence 2 vectors of 3; Fisher with 2 and 2 has 2 vectors of 4.
struct Table {
    const char* name;
    CriterionKind kind;
    std::vector<int> dofs;
    std::vector<double> probabilities;
    TableBlocks blocks;
    // Decides the method in RequestOf, and with it the title's " (exact)", the note under the
    // table and whether a value of 300 is shown.
    bool exact;
};

// Values the pages show in every way: short, needing all 17 digits, failure values, 0, 300
// and more, infinity and both not-a-numbers.
const Table kTables[] = {
    {"student",
     Student,
     {1, 4, 0},
     {0.95, 1},
     {{12.7062, 1.0 / 3, -3}, {kInf, -320000.001, -kNan}},
     false},
    {"chi-square",
     ChiSquare,
     {1, 300},
     {0.99, 0.5, 1e-5},
     {{6.6349, 300}, {0.4549, -3}, {0, kNan}},
     true},
    // Element a * n + b is f1 = dofs[a], f2 = dofs[b]: the value encodes both.
    {"fisher",
     Fisher,
     {7, 3},
     {0.5, 0.125},
     {{7.07, 7.03, 3.07, 3.03}, {-32, kNan, 1e300, 0.004}},
     false},
};

// The lookup's result is dereferenced at once, so a new entry in kTables needs a kind that the
// registry knows.
const Criterion& TestOf(const Table& t) {
    return *FindCriterion(t.kind);
}

// The method is set in both cases, so the tables do not depend on the one MakeRequest starts with;
// the tail stays as MakeRequest gives it.
CriterionRequest RequestOf(const Table& t) {
    CriterionRequest request = MakeRequest(t.kind);
    request.method = t.exact ? Method::Exact : Method::Search;
    return request;
}

// Collects the pieces a writer hands to its sink into one string. The default digits mean
// different things to the formats: the shortest text that reads back exactly in CSV, the page's
// decimals in Markdown.
std::string Written(TableFormat format, const Table& t, int digits = kTableDefaultDigits) {
    const TableLayout layout(RequestOf(t), t.dofs, t.probabilities, t.blocks);
    return CollectPage(
        [&](const PageSink& sink) { return WriteTable(format, layout, sink, digits); });
}

// Keeps empty parts, so n separators give n + 1 parts: "1,0.95,12.706," becomes four fields, the
// last one empty. The separator must not be empty, since the search would then never move on.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string::npos;
         from = at + separator.size())
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

// The value cells of a page, in page order (the degrees-of-freedom cells left out).
std::vector<std::string> HtmlValueCells(const std::string& page) {
    // Only the cell directly after <tr> is removed; without this each row's degrees of freedom
    // would be collected as a value.
    const std::string values = std::regex_replace(page, std::regex("<tr><td>[^<]*</td>"), "");
    std::vector<std::string> cells;
    const std::regex cell("<td>([^<]*)</td>");
    // The iterator refers into the text and to the regular expression, so both are named locals
    // that live as long as the loop. A default-constructed iterator is the end.
    for (auto it = std::sregex_iterator(values.begin(), values.end(), cell);
         it != std::sregex_iterator(); ++it)
        cells.push_back((*it)[1]);
    return cells;
}

TEST(TableLayout, CellsCarryTheirDegreesOfFreedomProbabilityAndState) {
    const Table& fisher = kTables[2];
    const TableLayout f(RequestOf(fisher), fisher.dofs, fisher.probabilities, fisher.blocks);
    ASSERT_TRUE(f.PerProbability());
    ASSERT_EQ(f.Blocks(), 2u);
    // Columns f1, rows f2.
    const TableCell c = f.Cell(0, 1, 0);
    // Block 0, row 1, column 0 means f2 = dofs[1] = 3 and f1 = dofs[0] = 7, which is element 0 * 2
    // + 1 of the first block. A layout that swapped rows and columns would give 3.07.
    EXPECT_EQ(c.value, 7.03);
    EXPECT_EQ(c.f1, 7);
    EXPECT_EQ(c.f2, 3);
    EXPECT_EQ(c.probability, 0.5);
    // Block 1 is P = 0.125: its element 0 is -32, a negative value from the search and so a
    // failure, and its element 1 is not a number.
    EXPECT_EQ(f.Cell(1, 0, 0).state, CellState::Failure);
    EXPECT_EQ(f.Cell(1, 1, 0).state, CellState::NotANumber);

    const Table& chi = kTables[1];
    // With one degrees of freedom the table is a single block, a row for each entry of dofs and a
    // column for each probability, so the column index picks the vector in blocks.
    const TableLayout x(RequestOf(chi), chi.dofs, chi.probabilities, chi.blocks);
    ASSERT_FALSE(x.PerProbability());
    ASSERT_EQ(x.Blocks(), 1u);
    ASSERT_EQ(x.Columns(), 3u);
    const TableCell refused = x.Cell(0, 1, 0);
    EXPECT_EQ(refused.f1, 300);
    EXPECT_EQ(refused.probability, 0.99);
    // The state tells what the number is, shown tells whether a page prints it. A 300 is an
    // ordinary value in either method; only shown changes.
    EXPECT_EQ(refused.state, CellState::Value);
    // "error" for 300 and more is the search's rule; an exact page shows the value.
    EXPECT_TRUE(refused.shown);
    // The same values under the other method: whatever differs between s and x comes from the
    // request alone.
    CriterionRequest search = RequestOf(chi);
    search.method = Method::Search;
    const TableLayout s(search, chi.dofs, chi.probabilities, chi.blocks);
    EXPECT_FALSE(s.Cell(0, 1, 0).shown);
    // Row 0, column 2 holds the value 0 at P = 1e-5, which the search's layout withholds and the
    // exact one shows.
    EXPECT_FALSE(s.Cell(0, 0, 2).shown) << "0 at P = 0";
    EXPECT_TRUE(x.Cell(0, 0, 0).shown);
    EXPECT_TRUE(x.Cell(0, 0, 2).shown) << "0 at P = 0";
}

// Both routes to the classic page must agree byte for byte, line ends included, since either may
// produce the file a user gets.
TEST(TableFormats, HtmlIsThePage) {
    for (const Table& t : kTables)
        EXPECT_EQ(Written(TableFormat::Html, t),
                  TablePage(RequestOf(t), t.dofs, t.probabilities, t.blocks))
            << t.name;
}

TEST(TableFormats, CsvHasOneHeaderAndOneRecordPerCellReadingBackExactly) {
    for (const Table& t : kTables) {
        SCOPED_TRACE(t.name);
        const bool two = TestOf(t).HasSecondDof();
        const std::string csv = Written(TableFormat::Csv, t);
        // Guards the two substr calls below: size() - 2 would wrap around for a shorter text.
        ASSERT_GE(csv.size(), 2u);
        ASSERT_EQ(csv.substr(csv.size() - 2), "\r\n");
        // The last line end is cut off first, otherwise Split would add an empty line and the
        // record count would be one too high.
        std::vector<std::string> lines = Split(csv.substr(0, csv.size() - 2), "\r\n");
        EXPECT_EQ(lines[0], two ? "df1,df2,p,value,failure" : "df,p,value,failure");
        const std::size_t fields = two ? 5 : 4;
        const TableLayout layout(RequestOf(t), t.dofs, t.probabilities, t.blocks);
        ASSERT_EQ(lines.size(), 1 + layout.Blocks() * layout.Rows() * layout.Columns());
        // Runs along with the three loops, starting after the header. The records must therefore
        // come block by block, then row by row, then column by column.
        std::size_t line = 1;
        for (std::size_t b = 0; b < layout.Blocks(); ++b) {
            for (std::size_t r = 0; r < layout.Rows(); ++r) {
                for (std::size_t c = 0; c < layout.Columns(); ++c, ++line) {
                    const TableCell cell = layout.Cell(b, r, c);
                    // With no quotes or line breaks in a record, splitting at commas is a complete
                    // parse.
                    EXPECT_EQ(lines[line].find_first_of("\"\n\r"), std::string::npos);
                    const std::vector<std::string> f = Split(lines[line], ",");
                    ASSERT_EQ(f.size(), fields) << lines[line];
                    EXPECT_EQ(f[0], std::to_string(cell.f1));
                    if (two) {
                        EXPECT_EQ(f[1], std::to_string(cell.f2));
                    }
                    std::size_t end = 0;
                    // The last three fields are counted from the end, so the same indices serve
                    // records with one and with two degrees of freedom.
                    EXPECT_EQ(zavrilon::StrtodC(f[fields - 3], end), cell.probability);
                    const std::string& value = f[fields - 2];
                    const std::string& failure = f[fields - 1];
                    // Exactly one of the two is filled.
                    EXPECT_NE(value.empty(), failure.empty()) << lines[line];
                    // The order matters: a not-a-number or a failure is reported as itself, and
                    // the word "error" is left for a proper number that the search's rule
                    // withholds.
                    if (cell.state == CellState::NotANumber) {
                        EXPECT_EQ(failure, "nan");
                    } else if (cell.state == CellState::Failure) {
                        EXPECT_EQ(zavrilon::StrtodC(failure, end), cell.value) << failure;
                    } else if (!cell.shown) {
                        EXPECT_EQ(failure, "error");
                    } else {
                        const double read = zavrilon::StrtodC(value, end);
                        EXPECT_EQ(end, value.size()) << value;
                        // Compared as bits, which also tells 0 from -0; the default digits must
                        // lose nothing.
                        EXPECT_EQ(std::memcmp(&read, &cell.value, sizeof read), 0) << value;
                    }
                }
            }
        }
    }
}

TEST(TableFormats, DigitsGiveDecimals) {
    const Table& student = kTables[0];
    // Three decimals turn 12.7062 into 12.706. The trailing comma is the empty failure field, and
    // in the next record the empty value stands between two commas while the failure keeps its
    // decimals.
    const std::string csv = Written(TableFormat::Csv, student, 3);
    EXPECT_NE(csv.find("\r\n1,0.95,12.706,\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\r\n4,1,,-320000.001\r\n"), std::string::npos) << csv;
    // Full precision by default: the fewest digits that read back the same.
    EXPECT_NE(Written(TableFormat::Csv, student).find("\r\n1,0.95,12.7062,\r\n"),
              std::string::npos);
    const std::string markdown = Written(TableFormat::Markdown, student, 1);
    EXPECT_NE(markdown.find("| 1 | 12.7 | inf |\n"), std::string::npos) << markdown;
}

// Markdown and the page show every cell with the same text at the page's decimals.
TEST(TableFormats, MarkdownShowsThePagesCellsInConsistentTables) {
    for (const Table& t : kTables) {
        SCOPED_TRACE(t.name);
        const std::string markdown = Written(TableFormat::Markdown, t);
        const std::vector<std::string> html =
            HtmlValueCells(TablePage(RequestOf(t), t.dofs, t.probabilities, t.blocks));
        const std::string title =
            std::string("## ") + TestOf(t).pageTitle + (t.exact ? " (exact)" : "") + "\n";
        // Searching backwards from position 0 can only match at the start, so this asks whether
        // the text begins with the title.
        EXPECT_EQ(markdown.rfind(title, 0), 0u) << markdown;
        std::vector<std::string> cells;
        std::size_t tables = 0;
        // 0 means outside a table. The first line with a bar then sets the width, the second must
        // be the separator row, and the rest are data until a line without a bar ends the table.
        std::size_t columns = 0;
        bool header = false;
        for (const std::string& line : Split(markdown, "\n")) {
            if (line.empty() || line[0] != '|') {
                columns = 0;
                continue;
            }
            // The bars at both ends give an empty first and last part: "| 1 | 12.7 | inf |" splits
            // into five, of which the loop below takes parts 2 and 3, without the blanks around
            // them.
            std::vector<std::string> parts = Split(line, "|");
            ASSERT_GE(parts.size(), 3u) << line;
            EXPECT_EQ(parts.front(), "");
            EXPECT_EQ(parts.back(), "");
            if (columns == 0) {
                ++tables;
                columns = parts.size();
                header = true;
                continue;
            }
            EXPECT_EQ(parts.size(), columns) << line;
            if (header) {
                EXPECT_EQ(line.find_first_not_of("|-:"), std::string::npos) << line;
                header = false;
                continue;
            }
            for (std::size_t i = 2; i + 1 < parts.size(); ++i)
                cells.push_back(parts[i].substr(1, parts[i].size() - 2));
        }
        EXPECT_EQ(tables, TestOf(t).HasSecondDof() ? t.probabilities.size() : 1u);
        EXPECT_EQ(cells, html);
    }
}

TEST(TableFormats, SinkThatStopsEndsTheWriting) {
    for (TableFormat format : {TableFormat::Html, TableFormat::Csv, TableFormat::Markdown,
                               TableFormat::Latex, TableFormat::Html5}) {
        for (const Table& t : kTables) {
            const TableLayout layout(RequestOf(t), t.dofs, t.probabilities, t.blocks);
            // The sink takes the first piece and refuses the second. Exactly two calls show that
            // the writer hands over more than one piece and makes no further call once refused.
            int calls = 0;
            EXPECT_FALSE(WriteTable(format, layout, [&](const std::string&) {
                return ++calls < 2;
            })) << t.name;
            EXPECT_EQ(calls, 2) << t.name;
        }
    }
}

TEST(TableFormats, EveryTableButCsvSaysHowItsValuesWereMade) {
    const struct {
        TableFormat format;
        bool stated;
    } formats[] = {{TableFormat::Markdown, true},
                   {TableFormat::Latex, true},
                   {TableFormat::Html5, true},
                   {TableFormat::Csv, false}};
    for (const auto& f : formats) {
        for (const Table& t : kTables) {
            const std::string text = Written(f.format, t);
            // The exact note is matched as a whole sentence, the search's only by its beginning.
            const std::string method = t.exact
                                           ? "Values computed exactly, rounded to the digits shown."
                                           : "Values found by the search";
            std::size_t count = 0;
            for (std::size_t at = text.find(method); at != std::string::npos;
                 at = text.find(method, at + 1))
                ++count;
            // One note per table: two for Fisher here, one for the others. For HTML5 the tables
            // are counted in the text itself, where Split gives one part more than there are
            // <table> tags.
            std::size_t blocks = TestOf(t).HasSecondDof() ? t.probabilities.size() : 1;
            // A page too wide for print is split by columns, each part with its notes.
            if (f.format == TableFormat::Html5)
                blocks = Split(text, "<table>").size() - 1;
            EXPECT_EQ(count, f.stated ? blocks : 0u) << t.name << " " << static_cast<int>(f.format);
        }
    }
}

TEST(TableFormats, FileExtensionPicksTheFormat) {
    // The extension is matched in any case, only the last one counts, and a dot in a folder's name
    // is not an extension. The html5 flag chooses between the two kinds of page and does not
    // override .tex.
    const struct {
        const char* path;
        bool html5;
        TableFormat format;
    } cases[] = {
        {"t.tex", false, TableFormat::Latex},       {"/a/T.TEX", true, TableFormat::Latex},
        {"x.csv", false, TableFormat::Csv},         {"x.Md", false, TableFormat::Markdown},
        {"p.html", false, TableFormat::Html},       {"p.html", true, TableFormat::Html5},
        {"p.htm", true, TableFormat::Html5},        {"dir.tex/page", false, TableFormat::Html},
        {"no-extension", false, TableFormat::Html}, {"x.tex.html", false, TableFormat::Html},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TableFormatForFile(c.path, c.html5), c.format) << c.path;
}

} // namespace

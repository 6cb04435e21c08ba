#pragma once

#include "core/math/CriterionRequest.h"
#include "core/math/Rounding.h"
#include "core/tables/TableBlocks.h"

#include <climits>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// A table of critical values laid out once for every format: blocks of rows and columns,
// each cell a value or why it is none. The writers (TablePages.h, TableCsv.h,
// TableMarkdown.h, ...) only add their markup; TableWriters.h picks one by its format.
//
// dofs are the degrees of freedom as the job uses them (see TruncateDof), probabilities
// the doubles of the list, both in list order. blocks holds one block per probability:
// for a test with one degrees of freedom n values (element i for dofs[i]); for a test with
// two n * n values (element a * n + b for f1 = dofs[a], f2 = dofs[b]). TableBlocks.h holds
// what the layout shares with the parts it reads (textbooks, normal tables).

// The elements of a block (units) for n listed degrees of freedom: n * n for a test with
// two, n for a test with one, and 1 for a test without (its list is not used).
std::size_t TableUnits(const Criterion& test, std::size_t n);

// The degrees of freedom of a block's element (a unit): for a test with two f1 =
// dofs[unit / n] and f2 = dofs[unit % n], for a test with one f1 = dofs[unit] and f2 = 0,
// for a test without both 0.
struct UnitDofs {
    int f1;
    int f2;
};
UnitDofs DofsOfUnit(const Criterion& test, const std::vector<int>& dofs, long long unit);

// A degrees-of-freedom value of a list truncated toward zero; values beyond the int range
// saturate at its ends (a conversion out of range would be undefined), NaN gives 0.
int TruncateDof(double value);

// What a table states about itself under its values: how they were made and, for exact
// values asked for, the largest relative error of a value against the exact one.
struct TableMethodNote {
    Method method = Method::Search;
    double largestRelativeError = 0;
};

// What a cell holds.
enum class CellState {
    Value,      // a critical value
    Failure,    // a failure value of the search or of the exact values (negative)
    NotANumber, // whatever sign the not-a-number has
};

struct TableCell {
    double value;
    CellState state;
    // False where the page shows "error" instead of the number: for the search alone the
    // test's rule (chi-square: values not strictly between 0 and 300, not-a-number
    // included), otherwise not-a-number only.
    bool shown;
    // The cell's degrees of freedom (f2 is 0 for a test without one) and probability.
    int f1;
    int f2;
    double probability;
    // A normal probability table's cell: its z in hundredths (the value is the area).
    int zHundredths;
};

// Receives a page piece by piece, in order: the head, then one row at a time. False stops
// the page.
using PageSink = std::function<bool(const std::string& piece)>;

class TableLayout {
public:
    // The document's table of the request's test, which must be one; the lists and blocks
    // are used, not copied, and must outlive it.
    TableLayout(const CriterionRequest& request, const std::vector<int>& dofs,
                const std::vector<double>& probabilities, const TableBlocks& blocks);
    // Any layout. For a test with two degrees of freedom the rows are rowDofs (f2) and the
    // columns columnDofs (f1), element column * rows + row of a block; for one, columnDofs
    // is not read. For Textbook the probabilities are upper-tail areas.
    TableLayout(const CriterionRequest& request, TableLayoutKind kind,
                const std::vector<int>& rowDofs, const std::vector<int>& columnDofs,
                const std::vector<double>& probabilities, const TableBlocks& blocks,
                const TableMethodNote& note);
    // A normal probability table (NormalCdf or NormalUpper): blocks as ComputeNormalGrid
    // gives them, the first for negative z when negative.
    TableLayout(const CriterionRequest& request, TableLayoutKind kind, bool negative,
                const TableBlocks& blocks, const TableMethodNote& note);

    const Criterion& Test() const { return *m_request.test; }
    const CriterionRequest& Request() const { return m_request; }
    TableLayoutKind Kind() const { return m_kind; }
    bool Textbook() const { return m_kind == TableLayoutKind::Textbook; }
    // A table of normal probabilities: rows and columns are parts of z, cells areas.
    bool Grid() const {
        return m_kind == TableLayoutKind::NormalCdf || m_kind == TableLayoutKind::NormalUpper;
    }
    // A grid's block of negative z.
    bool NegativeBlock(std::size_t block) const { return m_negative && block == 0; }
    // Exact values: the title and the heading say so.
    bool Exact() const { return m_note.method == Method::Exact; }
    const TableMethodNote& Note() const { return m_note; }
    // What the document's title and heading end in: the tail where it is not the test's
    // own, then exact values: " (upper tail)", " (exact)", or nothing.
    std::string TitleSuffix() const;
    // A test without degrees of freedom has a single row, whose head is no number.
    bool HasDofs() const { return Test().dofCount > 0 && !Grid(); }
    // A test with two degrees of freedom has one block per probability, columns f1 and rows
    // f2; a test with one has a single block, rows the degrees of freedom and columns the
    // probabilities.
    bool PerProbability() const { return m_perProbability; }

    std::size_t Blocks() const;
    std::size_t Rows() const;
    std::size_t Columns() const;
    // The probability of a block (blocks per probability only).
    double BlockProbability(std::size_t block) const { return m_probabilities[block]; }
    // The row's degrees of freedom; the single row of a test without them is infinite, as
    // the normal distribution is Student's t with infinitely many.
    int RowDof(std::size_t row) const { return HasDofs() ? m_dofs[row] : kInfiniteDof; }
    // A column's head: its probability, or its degrees of freedom (blocks per probability).
    double ColumnProbability(std::size_t column) const { return m_probabilities[column]; }
    int ColumnDof(std::size_t column) const { return m_columnDofs[column]; }

    TableCell Cell(std::size_t block, std::size_t row, std::size_t column) const;
    // The cells that hold no critical value.
    long long FailedCells() const;

private:
    CriterionRequest m_request;
    TableLayoutKind m_kind;
    const std::vector<int>& m_dofs;
    const std::vector<int>& m_columnDofs;
    const std::vector<double>& m_probabilities;
    const TableBlocks& m_blocks;
    TableMethodNote m_note;
    bool m_perProbability;
    bool m_negative = false;
};

// What value is, for every format. A searched value below 0 is a failure value; an exact
// one is a value (the lower tail of a test symmetric about 0, below its middle).
CellState TableCellState(double value, bool exact);

// Decimals of the values in the text formats, or each format's own: for CSV the fewest
// digits that read back as the same double, for Markdown the decimals of the page.
constexpr int kTableDefaultDigits = -1;

// What the text formats may change; the classic page has none of it.
struct TableWriteOptions {
    // Decimals of the values (see kTableDefaultDigits).
    int digits = kTableDefaultDigits;
    // The line under each table that says how the values were made; false leaves it out.
    bool methodLine = true;
    // LaTeX: a whole document for pdflatex, not a fragment for \input.
    bool standalone = false;
    // Threads that format the rows of a large page or CSV (TableThreadCount: 0 for every
    // core); the bytes do not depend on it.
    int threads = 1;
};

// The test's density is symmetric about 0 (its P is two-sided by default): a textbook
// gives its two-tailed areas too, and its sketch is a bell.
inline bool Symmetric(const Criterion& test) {
    return test.defaultTail == Tail::TwoSided;
}

// A probability as the heads of a text format show it: the fewest digits that read back
// the same, or the textbook's form (".05").
std::string TableProbabilityText(const TableLayout& layout, double probability);

// A value of a text format: with digits decimals, or by default (kTableDefaultDigits) the
// textbook's rounding or the page's decimals.
std::string TableValueText(const TableLayout& layout, double value, int digits);

// What a cell's value is for printing it right (Rounding.h): the exact values' true value
// for the cell's degrees of freedom and P as typed; the search's double as it is.
TrueValue TableCellTrueValue(const TableLayout& layout, const TableCell& cell);

// A cell's value (a finite number) as the text formats print it: with digits decimals, or by
// default the textbook's rounding or the page's decimals, every digit correctly rounded.
std::string TableCellValueText(const TableLayout& layout, const TableCell& cell, int digits);

// A cell of a format that writes infinities with its own symbols: "error" where the page's
// rule hides the value, "nan" for none, the symbol for an infinite value, otherwise the
// value as TableValueText gives it.
std::string TableCellText(const TableLayout& layout, const TableCell& cell, int digits,
                          const char* infinity, const char* minusInfinity);

// A row's or column's degrees of freedom: the infinity symbol for a textbook's infinite
// ones (and the one row of a test without any), otherwise the number.
std::string TableDofText(const TableLayout& layout, int dof, const char* infinity);

// A number of a text format: with digits decimals, or (kTableDefaultDigits) the fewest
// significant digits that read back as the same double.
std::string TableNumber(double value, int digits);

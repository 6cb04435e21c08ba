/*
 * Presents computed critical values as a grid of cells that each writer can walk in the same way.
 * The constructors keep references to the lists and blocks; Blocks, Rows and Columns give the
 * bounds, and Cell turns three indices into a value with its state, degrees of freedom and
 * probability. The free functions at the end turn a cell into text: TableCellText settles hidden,
 * missing and infinite values, then TableCellValueText rounds what TableCellTrueValue returns.
 * Cells are not cached, so lists and blocks must stay alive and unchanged while a layout is in
 * use.
 */
#include "core/tables/TableLayout.h"

#include "core/math/Criterion.h"
#include "core/math/Rounding.h"
#include "core/tables/NormalTables.h"
#include "core/tables/Textbook.h"
#include "platform/CText.h"

#include <climits>
#include <cmath>

int TruncateDof(double value) {
    // A NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value))
        return 0;
    // Both bounds are exact doubles; everything strictly between them truncates into range.
    if (value <= static_cast<double>(INT_MIN) - 1.0)
        return INT_MIN;
    if (value >= static_cast<double>(INT_MAX) + 1.0)
        return INT_MAX;
    // 2147483647.5 passes both tests and becomes 2147483647; -3.9 becomes -3.
    return static_cast<int>(value);
}

std::size_t TableUnits(const Criterion& test, std::size_t n) {
    return test.dofCount == 2 ? n * n : test.dofCount == 1 ? n : 1;
}

UnitDofs DofsOfUnit(const Criterion& test, const std::vector<int>& dofs, long long unit) {
    const std::size_t u = static_cast<std::size_t>(unit);
    if (test.dofCount == 0)
        return {0, 0};
    if (test.dofCount == 1)
        return {dofs[u], 0};
    // With three listed values, unit 5 gives f1 = dofs[1] and f2 = dofs[2]. An empty list would
    // divide by zero, so unit must be below TableUnits for the same list.
    return {dofs[u / dofs.size()], dofs[u % dofs.size()]};
}

CellState TableCellState(double value, bool exact) {
    // The C library writes a NaN with the sign bit as "-nan"; no format should depend on
    // which NaN a computation produced.
    if (std::isnan(value))
        return CellState::NotANumber;
    // Minus zero does not compare below 0 and stays a value, as does an exact minus infinity.
    return value < 0 && !exact ? CellState::Failure : CellState::Value;
}

// The same list serves as rows and columns, so for a test with two degrees of freedom each block
// must be square.
TableLayout::TableLayout(const CriterionRequest& request, const std::vector<int>& dofs,
                         const std::vector<double>& probabilities, const TableBlocks& blocks)
    : TableLayout(request, TableLayoutKind::Classic, dofs, dofs, probabilities, blocks,
                  {ValuesMethod(request), 0}) {}

// request.test is dereferenced here, so callers must make sure that there is one, as TablePage
// does. The request and the note are copied; the lists and blocks are only referred to.
TableLayout::TableLayout(const CriterionRequest& request, TableLayoutKind kind,
                         const std::vector<int>& rowDofs, const std::vector<int>& columnDofs,
                         const std::vector<double>& probabilities, const TableBlocks& blocks,
                         const TableMethodNote& note)
    : m_request(request), m_kind(kind), m_dofs(rowDofs), m_columnDofs(columnDofs),
      m_probabilities(probabilities), m_blocks(blocks), m_note(note),
      m_perProbability(request.test->HasSecondDof()) {}

namespace {
// A grid has no lists, yet the members are references; these objects with static lifetime give
// them something to refer to that cannot dangle.
const std::vector<int> kNoDofs;
const std::vector<double> kNoProbabilities;
} // namespace

// kind must be one of the two grid kinds. For another, Grid() is false and the methods would work
// from the empty lists.
TableLayout::TableLayout(const CriterionRequest& request, TableLayoutKind kind, bool negative,
                         const TableBlocks& blocks, const TableMethodNote& note)
    : m_request(request), m_kind(kind), m_dofs(kNoDofs), m_columnDofs(kNoDofs),
      m_probabilities(kNoProbabilities), m_blocks(blocks), m_note(note), m_perProbability(false),
      m_negative(negative) {}

std::string TableLayout::TitleSuffix() const {
    std::string suffix;
    if (NamesTail(m_request))
        suffix += std::string(" (") + TailName(m_request.tail) + ")";
    if (Exact())
        suffix += " (exact)";
    return suffix;
}

// The probabilities are used once, as blocks or as columns. Three probabilities and five degrees
// of freedom make three blocks of 5 by 5 for a test with two, and one block of five rows and three
// columns for a test with one.
std::size_t TableLayout::Blocks() const {
    if (Grid())
        return m_blocks.size();
    return m_perProbability ? m_probabilities.size() : 1;
}

std::size_t TableLayout::Rows() const {
    if (Grid())
        return static_cast<std::size_t>(NormalGridRows(m_kind));
    return HasDofs() ? m_dofs.size() : 1;
}

std::size_t TableLayout::Columns() const {
    if (Grid())
        return kNormalGridColumns;
    return m_perProbability ? m_columnDofs.size() : m_probabilities.size();
}

TableCell TableLayout::Cell(std::size_t block, std::size_t row, std::size_t column) const {
    // Zeroed first, because each branch below sets only the fields that apply to it.
    TableCell cell{};
    if (Grid()) {
        // Grid values lie row by row, unlike the blocks for two degrees of freedom, which lie
        // column by column.
        cell.value = m_blocks[block][row * kNormalGridColumns + column];
        cell.zHundredths = NormalGridHundredths(m_kind, NegativeBlock(block), static_cast<int>(row),
                                                static_cast<int>(column));
        // An area counts as exact, so only a NaN is hidden here.
        cell.state = TableCellState(cell.value, true);
        cell.shown = cell.state == CellState::Value;
        return cell;
    }
    if (m_perProbability) {
        // Columns are f1, rows f2: element column * rows + row.
        cell.value = m_blocks[block][column * m_dofs.size() + row];
        // With four rows, column 2 and row 1 read element 9.
        cell.f1 = m_columnDofs[column];
        cell.f2 = m_dofs[row];
        cell.probability = m_probabilities[block];
    } else {
        // Here the column picks the block and the row its element; the block argument is not read.
        cell.value = m_blocks[column][row];
        cell.f1 = HasDofs() ? m_dofs[row] : 0;
        cell.probability = m_probabilities[column];
    }
    double searchP = 0;
    // Where SearchProbability returns false the cell counts as exact even in a searched table, so
    // a negative number is a value. TableCellTrueValue tests the same condition the other way
    // round, and the two must change together.
    const bool exact = m_note.method != Method::Search ||
                       !SearchProbability(Test(), m_request.tail, cell.probability, searchP);
    cell.state = TableCellState(cell.value, exact);
    // The page's own rule is the search's (its search cannot pass 300); pages of exact
    // values show every value they have, and a textbook infinity too.
    if (Textbook())
        cell.shown = cell.state == CellState::Value;
    else if (m_request.method == Method::Search)
        cell.shown = Test().pageShowsValue(cell.value);
    else
        cell.shown = cell.state != CellState::NotANumber;
    return cell;
}

// Counts by state, not by what is shown: a number that the page's rule hides is not counted unless
// it is also negative or a NaN. Each call computes the whole table's cells again.
long long TableLayout::FailedCells() const {
    long long failed = 0;
    for (std::size_t b = 0; b < Blocks(); ++b) {
        for (std::size_t r = 0; r < Rows(); ++r) {
            for (std::size_t c = 0; c < Columns(); ++c)
                failed += Cell(b, r, c).state != CellState::Value;
        }
    }
    return failed;
}

std::string TableNumber(double value, int digits) {
    // Any negative digits asks for the default form, not just kTableDefaultDigits; the functions
    // below test it in the same way.
    if (digits >= 0)
        return zavrilon::FormatC("%.*f", digits, value);
    if (!std::isfinite(value))
        return zavrilon::FormatC("%g", value);
    // The fewest significant digits that read back as value, in "%g"'s form.
    return zavrilon::FormatC("%.*g", ShortestDigitCount(value), value);
}

std::string TableProbabilityText(const TableLayout& layout, double probability) {
    return layout.Textbook() ? TextbookAlpha(probability)
                             : TableNumber(probability, kTableDefaultDigits);
}

// Requested decimals win over the grid's and the textbook's own forms. This rounds the double
// itself, whereas TableCellValueText starts from the cell's TrueValue.
std::string TableValueText(const TableLayout& layout, double value, int digits) {
    if (digits >= 0)
        return zavrilon::FormatC("%.*f", digits, value);
    if (layout.Grid())
        return NormalGridNumber(layout.Kind(), value);
    if (layout.Textbook())
        return TextbookNumber(layout.Test().kind, value);
    return zavrilon::FormatC("%.*f", layout.Test().pageDecimals, value);
}

TrueValue TableCellTrueValue(const TableLayout& layout, const TableCell& cell) {
    double searchP = 0;
    const CriterionRequest& request = layout.Request();
    if (layout.Grid() ||
        (layout.Note().method == Method::Search &&
         SearchProbability(layout.Test(), request.tail, cell.probability, searchP)))
        return AsIs(cell.value);
    // The cell's own f1, f2 and probability go into the result, so it must be a cell of this
    // layout.
    return TrueQuantile(layout.Test(), cell.f1, cell.f2, cell.probability, request.tail,
                        cell.value);
}

std::string TableCellValueText(const TableLayout& layout, const TableCell& cell, int digits) {
    const TrueValue v = TableCellTrueValue(layout, cell);
    if (digits >= 0)
        return RoundedFixed(v, digits);
    if (layout.Grid())
        return NormalGridNumber(layout.Kind(), cell.value);
    if (layout.Textbook()) {
        const TextbookConvention* textbook = FindTextbook(layout.Test().kind);
        if (cell.value == 0) // t at .50: the decimals of the values beside it, unsigned
            return TextbookNumber(layout.Test().kind, 0.0);
        // With decimals 2 and significant 3, 12.706 prints as 12.71 and 0.12345 as 0.123. Negative
        // decimals leave significant digits for every size, and a test without a convention falls
        // through to the page's decimals.
        if (textbook && textbook->decimals >= 0 && std::fabs(cell.value) >= 1)
            return RoundedFixed(v, textbook->decimals);
        if (textbook)
            return RoundedSignificant(v, textbook->significant);
    }
    return RoundedFixed(v, layout.Test().pageDecimals);
}

std::string TableCellText(const TableLayout& layout, const TableCell& cell, int digits,
                          const char* infinity, const char* minusInfinity) {
    // The order matters. Grids, textbooks and requests that are not a search hide a NaN, so it
    // reads "error" there; "nan" remains for a search whose test's rule lets it through.
    if (!cell.shown)
        return "error";
    if (cell.state == CellState::NotANumber)
        return "nan";
    // Infinities leave here because TableCellValueText takes finite numbers only.
    if (std::isinf(cell.value))
        return cell.value > 0 ? infinity : minusInfinity;
    return TableCellValueText(layout, cell, digits);
}

std::string TableDofText(const TableLayout& layout, int dof, const char* infinity) {
    // In a classic table with degrees of freedom, an entry equal to kInfiniteDof still prints as
    // its number.
    return (layout.Textbook() || !layout.HasDofs()) && dof == kInfiniteDof
               ? infinity
               : zavrilon::FormatC("%d", dof);
}

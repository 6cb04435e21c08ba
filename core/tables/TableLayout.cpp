#include "core/tables/TableLayout.h"

#include "core/math/Criterion.h"
#include "core/tables/TableCsv.h"
#include "core/tables/TableMarkdown.h"
#include "core/tables/TablePages.h"
#include "platform/CText.h"

#include <climits>
#include <cmath>

int TruncateDof(double value) {
    if (std::isnan(value))
        return 0;
    // Both bounds are exact doubles; everything strictly between them truncates into range.
    if (value <= static_cast<double>(INT_MIN) - 1.0)
        return INT_MIN;
    if (value >= static_cast<double>(INT_MAX) + 1.0)
        return INT_MAX;
    return static_cast<int>(value);
}

std::size_t TableUnits(const Criterion& test, std::size_t n) {
    return test.HasSecondDof() ? n * n : n;
}

UnitDofs DofsOfUnit(const Criterion& test, const std::vector<int>& dofs, long long unit) {
    const std::size_t u = static_cast<std::size_t>(unit);
    if (!test.HasSecondDof())
        return {dofs[u], 0};
    return {dofs[u / dofs.size()], dofs[u % dofs.size()]};
}

CellState TableCellState(double value) {
    // The C library writes a NaN with the sign bit as "-nan"; no format should depend on
    // which NaN a computation produced.
    if (std::isnan(value))
        return CellState::NotANumber;
    return value < 0 ? CellState::Failure : CellState::Value;
}

TableLayout::TableLayout(const CriterionRequest& request, const std::vector<int>& dofs,
                         const std::vector<double>& probabilities, const TableBlocks& blocks)
    : m_request(request), m_dofs(dofs), m_probabilities(probabilities), m_blocks(blocks),
      m_perProbability(request.test->HasSecondDof()) {}

std::size_t TableLayout::Blocks() const {
    return m_perProbability ? m_probabilities.size() : 1;
}

std::size_t TableLayout::Columns() const {
    return m_perProbability ? m_dofs.size() : m_probabilities.size();
}

TableCell TableLayout::Cell(std::size_t block, std::size_t row, std::size_t column) const {
    TableCell cell{};
    if (m_perProbability) {
        // Columns are f1, rows f2: element column * n + row.
        cell.value = m_blocks[block][column * m_dofs.size() + row];
        cell.f1 = m_dofs[column];
        cell.f2 = m_dofs[row];
        cell.probability = m_probabilities[block];
    } else {
        cell.value = m_blocks[column][row];
        cell.f1 = m_dofs[row];
        cell.probability = m_probabilities[column];
    }
    cell.state = TableCellState(cell.value);
    cell.shown = Test().pageShowsValue(cell.value);
    return cell;
}

bool WriteTable(TableFormat format, const TableLayout& layout, const PageSink& sink, int digits) {
    switch (format) {
    case TableFormat::Html:
        return WriteHtmlPage(layout, sink);
    case TableFormat::Csv:
        return WriteCsvTable(layout, sink, digits);
    case TableFormat::Markdown:
        return WriteMarkdownTable(layout, sink, digits);
    }
    return true;
}

std::string TableNumber(double value, int digits) {
    if (digits >= 0)
        return zavrilon::FormatC("%.*f", digits, value);
    if (!std::isfinite(value))
        return zavrilon::FormatC("%g", value);
    for (int precision = 1; precision < 17; ++precision) {
        const std::string text = zavrilon::FormatC("%.*g", precision, value);
        std::size_t end = 0;
        if (zavrilon::StrtodC(text, end) == value)
            return text;
    }
    return zavrilon::FormatC("%.17g", value);
}

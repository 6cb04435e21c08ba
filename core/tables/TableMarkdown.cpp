/*
 * Writes a table layout as Markdown text, piece by piece into the caller's sink. The title goes
 * first; then each block gives a head, its rows and the method line, in that order. The column
 * heads are built once, because the blocks share their columns. A sink that returns false ends the
 * writing at once, and what it already took is then an incomplete table.
 */
#include "core/tables/TableMarkdown.h"

#include "core/math/Criterion.h"
#include "platform/CText.h"

#include <cmath>

namespace {

std::string CellText(const TableLayout& layout, const TableCell& cell, int digits) {
    if (!cell.shown)
        return "error";
    if (cell.state == CellState::NotANumber)
        return "nan";
    // A document table lets an infinity fall through to TableValueText, whose fixed-point format
    // writes it as inf.
    if (layout.Textbook() && std::isinf(cell.value))
        return "∞";
    return TableValueText(layout, cell.value, digits);
}

std::string DofText(int dof) {
    return dof == kInfiniteDof ? "∞" : zavrilon::FormatC("%d", dof);
}

// The head row and the alignment row: numbers to the right.
std::string HeadRows(const std::string& corner, const std::vector<std::string>& heads) {
    // Both rows must have the same number of cells or Markdown sees no table: corner "df" with
    // heads ".05" and ".01" gives "| df | .05 | .01 |" over "|---|---:|---:|".
    std::string text = "| " + corner + " |";
    std::string rule = "|---|";
    for (const std::string& head : heads) {
        text += " " + head + " |";
        rule += "---:|";
    }
    return text + "\n" + rule + "\n";
}

} // namespace

bool WriteMarkdownTable(const TableLayout& layout, const PageSink& sink, int digits) {
    if (!sink("## " + TableTitle(layout) + "\n"))
        return false;
    const bool perProbability = layout.PerProbability();
    const bool textbook = layout.Textbook();
    std::vector<std::string> heads;
    // Only a textbook's f1 list has an infinite entry; in a document table the same int is a
    // saturated number and is printed as one.
    for (std::size_t c = 0; c < layout.Columns(); ++c)
        heads.push_back(perProbability ? (textbook ? DofText(layout.ColumnDof(c))
                                                   : zavrilon::FormatC("%d", layout.ColumnDof(c)))
                                       : TableProbabilityText(layout, layout.ColumnProbability(c)));
    // The empty line at its start ends the Markdown table; without it the sentence would be taken
    // as one more row.
    const std::string methodLine = "\n" + TableMethodLine(layout) + "\n";
    for (std::size_t b = 0; b < layout.Blocks(); ++b) {
        std::string head = "\n";
        if (perProbability) {
            head += textbook
                        ? "### Upper-tail area " +
                              TableProbabilityText(layout, layout.BlockProbability(b))
                        : "### P=" + TableNumber(layout.BlockProbability(b), kTableDefaultDigits);
            head += "\n\n" + HeadRows("f2 \\ f1", heads);
        } else if (textbook) {
            head += HeadRows(Symmetric(layout.Test()) ? "df \\ one-tailed area"
                                                      : "df \\ upper-tail area",
                             heads);
            if (Symmetric(layout.Test())) {
                // Markdown allows a single head row, so the doubled areas become the first body
                // row: under a one-tailed 0.025 stands 0.05.
                head += "| two-tailed area |";
                for (std::size_t c = 0; c < layout.Columns(); ++c)
                    head +=
                        " " + TableProbabilityText(layout, 2 * layout.ColumnProbability(c)) + " |";
                head += "\n";
            }
        } else {
            head += HeadRows("Degrees of freedom", heads);
        }
        if (!sink(head))
            return false;
        for (std::size_t r = 0; r < layout.Rows(); ++r) {
            // RowDof gives the infinite value for the single row of a test without degrees of
            // freedom, so that row is headed ∞ in a document table too.
            std::string row =
                "| " +
                (textbook || !layout.HasDofs() ? DofText(layout.RowDof(r))
                                               : zavrilon::FormatC("%d", layout.RowDof(r))) +
                " |";
            for (std::size_t c = 0; c < layout.Columns(); ++c)
                row += " " + CellText(layout, layout.Cell(b, r, c), digits) + " |";
            if (!sink(row + "\n"))
                return false;
        }
        if (!sink(methodLine))
            return false;
    }
    return true;
}

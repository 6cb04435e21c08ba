#include "core/tables/TableMarkdown.h"

#include "core/math/Criterion.h"
#include "platform/CText.h"

namespace {

std::string CellText(const TableCell& cell, int digits) {
    if (!cell.shown)
        return "error";
    if (cell.state == CellState::NotANumber)
        return "nan";
    return TableNumber(cell.value, digits);
}

// The head row and the alignment row: numbers to the right.
std::string HeadRows(const std::string& corner, const std::vector<std::string>& heads) {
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
    if (digits < 0)
        digits = layout.Test().pageDecimals;
    std::string title = std::string("## ") + layout.Test().pageTitle;
    if (layout.Exact())
        title += " (exact)";
    if (!sink(title + "\n"))
        return false;
    const bool perProbability = layout.PerProbability();
    std::vector<std::string> heads;
    for (std::size_t c = 0; c < layout.Columns(); ++c)
        heads.push_back(perProbability
                            ? zavrilon::FormatC("%d", layout.ColumnDof(c))
                            : TableNumber(layout.ColumnProbability(c), kTableDefaultDigits));
    for (std::size_t b = 0; b < layout.Blocks(); ++b) {
        std::string head = "\n";
        if (perProbability)
            head += "### P=" + TableNumber(layout.BlockProbability(b), kTableDefaultDigits) +
                    "\n\n" + HeadRows("f2 \\ f1", heads);
        else
            head += HeadRows("Degrees of freedom", heads);
        if (!sink(head))
            return false;
        for (std::size_t r = 0; r < layout.Rows(); ++r) {
            std::string row = zavrilon::FormatC("| %d |", layout.RowDof(r));
            for (std::size_t c = 0; c < layout.Columns(); ++c)
                row += " " + CellText(layout.Cell(b, r, c), digits) + " |";
            if (!sink(row + "\n"))
                return false;
        }
    }
    return true;
}

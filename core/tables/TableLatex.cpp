/*
 * Writes a table layout as a complete LaTeX article, piece by piece, to a sink. The preamble goes
 * out first, then for each block a table float with its caption, head rows, one line per row and
 * the closing notes, and last the end of the document. The head rows and the two notes are built
 * once and repeated in every block. Only captions and notes are escaped; heads and cells carry
 * math markup that escaping would destroy. The first sink call that returns false ends the
 * writing.
 */
#include "core/tables/TableLatex.h"

#include "core/math/Criterion.h"
#include "platform/CText.h"

using zavrilon::FormatC;

namespace {

// Our own texts hold no LaTeX specials but these.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\':
            // The empty braces end the command name, so letters that follow are not read as part
            // of it.
            out += "\\textbackslash{}";
            break;
        case '%':
        case '&':
        case '#':
        case '_':
        case '$':
            out += '\\';
            out += c;
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string DofText(const TableLayout& layout, int dof) {
    return TableDofText(layout, dof, "$\\infty$");
}

std::string CellText(const TableLayout& layout, const TableCell& cell, int digits) {
    const std::string text = TableCellText(layout, cell, digits, "$\\infty$", "$-\\infty$");
    // A minus sign, not a hyphen.
    return text[0] == '-' ? "$-$" + text.substr(1) : text;
}

std::string Row(const std::string& first, const std::vector<std::string>& cells) {
    std::string row = first;
    for (const std::string& cell : cells)
        row += " & " + cell;
    return row + " \\\\\n";
}

std::string HeadRows(const TableLayout& layout) {
    std::vector<std::string> heads;
    const std::size_t columns = layout.Columns();
    if (layout.PerProbability()) {
        // One block per probability leaves both axes to degrees of freedom: f1 across, f2 down.
        for (std::size_t c = 0; c < columns; ++c)
            heads.push_back(DofText(layout, layout.ColumnDof(c)));
        return Row("$f_2 \\backslash f_1$", heads);
    }
    for (std::size_t c = 0; c < columns; ++c)
        heads.push_back(TableProbabilityText(layout, layout.ColumnProbability(c)));
    if (!layout.Textbook())
        return Row("df $\\backslash$ $P$", heads);
    if (!Symmetric(layout.Test()))
        return Row("df $\\backslash$ $\\alpha$", heads);
    // For a symmetric test the area in both tails is twice that in one, so the column headed 0.025
    // gets 0.05 beneath it.
    std::vector<std::string> twice;
    for (std::size_t c = 0; c < columns; ++c)
        twice.push_back(TableProbabilityText(layout, 2 * layout.ColumnProbability(c)));
    // The rule skips the first column: 5 value columns give {2-6}. The df line below needs 5
    // ampersands to fill the same 6 columns.
    return Row("one-tailed $\\alpha$", heads) + Row("two-tailed $\\alpha$", twice) +
           FormatC("\\cmidrule(lr){2-%zu}\n", columns + 1) + "df" + std::string(columns, '&') +
           " \\\\\n";
}

} // namespace

bool WriteLatexTable(const TableLayout& layout, const PageSink& sink, int digits) {
    const bool perProbability = layout.PerProbability();
    std::string head = "\\documentclass{article}\n\\usepackage{booktabs}\n";
    head += perProbability ? "\\usepackage[a4paper,landscape,margin=1.5cm]{geometry}\n"
                           : "\\usepackage[a4paper,margin=2cm]{geometry}\n";
    head += "\\pagestyle{empty}\n\\begin{document}\n";
    if (!sink(head))
        return false;
    const std::string tail = Escaped(TableTailWords(layout));
    const std::string method = Escaped(TableMethodLine(layout));
    const std::string heads = HeadRows(layout);
    const std::size_t columns = layout.Columns();
    for (std::size_t b = 0; b < layout.Blocks(); ++b) {
        std::string top = perProbability ? "\\begin{table}[p]\n" : "\\begin{table}[htbp]\n";
        top += "\\centering\n";
        // A table per page wants small print: up to 20 columns, 35 rows.
        top += perProbability ? "\\footnotesize\n\\setlength{\\tabcolsep}{4pt}\n" : "\\small\n";
        top += "\\caption{" + Escaped(TableCaption(layout, b)) + "}\n";
        // One column for the degrees of freedom plus one per value; it must match the cells that
        // Row joins.
        top += "\\begin{tabular}{r" + std::string(columns, 'r') + "}\n\\toprule\n" + heads +
               "\\midrule\n";
        if (!sink(top))
            return false;
        for (std::size_t r = 0; r < layout.Rows(); ++r) {
            std::vector<std::string> cells;
            for (std::size_t c = 0; c < columns; ++c)
                cells.push_back(CellText(layout, layout.Cell(b, r, c), digits));
            if (!sink(Row(DofText(layout, layout.RowDof(r)), cells)))
                return false;
        }
        std::string bottom = "\\bottomrule\n\\end{tabular}\n\n\\smallskip\n" + tail + "\n" +
                             method + "\n\\end{table}\n";
        // Forces the pending float out, so full-page tables don't pile up in LaTeX's limited float
        // queue.
        if (perProbability)
            bottom += "\\clearpage\n";
        if (!sink(bottom))
            return false;
    }
    return sink("\\end{document}\n");
}

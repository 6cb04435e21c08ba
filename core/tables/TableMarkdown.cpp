/*
 * Writes a table as Markdown, piece by piece, and returns false as soon as the sink refuses one.
 * The head rows and the method line are the same for every block and are built once; each block
 * then sends its heading with the head rows, its rows through SinkRows, and its note.
 */
#include "core/tables/TableMarkdown.h"

#include "core/tables/TableWorkers.h"

#include "core/tables/TableWords.h"

namespace {

// The head row and the alignment row: numbers to the right.
std::string HeaderRows(const TableHeadRow& head) {
    // Both lines gain one column per cell, since Markdown needs as many rule columns as head
    // columns: two cells give "|---|---:|---:|".
    std::string text = "| " + head.label + " |";
    std::string rule = "|---|";
    for (const std::string& cell : head.cells) {
        text += " " + cell + " |";
        rule += "---:|";
    }
    return text + "\n" + rule + "\n";
}

std::string Bold(const std::string& text) {
    // An empty cell stays empty, because four asterisks would show as text.
    return text.empty() ? text : "**" + text + "**";
}

std::string Capitalised(std::string text) {
    // Only an ASCII letter changes, so the first byte of a longer UTF-8 character is left whole.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

} // namespace

bool WriteMarkdownTable(const TableLayout& layout, const PageSink& sink,
                        const TableWriteOptions& options) {
    if (!sink("## " + TableTitle(layout) + "\n"))
        return false;
    const std::vector<TableHeadRow> heads = TableHeadRows(layout);
    // heads[0] is read unchecked: TableHeadRows must return at least one row.
    std::string headText = HeaderRows(heads[0]);
    for (std::size_t h = 1; h < heads.size(); ++h) {
        headText += "| " + Bold(heads[h].label) + " |";
        for (const std::string& cell : heads[h].cells)
            headText += " " + Bold(cell) + " |";
        headText += "\n";
    }
    const std::string method = options.methodLine ? "\n" + TableMethodLine(layout) + "\n" : "";
    // The document's layout writes its cells as its page does.
    const bool page = layout.Kind() == TableLayoutKind::Classic;
    for (std::size_t b = 0; b < layout.Blocks(); ++b) {
        std::string head = "\n### " + Capitalised(TableCaptionDetail(layout, b)) + "\n\n";
        const std::string group = TableColumnGroupHead(layout);
        if (!group.empty())
            head += "Across: " + group + "\n\n";
        if (!sink(head + headText))
            return false;
        // Rows may be formatted on several threads, so this only reads shared data and returns its
        // own string.
        const auto row = [&](std::size_t r) {
            std::string text = "| " + TableRowHead(layout, b, r) + " |";
            for (std::size_t c = 0; c < layout.Columns(); ++c)
                text += " " +
                        TableCellText(layout, layout.Cell(b, r, c), options.digits,
                                      page ? "inf" : "∞", page ? "-inf" : "−∞") +
                        " |";
            return text + "\n";
        };
        if (!SinkRows(layout.Rows(), layout.Columns(), options.threads, row, sink))
            return false;
        // The blank line ends the table; without it the note would be taken for another row.
        if (!sink("\n" + TableNote(layout, b) + "\n" + method))
            return false;
    }
    return true;
}

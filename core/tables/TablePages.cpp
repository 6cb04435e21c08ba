/*
 * Builds the HTML pages for tables of critical values. WriteHtmlPage picks one of two shapes, and
 * both send the head first, then the rows through SinkRows, then the closing tags, giving up with
 * false when the sink does. DistinctHeads chooses the probability heads for both shapes, and
 * ValueCell writes the value cells. CollectPage runs such a writer into a string, which is how
 * TablePage returns a whole page.
 */
#include "core/tables/TablePages.h"

#include "core/math/Criterion.h"
#include "core/tables/TableWorkers.h"
#include "platform/CText.h"

#include <cmath>

#include <map>

using zavrilon::FormatC;

namespace {

// Closes what Head leaves open, so it goes out once, after the last row of the last block.
constexpr const char* kTail = "</table></body></html>";

// A page's head: the title and the heading carry the suffix at their ends.
std::string Head(const TableLayout& layout) {
    const Criterion& test = layout.Test();
    const std::string suffix = layout.TitleSuffix();
    return std::string("<html><head><title>") + test.pageTitle + suffix +
           "</title><meta http-equiv=\"Content-Type\" content=\"text/html; "
           "charset=windows-1251\"></head>\r\n<body><h2>" +
           test.pageHeading + suffix + "</h2><table  border=1" + test.pageTableAttributes + ">";
}

std::string ValueCell(const TableLayout& layout, const TableCell& cell, int decimals) {
    if (!cell.shown)
        return "<td>error</td>";
    switch (cell.state) {
    case CellState::Value:
        // Only a finite value can be rounded from its true value; an infinity goes to the C
        // library's formatting, which writes it as a word.
        return std::isfinite(cell.value)
                   ? "<td>" + TableCellValueText(layout, cell, decimals) + "</td>"
                   : FormatC("<td>%.*f</td>", decimals, cell.value);
    case CellState::Failure: // written as the number it is
        return FormatC("<td>%.*f</td>", decimals, cell.value);
    case CellState::NotANumber:
        return "<td>nan</td>";
    }
    return {};
}

// Whether text shows a number as zero ("0.000", "-0", "0").
bool ReadsZero(const std::string& text) {
    // A number that does not read as zero has a digit from 1 to 9 in it, so "0.05" and "1e-05"
    // both fail this test.
    return text.find_first_not_of("-0.") == std::string::npos;
}

// The heads of values: each in the document's form (format(value, precision) at
// precision), except those that would read like the head of another value, or like 0 for
// a value that is not: these get the least precision above that tells them apart. Equal
// values keep equal heads.
std::vector<std::string> DistinctHeads(const std::vector<double>& values, int precision,
                                       std::string (*format)(double, int)) {
    // Starting at three decimals, 0.05 settles at once as "0.050", while 0.0011 and 0.0012 both
    // read "0.001" and wait for the next pass, which gives "0.0011" and "0.0012". An unsettled
    // 0.0001 reads "0.000" at first and becomes "0.0001".
    const std::size_t n = values.size();
    std::vector<std::string> heads(n);
    std::vector<bool> settled(n, false);
    // Counts the heads still to be settled, so the loop ends with the first pass that leaves none;
    // an empty list never enters it.
    std::size_t open = n;
    // Precision enough for the smallest double in fixed notation.
    constexpr int kMostPrecision = 1100;
    for (int at = precision; open > 0 && at <= kMostPrecision; ++at) {
        std::vector<std::string> texts(n);
        std::map<std::string, double> firstValue;
        std::map<std::string, bool> shared;
        for (std::size_t i = 0; i < n; ++i) {
            // Settled values are formatted again too, so that an open one is compared with all the
            // others at the same precision.
            texts[i] = format(values[i], at);
            // emplace keeps the first value seen for a text. A later equal value does not mark the
            // text as shared, which is how duplicates keep the same head.
            const auto seen = firstValue.emplace(texts[i], values[i]);
            // NaN is no value of a list; a text shared by different values is not clear.
            if (!seen.second && !(seen.first->second == values[i]))
                shared[texts[i]] = true;
        }
        for (std::size_t i = 0; i < n; ++i) {
            if (settled[i])
                continue;
            const bool clear = !shared.count(texts[i]) && (values[i] == 0 || !ReadsZero(texts[i]));
            // The last precision accepts even an unclear text, so that no head is left empty.
            if (clear || at == kMostPrecision) {
                heads[i] = texts[i];
                settled[i] = true;
                --open;
            }
        }
    }
    return heads;
}

// These two match the function pointer DistinctHeads takes; its precision means decimals in this
// one and significant digits in the next.
std::string Decimals(double value, int decimals) {
    return FormatC("%.*f", decimals, value);
}

std::string Significant(double value, int digits) {
    return FormatC("%.*g", digits, value);
}

bool WriteOneBlock(const TableLayout& layout, const PageSink& sink, int threads) {
    const int decimals = layout.Test().pageDecimals;
    std::string top = Head(layout);
    top += FormatC("<tr><th>Degrees of</th><th colspan=%zu>Probability</th>", layout.Columns());
    top += "<tr><th>Freedom</th>";
    std::vector<double> probabilities;
    for (std::size_t c = 0; c < layout.Columns(); ++c)
        probabilities.push_back(layout.ColumnProbability(c));
    // All columns are compared together, starting at three decimals.
    for (const std::string& head : DistinctHeads(probabilities, 3, Decimals))
        top += "<th>" + head + "</th>";
    top += "<tr>";
    if (!sink(top))
        return false;
    const auto row = [&](std::size_t r) {
        // The normal distribution is Student's with infinitely many degrees of freedom.
        std::string text = layout.HasDofs() ? FormatC("<tr><td>%d</td>", layout.RowDof(r))
                                            : std::string("<tr><td>&infin;</td>");
        // The block is always 0 here; Cell finds the probability's values by the column.
        for (std::size_t c = 0; c < layout.Columns(); ++c)
            text += ValueCell(layout, layout.Cell(0, r, c), decimals);
        return text + "</tr>\r\n";
    };
    if (!SinkRows(layout.Rows(), layout.Columns(), threads, row, sink))
        return false;
    return sink(kTail);
}

bool WriteBlockPerProbability(const TableLayout& layout, const PageSink& sink, int threads) {
    const int decimals = layout.Test().pageDecimals;
    const std::size_t n = layout.Columns();
    if (!sink(Head(layout)))
        return false;
    std::vector<double> probabilities;
    // The heads of all blocks are chosen in one call before any block is written, so that two
    // different probabilities do not get the same P= line.
    for (std::size_t b = 0; b < layout.Blocks(); ++b)
        probabilities.push_back(layout.BlockProbability(b));
    // %g: six significant digits.
    const std::vector<std::string> heads = DistinctHeads(probabilities, 6, Significant);
    for (std::size_t b = 0; b < layout.Blocks(); ++b) {
        // The span covers the n value columns and a DOF column on either side: 7 for five values
        // of f1.
        std::string head = FormatC("<tr><th colspan=%zu>P=", n + 2) + heads[b] + "</th>";
        head += "<tr><th align=center>DOF</th>";
        for (std::size_t c = 0; c < n; ++c)
            head += FormatC("<th align=center>%d</th>", layout.ColumnDof(c));
        head += "<th>DOF</th><tr>";
        // Each block's head goes out before its rows, and the blocks share one table, so nothing
        // is closed between them.
        if (!sink(head))
            return false;
        const auto row = [&](std::size_t r) {
            std::string text = FormatC("<tr align=center><td><b>%d<b></td>", layout.RowDof(r));
            for (std::size_t c = 0; c < n; ++c)
                text += ValueCell(layout, layout.Cell(b, r, c), decimals);
            return text + FormatC("<td><b>%d<b></td></tr>\r\n", layout.RowDof(r));
        };
        if (!SinkRows(layout.Rows(), n, threads, row, sink))
            return false;
    }
    return sink(std::string(kTail) + "DOF &#150 Degrees of Freedom");
}

} // namespace

bool WriteHtmlPage(const TableLayout& layout, const PageSink& sink, int threads) {
    // The layout must not be a grid: it would go to WriteOneBlock, whose ColumnProbability calls
    // would index an empty list.
    return layout.PerProbability() ? WriteBlockPerProbability(layout, sink, threads)
                                   : WriteOneBlock(layout, sink, threads);
}

std::string CollectPage(const std::function<bool(const PageSink&)>& write) {
    std::string page;
    // This sink accepts every piece, so it never stops the writer; the writer's own result is
    // dropped.
    write([&page](const std::string& piece) {
        page += piece;
        return true;
    });
    return page;
}

std::string TablePage(const CriterionRequest& request, const std::vector<int>& dofs,
                      const std::vector<double>& probabilities, const TableBlocks& blocks) {
    // Must come before the layout is built, since its constructor dereferences the test.
    if (!request.test)
        return {};
    // The layout refers to the caller's lists and blocks, which outlive it because the page is
    // finished before this returns.
    const TableLayout layout(request, dofs, probabilities, blocks);
    return CollectPage([&](const PageSink& sink) { return WriteHtmlPage(layout, sink); });
}

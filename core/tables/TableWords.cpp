/*
 * Turns a table's layout into the words around its values. The title, the caption, the note and
 * the sentence on the shaded area ask the same questions in the same order: a grid of the normal
 * distribution, then a textbook's layout, then the document's own; the first that fits gives the
 * text. Nothing is kept between calls, so their order is free. The notes describe heads that
 * TableHeadRows and TableRowHead build, so a change to one side needs the other.
 */
#include "core/tables/TableWords.h"

#include "core/math/Criterion.h"
#include "core/tables/NormalTables.h"
#include "core/tables/Textbook.h"
#include "platform/CText.h"

#include <cstdlib>

namespace {

bool Cumulative(const TableLayout& layout) {
    return layout.Kind() == TableLayoutKind::NormalCdf;
}

// The textbook convention of the table, or null for the document's layout and the grids.
const TextbookConvention* Convention(const TableLayout& layout) {
    // FindTextbook can give null for a textbook layout too, when the test has no convention;
    // callers test the pointer and go on to the document's words.
    return layout.Textbook() ? FindTextbook(layout.Test().kind) : nullptr;
}

// Both callers ask PerProbability first, since only then does a block stand for one probability.
// An area of 0.1 comes out as ".10".
std::string Area(const TableLayout& layout, std::size_t block) {
    return TextbookAlpha(layout.BlockProbability(block));
}

// "1.2 and .05 give 1.25", with the signs of the block.
std::string GridExample(bool negative) {
    return negative ? "−1.2 and .05 give −1.25" : "1.2 and .05 give 1.25";
}

std::string TailSentence(Tail tail) {
    switch (tail) {
    case Tail::TwoSided:
        return "P is the area between minus the value and the value.";
    case Tail::Lower:
        return "P is the area in the lower tail, below the value.";
    case Tail::Upper:
        return "P is the area in the upper tail, above the value.";
    }
    return {};
}

} // namespace

std::string TableTitle(const TableLayout& layout) {
    if (layout.Grid())
        return Cumulative(layout) ? "Standard normal cumulative probabilities Φ(*z*)"
                                  : "Standard normal upper-tail probabilities 1 − Φ(*z*)";
    if (const TextbookConvention* textbook = Convention(layout))
        return textbook->title;
    return std::string(layout.Test().pageTitle) + layout.TitleSuffix();
}

std::string TableCaptionDetail(const TableLayout& layout, std::size_t block) {
    if (layout.Grid()) {
        std::string detail = Cumulative(layout) ? "the area below *z*, in the lower tail"
                                                : "the area above *z*, in the upper tail";
        if (layout.Blocks() > 1)
            detail +=
                layout.NegativeBlock(block) ? ", for negative *z*" : ", for *z* of 0 and more";
        return detail;
    }
    if (const TextbookConvention* textbook = Convention(layout)) {
        // A std::string, because two literals or plain C strings can't be joined with + below.
        const std::string variable = textbook->variable;
        if (layout.PerProbability())
            return "upper-tail area α = " + Area(layout, block) + ", the area above " + variable;
        return "the " + variable + " with an area α above it, in the upper tail";
    }
    // The note under it says which area P is.
    if (layout.PerProbability())
        return "P = " + TableNumber(layout.BlockProbability(block), kTableDefaultDigits);
    return layout.HasDofs() ? "degrees of freedom down, P across" : "P across";
}

std::string TableCaption(const TableLayout& layout, std::size_t block) {
    return TableTitle(layout) + ": " + TableCaptionDetail(layout, block);
}

std::string TableAreaWords(const TableLayout& layout) {
    if (layout.Grid())
        return Cumulative(layout) ? "The shaded area is Φ(*z*), the area below *z*."
                                  : "The shaded area is 1 − Φ(*z*), the area above *z*.";
    if (layout.Textbook())
        return "The shaded area is α, the area in the upper tail above the value.";
    return TailSentence(layout.Request().tail);
}

std::string TableNote(const TableLayout& layout, std::size_t block) {
    if (layout.Grid()) {
        // The hundredths count away from zero: in a negative block the row −1.2 and the column .05
        // meet at z = −1.25, not at −1.15.
        const bool negative = layout.NegativeBlock(block);
        return std::string("Each value is ") +
               (Cumulative(layout) ? "Φ(*z*), the area below *z*"
                                   : "1 − Φ(*z*), the area above *z*") +
               ", where *z* is the row's head " + (negative ? "minus" : "plus") +
               " the column's (" + GridExample(negative) + ").";
    }
    if (layout.Textbook()) {
        if (layout.PerProbability())
            return "Each value has the area " + Area(layout, block) +
                   " above it; the columns are the numerator degrees of freedom ν₁, the rows "
                   "the denominator degrees of freedom ν₂.";
        // This speaks of the second head row, which TableHeadRows adds under the same Symmetric
        // test; the two conditions must stay alike.
        if (Symmetric(layout.Test()))
            return "Each column's head is the area α in the upper tail, above the value "
                   "(one-tailed); below it stands 2α, the area in both tails together "
                   "(two-tailed).";
        return "Each column's head is the area α in the upper tail, above the value.";
    }
    const std::string tail = TailSentence(layout.Request().tail);
    if (layout.PerProbability())
        return tail + " The columns are the numerator degrees of freedom ν₁, the rows the "
                      "denominator degrees of freedom ν₂.";
    return tail;
}

std::string TableMethodLine(const TableLayout& layout) {
    // A method outside these cases gives an empty line, not an error.
    switch (layout.Note().method) {
    case Method::Search:
        return "Values found by the search (numerical integration of the density), not checked "
               "against the exact values.";
    case Method::Default:
    case Method::Exact:
        return "Values computed exactly, rounded to the digits shown.";
    }
    return {};
}

// Gives one head row, or two for a symmetric test in a textbook's layout. Each row has as many
// cells as the layout has columns, with the label apart from them.
std::vector<TableHeadRow> TableHeadRows(const TableLayout& layout) {
    const std::size_t columns = layout.Columns();
    TableHeadRow first;
    if (layout.Grid()) {
        first.label = "*z*";
        // The column's number is the hundredths of z itself, padded to two digits: column 5
        // becomes ".05".
        for (std::size_t c = 0; c < columns; ++c)
            first.cells.push_back(zavrilon::FormatC(".%02zu", c));
        return {first};
    }
    if (layout.PerProbability()) {
        first.label = "ν₂ \\ ν₁";
        for (std::size_t c = 0; c < columns; ++c)
            first.cells.push_back(TableDofText(layout, layout.ColumnDof(c), "∞"));
        return {first};
    }
    for (std::size_t c = 0; c < columns; ++c)
        first.cells.push_back(TableProbabilityText(layout, layout.ColumnProbability(c)));
    if (!layout.Textbook()) {
        first.label = layout.HasDofs() ? "df \\ P" : "P";
        return {first};
    }
    // Empty for a test without degrees of freedom, so that the label is then the area's name
    // alone.
    const std::string rows = layout.HasDofs() ? "df \\ " : "";
    if (!Symmetric(layout.Test())) {
        first.label = rows + "α";
        return {first};
    }
    first.label = rows + "one-tailed α";
    TableHeadRow twice;
    twice.label = "two-tailed 2α";
    // Same columns, doubled area: a column headed by α = 0.025 has 2α = 0.05 under it.
    for (std::size_t c = 0; c < columns; ++c)
        twice.cells.push_back(TableProbabilityText(layout, 2 * layout.ColumnProbability(c)));
    return {first, twice};
}

std::string TableColumnGroupHead(const TableLayout& layout) {
    return layout.PerProbability() ? "ν₁, numerator degrees of freedom" : "";
}

std::string TableRowHead(const TableLayout& layout, std::size_t block, std::size_t row) {
    if (layout.Grid()) {
        // The row's z in whole tenths, so the text is made from integers with no rounding. The
        // absolute value keeps the remainder from going negative: 12 or −12 gives 12 / 10 = 1 and
        // 12 % 10 = 2, "1.2".
        const int tenths =
            NormalGridRowTenths(layout.Kind(), layout.NegativeBlock(block), static_cast<int>(row));
        const std::string text =
            zavrilon::FormatC("%d.%d", std::abs(tenths) / 10, std::abs(tenths) % 10);
        // The sign comes from the block and not from the number: the row of 0 tenths in a negative
        // block must read "−0.0", and an integer zero has no sign.
        return layout.NegativeBlock(block) ? "−" + text : text;
    }
    if (!layout.HasDofs())
        return layout.Textbook() ? "*z*" : TableDofText(layout, layout.RowDof(row), "∞");
    return TableDofText(layout, layout.RowDof(row), "∞");
}

std::string TablePlainText(const std::string& text) {
    std::string plain;
    // Going byte by byte is enough for UTF-8, as the bytes of a longer character are never equal
    // to an asterisk. Each asterisk goes, paired or not: "Φ(*z*)" becomes "Φ(z)".
    for (char c : text) {
        if (c != '*')
            plain += c;
    }
    return plain;
}

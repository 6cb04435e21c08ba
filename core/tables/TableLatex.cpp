/*
 * Turns a computed table into LaTeX source for booktabs, longtable and siunitx and hands it to a
 * sink piece by piece. WriteLatexTable takes one block at a time: ReadBlock renders its cells to
 * text and measures them, SplitColumns divides the columns into parts for the page width, and each
 * part becomes a longtable of its own from PartTop and Row. The measuring has to come first,
 * because the column formats, the font size and the split all depend on the widest text in each
 * column. A refusal by the sink ends the writing at once.
 */
#include "core/tables/TableLatex.h"

#include "core/tables/TableWords.h"
#include "platform/CText.h"

#include <algorithm>

using zavrilon::FormatC;

namespace {

// The markup of TableWords.h as LaTeX: variables and symbols as math, specials escaped.
std::string Tex(const std::string& text) {
    // Matched as whole UTF-8 sequences before the switch below sees a byte. Each entry starts with
    // a non-ASCII lead byte, so none can match in the middle of another character, and a character
    // not listed passes through unchanged, byte by byte.
    static const struct {
        const char* utf8;
        const char* tex;
    } kSymbols[] = {{"α", "$\\alpha$"}, {"χ²", "$\\chi^2$"}, {"ν₁", "$\\nu_1$"}, {"ν₂", "$\\nu_2$"},
                    {"Φ", "$\\Phi$"},   {"−", "$-$"},        {"∞", "$\\infty$"}};
    std::string out;
    bool variable = false;
    for (std::size_t i = 0; i < text.size();) {
        bool symbol = false;
        for (const auto& s : kSymbols) {
            const std::string utf8 = s.utf8;
            if (text.compare(i, utf8.size(), utf8) == 0) {
                out += s.tex;
                i += utf8.size();
                symbol = true;
                break;
            }
        }
        if (symbol)
            continue;
        const char c = text[i++];
        switch (c) {
        // The asterisks around a variable become the dollars that open and close math, so "*P*"
        // gives "$P$"; they must come in pairs.
        case '*':
            out += '$';
            variable = !variable;
            break;
        // A backslash put before this one, as for the other specials, would make a line break.
        case '\\':
            out += "$\\backslash$";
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

// A cell's text: a number as it is (siunitx reads it), anything else in braces as text.
std::string CellText(const TableLayout& layout, const TableCell& cell, int digits) {
    // Infinity comes back as a symbol, fails the character test below and ends up as "{$\infty$}".
    // An empty text becomes "{}", which an S column accepts as text.
    const std::string text = TableCellText(layout, cell, digits, "∞", "−∞");
    const bool number =
        !text.empty() && text.find_first_not_of("-.0123456789") == std::string::npos;
    return number ? text : "{" + Tex(text) + "}";
}

// Digits before and after the point of a number text, and whether it has a sign.
struct NumberShape {
    std::size_t integer = 0;
    std::size_t decimals = 0;
    bool sign = false;
};

NumberShape ShapeOf(const std::string& text) {
    // Text in braces keeps the zero shape, so it never widens a column's number format. "-1.96"
    // gives a sign, 1 and 2; ".05" gives 0 and 2, and that 0 later decides about the leading zero.
    NumberShape shape;
    if (text.empty() || text[0] == '{')
        return shape;
    std::string digits = text;
    if (digits[0] == '-') {
        shape.sign = true;
        digits.erase(0, 1);
    }
    const std::size_t point = digits.find('.');
    shape.integer = point == std::string::npos ? digits.size() : point;
    shape.decimals = point == std::string::npos ? 0 : digits.size() - point - 1;
    return shape;
}

// The visible characters of a head as LaTeX sets it, roughly: math commands count as one.
std::size_t HeadWidth(const std::string& text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Counts UTF-8 characters by skipping continuation bytes, and leaves out the asterisks,
        // which print nothing. The text must therefore be the markup before Tex, or the commands
        // would be counted letter by letter.
        if ((c & 0xC0) != 0x80 && c != '*')
            ++width;
    }
    return width;
}

// A column of a block: its S format and its width in digits.
struct Column {
    // The position in the block's full rows, which stays the same when the column moves into a
    // later part.
    std::size_t index;
    std::string format;
    double width;
};

// The text width of article with its default margins (345pt, on A4 and Letter alike)
// keeps a little room; digits of \small are 4.5pt wide, of \footnotesize 4pt, and each
// column has 2 \tabcolsep (4pt) around it.
constexpr double kTextWidth = 340;
constexpr double kColumnSpace = 8;

double Width(double characters, double digitWidth) {
    return characters * digitWidth + kColumnSpace;
}

std::string Row(const std::string& first, const std::vector<std::string>& cells,
                const std::vector<Column>& columns) {
    // The cells are those of the whole row; only the ones this part's columns point to are
    // written.
    std::string row = first;
    for (const Column& column : columns)
        row += " & " + cells[column.index];
    return row + " \\\\\n";
}

std::string Braced(const std::string& text) {
    return "{" + Tex(text) + "}";
}

// One block's cells and columns; the columns' formats and widths follow from the texts.
struct LatexBlock {
    // Indexed by row, then by column, over the whole block and already in LaTeX form.
    std::vector<std::vector<std::string>> cells;
    std::vector<std::string> rowHeads;
    // Widths here and below are in characters; they become points only with a digit width from
    // Width or WriteLatexTable.
    double rowHead = 0;
    std::vector<Column> columns;
    std::vector<double> columnCharacters;
    double characters = 0;
};

LatexBlock ReadBlock(const TableLayout& layout, std::size_t b,
                     const std::vector<TableHeadRow>& heads, int digits) {
    LatexBlock block;
    block.cells.resize(layout.Rows());
    std::vector<NumberShape> shapes(layout.Columns());
    std::size_t rowHeadWidth = 0;
    for (const TableHeadRow& h : heads)
        rowHeadWidth = std::max(rowHeadWidth, HeadWidth(h.label));
    for (std::size_t r = 0; r < layout.Rows(); ++r) {
        block.rowHeads.push_back(Tex(TableRowHead(layout, b, r)));
        rowHeadWidth = std::max(rowHeadWidth, HeadWidth(TableRowHead(layout, b, r)));
        for (std::size_t c = 0; c < layout.Columns(); ++c) {
            block.cells[r].push_back(CellText(layout, layout.Cell(b, r, c), digits));
            const NumberShape s = ShapeOf(block.cells[r].back());
            shapes[c].integer = std::max(shapes[c].integer, s.integer);
            shapes[c].decimals = std::max(shapes[c].decimals, s.decimals);
            shapes[c].sign = shapes[c].sign || s.sign;
        }
    }
    for (std::size_t c = 0; c < layout.Columns(); ++c) {
        const NumberShape& s = shapes[c];
        std::size_t headWidth = 0;
        for (const TableHeadRow& h : heads)
            headWidth = std::max(headWidth, HeadWidth(h.cells[c]));
        // At least one integer place is kept. A column of "-1.96" and "12.7" gets the format -2.2
        // and counts 2 + 2 digits, a point and a sign, 6 characters; a wider head raises that
        // count but not the format.
        const std::size_t integer = std::max<std::size_t>(s.integer, 1);
        const double number = static_cast<double>(integer + s.decimals + (s.decimals > 0) + s.sign);
        block.columnCharacters.push_back(std::max(number, static_cast<double>(headWidth)));
        block.characters += block.columnCharacters.back();
        // Areas printed without their leading zero keep it off.
        block.columns.push_back(
            {c,
             FormatC("S[table-format=%s%zu.%zu,group-digits=none%s]", s.sign ? "-" : "", integer,
                     s.decimals, s.integer == 0 ? ",add-integer-zero=false" : ""),
             0});
    }
    block.rowHead = static_cast<double>(rowHeadWidth);
    return block;
}

// The columns in parts as wide as the text; the parts share them evenly, so that they look
// alike.
std::vector<std::vector<Column>> SplitColumns(const LatexBlock& block) {
    const std::vector<Column>& columns = block.columns;
    std::vector<std::vector<Column>> parts;
    // Reckoned with the 4pt digits of \footnotesize, the smaller of the two sizes. Each part
    // starts with the row head's width, since the row heads are repeated in every part.
    double used = Width(block.rowHead, 4);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const double width = Width(block.columnCharacters[c], 4);
        // A column too wide for the text still gets a part, alone.
        if (parts.empty() || (used + width > kTextWidth && !parts.back().empty())) {
            parts.emplace_back();
            used = Width(block.rowHead, 4);
        }
        parts.back().push_back(columns[c]);
        used += width;
    }
    // A block without columns still gives one part, so that its caption and row heads are written.
    if (parts.empty())
        parts.emplace_back();
    if (parts.size() > 1) {
        // Rounded up, so there are never more parts than the first pass found. With a row head of
        // 4 characters and ten columns of 6, nine columns take 24 + 9 * 32 = 312pt and the tenth
        // would make 344; the parts of 9 and 1 become 5 and 5.
        const std::size_t each = (columns.size() + parts.size() - 1) / parts.size();
        parts.clear();
        for (std::size_t c = 0; c < columns.size(); c += each)
            parts.emplace_back(columns.begin() + static_cast<long>(c),
                               columns.begin() +
                                   static_cast<long>(std::min(c + each, columns.size())));
    }
    return parts;
}

// A part's longtable up to its first row: size, column formats, caption and head rows.
std::string PartTop(const std::string& caption, const std::string& group,
                    const std::vector<TableHeadRow>& heads, const std::vector<Column>& part,
                    bool small) {
    // The row head counts as column 1, so with five columns the group head spans 5 and its rule
    // runs from 2 to 6.
    const std::size_t span = part.size() + 1;
    std::string headRows;
    if (!group.empty())
        headRows += FormatC(" & \\multicolumn{%zu}{c}{", part.size()) + Tex(group) + "} \\\\\n" +
                    FormatC("\\cmidrule(l){2-%zu}\n", span);
    for (const TableHeadRow& h : heads) {
        std::vector<std::string> braced;
        // Braces keep siunitx from reading a head cell as a number.
        for (const std::string& cell : h.cells)
            braced.push_back(Braced(cell));
        headRows += Row(Tex(h.label), braced, part);
    }
    std::string spec = "@{}l";
    for (const Column& column : part)
        spec += column.format;
    // The group opened here keeps the font size and \tabcolsep to this table; WriteLatexTable
    // closes it after the part's last line.
    std::string top = "\\begingroup\n";
    top += small ? "\\small\n" : "\\footnotesize\n";
    top += "\\setlength{\\tabcolsep}{4pt}\n";
    top += "\\begin{longtable}{" + spec + "@{}}\n";
    top += "\\caption{" + caption + "}\\\\\n\\toprule\n" + headRows + "\\midrule\n\\endfirsthead\n";
    // The empty optional argument keeps the repeated caption out of the list of tables.
    top += "\\caption[]{" + caption + " (continued)}\\\\\n\\toprule\n" + headRows +
           "\\midrule\n\\endhead\n";
    top += "\\bottomrule\n\\endfoot\n";
    return top;
}

} // namespace

bool WriteLatexTable(const TableLayout& layout, const PageSink& sink,
                     const TableWriteOptions& options) {
    const std::string title = TablePlainText(TableTitle(layout));
    std::string head = "% " + Tex(title) + ", from zavrilon-cli.\n";
    if (options.standalone)
        head += "\\documentclass{article}\n\\usepackage{booktabs,longtable,siunitx}\n"
                "\\begin{document}\n";
    else
        head += "% For \\input in a document with \\usepackage{booktabs,longtable,siunitx}.\n";
    if (!sink(head))
        return false;
    const std::vector<TableHeadRow> heads = TableHeadRows(layout);
    const std::string group = TableColumnGroupHead(layout);
    const std::string method = options.methodLine ? " " + Tex(TableMethodLine(layout)) : "";
    for (std::size_t b = 0; b < layout.Blocks(); ++b) {
        const LatexBlock block = ReadBlock(layout, b, heads, options.digits);
        const double columnCount = static_cast<double>(block.columns.size());
        // \small where it fits, else \footnotesize, else split by columns.
        const bool small =
            (block.characters + block.rowHead) * 4.5 + kColumnSpace * (columnCount + 1) <=
            kTextWidth;
        const std::vector<std::vector<Column>> parts = SplitColumns(block);
        for (std::size_t p = 0; p < parts.size(); ++p) {
            const std::vector<Column>& part = parts[p];
            std::string caption = Tex(TableCaption(layout, b));
            if (parts.size() > 1)
                caption += FormatC(" (part %zu of %zu)", p + 1, parts.size());
            if (!sink(PartTop(caption, group, heads, part, small)))
                return false;
            for (std::size_t r = 0; r < layout.Rows(); ++r) {
                if (!sink(Row(block.rowHeads[r], block.cells[r], part)))
                    return false;
            }
            std::string bottom = "\\end{longtable}\n";
            // The note stands once, under the block's last part. Its closing \par comes before
            // \endgroup because TeX takes the line spacing in force where a paragraph ends.
            if (p + 1 == parts.size())
                bottom += "\\par\\nopagebreak\\noindent " + Tex(TableNote(layout, b)) + method +
                          "\\par\n";
            bottom += "\\endgroup\n\\bigskip\n";
            if (!sink(bottom))
                return false;
        }
    }
    return options.standalone ? sink("\\end{document}\n") : true;
}

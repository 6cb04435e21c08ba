/*
 * Writes a table layout as one HTML page with its style and sketch inside it, piece by piece into
 * a sink. WriteHtml5Page first has Parts measure the whole table, because the body tag written at
 * the start already depends on the landscape choice. Then comes one section for each block and
 * column part, with head rows, notes and body rows in that order. Text from the layout goes
 * through Html or Escaped before it is joined to the markup. A sink that returns false ends the
 * writing at once.
 */
#include "core/tables/TableHtml5.h"

#include "core/tables/TableWorkers.h"

#include "core/math/Criterion.h"
#include "core/tables/TableWords.h"
#include "platform/CText.h"

#include <algorithm>

namespace {

// Portrait by default, in whatever paper the print dialog picks; a page of tables too wide
// for it asks for landscape. The caption goes with the head rows, which repeat
// on every printed page, and the notes under a table stay with its last rows.
constexpr const char* kStyle =
    "<style>\n"
    "body{font-family:serif;margin:1.5em;color:#000;background:#fff}\n"
    "table{border-collapse:collapse;margin:.5em 0}\n"
    "caption{font-weight:bold;text-align:left;padding:.3em 0}\n"
    "th,td{padding:.1em .3em;text-align:right;font-variant-numeric:tabular-nums}\n"
    "thead tr:last-child th{border-bottom:1px solid #000}\n"
    "thead .group{text-align:center;font-weight:normal}\n"
    "tbody th{border-right:1px solid #000}\n"
    "tfoot td{text-align:left;padding-top:.4em}\n"
    "tr.repeat{display:none}\n"
    ".tail{display:flex;align-items:center;gap:.6em;margin:.5em 0}\n"
    ".tail svg{flex:none}\n"
    "@page{margin:15mm}\n"
    "@page wide{size:landscape}\n"
    "@media print{\n"
    "body{margin:0;font-size:10pt}\n"
    "h1{font-size:14pt;margin:0 0 .3em}\n"
    "caption{display:none}\n"
    "tr.repeat{display:table-row}\n"
    "tr.repeat th{text-align:left;font-weight:bold;border-bottom:0}\n"
    "tr,tfoot{break-inside:avoid;page-break-inside:avoid}\n"
    "section{break-after:page;page-break-after:always}\n"
    "section:last-of-type{break-after:auto;page-break-after:auto}\n"
    "body.wide{page:wide}\n"
    "}\n"
    "</style>\n";

// Sketches of a density, 120 by 48, and the shaded area under it: symmetric for a test
// whose P is two-sided, skewed for the others.
constexpr const char* kSymmetricCurve =
    "M4 43.9 L6.8 43.8 L9.6 43.7 L12.4 43.5 L15.2 43.2 L18 42.8 L20.8 42.1 L23.6 41.1 L26.4 "
    "39.8 L29.2 38 L32 35.8 L34.8 33 L37.6 29.7 L40.4 26.1 L43.2 22.1 L46 18.1 L48.8 14.3 "
    "L51.6 10.9 L54.4 8.3 L57.2 6.6 L60 6 L62.8 6.6 L65.6 8.3 L68.4 10.9 L71.2 14.3 L74 18.1 "
    "L76.8 22.1 L79.6 26.1 L82.4 29.7 L85.2 33 L88 35.8 L90.8 38 L93.6 39.8 L96.4 41.1 L99.2 "
    "42.1 L102 42.8 L104.8 43.2 L107.6 43.5 L110.4 43.7 L113.2 43.8 L116 43.9";
// The area paths run along the curve and close on the baseline at y = 44; y grows downwards, so
// the peak is at y = 6. The three symmetric areas meet at x = 34.4 and x = 85.6, both 25.6 from
// the centre at 60. A change to the curve has to be made in its areas as well, or the grey no
// longer meets the line.
constexpr const char* kSymmetricUpper =
    "M85.6 44 L85.6 33.4 L87.5 35.3 L89.4 37 L91.3 38.4 L93.2 39.6 L95.1 40.6 L97 41.4 L98.9 "
    "42 L100.8 42.5 L102.7 42.9 L104.6 43.2 L106.5 43.4 L108.4 43.6 L110.3 43.7 L112.2 43.8 "
    "L114.1 43.9 L116 43.9 L116 44Z";
constexpr const char* kSymmetricLower =
    "M4 44 L4 43.9 L5.9 43.9 L7.8 43.8 L9.7 43.7 L11.6 43.6 L13.5 43.4 L15.4 43.2 L17.3 42.9 "
    "L19.2 42.5 L21.1 42 L23 41.4 L24.9 40.6 L26.8 39.6 L28.7 38.4 L30.6 37 L32.5 35.3 L34.4 "
    "33.4 L34.4 44Z";
constexpr const char* kSymmetricMiddle =
    "M34.4 44 L34.4 33.4 L36 31.7 L37.6 29.7 L39.2 27.7 L40.8 25.5 L42.4 23.2 L44 21 L45.6 "
    "18.7 L47.2 16.4 L48.8 14.3 L50.4 12.3 L52 10.5 L53.6 8.9 L55.2 7.7 L56.8 6.8 L58.4 6.2 "
    "L60 6 L61.6 6.2 L63.2 6.8 L64.8 7.7 L66.4 8.9 L68 10.5 L69.6 12.3 L71.2 14.3 L72.8 16.4 "
    "L74.4 18.7 L76 21 L77.6 23.2 L79.2 25.5 L80.8 27.7 L82.4 29.7 L84 31.7 L85.6 33.4 L85.6 "
    "44Z";
constexpr const char* kSkewedCurve =
    "M4 44 L6.8 28.8 L9.6 18.5 L12.4 11.9 L15.2 8.1 L18 6.3 L20.8 6 L23.6 6.8 L26.4 8.3 L29.2 "
    "10.3 L32 12.5 L34.8 15 L37.6 17.4 L40.4 19.8 L43.2 22.1 L46 24.3 L48.8 26.4 L51.6 28.3 "
    "L54.4 30 L57.2 31.6 L60 33.1 L62.8 34.4 L65.6 35.5 L68.4 36.6 L71.2 37.5 L74 38.3 L76.8 "
    "39 L79.6 39.7 L82.4 40.2 L85.2 40.7 L88 41.2 L90.8 41.5 L93.6 41.9 L96.4 42.1 L99.2 42.4 "
    "L102 42.6 L104.8 42.8 L107.6 43 L110.4 43.1 L113.2 43.2 L116 43.3";
// The skewed areas share one border, x = 66.4: the upper one starts there and the lower one ends
// there. There is no middle area for this curve.
constexpr const char* kSkewedUpper =
    "M66.4 44 L66.4 35.8 L69.5 36.9 L72.6 37.9 L75.7 38.8 L78.8 39.5 L81.9 40.1 L85 40.7 "
    "L88.1 41.2 L91.2 41.6 L94.3 41.9 L97.4 42.2 L100.5 42.5 L103.6 42.7 L106.7 42.9 L109.8 "
    "43.1 L112.9 43.2 L116 43.3 L116 44Z";
constexpr const char* kSkewedLower =
    "M4 44 L6 32.8 L7.9 24.2 L9.8 17.8 L11.8 13 L13.8 9.7 L15.7 7.6 L17.6 6.4 L19.6 6 L21.6 "
    "6.1 L23.5 6.7 L25.4 7.7 L27.4 9 L29.3 10.4 L31.3 12 L33.2 13.6 L35.2 15.3 L37.1 17 L39.1 "
    "18.7 L41 20.4 L43 22 L44.9 23.5 L46.9 25 L48.9 26.4 L50.8 27.8 L52.8 29 L54.7 30.2 L56.6 "
    "31.3 L58.6 32.4 L60.5 33.3 L62.5 34.2 L64.4 35.1 L66.4 35.8 L66.4 44Z";

// Makes text fit for element content and for double-quoted attributes. It goes over the input
// once, so the ampersands it writes itself are not escaped again.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The markup of TableWords.h as HTML: variables in italics, ν₁ and ν₂ with subscripts.
std::string Html(const std::string& text) {
    // Escaping has to come before the tags are added, or the tags themselves would be escaped. The
    // asterisks are a toggle: the first opens the italics and the next closes them, so *t* becomes
    // t between i tags, and a text must hold them in pairs.
    std::string out;
    bool variable = false;
    const std::string escaped = Escaped(text);
    for (std::size_t i = 0; i < escaped.size();) {
        // The length is in bytes: in UTF-8 the letter ν takes two and the subscript digit three,
        // hence 5 here and in the step below. Near the end of the text compare takes only what is
        // left, which then simply does not match.
        if (escaped.compare(i, 5, "ν₁") == 0 || escaped.compare(i, 5, "ν₂") == 0) {
            out += escaped.compare(i, 5, "ν₁") == 0 ? "ν<sub>1</sub>" : "ν<sub>2</sub>";
            i += 5;
            continue;
        }
        if (escaped[i] == '*') {
            out += variable ? "</i>" : "<i>";
            variable = !variable;
        } else {
            // Other characters of several bytes are copied byte by byte and arrive unchanged.
            out += escaped[i];
        }
        ++i;
    }
    return out;
}

// The area in words beside its sketch.
std::string TailFigure(const TableLayout& layout) {
    const bool symmetric = Symmetric(layout.Test());
    const char* curve = symmetric ? kSymmetricCurve : kSkewedCurve;
    // The request's tail counts only for the classic layout. A textbook table shades the upper
    // tail whatever the request says, and a grid then overrides both: the lower area for
    // NormalCdf, the upper one for other grids.
    Tail tail = layout.Textbook() ? Tail::Upper : layout.Request().tail;
    if (layout.Grid())
        tail = layout.Kind() == TableLayoutKind::NormalCdf ? Tail::Lower : Tail::Upper;
    const char* area = "";
    switch (tail) {
    case Tail::TwoSided:
        // Two-sided shades the middle, the area between the two tails, and takes it from the
        // symmetric sketch without a test, as only a symmetric test has a two-sided P.
        area = kSymmetricMiddle;
        break;
    case Tail::Lower:
        area = symmetric ? kSymmetricLower : kSkewedLower;
        break;
    case Tail::Upper:
        area = symmetric ? kSymmetricUpper : kSkewedUpper;
        break;
    }
    // The order of the paths is the order of painting: the grey area first, then the curve and the
    // baseline over its edges. The drawing is hidden from screen readers because the caption says
    // the same in words.
    return "<figure class=\"tail\">\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"48\" "
           "viewBox=\"0 0 120 48\" aria-hidden=\"true\">"
           "<path d=\"" +
           std::string(area) + "\" fill=\"#999\"/><path d=\"" + curve +
           "\" fill=\"none\" stroke=\"#000\" stroke-width=\"1.2\"/>"
           "<path d=\"M2 44 H118\" stroke=\"#000\" stroke-width=\"1\"/></svg>\n"
           "<figcaption>" +
           Html(TableAreaWords(layout)) + "</figcaption>\n</figure>\n";
}

std::string CellText(const TableLayout& layout, const TableCell& cell, int digits) {
    return TableCellText(layout, cell, digits, "∞", "−∞");
}

std::string Capitalised(std::string text) {
    // Only an ASCII small letter is raised; a text that begins with an asterisk or a Greek letter
    // stays as it is. The test for empty comes first because there is no first letter to look at.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

// The head rows: the caption again (shown in print only, where it repeats with the head on
// every page), what runs across, then the column heads of the columns [first, last).
std::string HeadRows(const TableLayout& layout, std::size_t block, const std::string& caption,
                     std::size_t first, std::size_t last) {
    // The part's columns and the column of row heads: for columns [7, 14) that is 8. The group
    // head below stands beside an empty corner cell and so spans one less, 7.
    const std::size_t span = last - first + 1;
    std::string rows = "<thead>\n";
    rows +=
        zavrilon::FormatC("<tr class=\"repeat\"><th colspan=\"%zu\" scope=\"colgroup\">", span) +
        Html(caption) + "</th></tr>\n";
    const std::string group = TableColumnGroupHead(layout);
    if (!group.empty())
        rows += zavrilon::FormatC("<tr><td></td><th class=\"group\" colspan=\"%zu\" "
                                  "scope=\"colgroup\">",
                                  span - 1) +
                Html(group) + "</th></tr>\n";
    (void)block;
    // The head cells are indexed by the column of the whole table, not of the part, so each head
    // row must have a cell for every column of the layout.
    for (const TableHeadRow& head : TableHeadRows(layout)) {
        rows += "<tr><th scope=\"row\">" + Html(head.label) + "</th>";
        for (std::size_t c = first; c < last; ++c)
            rows += "<th scope=\"col\">" + Html(head.cells[c]) + "</th>";
        rows += "</tr>\n";
    }
    return rows + "</thead>\n";
}

// Printed widths in characters, 10 pt: a portrait page (A4, the narrower paper) takes some
// 72 digits of a wide serif face with the cells' padding, a landscape one some 100.
constexpr std::size_t kPortraitCharacters = 72;
constexpr std::size_t kLandscapeCharacters = 100;

// Each column's width in characters, its widest text and its padding.
std::vector<std::size_t> ColumnCharacters(const TableLayout& layout) {
    // The widest text is taken over all blocks, so that one split into parts serves every block.
    // Sizes are in bytes, so a character of several bytes, or markup in a head, counts for more
    // than it takes in print; the estimate errs towards wide.
    std::vector<std::size_t> widths;
    const std::vector<TableHeadRow> heads = TableHeadRows(layout);
    for (std::size_t c = 0; c < layout.Columns(); ++c) {
        std::size_t widest = 0;
        for (std::size_t b = 0; b < layout.Blocks(); ++b) {
            for (std::size_t r = 0; r < layout.Rows(); ++r)
                widest = std::max(
                    widest,
                    TableValueText(layout, layout.Cell(b, r, c).value, kTableDefaultDigits).size());
        }
        for (const TableHeadRow& head : heads)
            widest = std::max(widest, head.cells[c].size());
        // The one extra character stands for the cell's padding.
        widths.push_back(widest + 1);
    }
    return widths;
}

// The columns in parts [first, last) that fit a portrait page at 10 pt; one part for a table
// that fits it, or a landscape one (landscape set).
std::vector<std::pair<std::size_t, std::size_t>> Parts(const TableLayout& layout, bool& landscape) {
    const std::vector<std::size_t> widths = ColumnCharacters(layout);
    // Characters set aside for the column of row heads, which every part repeats.
    const std::size_t rowHead = 6;
    std::size_t total = rowHead;
    for (std::size_t w : widths)
        total += w;
    // Columns of 8 characters as an example: 8 of them make 70 with the row heads and stay
    // portrait, 10 make 86 and turn the page, 20 make 166 and are split. A split table is printed
    // in portrait, so landscape stays false for it.
    landscape = total > kPortraitCharacters && total <= kLandscapeCharacters;
    if (total <= kLandscapeCharacters)
        return {{0, widths.size()}};
    // The columns' total divided by the 66 characters a portrait page leaves beside the row heads,
    // rounded up: for 20 columns of 8, (160 + 65) / 66 = 3 parts.
    const std::size_t parts =
        (total - rowHead + kPortraitCharacters - rowHead - 1) / (kPortraitCharacters - rowHead);
    // Columns are shared out by number, also rounded up: 20 in 3 parts gives 7 each, so the ranges
    // are [0, 7), [7, 14) and [14, 20). A table that gets here has at least one column, so each is
    // at least 1 and the loop below moves on.
    const std::size_t each = (widths.size() + parts - 1) / parts;
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    // Rounding up can leave fewer ranges than parts (5 columns in 4 parts go 2, 2, 1), so callers
    // have to count the ranges returned.
    for (std::size_t c = 0; c < widths.size(); c += each)
        ranges.push_back({c, std::min(c + each, widths.size())});
    return ranges;
}

} // namespace

bool WriteHtml5Page(const TableLayout& layout, const PageSink& sink,
                    const TableWriteOptions& options) {
    bool landscape = false;
    const std::vector<std::pair<std::size_t, std::size_t>> parts = Parts(layout, landscape);
    const std::string title = TableTitle(layout);
    // The title element can hold no markup, so it gets the plain text, while the heading shows the
    // same title with its italics and subscripts.
    std::string head = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                       "<title>" +
                       Escaped(TablePlainText(title)) + "</title>\n" + kStyle + "</head>\n" +
                       (landscape ? "<body class=\"wide\">\n" : "<body>\n") + "<h1>" + Html(title) +
                       "</h1>\n" + TailFigure(layout);
    if (!sink(head))
        return false;
    const std::string method =
        options.methodLine ? "<br>" + Html(TableMethodLine(layout)) : std::string();
    // All parts of a block come before the next block. Each is a section of its own, which the
    // print style puts on a new page.
    for (std::size_t b = 0; b < layout.Blocks(); ++b) {
        for (std::size_t p = 0; p < parts.size(); ++p) {
            const auto [first, last] = parts[p];
            std::string detail = Capitalised(TableCaptionDetail(layout, b));
            std::string caption = TableCaption(layout, b);
            // The part number goes on both texts because each is seen without the other: detail on
            // screen, caption in the head row that is shown in print.
            if (parts.size() > 1) {
                const std::string range =
                    zavrilon::FormatC(" (part %zu of %zu)", p + 1, parts.size());
                detail += range;
                caption += range;
            }
            const std::size_t span = last - first + 1;
            // The notes are written ahead of the rows, but browsers draw a tfoot below the table
            // body wherever it stands in the source.
            if (!sink("<section>\n<table>\n<caption>" + Html(detail) + "</caption>\n" +
                      HeadRows(layout, b, caption, first, last) +
                      zavrilon::FormatC("<tfoot><tr><td colspan=\"%zu\">", span) +
                      Html(TableNote(layout, b)) + method + "</td></tr></tfoot>\n<tbody>\n"))
                return false;
            // A lambda may not capture a structured binding before C++20.
            const std::size_t from = first;
            const std::size_t to = last;
            // Builds one row as a string of its own and only reads what it captures, so that rows
            // can be made independently of each other. Keep it so: SinkRows is given a number of
            // threads along with it.
            const auto row = [&](std::size_t r) {
                std::string text =
                    "<tr><th scope=\"row\">" + Html(TableRowHead(layout, b, r)) + "</th>";
                for (std::size_t c = from; c < to; ++c)
                    text +=
                        "<td>" + CellText(layout, layout.Cell(b, r, c), options.digits) + "</td>";
                return text + "</tr>\n";
            };
            if (!SinkRows(layout.Rows(), last - first, options.threads, row, sink))
                return false;
            if (!sink("</tbody>\n</table>\n</section>\n"))
                return false;
        }
    }
    // The closing tags are written only when every section went through, and their own success is
    // the result of the whole page.
    return sink("</body>\n</html>\n");
}

#pragma once

#include "core/tables/TableLayout.h"

#include <cstddef>
#include <string>
#include <vector>

// What a table says about itself, the same in every text format: its title, a caption per
// block with the distribution, the tail and the area in words, the heads of its columns and
// rows, a note that holds for the table above it and the line that says how the values were
// made. The texts are UTF-8 with one piece of markup that each writer renders in its own
// way: a variable stands between asterisks (*t*, *z*, *F*), to be set in italics or as
// math; the symbols α, χ², ν₁, ν₂, Φ, − and ∞ stand as they are.

std::string TableTitle(const TableLayout& layout);

// The caption of a block: the title, then after ": " what its values are.
std::string TableCaption(const TableLayout& layout, std::size_t block);
// What a block's values are, without the title (for a page whose heading is the title).
std::string TableCaptionDetail(const TableLayout& layout, std::size_t block);

// The sentence under a block: what its columns, rows and values are.
std::string TableNote(const TableLayout& layout, std::size_t block);

// The sentence beside a sketch of the density: which area the shading is, for every block.
std::string TableAreaWords(const TableLayout& layout);

// The sentence that says how the values were made.
std::string TableMethodLine(const TableLayout& layout);

// A row of column heads: the head of the column of row heads, then one per column.
struct TableHeadRow {
    std::string label;
    std::vector<std::string> cells;
};

// The column heads, in order: the areas across (a symmetric test's two-tailed areas in a
// second row), the numerator's degrees of freedom, or the hundredths of z.
std::vector<TableHeadRow> TableHeadRows(const TableLayout& layout);

// What runs across, for a head over all the value columns; empty where the first head row
// says it (a test with two degrees of freedom: "ν₁, numerator degrees of freedom").
std::string TableColumnGroupHead(const TableLayout& layout);

// A row's head: its degrees of freedom (∞ for a textbook's infinite ones), *z* for the one
// row of normal critical values, or the tenths of z ("1.2", "−0.0").
std::string TableRowHead(const TableLayout& layout, std::size_t block, std::size_t row);

// The text without its markup, for places that take no styling (a page's title).
std::string TablePlainText(const std::string& text);

#pragma once

#include "core/tables/TableLayout.h"

// The table as LaTeX (UTF-8 source that needs no inputenc of its own, its symbols all set as
// math): by default a fragment for \input in a document that loads booktabs, longtable and
// siunitx; with options.standalone a whole article for pdflatex around it. Each block is a
// longtable, so that no row is lost at a page break: its caption, head rows repeated on
// every page, values in siunitx S columns aligned on the decimal point, and under it the
// note and the line that says how the values were made. A table too wide for the text of a
// portrait page with the default margins is set smaller, and beyond that split by columns
// into tables that each fit. Values have digits decimals, or by default the page's decimals
// or the textbook's rounding. Lines end in LF.
bool WriteLatexTable(const TableLayout& layout, const PageSink& sink,
                     const TableWriteOptions& options);

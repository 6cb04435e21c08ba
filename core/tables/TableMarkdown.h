#pragma once

#include "core/tables/TableLayout.h"

// The table as GitHub Markdown, lines ending in LF: a heading with the page's title, then a
// table per block. A test with one degrees of freedom has one table, rows the degrees of
// freedom and columns the probabilities; a test with two has a table per probability under
// a heading "P=...", columns f1 and rows f2. Values have digits decimals, or the page's
// (kTableDefaultDigits); a cell the page shows as "error" or "nan" shows the same here.
bool WriteMarkdownTable(const TableLayout& layout, const PageSink& sink, int digits);

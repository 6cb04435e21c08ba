#pragma once

#include "core/tables/TableLayout.h"

// The table as GitHub Markdown (UTF-8), lines ending in LF: a heading with the page's
// title, then a table per block, each followed by the line that says how its values were
// made. A test with one degrees of freedom has one table, rows the degrees of freedom and
// columns the probabilities; a test with two has a table per probability under a heading
// "P=..." (textbook: "Upper-tail area ..."), columns f1 and rows f2. Values have digits
// decimals, or the page's (kTableDefaultDigits), or the textbook's rounding; a cell the
// page shows as "error" or "nan" shows the same here. A textbook writes infinity as "∞".
bool WriteMarkdownTable(const TableLayout& layout, const PageSink& sink, int digits);

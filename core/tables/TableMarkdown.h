#pragma once

#include "core/tables/TableLayout.h"

// The table as GitHub Markdown (UTF-8), lines ending in LF: a heading with the table's
// title, then per block a heading with what its values are, the table, the note under it
// and the line that says how its values were made. The first head row is the table's
// header; a second one (the two-tailed areas) is set in bold, so that no reader takes it
// for a row of values. Values have digits decimals, or the page's (kTableDefaultDigits),
// or the textbook's rounding; a cell the page shows as "error" or "nan" shows the same
// here; infinity is "∞".
bool WriteMarkdownTable(const TableLayout& layout, const PageSink& sink,
                        const TableWriteOptions& options);

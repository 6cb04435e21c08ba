#pragma once

#include "core/tables/TableLayout.h"

// The table as a modern HTML page: UTF-8, a language, one <table> per block with its
// <caption>, head cells with scope, the area of the probabilities in words beside a small
// inline SVG sketch of the shaded area, the line that says how the values were made, and a
// print style sheet that puts every block on a printed page of its own. Values have digits
// decimals, or by default the page's decimals or the textbook's rounding. Lines end in LF.
bool WriteHtml5Page(const TableLayout& layout, const PageSink& sink,
                    const TableWriteOptions& options);

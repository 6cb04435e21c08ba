#pragma once

#include "core/tables/TableLayout.h"

// The table as a complete LaTeX document for pdflatex (article, booktabs, geometry; ASCII):
// each block a table environment with its caption, the area of the probabilities in words
// and the line that says how the values were made under it, ready to be copied into a
// paper. Blocks per probability (Fisher) stand one to a landscape page. Values have digits
// decimals, or by default the page's decimals or the textbook's rounding. Lines end in LF.
bool WriteLatexTable(const TableLayout& layout, const PageSink& sink, int digits);

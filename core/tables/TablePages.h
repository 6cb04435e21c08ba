#pragma once

#include "core/tables/TableLayout.h"

#include <string>
#include <vector>

// The HTML pages of the table generator, byte for byte: ASCII, CR LF only where the format
// has it, no byte-order mark and no line break at the end. A test with one degrees of
// freedom has one table of rows of degrees of freedom and columns of probabilities; one
// with two has a block of rows per probability, columns f1 and rows f2, all in one table.
//
// An exact page (of exact values) is the same page with " (exact)" at the end of its
// title and of its heading; a page for a tail other than the test's own has its name there
// first, as in " (upper tail)". A test without degrees of freedom has one row, headed
// &infin; as in a t table.

// The page of layout into sink, the head, then one row at a time; false when the sink
// stopped it.
bool WriteHtmlPage(const TableLayout& layout, const PageSink& sink, int threads = 1);

// The page of the request's test as one text (layout of TableLayout.h); empty for a request
// without a test.
std::string TablePage(const CriterionRequest& request, const std::vector<int>& dofs,
                      const std::vector<double>& probabilities, const TableBlocks& blocks);

// The whole of what a writer gives, as one text.
std::string CollectPage(const std::function<bool(const PageSink&)>& write);

#pragma once

#include <functional>
#include <string>
#include <vector>

// The HTML pages of the table generator, byte for byte: ASCII, CR LF only where the format
// has it, no byte-order mark and no line break at the end.
//
// dofs are the degrees of freedom as the job uses them (see TruncateDof), probabilities
// the doubles of the list, both in list order. blocks holds one block per probability:
// for Student and chi-square n values (element i for dofs[i]), for Fisher n * n values
// (element a * n + b for f1 = dofs[a], f2 = dofs[b]).
//
// An exact page (of exact values) is the same page with " (exact)" at the end of its
// title and of its heading.

using TableBlocks = std::vector<std::vector<double>>;

// A degrees-of-freedom value of a list truncated toward zero; values beyond the int range
// saturate at its ends (a conversion out of range would be undefined), NaN gives 0.
int TruncateDof(double value);

std::string StudentPage(const std::vector<int>& dofs, const std::vector<double>& probabilities,
                        const TableBlocks& blocks, bool exact = false);
// Values not strictly between 0 and 300 are written as "error".
std::string ChiSquarePage(const std::vector<int>& dofs, const std::vector<double>& probabilities,
                          const TableBlocks& blocks, bool exact = false);
// Columns are f1, rows f2; one block of rows per probability, all in one table.
std::string FisherPage(const std::vector<int>& dofs, const std::vector<double>& probabilities,
                       const TableBlocks& blocks, bool exact = false);

// Receives a page piece by piece, in order: the head, then one row at a time. False stops
// the page.
using PageSink = std::function<bool(const std::string& piece)>;

// The page of the test kind (CriterionKind) into sink; nothing for any other kind. False
// when the sink stopped it.
bool WriteTablePage(int kind, const std::vector<int>& dofs,
                    const std::vector<double>& probabilities, const TableBlocks& blocks,
                    const PageSink& sink, bool exact = false);

// The page of the test kind (CriterionKind); empty for any other kind.
std::string TablePage(int kind, const std::vector<int>& dofs,
                      const std::vector<double>& probabilities, const TableBlocks& blocks,
                      bool exact = false);

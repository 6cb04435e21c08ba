#pragma once

#include <climits>
#include <vector>

// What a table's layout shares with the parts that it reads (textbooks, normal tables), so
// that they need nothing of the layout itself.

// The cells of a table: one block per probability (or per block of a normal table), each a
// row of units (TableLayout.h tells the element of a cell).
using TableBlocks = std::vector<std::vector<double>>;

// How a table is arranged: the classic page (the program's page since its first version,
// byte for byte), or as textbooks print critical values
// (Textbook.h): upper-tail areas across, the published lists, limits at infinity; or the
// printed tables of the standard normal probabilities (NormalTables.h): Phi(z), the area
// below z, and 1 - Phi(z), the area above it, z down by tenths and across by hundredths.
enum class TableLayoutKind {
    Classic,
    Textbook,
    NormalCdf,
    NormalUpper,
};

// The infinite degrees of freedom of a textbook list ("inf"), and where a truncated list
// value saturates.
constexpr int kInfiniteDof = INT_MAX;

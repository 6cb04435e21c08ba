#pragma once

#include "core/math/Criterion.h"
#include "core/tables/TableBlocks.h"

#include <string>

namespace zavrilon {
class ManualResetEvent;
}

// The standard normal tables of probabilities as they are printed: z down by tenths and
// across by hundredths, one block for z of 0 and more and, on request, one before it for
// negative z. The cumulative table gives Phi(z), the area below z, for z from 0.00 to 3.49;
// the upper-tail table 1 - Phi(z), the area above z, for z from 0.00 to 3.99.

// The layout of a test's textbook table: the normal probability table of Phi(z) for a test
// whose textbooks print that first, their critical values otherwise.
TableLayoutKind TextbookLayoutOf(const Criterion& test);

// Whether the test has normal probability tables (NormalCdf, NormalUpper).
bool HasProbabilityTables(const Criterion& test);

// The rows of a block (tenths 0.0 to 3.4, or to 3.9).
int NormalGridRows(TableLayoutKind kind);
constexpr int kNormalGridColumns = 10;

// The z of a cell in hundredths: row tenths plus column hundredths, negated in a negative
// block, whose rows run from the most negative to -0.0.
int NormalGridHundredths(TableLayoutKind kind, bool negative, int row, int column);
// The tenths of a row's head (negative in a negative block; -0 there is the row -0.0).
int NormalGridRowTenths(TableLayoutKind kind, bool negative, int row);

// The exact area of the kind's tail at z = hundredths / 100, each tail computed itself.
double NormalGridValue(TableLayoutKind kind, int hundredths);

// A probability as the table prints it, without the leading zero: Phi with four decimals,
// an upper tail with four decimals or three significant digits where that shows more.
std::string NormalGridNumber(TableLayoutKind kind, double p);

// The cells into blocks (the negative block first when asked for), element row * columns +
// column; false when cancel was set.
bool ComputeNormalGrid(TableLayoutKind kind, bool negative,
                       const zavrilon::ManualResetEvent* cancel, TableBlocks& blocks);

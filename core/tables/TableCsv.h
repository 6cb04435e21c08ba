#pragma once

#include "core/tables/TableLayout.h"

// The table as comma-separated values (RFC 4180): lines end in CR LF, one header row, then
// one record per cell in the order of the page (block, row, column):
//
//   p,value,failure            a test without degrees of freedom
//   df,p,value,failure         a test with one degrees of freedom
//   df1,df2,p,value,failure    a test with two (df1 the numerator's)
//   z,area                     a normal probability table: the area of its tail at z
//
// value holds the critical value, with digits decimals or else the fewest digits that read
// back as the same double. Where there is none, value is empty and failure says why: the
// failure value itself (a negative number, see the batch tool's help), "error" for a number
// the test's page does not show (chi-square: 0 or less, 300 or more), or "nan".
// Probabilities are written with the fewest digits that read back the same. A textbook
// table names its upper-tail areas area (df,area,value,failure) and writes an infinite
// degrees of freedom as inf.
bool WriteCsvTable(const TableLayout& layout, const PageSink& sink, int digits, int threads = 1);

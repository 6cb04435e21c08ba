#pragma once

#include "core/math/Criterion.h"
#include "core/tables/TableBlocks.h"

#include <functional>
#include <string>
#include <vector>

namespace zavrilon {
class ManualResetEvent;
}

// Critical values as published tables print them, by the test's TextbookConvention
// (math/Criterion.h): upper-tail areas (alpha), for Student one-tailed with the two-tailed
// area (twice it) in a second head row; for Fisher one table per alpha, f1 across and f2
// down. Lists may hold "inf": the rows and columns at infinity are the limits.

// The convention of the test kind; null for a value that is no test.
const TextbookConvention* FindTextbook(CriterionKind kind);

// The exact critical value whose upper tail is alpha, with the limits at kInfiniteDof, as
// the test's exact values give them at infinity: the normal quantile for Student; for
// Fisher with f2 infinite chi-square(f1) at alpha divided by f1, with f1 infinite f2
// divided by chi-square(f2) at the lower alpha, and 1 with both; chi-square at infinity is
// infinite. Not a number where ExactQuantile gives
// none (degrees of freedom below 1, alpha outside 0..1), and for alpha 0 or 1.
double TextbookValue(CriterionKind kind, int f1, int f2, double alpha);

// A value as the test's textbook rounds it.
std::string TextbookNumber(CriterionKind kind, double value);

// An area as a head of a textbook table: no leading zero, at least two decimals, never in
// exponent form (".10", ".05", ".0005", ".00005").
std::string TextbookAlpha(double alpha);

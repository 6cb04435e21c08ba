#pragma once

// How a critical value is found. Checked, the default, takes the program's own numerical
// search where it lies within 0.1 % of the exact value and the exact value otherwise
// (where the search fails or is further off); Search is the search alone, failure values
// included; Exact the exact value (Boost.Math).
enum class Method { Checked, Search, Exact };

// The checked value from the search's and the exact one. P = 1, whose critical value is
// infinite, gives the exact value whatever the search gave.
double CheckedValue(double search, double exact);

// How far a checked value stands from the exact one, relative to it: 0 where it is the
// exact value or there is no positive exact value to measure against.
double CheckedError(double value, double exact);

// The largest relative distance from the exact value at which the search's value stands.
constexpr double kCheckedTolerance = 1e-3;

#pragma once

// How a critical value is found. Default: the exact value (Boost.Math and our own
// refinements), every printed digit the correct rounding of the true value, stated in the
// program's usual words. Search: the program's own numerical search alone, byte for byte
// what it has always given, failure values included. Exact: the default's values, in texts
// and pages that say they are exact.
enum class Method { Default, Search, Exact };

// The value the earlier checked default showed, from the search's and the exact one: the
// search where it lies within kCheckedTolerance of the exact value, the exact value
// otherwise (also at P = 1, whose critical value is infinite). The accuracy report still
// measures it.
double CheckedValue(double search, double exact);

// How far a checked value stands from the exact one, relative to it: 0 where it is the
// exact value or there is no positive exact value to measure against.
double CheckedError(double value, double exact);

// The largest relative distance from the exact value at which the search's value stands.
constexpr double kCheckedTolerance = 1e-3;

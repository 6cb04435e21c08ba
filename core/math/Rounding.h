#pragma once

#include "core/math/Criterion.h"
#include "core/math/Tail.h"

#include <functional>
#include <string>

// Printed values that are the correct rounding of the true value: the value for the decimal
// the user typed (P = 0.0001 exactly, not the double nearest to it), rounded to the printed
// digits, half away from zero at an exact tie, as printed tables round. Where the double
// lies so close to a rounding boundary that its own error (or that of the typed P's double)
// could flip the digit, the digits are decided at 50 digits (PreciseValue.h). Never "-0".

// A computed value with what it takes to print it right.
struct TrueValue {
    double value = 0;
    // How far the true value may lie from value, at most (absolute): a generous bound, and
    // where given a tighter one that costs more, asked for only where the first touches a
    // rounding boundary.
    double uncertainty = 0;
    std::function<double()> tighter;
    // The true value in long double and how far it may lie from that, at most: enough where
    // both ends of that interval print alike. false where there is none.
    std::function<bool(long double& value, long double& error)> nearer;
    // The true value's digits (PreciseValue.h's text), asked for only where they decide;
    // empty: value is taken as it is.
    std::function<std::string()> digits;
};

// A double taken as it is (a value whose digits nobody can mend, as the search's).
TrueValue AsIs(double value);

// The critical value value of the test whose tail holds P, and the probability P of its
// tail at x. P and x stand for the decimals the user typed: the shortest texts that read
// back as them (TypedDecimal).
TrueValue TrueQuantile(const Criterion& test, double f1, double f2, double P, Tail tail,
                       double value);
TrueValue TrueProbability(const Criterion& test, double f1, double f2, double x, Tail tail,
                          double probability);

// The true value of twice v: a two-sided p-value from its smaller tail's.
TrueValue Twice(const TrueValue& v);

// With decimals decimals ("%.*f"); infinities as "inf" and "-inf", any NaN as "nan".
std::string RoundedFixed(const TrueValue& value, int decimals);
// With significant significant digits, never in exponent form (a value that rounds up to the
// next power of ten keeps the count: 9.9996 to four is 10.00).
std::string RoundedSignificant(const TrueValue& value, int significant);
// In exponent form with significant significant digits ("1.073e-09").
std::string RoundedScientific(const TrueValue& value, int significant);
// The shortest text that reads back as the double nearest the true value, in "%g"'s style
// (49.5, never 49.49999999999999).
std::string NearestDoubleText(const TrueValue& value);

// The fewest significant digits whose "%.*e" text reads back as the finite value (1 to 17).
int ShortestDigitCount(double value);

// The shortest text in "%g"'s style that reads back as value: 0.9999999, 0.0001, 1e-05.
// A decimal the user typed with at most 15 significant digits is this text of its double.
std::string TypedDecimal(double value);

// text without the minus sign of a value that rounds to zero ("-0.000" is "0.000").
std::string WithoutNegativeZero(std::string text);

#pragma once

#include "core/math/Criterion.h"

#include <string>

// What every front end reads from a person's request, in one place: the same syntax,
// ranges and words for the batch tool's options, the window's boxes and the page's form.

// Why a typed value was refused.
enum class FieldError {
    None,
    NotANumber, // not a plain decimal number (nor inf where that is allowed)
    OutOfRange, // a number outside the field's range
};

// The k-th degrees of freedom (from 0) of test as typed: a real number within its range,
// or inf where the test has that limit. value is written when the text is a number, also
// one out of range (the window keeps it, as it always has).
FieldError ParseDof(const Criterion& test, int k, const std::string& text, double& value);

// What the k-th degrees of freedom of test takes, for messages: "a number from 1 to 1000,
// or inf".
std::string DofRangeText(const Criterion& test, int k);

#pragma once

#include "core/math/Criterion.h"
#include "core/math/CriterionRequest.h"
#include "core/tables/TableWriters.h"
#include "platform/Wording.h"

#include <map>
#include <string>
#include <vector>

// What every front end reads from a person's request, in one place: the same names,
// syntax, ranges, defaults and messages for the batch tool's options, the window's boxes
// and the page's address and form.
//
// A request's parts have names: test, f1, f2, ncp, p, alpha, x, tail, method. The batch tool spells
// them as options (--test), the page's address as keys (test=); the messages name a part as
// its caller spells it, given as the field (for example "--f1"), and are one line. They are
// in words' language (English by default, as the batch tool writes them); the names of the
// parts, tests, tails and methods, and the text as typed, stay as they are.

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
std::string DofRangeText(const Criterion& test, int k, const zavrilon::Wording& words = {});

// A probability P as typed: a number from 0 to 1; the empty text is no number (a
// probability left out is not 0). value is written when the text is a number; one beyond
// the double range (1e400) is out of range, as its infinity.
FieldError ParseProbability(const std::string& text, double& value);

// A statistic x as typed: a number, or inf and -inf; the empty text is no number (a
// statistic left out is not 0). One beyond the double range (1e400) is out of range; value
// is then the infinity of its sign.
FieldError ParseStatistic(const std::string& text, double& value);

// The names of the tests ("student, chi-square, fisher or normal" with ", " and " or "),
// and of the tails a test offers.
std::string TestNames(const char* separator, const char* last);
std::string TailNames(const Criterion& test, const zavrilon::Wording& words = {});

// The parts by name, each false with the message on a refusal.
bool ParseTestName(const std::string& field, const std::string& text, CriterionRequest& request,
                   std::string& message, const zavrilon::Wording& words = {});
bool ParseTailName(const std::string& field, const std::string& text, CriterionRequest& request,
                   std::string& message, const zavrilon::Wording& words = {});
// The methods' names, as --method and the address take them (aliases left out).
std::vector<std::string> MethodNames();
bool ParseMethodName(const std::string& field, const std::string& text, Method& method,
                     std::string& message, const zavrilon::Wording& words = {});

// The noncentrality of the request's test (its tail and degrees of freedom already read):
// a number within its noncentral form's range, at finite degrees of freedom.
bool ParseNoncentrality(const std::string& field, const std::string& text,
                        CriterionRequest& request, std::string& message,
                        const zavrilon::Wording& words = {});

// A table format by its name (TableFormats.h).
bool ParseFormatName(const std::string& field, const std::string& text, TableFormat& format,
                     std::string& message);

// What a request asks: a critical value (needs p), the probability of a statistic (needs x),
// or only the distribution (its density: p and x are the caller's).
enum class RequestAsks { Value, Probability, Distribution };

// The request from its parts' texts, found as prefix + name in parts ("--" + "test" for the
// batch tool, "" for the address), checked in the window's order: the test (required), its
// tail (the test's own when not given, or with alpha its LevelTail; "both" is two-sided), the
// degrees of freedom it has (required; one it has not is refused), then p (or alpha) or x as asked.
// The method is the caller's (ParseMethodName). False with the message of the first refusal.
bool ParseRequest(const std::map<std::string, std::string>& parts, const std::string& prefix,
                  RequestAsks asks, CriterionRequest& request, std::string& message,
                  const zavrilon::Wording& words = {});

// P or alpha (the level of the test), whichever parts hold (prefix + "p", prefix + "alpha");
// one of them is required, and both are refused. alpha is set for the request's tail
// (SetLevel), which ParseRequest makes the test's LevelTail when alpha comes without a tail.
bool ParseProbabilityOrLevel(const std::map<std::string, std::string>& parts,
                             const std::string& prefix, CriterionRequest& request,
                             std::string& message, const zavrilon::Wording& words = {});

// The number part name (p or x) of parts: required, not empty, a decimal number with a
// full stop, an exponent allowed (infinity only for x); missing says what it is for, in words'
// language. For p also from 0 to 1.
bool ParseNumberPart(const std::map<std::string, std::string>& parts, const std::string& field,
                     const std::string& missing, bool probability, double& value,
                     std::string& message, const zavrilon::Wording& words = {});

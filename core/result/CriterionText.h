#pragma once

#include "core/math/CriterionRequest.h"
#include "platform/Wording.h"

#include <string>

// The critical value of one request as the three-line text the main window shows, lines
// separated by CR LF. Safe on any thread. The caller validates the inputs. The default shows
// the exact value in the program's usual words; the search alone (run without a cancel
// event) shows a failure as its negative value. Exact values asked for, and those of the
// search alone where it has no answer, stand on a last line that says so; where P = 1 the
// value reads inf. "Unforeseen error" for no test.
std::string CalculateCriterion(const CriterionRequest& request);

// The value that text shows, at full precision; not-a-number for no test. The search alone
// answers a tail other than the test's own at the equivalent P of its own where there is
// one; otherwise, and for a test without a search, the value is exact.
double CriterionValue(const CriterionRequest& request);

// Whether the value CriterionValue gave is no critical value: a negative failure value of
// the search, or not a number. An exact value may be below 0 (the lower tail of a test
// symmetric about 0, below its middle).
bool IsFailureValue(const CriterionRequest& request, double value);

// The text for a value already computed, in words: the default keeps the English bytes
// that the batch tool and the web page give; the window passes its language's.
std::string CriterionText(const CriterionRequest& request, double value,
                          const zavrilon::Wording& words = {});

// The value as the texts print it, with decimals decimals or, with kShortestDigits, the
// shortest text of the double nearest the true value: every digit the correct rounding of
// the true value for P as typed (Rounding.h); the search alone's double as earlier versions
// printed it. Never "-0".
constexpr int kShortestDigits = -1;
std::string CriterionValueText(const CriterionRequest& request, double value, int decimals);

// P of the request's statistic as the texts print it, correctly rounded for x as typed: with
// decimals decimals, kShortestDigits, or by default (kProbabilityDigits) three decimals, or
// four significant digits in exponent form where three decimals would show none
// ("1.073e-09", not "0.000").
constexpr int kProbabilityDigits = -2;
std::string ProbabilityValueText(const CriterionRequest& request, double probability, int decimals);

// The probability P of the request's statistic x in its tail (exact), and the window's
// lines for it: the header, the settings line with x in place of P, "P = 0.950", and the
// p-value for the tail, labelled (PValueText).
double CriterionProbability(const CriterionRequest& request);
std::string CalculateProbability(const CriterionRequest& request);

// The p-value of the request's statistic for its tail (exact): two-sided 2 min(lower,
// upper), capped at 1; lower P(X < x); upper P(X > x). Each tail is computed itself, never
// as 1 minus the other. Not a number for no test or a statistic that is no number.
double CriterionPValue(const CriterionRequest& request);

// The p-value p of the request's statistic (CriterionPValue) as the texts print it,
// correctly rounded for x as typed (a two-sided one is twice its smaller tail): with
// decimals decimals, kShortestDigits, or by default (kProbabilityDigits) three decimals, and
// significant significant digits in exponent form below 0.001 ("2.87e-07").
std::string PValueNumberText(const CriterionRequest& request, double p, int decimals,
                             int significant);

// The p-value of the request's statistic as texts and the plot label it: "p = 0.044,
// two-sided", three decimals, and three significant digits in scientific form below 0.001.
std::string PValueText(const CriterionRequest& request, const zavrilon::Wording& words = {});
std::string ProbabilityText(const CriterionRequest& request, double probability,
                            const zavrilon::Wording& words = {});

#pragma once

#include "core/math/CriterionKind.h"
#include "core/math/Tail.h"

// Exact critical values and probabilities (Boost.Math), to the last digits of a double.
// P is the probability of the tail: between -x and x, below x or above x. Without a tail,
// the test's own meaning of P, the one the search has (its default tail: two-sided for Student,
// lower for chi-square and Fisher). f2 is read for Fisher only. Nothing here throws.
//
// Degrees of freedom are real numbers; infinity gives the limit where the test has one
// (Student's t: the normal distribution; Fisher: chi-square over its degrees of freedom).
// Not a number for degrees of freedom below 1 or not a number, P outside 0..1, x not a number, a
// tail the test does not offer (OffersTail) or a value that is no test.

// The critical value for P; at P = 0 and P = 1 the end of the range (0 or an infinity).
double ExactQuantile(CriterionKind kind, double f1, double f2, double P, Tail tail);
double ExactQuantile(CriterionKind kind, double f1, double f2, double P);

// The P of the tail at x; infinite x gives 0 or 1.
double ExactProbability(CriterionKind kind, double f1, double f2, double x, Tail tail);
double ExactProbability(CriterionKind kind, double f1, double f2, double x);

// The same with a noncentrality ncp (math/Noncentral.h): 0 gives the test's own values
// exactly; any other needs a test with a noncentral form, ncp within its range and finite
// degrees of freedom, and is not a number otherwise.
double ExactQuantile(CriterionKind kind, double f1, double f2, double P, Tail tail, double ncp);
double ExactProbability(CriterionKind kind, double f1, double f2, double x, Tail tail, double ncp);

// Whether the test has a noncentral form that takes ncp at these degrees of freedom (always
// for ncp = 0).
bool NoncentralityFits(CriterionKind kind, double f1, double f2, double ncp);

// What the test against the 60-digit reference (tests/data/exact-reference.txt, made by
// scripts/make-exact-reference) measures, and holds these functions to: the largest
// relative error of a quantile or a probability there, and the cells it has.
constexpr double kExactReferenceError = 2.3e-16;
constexpr int kExactReferenceCells = 3975;

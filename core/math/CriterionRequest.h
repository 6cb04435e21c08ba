#pragma once

#include "core/math/Criterion.h"
#include "core/math/Method.h"
#include "core/math/Tail.h"

#include <string>
#include <vector>

// One question to a test, made once by a front end and read by every layer below it: the
// test's description, its degrees of freedom (as many as the test has; the others are not
// read), P for a critical value or x for its probability, the tail P means, and how the
// value is found. A table's request leaves the degrees of freedom and P to its lists.
struct CriterionRequest {
    const Criterion* test = nullptr;
    // Real numbers, or infinity where the test has that limit.
    double f1 = 0;
    double f2 = 0;
    double probability = 0;
    double statistic = 0;
    Tail tail = Tail::TwoSided;
    Method method = Method::Default;
    // Asked by alpha, the level of the test, instead of P: level holds alpha and probability the
    // P of the tail that level means (two-sided 1 - alpha, one-sided alpha itself). The exact
    // value comes from alpha, which keeps its digits where 1 - alpha would lose them.
    bool hasLevel = false;
    double level = 0;
    // The noncentrality of the test's noncentral form (math/Noncentral.h); 0 is the test
    // itself. Other values have exact values only.
    double ncp = 0;
};

// A request for the test kind with the test's default tail and the default method; its test
// is null for a kind that is no test.
CriterionRequest MakeRequest(CriterionKind kind, double f1 = 0, double f2 = 0,
                             double probability = 0);

// How the request's values are found: its method, but Exact for the search alone of a test
// without a search or of degrees of freedom that are no whole numbers (the search takes
// whole ones only).
Method ValuesMethod(const CriterionRequest& request);

// The noncentrality as texts show it: ";  δ=2" after the degrees of freedom, empty for 0.
std::string NoncentralityText(const CriterionRequest& request);

// The request's tail is not its test's default: texts and pages name it.
bool NamesTail(const CriterionRequest& request);

// How texts and the window name a tail ("two-sided", "lower tail", "upper tail"), and how
// the batch tool's --tail does ("two-sided", "lower", "upper").
const char* TailName(Tail tail);
const char* TailOption(Tail tail);

// The tail a test rejects in, which alpha means when no tail is given: two-sided where the test
// offers it (t, z), else upper (chi-square, F).
Tail LevelTail(const Criterion& test);

// Sets the request's alpha for its tail, and the P that alpha means there.
void SetLevel(CriterionRequest& request, double alpha);

// The tails a test offers, two-sided (where the density is symmetric), lower, upper.
std::vector<Tail> OfferedTails(const Criterion& test);

// The P of the test's own search (its default tail) whose critical value is that of P in
// tail: P itself, 1 - P for the other one-sided tail of a test whose own is lower, 2P - 1
// (lower, P >= 0.5) or 1 - 2P (upper, P <= 0.5) for a two-sided test. False where there
// is none: the value lies below 0, or is 0 or infinite where the equivalent P is 0 or 1
// (for another tail than the test's own), or the test has no search.
bool SearchProbability(const Criterion& test, Tail tail, double P, double& searchP);

// SearchProbability for the request's test, tail and P, and false where its degrees of
// freedom are no whole numbers.
bool SearchProbability(const CriterionRequest& request, double& searchP);

// A degrees of freedom as texts show it: a whole number without decimals, inf, or the
// shortest text that reads back as the same number (13.7).
std::string DofText(double dof);

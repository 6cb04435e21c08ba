#pragma once

#include "core/math/Criterion.h"
#include "core/math/Method.h"
#include "core/math/Tail.h"

// One question to a test, made once by a front end and read by every layer below it: the
// test's description, its degrees of freedom (as many as the test has; the others are not
// read), P for a critical value or x for its probability, the tail P means, and how the
// value is found. A table's request leaves the degrees of freedom and P to its lists.
struct CriterionRequest {
    const Criterion* test = nullptr;
    int f1 = 0;
    int f2 = 0;
    double probability = 0;
    double statistic = 0;
    Tail tail = Tail::TwoSided;
    Method method = Method::Checked;
};

// A request for the test kind with the test's default tail and the checked default; its test is
// null for a kind that is no test.
CriterionRequest MakeRequest(CriterionKind kind, int f1 = 0, int f2 = 0, double probability = 0);

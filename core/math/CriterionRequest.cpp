#include "core/math/CriterionRequest.h"

#include "platform/Wording.h"

CriterionRequest MakeRequest(CriterionKind kind, int f1, int f2, double probability) {
    CriterionRequest request;
    request.test = FindCriterion(kind);
    request.f1 = f1;
    request.f2 = f2;
    request.probability = probability;
    if (request.test)
        request.tail = request.test->defaultTail;
    return request;
}

Method ValuesMethod(const CriterionRequest& request) {
    return request.test && !request.test->HasSearch() ? Method::Exact : request.method;
}

bool NamesTail(const CriterionRequest& request) {
    return request.test && request.tail != request.test->defaultTail;
}

// No default: a new tail does not compile until it has its names.
const char* TailName(Tail tail) {
    switch (tail) {
    case Tail::TwoSided:
        return TRANSLATABLE("Result", "two-sided");
    case Tail::Lower:
        return TRANSLATABLE("Result", "lower tail");
    case Tail::Upper:
        return TRANSLATABLE("Result", "upper tail");
    }
    return "";
}

const char* TailOption(Tail tail) {
    switch (tail) {
    case Tail::TwoSided:
        return "two-sided";
    case Tail::Lower:
        return "lower";
    case Tail::Upper:
        return "upper";
    }
    return "";
}

std::vector<Tail> OfferedTails(const Criterion& test) {
    std::vector<Tail> tails;
    for (Tail tail : {Tail::TwoSided, Tail::Lower, Tail::Upper}) {
        if (OffersTail(test, tail))
            tails.push_back(tail);
    }
    return tails;
}

bool SearchProbability(const Criterion& test, Tail tail, double P, double& searchP) {
    if (!test.HasSearch() || !OffersTail(test, tail))
        return false;
    const Tail own = test.defaultTail;
    if (tail == own) {
        searchP = P;
        return true;
    }
    // The central area between -x and x of the value x, or the area below it. Only inside
    // 0..1: at its ends the value is 0 or infinite, which the search does not reach.
    const double equivalent = own == Tail::Lower    ? 1 - P
                              : tail == Tail::Lower ? 2 * P - 1
                                                    : 1 - 2 * P;
    if (!(equivalent > 0 && equivalent < 1))
        return false;
    searchP = equivalent;
    return true;
}

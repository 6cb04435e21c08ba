/*
 * Builds the question put to a test and derives from it what other code needs: the method that can
 * answer it, the probability its search takes, and the wording. MakeRequest takes the tail from
 * the test's description and SetLevel reads that tail, so a caller that changes the tail has to do
 * so before setting the level. A request for an unknown kind keeps a null test, which the
 * functions taking a request accept.
 */
#include "core/math/CriterionRequest.h"
#include "core/math/CriterionRegistry.h"

#include "platform/CText.h"
#include "platform/Wording.h"

#include <cmath>

CriterionRequest MakeRequest(CriterionKind kind, double f1, double f2, double probability) {
    CriterionRequest request;
    request.test = FindCriterion(kind);
    request.f1 = f1;
    request.f2 = f2;
    request.probability = probability;
    if (request.test)
        request.tail = request.test->defaultTail;
    return request;
}

// Only Search is ever replaced, because it cannot handle these inputs; the other methods pass
// through, as does Search when there is no test.
Method ValuesMethod(const CriterionRequest& request) {
    const Criterion* test = request.test;
    return request.method == Method::Search && test &&
                   (!test->HasSearch() || !WholeDofs(*test, request.f1, request.f2) ||
                    request.ncp != 0)
               ? Method::Exact
               : request.method;
}

std::string NoncentralityText(const CriterionRequest& request) {
    if (request.ncp == 0 || !request.test || !request.test->noncentral)
        return "";
    return std::string(";  ") + request.test->noncentral->symbol + "=" + DofText(request.ncp);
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

Tail LevelTail(const Criterion& test) {
    return OffersTail(test, Tail::TwoSided) ? Tail::TwoSided : Tail::Upper;
}

void SetLevel(CriterionRequest& request, double alpha) {
    request.hasLevel = true;
    request.level = alpha;
    // For alpha 0.05 a two-sided request gets P = 0.95, the central area, while a one-sided one
    // keeps 0.05.
    request.probability = request.tail == Tail::TwoSided ? 1 - alpha : alpha;
}

std::vector<Tail> OfferedTails(const Criterion& test) {
    std::vector<Tail> tails;
    for (Tail tail : {Tail::TwoSided, Tail::Lower, Tail::Upper}) {
        if (OffersTail(test, tail))
            tails.push_back(tail);
    }
    return tails;
}

// On false, searchP is left as it was, so callers must test the result before reading it.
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
    // With a two-sided own tail, lower 0.975 and upper 0.025 both become 0.95, while lower 0.3
    // becomes -0.4 and is refused. The negated form also refuses not-a-number.
    if (!(equivalent > 0 && equivalent < 1))
        return false;
    searchP = equivalent;
    return true;
}

bool SearchProbability(const CriterionRequest& request, double& searchP) {
    // The search knows the test's own density only.
    return request.test && request.ncp == 0 && WholeDofs(*request.test, request.f1, request.f2) &&
           SearchProbability(*request.test, request.tail, request.probability, searchP);
}

std::string DofText(double dof) {
    if (std::isinf(dof))
        return dof > 0 ? "inf" : "-inf";
    if (std::isfinite(dof) && std::fabs(dof) < 1e15 && std::floor(dof) == dof)
        return zavrilon::FormatC("%.0f", dof);
    // For 13.7 the tries are 1e+01, 14 and 13.7, and the third reads back equal. Not-a-number
    // never compares equal and falls through to the last line, whose 17 digits are enough for any
    // finite double.
    for (int digits = 1; digits < 17; ++digits) {
        const std::string text = zavrilon::FormatC("%.*g", digits, dof);
        std::size_t end = 0;
        if (zavrilon::StrtodC(text, end) == dof)
            return text;
    }
    return zavrilon::FormatC("%.17g", dof);
}

#include "core/result/CriterionText.h"

#include "core/math/ExactQuantile.h"
#include "core/math/Rounding.h"
#include "platform/CText.h"

#include <algorithm>
#include <cmath>
#include <limits>

using zavrilon::FillIn;
using zavrilon::FormatC;

namespace {

// The search answers where it has the equivalent P; searchP receives it.
bool Searched(const CriterionRequest& request, double& searchP) {
    return request.method == Method::Search && SearchProbability(request, searchP);
}

// The text says the value is exact: asked for so, or the search alone has no answer there.
bool SaysExact(const CriterionRequest& request) {
    double searchP = 0;
    return request.method == Method::Exact ||
           (request.method == Method::Search && !Searched(request, searchP));
}

// "The function is Student criterion\r\n".
std::string Header(const Criterion& c, const zavrilon::Wording& words) {
    //: The first line of the result; %1 is the test's name, as "Student".
    return FillIn(words.Say("Result", "The function is %1 criterion"),
                  {words.Say("Result", c.resultName)}) +
           "\r\n";
}

// The settings line: P (or x) and the degrees of freedom the test has, then the tail where
// it is not the test's own.
std::string Settings(const CriterionRequest& request, bool statistic,
                     const zavrilon::Wording& words) {
    // P, x, f1 and f2 are symbols; the numbers keep the full stop in every language. P and x
    // read as typed (0.9999999 is no 1); the search alone keeps the "%g" of earlier versions.
    const double typed = statistic ? request.statistic : request.probability;
    const std::string number =
        request.method == Method::Search ? FormatC("%g", typed) : TypedDecimal(typed);
    const std::string f1 = DofText(request.f1);
    const std::string f2 = DofText(request.f2);
    std::string text;
    switch (request.test->dofCount) {
    case 0:
        text =
            FillIn(statistic ? words.Say("Result", "x=%1") : words.Say("Result", "P=%1"), {number});
        break;
    case 1:
        text = FillIn(statistic ? words.Say("Result", "x=%1;  f1=%2")
                                : words.Say("Result", "P=%1;  f1=%2"),
                      {number, f1});
        break;
    default:
        text = FillIn(statistic ? words.Say("Result", "x=%1;  f1=%2;  f2=%3")
                                : words.Say("Result", "P=%1;  f1=%2;  f2=%3"),
                      {number, f1, f2});
        break;
    }
    text += NoncentralityText(request);
    if (NamesTail(request))
        text += ";  " + words.Say("Result", TailName(request.tail));
    return text + "\r\n";
}

} // namespace

double CriterionValue(const CriterionRequest& request) {
    const Criterion* c = request.test;
    if (!c)
        return std::numeric_limits<double>::quiet_NaN();
    // The search alone answers another tail at the equivalent P of the test's own, where
    // there is one; degrees of freedom that are no whole numbers have exact values only.
    double searchP = 0;
    const auto exact = [&] {
        // Two-sided alpha is alpha/2 above the value, exactly (a symmetric density only).
        if (request.hasLevel && request.tail == Tail::TwoSided && request.ncp == 0)
            return ExactQuantile(c->kind, request.f1, request.f2, request.level / 2, Tail::Upper);
        return ExactQuantile(c->kind, request.f1, request.f2, request.probability, request.tail,
                             request.ncp);
    };
    if (request.method != Method::Search || !SearchProbability(request, searchP))
        return exact();
    const int f1 = static_cast<int>(request.f1);
    const int f2 = static_cast<int>(request.f2);
    return c->quantile(f1, f2, searchP, c->prepare(f1, f2), nullptr, nullptr);
}

bool IsFailureValue(const CriterionRequest& request, double value) {
    double searchP = 0;
    return std::isnan(value) || (request.test && Searched(request, searchP) && value < 0);
}

std::string CalculateCriterion(const CriterionRequest& request) {
    if (!request.test)
        return TRANSLATABLE("Result", "Unforeseen error");
    return CriterionText(request, CriterionValue(request));
}

std::string CriterionText(const CriterionRequest& request, double value,
                          const zavrilon::Wording& words) {
    if (!request.test)
        return words.Say("Result", "Unforeseen error");
    return Header(*request.test, words) + Settings(request, false, words) +
           FillIn(SaysExact(request) ? words.Say("Result", "The exact criterion value = %1")
                                     : words.Say("Result", "The criterion value = %1"),
                  {CriterionValueText(request, value, 3)});
}

std::string CriterionValueText(const CriterionRequest& request, double value, int decimals) {
    double searchP = 0;
    if (!request.test || Searched(request, searchP)) {
        // The search's double as earlier versions printed it, failure values included.
        return decimals == kShortestDigits ? TypedDecimal(value)
                                           : WithoutNegativeZero(FormatC("%.*f", decimals, value));
    }
    // The 50 digits know the central distributions only.
    const TrueValue v = request.ncp != 0 ? AsIs(value)
                                         : TrueQuantile(*request.test, request.f1, request.f2,
                                                        request.probability, request.tail, value);
    return decimals == kShortestDigits ? NearestDoubleText(v) : RoundedFixed(v, decimals);
}

std::string ProbabilityValueText(const CriterionRequest& request, double probability,
                                 int decimals) {
    if (!request.test)
        return RoundedFixed(AsIs(probability), decimals < 0 ? 3 : decimals);
    const TrueValue v = request.ncp != 0
                            ? AsIs(probability)
                            : TrueProbability(*request.test, request.f1, request.f2,
                                              request.statistic, request.tail, probability);
    if (decimals == kShortestDigits)
        return NearestDoubleText(v);
    if (decimals >= 0)
        return RoundedFixed(v, decimals);
    // Three decimals, unless they would show no significant digit of a P above 0.
    const std::string fixed = RoundedFixed(v, 3);
    if (probability != 0 && fixed.find_first_of("123456789") == std::string::npos)
        return RoundedScientific(v, 4);
    return fixed;
}

double CriterionProbability(const CriterionRequest& request) {
    if (!request.test)
        return std::numeric_limits<double>::quiet_NaN();
    return ExactProbability(request.test->kind, request.f1, request.f2, request.statistic,
                            request.tail, request.ncp);
}

double CriterionPValue(const CriterionRequest& request) {
    if (!request.test)
        return std::numeric_limits<double>::quiet_NaN();
    const CriterionKind kind = request.test->kind;
    const double x = request.statistic;
    const auto tail = [&](Tail t) {
        return ExactProbability(kind, request.f1, request.f2, x, t, request.ncp);
    };
    switch (request.tail) {
    case Tail::Lower:
        return tail(Tail::Lower);
    case Tail::Upper:
        return tail(Tail::Upper);
    case Tail::TwoSided:
        break;
    }
    const double p = 2 * std::min(tail(Tail::Lower), tail(Tail::Upper));
    return std::isnan(p) ? p : std::min(p, 1.0);
}

namespace {

// The p-value p with what it takes to print it right: the tail's own P, or twice the smaller
// tail's (exactly twice its double, so the same digits doubled).
TrueValue TruePValue(const CriterionRequest& request, double p) {
    if (!request.test || request.ncp != 0 || !std::isfinite(request.statistic))
        return AsIs(p);
    const Criterion& test = *request.test;
    const double x = request.statistic;
    if (request.tail != Tail::TwoSided)
        return TrueProbability(test, request.f1, request.f2, x, request.tail, p);
    const double lower = ExactProbability(test.kind, request.f1, request.f2, x, Tail::Lower);
    const double upper = ExactProbability(test.kind, request.f1, request.f2, x, Tail::Upper);
    const Tail smaller = lower <= upper ? Tail::Lower : Tail::Upper;
    const TrueValue twice =
        Twice(TrueProbability(test, request.f1, request.f2, x, smaller, std::min(lower, upper)));
    // Capped at 1 (both tails 0.5 to the last digit, or a noncentral p): as it is.
    return twice.value == p ? twice : AsIs(p);
}

} // namespace

std::string PValueNumberText(const CriterionRequest& request, double p, int decimals,
                             int significant) {
    const TrueValue v = TruePValue(request, p);
    if (decimals == kShortestDigits)
        return NearestDoubleText(v);
    if (decimals >= 0)
        return RoundedFixed(v, decimals);
    return p > 0 && p < 0.001 ? RoundedScientific(v, significant) : RoundedFixed(v, 3);
}

std::string PValueText(const CriterionRequest& request, const zavrilon::Wording& words) {
    const double p = CriterionPValue(request);
    const std::string shown = PValueNumberText(request, p, kProbabilityDigits, 3);
    //: A statistic's p-value; %1 is the p-value, %2 the tail ("two-sided", "upper tail").
    return FillIn(words.Say("Result", "p = %1, %2"),
                  {shown, request.test ? words.Say("Result", TailName(request.tail)) : ""});
}

std::string CalculateProbability(const CriterionRequest& request) {
    return ProbabilityText(request, CriterionProbability(request));
}

std::string ProbabilityText(const CriterionRequest& request, double probability,
                            const zavrilon::Wording& words) {
    if (!request.test)
        return words.Say("Result", "Unforeseen error");
    //: The third line of a statistic's probability; %1 is the probability.
    return Header(*request.test, words) + Settings(request, true, words) +
           FillIn(words.Say("Result", "P = %1"),
                  {ProbabilityValueText(request, probability, kProbabilityDigits)}) +
           "\r\n" + PValueText(request, words);
}

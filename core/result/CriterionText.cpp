#include "core/result/CriterionText.h"

#include "core/math/ExactQuantile.h"
#include "platform/CText.h"

#include <cmath>
#include <limits>

double CriterionValue(const CriterionRequest& request) {
    const Criterion* c = request.test;
    if (!c)
        return std::numeric_limits<double>::quiet_NaN();
    const int f1 = request.f1;
    const int f2 = request.f2;
    const double P = request.probability;
    const auto search = [&] {
        return c->quantile(f1, f2, P, c->prepare(f1, f2), nullptr, nullptr);
    };
    switch (request.method) {
    case Method::Search:
        return search();
    case Method::Exact:
        return ExactQuantile(c->kind, f1, f2, P, request.tail);
    case Method::Checked: {
        const double exact = ExactQuantile(c->kind, f1, f2, P, request.tail);
        // No search where there is no finite value to check it against: at P = 1 some
        // searches would step for a long while before they give up.
        return std::isfinite(exact) ? CheckedValue(search(), exact) : exact;
    }
    }
    return std::numeric_limits<double>::quiet_NaN();
}

std::string CalculateCriterion(const CriterionRequest& request) {
    if (!request.test)
        return TRANSLATABLE("Result", "Unforeseen error");
    return CriterionText(request, CriterionValue(request));
}

std::string CriterionText(const CriterionRequest& request, double value,
                          const zavrilon::Wording& words) {
    using zavrilon::FillIn;
    using zavrilon::FormatC;
    const Criterion* c = request.test;
    if (!c)
        return words.Say("Result", "Unforeseen error");
    //: The first line of the result; %1 is the test's name, as "Student".
    std::string text = FillIn(words.Say("Result", "The function is %1 criterion"),
                              {words.Say("Result", c->resultName)});
    text += "\r\n";
    // P, f1 and f2 are symbols; the numbers keep the full stop in every language.
    text += c->HasSecondDof()
                ? FillIn(words.Say("Result", "P=%1;  f1=%2;  f2=%3"),
                         {FormatC("%g", request.probability), FormatC("%d", request.f1),
                          FormatC("%d", request.f2)})
                : FillIn(words.Say("Result", "P=%1;  f1=%2"),
                         {FormatC("%g", request.probability), FormatC("%d", request.f1)});
    text += "\r\n";
    text += FillIn(request.method == Method::Exact
                       ? words.Say("Result", "The exact criterion value = %1")
                       : words.Say("Result", "The criterion value = %1"),
                   {FormatC("%.3f", value)});
    return text;
}

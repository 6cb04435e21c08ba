#include "core/result/CriterionText.h"

#include "core/math/ExactQuantile.h"
#include "platform/CText.h"

#include <limits>

double CriterionValue(const CriterionRequest& request) {
    const Criterion* c = request.test;
    if (!c)
        return std::numeric_limits<double>::quiet_NaN();
    const int f1 = request.f1;
    const int f2 = request.f2;
    const double P = request.probability;
    if (request.method == Method::Exact)
        return ExactQuantile(c->kind, f1, f2, P);
    return c->quantile(f1, f2, P, c->prepare(f1, f2), nullptr, nullptr);
}

std::string CalculateCriterion(const CriterionRequest& request) {
    if (!request.test)
        return "Unforeseen error";
    return CriterionText(request, CriterionValue(request));
}

std::string CriterionText(const CriterionRequest& request, double value) {
    const Criterion* c = request.test;
    if (!c)
        return "Unforeseen error";
    std::string text = "The function is ";
    text += c->resultName;
    text += " criterion\r\n";
    text += c->HasSecondDof()
                ? zavrilon::FormatC("P=%g;  f1=%d;  f2=%d\r\n", request.probability, request.f1,
                                    request.f2)
                : zavrilon::FormatC("P=%g;  f1=%d\r\n", request.probability, request.f1);
    text += zavrilon::FormatC(request.method == Method::Exact ? "The exact criterion value = %.3f"
                                                              : "The criterion value = %.3f",
                              value);
    return text;
}

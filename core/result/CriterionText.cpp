#include "core/result/CriterionText.h"

#include "core/math/Criterion.h"
#include "core/math/ExactQuantile.h"
#include "platform/CText.h"

#include <limits>

double CriterionValue(CriterionKind kind, int f1, int f2, double P, bool exact) {
    const Criterion* c = FindCriterion(kind);
    if (!c)
        return std::numeric_limits<double>::quiet_NaN();
    if (exact)
        return ExactQuantile(kind, f1, f2, P);
    return c->quantile(f1, f2, P, c->prepare(f1, f2), nullptr, nullptr);
}

std::string CalculateCriterion(CriterionKind kind, int f1, int f2, double P, bool exact) {
    if (!FindCriterion(kind))
        return "Unforeseen error";
    return CriterionText(kind, f1, f2, P, CriterionValue(kind, f1, f2, P, exact), exact);
}

std::string CriterionText(CriterionKind kind, int f1, int f2, double P, double value, bool exact) {
    const Criterion* c = FindCriterion(kind);
    if (!c)
        return "Unforeseen error";
    std::string text = "The function is ";
    text += c->resultName;
    text += " criterion\r\n";
    text += c->hasSecondDof ? zavrilon::FormatC("P=%g;  f1=%d;  f2=%d\r\n", P, f1, f2)
                            : zavrilon::FormatC("P=%g;  f1=%d\r\n", P, f1);
    text += zavrilon::FormatC(
        exact ? "The exact criterion value = %.3f" : "The criterion value = %.3f", value);
    return text;
}

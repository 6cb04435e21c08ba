#include "app/CriterionText.h"

#include "math/ByKind.h"
#include "platform/CText.h"

std::string CalculateCriterion(CriterionKind kind, int f1, int f2, double P) {
    const char* name = kind == Student     ? "Student"
                       : kind == ChiSquare ? "X2"
                       : kind == Fisher    ? "Fisher"
                                           : nullptr;
    if (!name)
        return "Unforeseen error";
    const double value = QuantileFor(kind, f1, f2, P, PrepareFor(kind, f1, f2), nullptr);
    std::string text = "The function is ";
    text += name;
    text += " criterion\r\n";
    text += kind == Fisher ? zavrilon::FormatC("P=%g;  f1=%d;  f2=%d\r\n", P, f1, f2)
                           : zavrilon::FormatC("P=%g;  f1=%d\r\n", P, f1);
    text += zavrilon::FormatC("The criterion value = %.3f", value);
    return text;
}

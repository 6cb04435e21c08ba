#include "app/CriterionText.h"

#include "math/Distributions.h"
#include "math/Quantile.h"
#include "platform/CText.h"

std::string CalculateCriterion(CriterionKind kind, int f1, int f2, double P) {
    double value = 0;
    const char* name = nullptr;
    switch (kind) {
    case Student:
        value = StudentQuantile(f1, P, StudentPrepare(f1), nullptr);
        name = "Student";
        break;
    case ChiSquare:
        value = ChiSquareQuantile(f1, P, ChiSquarePrepare(f1), nullptr);
        name = "X2";
        break;
    case Fisher:
        value = FisherQuantile(f1, f2, P, FisherPrepare(f1, f2), nullptr);
        name = "Fisher";
        break;
    default:
        return "Unforeseen error";
    }
    std::string text = "The function is ";
    text += name;
    text += " criterion\r\n";
    text += kind == Fisher ? zavrilon::FormatC("P=%g;  f1=%d;  f2=%d\r\n", P, f1, f2)
                           : zavrilon::FormatC("P=%g;  f1=%d\r\n", P, f1);
    text += zavrilon::FormatC("The criterion value = %.3f", value);
    return text;
}

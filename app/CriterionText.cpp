/*
 * Finds one critical value, by the search or exactly, and words it for display. CalculateCriterion
 * does both steps in one call, while CriterionText also serves a caller that already holds the
 * value. A kind outside the three tests gives NaN as a value and an error sentence as text.
 */
#include "app/CriterionText.h"

#include "math/ByKind.h"
#include "math/ExactQuantile.h"
#include "platform/CText.h"

#include <limits>

double CriterionValue(CriterionKind kind, int f1, int f2, double P, bool exact) {
    if (kind != Student && kind != ChiSquare && kind != Fisher)
        return std::numeric_limits<double>::quiet_NaN();
    if (exact)
        return ExactQuantile(kind, f1, f2, P);
    // The null stands for no cancel event, so nothing stops the search early.
    return QuantileFor(kind, f1, f2, P, PrepareFor(kind, f1, f2), nullptr);
}

std::string CalculateCriterion(CriterionKind kind, int f1, int f2, double P, bool exact) {
    if (kind != Student && kind != ChiSquare && kind != Fisher)
        return "Unforeseen error";
    return CriterionText(kind, f1, f2, P, CriterionValue(kind, f1, f2, P, exact), exact);
}

std::string CriterionText(CriterionKind kind, int f1, int f2, double P, double value, bool exact) {
    const char* name = kind == Student     ? "Student"
                       : kind == ChiSquare ? "X2"
                       : kind == Fisher    ? "Fisher"
                                           : nullptr;
    if (!name)
        return "Unforeseen error";
    std::string text = "The function is ";
    text += name;
    text += " criterion\r\n";
    text += kind == Fisher ? zavrilon::FormatC("P=%g;  f1=%d;  f2=%d\r\n", P, f1, f2)
                           : zavrilon::FormatC("P=%g;  f1=%d\r\n", P, f1);
    // Both wordings round to three decimals, so 2.7764 shows as 2.776. A failure value takes the
    // same path: -3 shows as -3.000.
    text += zavrilon::FormatC(
        exact ? "The exact criterion value = %.3f" : "The criterion value = %.3f", value);
    return text;
}

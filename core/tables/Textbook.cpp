#include "core/tables/Textbook.h"

#include "core/math/CriterionRegistry.h"
#include "core/math/ExactQuantile.h"
#include "platform/CText.h"
#include "platform/ManualResetEvent.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// A list's degrees of freedom as the exact values take it.
double RealDof(int dof) {
    return dof == kInfiniteDof ? std::numeric_limits<double>::infinity() : dof;
}

} // namespace

const TextbookConvention* FindTextbook(CriterionKind kind) {
    const Criterion* test = FindCriterion(kind);
    return test ? test->textbook : nullptr;
}

double TextbookValue(CriterionKind kind, int f1, int f2, double alpha) {
    const Criterion* test = FindCriterion(kind);
    // A test without degrees of freedom reads neither.
    if (test && test->dofCount == 0)
        f1 = f2 = 1;
    if (!test || f1 < 1 || (test->HasSecondDof() && f2 < 1) || !(alpha > 0 && alpha < 1))
        return kNotANumber;
    return test->exactQuantile(RealDof(f1), RealDof(f2), alpha, Tail::Upper);
}

std::string TextbookNumber(CriterionKind kind, double value) {
    const TextbookConvention* convention = FindTextbook(kind);
    if (!convention || !std::isfinite(value))
        return zavrilon::FormatC("%g", value);
    // Zero (t at an area of .50) with the decimals of the values beside it, and unsigned.
    if (value == 0)
        return zavrilon::FormatC(
            "%.*f", convention->decimals >= 0 ? convention->decimals : convention->significant - 1,
            0.0);
    if (convention->decimals >= 0 && std::fabs(value) >= 1)
        return zavrilon::FormatC("%.*f", convention->decimals, value);
    // The first significant digit's place, from the rounded value's own text, so that a
    // value that rounds up to the next power of ten keeps the same count of digits.
    const std::string rough = zavrilon::FormatC("%.*e", convention->significant - 1, value);
    const int exponent = std::atoi(rough.c_str() + rough.find('e') + 1);
    const int decimals = std::max(0, convention->significant - 1 - exponent);
    return zavrilon::FormatC("%.*f", decimals, value);
}

std::string TextbookAlpha(double alpha) {
    if (!std::isfinite(alpha))
        return zavrilon::FormatC("%g", alpha);
    // The fewest decimals that read back as the same double, in fixed form.
    std::string text;
    for (int decimals = 0; decimals <= 340; ++decimals) {
        text = zavrilon::FormatC("%.*f", decimals, alpha);
        std::size_t end = 0;
        if (zavrilon::StrtodC(text, end) == alpha)
            break;
    }
    const std::size_t point = text.find('.');
    if (point == std::string::npos)
        text += ".00";
    else if (text.size() - point < 3)
        text += "0";
    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    else if (text.rfind("-0.", 0) == 0)
        text.erase(1, 1);
    return text;
}

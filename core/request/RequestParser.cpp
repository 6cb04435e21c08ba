#include "core/request/RequestParser.h"

#include "core/tables/NumberLists.h"
#include "platform/CText.h"

FieldError ParseDof(const Criterion& test, int k, const std::string& text, double& value) {
    if (k < 0 || k >= test.dofCount)
        return FieldError::OutOfRange;
    const ListInfinity infinity =
        test.dofs[k].infinite ? ListInfinity::Allowed : ListInfinity::Refused;
    double parsed = 0;
    // The empty text reads as 0 elsewhere; here it is no degrees of freedom.
    if (text.empty() || !ParseTypedNumber(parsed, text, infinity))
        return FieldError::NotANumber;
    value = parsed;
    return InDofRange(test, k, parsed) ? FieldError::None : FieldError::OutOfRange;
}

std::string DofRangeText(const Criterion& test, int k) {
    if (k < 0 || k >= test.dofCount)
        return "";
    const DofRange& range = test.dofs[k];
    return zavrilon::FormatC("a number from %g to %g", range.minimum, range.maximum) +
           (range.infinite ? ", or inf" : "");
}

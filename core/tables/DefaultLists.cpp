#include "core/tables/DefaultLists.h"

#include "core/tables/NumberLists.h"
#include "core/tables/TableLayout.h"

namespace {

// The default lists are known to be good, so no position of a bad item can come back.
std::vector<double> Parse(const char* text) {
    int count = 0;
    std::vector<double> values;
    CountListItems(text, count);
    ParseList(text, count, values);
    return values;
}

} // namespace

std::vector<int> DefaultDofs() {
    std::vector<int> dofs;
    for (double value : Parse(kDefaultDofList))
        dofs.push_back(TruncateDof(value));
    return dofs;
}

std::vector<double> DefaultProbabilities() {
    return Parse(kDefaultProbabilityList);
}

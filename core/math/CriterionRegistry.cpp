#include "core/math/CriterionRegistry.h"

#include <algorithm>

// The descriptions' functions, one per file of math/criteria/, declared and listed as
// kDescriptions by the build (math/CMakeLists.txt).
#include "CriterionList.inc"

namespace {

const std::vector<const Criterion*>& Sorted() {
    static const std::vector<const Criterion*> all = [] {
        std::vector<const Criterion*> list;
        for (const auto description : kDescriptions)
            list.push_back(&description());
        std::sort(list.begin(), list.end(),
                  [](const Criterion* a, const Criterion* b) { return a->kind < b->kind; });
        return list;
    }();
    return all;
}

} // namespace

const Criterion* FindCriterion(CriterionKind kind) {
    const std::vector<const Criterion*>& all = Sorted();
    // A gap or a twice-used kind would make the kind no index; the tests list every kind.
    if (kind < 0 || static_cast<std::size_t>(kind) >= all.size() || all[kind]->kind != kind)
        return nullptr;
    return all[static_cast<std::size_t>(kind)];
}

std::vector<const Criterion*> AllCriteria() {
    return Sorted();
}

const Criterion* FindCriterionByOption(const std::string& name) {
    for (const Criterion* c : Sorted()) {
        if (name == c->option)
            return c;
    }
    return nullptr;
}

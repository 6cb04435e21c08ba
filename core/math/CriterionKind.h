#pragma once

#include <cstdint>

// Which test. The values are the item indexes of the criterion combo box; any other value
// (no item selected) is possible: FindCriterion (math/Criterion.h) gives no description for
// it. A new test is a new description in math/criteria/; no switch over the kinds has a
// default, so the compiler names every other place it must be added.
enum CriterionKind : std::int32_t {
    Student = 0,
    ChiSquare = 1,
    Fisher = 2,
    Normal = 3,
};

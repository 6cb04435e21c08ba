#pragma once

#include <cstdint>

// Which test. The values are the item indexes of the criterion combo box; any other value
// (no item selected) is possible and must be handled by whoever switches on it.
enum CriterionKind : std::int32_t {
    Student = 0,
    ChiSquare = 1,
    Fisher = 2,
};

#pragma once

#include <cstdint>

// Which test: its place in the criterion menu, which its description states
// (Criterion::kind) and the registry (CriterionRegistry.h) lists them by. Any other value
// (no item selected) is possible: FindCriterion gives no description for it. The names are
// for code and tests that mean one test; a new test needs none, and nothing switches over
// them.
enum CriterionKind : std::int32_t {
    Student = 0,
    ChiSquare = 1,
    Fisher = 2,
    Normal = 3,
};

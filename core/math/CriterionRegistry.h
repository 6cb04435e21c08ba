#pragma once

#include "core/math/Criterion.h"

#include <vector>

// Every test the program knows: one description per file of math/criteria/, listed when
// the build is configured, in the order of their kinds (the criterion menu's).

// The description of the test kind names; null for a value that is no test.
const Criterion* FindCriterion(CriterionKind kind);

// Every test, in the order of their kinds.
std::vector<const Criterion*> AllCriteria();

// The test whose batch-tool name (its option) is name; null for none.
const Criterion* FindCriterionByOption(const std::string& name);

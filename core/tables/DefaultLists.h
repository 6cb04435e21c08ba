#pragma once

#include <vector>

#include "core/math/ClassicLists.h"

// The lists the program starts with, shared by the main window and the batch tool: the
// document's, which every test's description takes (Criterion::dofList).
inline constexpr const char* kDefaultDofList = kClassicDofList;
inline constexpr const char* kDefaultProbabilityList = kClassicProbabilityList;

// The default lists as a table job uses them: degrees of freedom truncated, probabilities in
// list order.
std::vector<int> DefaultDofs();
std::vector<double> DefaultProbabilities();

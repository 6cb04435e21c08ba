#pragma once

#include <vector>

#include "core/math/DocumentLists.h"

// The lists the program starts with, shared by the main window and the batch tool: the
// document's, which every test's description takes (Criterion::dofList).
inline constexpr const char* kDefaultDofList = kDocumentDofList;
inline constexpr const char* kDefaultProbabilityList = kDocumentProbabilityList;

// The default lists as a table job uses them: degrees of freedom truncated, probabilities in
// list order.
std::vector<int> DefaultDofs();
std::vector<double> DefaultProbabilities();

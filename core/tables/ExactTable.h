#pragma once

#include "core/math/CriterionRequest.h"
#include "core/tables/TableLayout.h"

#include <functional>
#include <string>
#include <vector>

namespace zavrilon {
class ManualResetEvent;
}

// The cells of the table of the request's test from the exact quantiles, in the layout of the
// search's table (ComputeTable), with the same progress texts and a cancel test after every
// cell, on threads threads (TableThreadCount: 0 for every core); one thread goes in list order.
// False when cancelled.
bool ComputeExactTable(const CriterionRequest& request, const std::vector<int>& dofs,
                       const std::vector<double>& probabilities,
                       const zavrilon::ManualResetEvent* cancel,
                       const std::function<void(const std::string&)>& setProgressText,
                       TableBlocks& blocks, int threads = 1);

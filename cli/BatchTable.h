#pragma once

#include "cli/BatchOptions.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace batch {

// The table command (after "table"): its options checked as the table generator checks its
// fields, then the job; progress on err only when err is a terminal's std::cerr.
int RunTable(const std::vector<std::string>& args, std::ostream& err, const Refusal& refuse,
             const BatchToolMode& mode);

} // namespace batch

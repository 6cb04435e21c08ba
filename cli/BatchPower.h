#pragma once

#include "cli/BatchOptions.h"
#include "cli/BatchTool.h"

#include <ostream>
#include <string>
#include <vector>

// zavrilon-cli power: the question parsed and answered by the core (core/power), printed
// here as its text or, with --number, as the answer alone.
int RunPower(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             const batch::Refusal& refuse, const BatchToolMode& mode);

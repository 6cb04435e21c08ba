#pragma once

#include <string>
#include <vector>

namespace zavrilon {

// Runs the program argv[0] (a path, never looked up through a shell or PATH) with the
// arguments that follow, sharing this process's standard streams, and waits for it; false
// with the reason in error when it cannot be started or does not end by itself.
bool RunProgram(const std::vector<std::string>& argv, int& exitCode, std::string& error);

} // namespace zavrilon

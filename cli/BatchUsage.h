#pragma once

#include <string>

// The batch tool's --help: every command and option, with the tests' names and the
// textbooks' default lists from the tests' descriptions.
std::string BatchUsage();

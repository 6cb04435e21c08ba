#pragma once

#include <string>

// The batch tool's --help: every command and option, with the tests' names and the
// textbooks' default lists from the tests' descriptions.
std::string BatchUsage();

// The batch tool's --help, short as a coreutils tool's: the commands, the options most used,
// examples with their answers, and where the rest is (--help-all, COMMAND --help).
std::string BatchShortUsage();

#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Exit statuses of the batch tool.
constexpr int kBatchOk = 0;
constexpr int kBatchRefused = 2;

// Runs zavrilon-cli with its arguments (without the program name), writing results to out
// and refusals to err; returns the exit status.
int RunBatchTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

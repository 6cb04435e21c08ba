#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Exit statuses of the batch tool.
constexpr int kBatchOk = 0;
constexpr int kBatchFailed = 1; // the output could not be written
constexpr int kBatchRefused = 2;
constexpr int kBatchFailureValue = 3; // a value, or a cell of the page, is a failure value

// Runs zavrilon-cli with its arguments (without the program name), writing results to out
// and refusals to err; returns the exit status. The table command shows its progress on err
// only when err is std::cerr on a terminal.
int RunBatchTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

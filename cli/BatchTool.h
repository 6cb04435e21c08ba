#pragma once

#include "core/math/CriterionRequest.h"

#include <iosfwd>
#include <string>
#include <vector>

// Exit statuses of the batch tool.
constexpr int kBatchOk = 0;
constexpr int kBatchFailed = 1; // the output could not be written
constexpr int kBatchRefused = 2;
constexpr int kBatchFailureValue = 3; // a value, or a cell of the page, is a failure value
constexpr int kBatchOutOfMemory = 4;  // memory ran out; nothing written

struct BatchToolMode {
    // Everything up to the work: the options are checked and refused as ever, but a command
    // that passes computes nothing, writes nothing and ends with kBatchOk (for fuzzing).
    bool parseOnly = false;
};

// Runs zavrilon-cli with its arguments (without the program name), writing results to out
// and refusals to err; returns the exit status. The table command shows its progress on err
// only when err is std::cerr on a terminal. Messages show control characters escaped.
int RunBatchTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                 const BatchToolMode& mode = {});

// The plot command's options, checked: the request (P only when hasValue, x only when
// hasStatistic), the picture file
// and its size in pixels.
struct PlotCommand {
    CriterionRequest request;
    bool hasValue = false;
    // --x: the statistic (request.statistic) whose p-value's area is shown.
    bool hasStatistic = false;
    std::string output;
    int width = 600;
    int height = 400;
};

// Checks the plot command's arguments (after "plot") as the value command checks its own,
// with its messages on err; kBatchOk or the refusal's status. The plot program and the
// batch tool check them alike.
int ParsePlotCommand(const std::vector<std::string>& args, PlotCommand& command, std::ostream& err);

// The program beside the batch tool that draws the plot (it needs Qt Gui, which the batch
// tool does without).
constexpr const char* kPlotProgram = "zavrilon-plot";
// The plot program's first argument when the batch tool runs it: the picture goes to its
// standard output, and the batch tool puts it in place once the program has succeeded.
constexpr const char* kPlotToStandardOutput = "--to-standard-output";

namespace batch {
class Refusal;
}

// Runs the plot program beside the batch tool with args (after kPlotToStandardOutput) and
// writes the picture it draws to output once it has succeeded; its status, or the failure to
// run it or to write. Refused in the Windows batch tool, which has no plot program; what
// names the command or option in the messages.
int RunPlotProgram(const std::vector<std::string>& args, const std::string& output,
                   const std::string& what, std::ostream& out, std::ostream& err,
                   const batch::Refusal& refuse);

// A text as a terminal may show it, as every message of the batch tool shows paths and
// values: control characters, and bytes that are no UTF-8, escaped.
std::string TerminalText(const std::string& text);

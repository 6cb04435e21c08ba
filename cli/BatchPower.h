#pragma once

#include "cli/BatchOptions.h"
#include "cli/BatchTool.h"
#include "core/power/Power.h"

#include <ostream>
#include <string>
#include <vector>

// The power command's options, checked: the question, and the files it writes beside its
// text (the power picture, the power curve as CSV or as a picture) with the pictures' size.
struct PowerCommand {
    PowerRequest request;
    PowerUnknown unknown = PowerUnknown::Power;
    bool number = false;
    // --picture FILE.png|FILE.svg; --curve FILE.csv|FILE.png|FILE.svg, or - for the CSV on
    // standard output in place of the text.
    std::string picture;
    std::string curve;
    PowerCurveAxis against = PowerCurveAxis::SampleSize;
    int width = 600;
    int height = 400;
};

// Checks the power command's arguments (after "power"); kBatchOk, kAskedForHelp or the
// refusal's status. The plot program and the batch tool check them alike.
int ParsePowerCommand(const std::vector<std::string>& args, PowerCommand& command,
                      const batch::Refusal& refuse);

// The plot program's first argument (after kPlotToStandardOutput) for the power picture and
// for the curve's picture; the power command's arguments follow.
constexpr const char* kPowerPictureDrawing = "power-picture";
constexpr const char* kPowerCurveDrawing = "power-curve";

// zavrilon-cli power: the question parsed and answered by the core (core/power), printed
// here as its text or, with --number, as the answer alone; the picture and the curve
// written where asked.
int RunPower(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             const batch::Refusal& refuse, const BatchToolMode& mode);

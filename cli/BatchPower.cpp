/*
 * Answers the power command in two stages. ParsePowerCommand turns the arguments into a checked
 * PowerCommand and writes no file; RunPower then solves the question, prints one text and only
 * after that writes the picture and the curve. Pictures are not drawn here: the raw arguments go
 * to RunPlotProgram behind a drawing name. A failure at one step returns at once, so the later
 * outputs are not attempted.
 */
#include "cli/BatchPower.h"

#include "core/request/PowerParser.h"
#include "platform/File.h"

using namespace batch;

namespace {

// Case does not matter, so "A.PNG" counts. An empty path and "-" are no pictures, which lets
// callers pass command.curve without first asking whether --curve was given.
bool IsPicture(const std::string& path) {
    return EndsWithNoCase(path, ".png") || EndsWithNoCase(path, ".svg");
}

} // namespace

int ParsePowerCommand(const std::vector<std::string>& args, PowerCommand& command,
                      const Refusal& refuse) {
    Options options;
    int status = kBatchOk;
    if (!ParseOptions(args,
                      {"--design", "--effect", "--alpha", "--power", "--n", "--tail", "--groups",
                       "--dof", "--predictors", "--ratio", "--picture", "--curve",
                       "--curve-against", "--width", "--height"},
                      {"--number"}, options, refuse, status))
        return status;
    std::string message;
    if (!ParsePowerRequest(options, "--", command.request, command.unknown, message))
        return refuse(message);
    command.number = options.count("--number") > 0;
    if (options.count("--picture")) {
        command.picture = options["--picture"];
        // An empty value fails this test too, so after parsing an empty command.picture can only
        // mean that --picture was not given. The same holds for command.curve below.
        if (!IsPicture(command.picture))
            return refuse("--picture must end in .png or .svg, not '" + command.picture + "'");
    }
    if (options.count("--curve")) {
        command.curve = options["--curve"];
        if (command.curve != zavrilon::kStandardOutputPath && !IsPicture(command.curve) &&
            !EndsWithNoCase(command.curve, ".csv"))
            return refuse("--curve must end in .csv, .png or .svg, or be - for the CSV on "
                          "standard output, not '" +
                          command.curve + "'");
        // Compares the paths as typed. An absent --picture cannot match, because the curve's path
        // is not empty by now.
        if (command.curve == command.picture)
            return refuse("--picture and --curve name the same file: '" + command.curve + "'");
        if (command.curve == zavrilon::kStandardOutputPath && command.number)
            return refuse("--number and --curve - both print on standard output: give one");
    }
    if (options.count("--curve-against")) {
        const std::string& against = options["--curve-against"];
        // Needs command.curve from the block above, so this block must stay after it. "n" assigns
        // nothing below, as PowerCommand starts with SampleSize.
        if (command.curve.empty())
            return refuse("--curve-against is for --curve: without a curve there is nothing "
                          "to draw against");
        if (against == "effect")
            command.against = PowerCurveAxis::Effect;
        else if (against != "n")
            return refuse("--curve-against must be n or effect, not '" + against + "'");
    }
    // A CSV curve has no size: "--curve c.csv --width 800" is refused, but adding "--picture
    // p.png" makes the width meaningful and it passes.
    const bool drawn = !command.picture.empty() || IsPicture(command.curve);
    for (const char* size : {"--width", "--height"}) {
        if (options.count(size) && !drawn)
            return refuse(std::string(size) +
                          " is for --picture or a --curve picture (.png or .svg)");
    }
    if (!ParseSize(options, "--width", command.width, refuse, status) ||
        !ParseSize(options, "--height", command.height, refuse, status))
        return status;
    return kBatchOk;
}

int RunPower(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             const Refusal& refuse, const BatchToolMode& mode) {
    PowerCommand command;
    const int parsed = ParsePowerCommand(args, command, refuse);
    if (parsed != kBatchOk)
        return parsed;
#if defined(_WIN32)
    // Said before the answer, which would otherwise stand without its pictures.
    if (!command.picture.empty() || IsPicture(command.curve))
        return refuse("power's pictures are not available in the Windows batch tool; use "
                      "--curve FILE.csv, or the window program");
#endif
    // Placed after the platform's refusal, so that a check of the options alone reports it as
    // well.
    if (mode.parseOnly)
        return kBatchOk;
    const PowerAnswer answer = SolvePower(command.request, command.unknown);
    // No answer is no mistake in the options: it is said, with a status of its own, and no
    // file is written.
    if (!answer.ok) {
        err << "zavrilon-cli: " << Escaped(answer.why) << "\n";
        return kBatchFailureValue;
    }
    // --curve - prints the curve in place of the answer; a picture is drawn all the same.
    const bool curveOut = command.curve == zavrilon::kStandardOutputPath;
    const std::string text =
        curveOut ? PowerCurveCsv(MakePowerCurve(answer, command.against))
                 : (command.number ? PowerNumber(answer) + "\n" : PowerText(answer));
    // If the text can't be printed, the command ends here and no picture or curve is written.
    const int printed = Print(out, err, text, kBatchOk);
    if (printed != kBatchOk)
        return printed;
    if (!command.picture.empty()) {
        // The drawing's name must come first, since it tells the plot program which picture is
        // meant; the user's arguments follow unchanged.
        std::vector<std::string> drawing = {kPowerPictureDrawing};
        drawing.insert(drawing.end(), args.begin(), args.end());
        const int status = RunPlotProgram(drawing, command.picture, "--picture", out, err, refuse);
        // RunPlotProgram can return kBatchFailureValue with the picture written; that status also
        // ends the command here, before the curve.
        if (status != kBatchOk)
            return status;
    }
    if (IsPicture(command.curve)) {
        std::vector<std::string> drawing = {kPowerCurveDrawing};
        drawing.insert(drawing.end(), args.begin(), args.end());
        return RunPlotProgram(drawing, command.curve, "--curve's picture", out, err, refuse);
    }
    // After the checks in ParsePowerCommand and the return above, only a .csv path gets this far.
    if (!command.curve.empty() && !curveOut) {
        const PowerCurve curve = MakePowerCurve(answer, command.against);
        std::string error;
        if (!zavrilon::WriteFileContents(command.curve, PowerCurveCsv(curve), error)) {
            err << "zavrilon-cli: can't write " << Escaped(command.curve) << ": " << Escaped(error)
                << "\n";
            return kBatchFailed;
        }
    }
    return kBatchOk;
}

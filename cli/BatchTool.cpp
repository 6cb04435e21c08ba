/*
 * Runs one command of the batch tool: RunBatchTool reads the first argument and hands the rest to
 * a handler. A handler checks its options, stops there when mode.parseOnly is set, and otherwise
 * computes, prints and returns the exit status. Refusals go through one Refusal object, which
 * gives the status to return, while kAskedForHelp travels back up to RunBatchTool to be turned
 * into the usage. Pictures come from a separate program that RunPlotProgram starts and whose
 * output this process writes to the file.
 */
#include "cli/BatchTool.h"

#include "cli/AccuracyReport.h"
#include "cli/BatchOptions.h"
#include "cli/BatchPower.h"
#include "cli/BatchTable.h"
#include "cli/BatchUsage.h"
#include "core/request/RequestParser.h"
#include "core/result/AnswerText.h"
#include "core/result/CriterionText.h"
#include "platform/CText.h"
#include "platform/File.h"
#include "platform/Paths.h"
#include "platform/Process.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <ostream>

using namespace batch;

namespace {

// Finds the value for a given probability or level. The answer is the text of CriterionText or,
// with --number, the number alone; --explain adds a line to either.
int RunValue(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
             const Refusal& refuse, const BatchToolMode& mode) {
    Options options;
    CriterionRequest request;
    int status = kBatchOk;
    if (!ParseOptions(
            args,
            {"--test", "--tail", "--f1", "--f2", "--ncp", "--p", "--alpha", "--digits", "--method"},
            {"--exact", "--number", "--explain"}, options, refuse, status) ||
        !ParseRequestOptions(options, RequestAsks::Value, request, refuse, status))
        return status;
    const bool explain = options.count("--explain") > 0;
    const bool number = options.count("--number") > 0;
    // Refused rather than ignored, because the text form never looks at digits.
    if (!number && options.count("--digits"))
        return refuse("--digits is for --number: the text always shows three decimals");
    int digits = 3;
    if (!ParseDigits(options, digits, refuse, status, true) ||
        !ParseMethod(options, request, refuse, status))
        return status;
    if (mode.parseOnly)
        return kBatchOk;
    const double value = CriterionValue(request);
    // A failure value is still printed below; only the exit status tells a script that it is no
    // real answer.
    const int result = IsFailureValue(request, value) ? kBatchFailureValue : kBatchOk;
    // A P that looks like a level typed as P: the value stands, a note says so aside.
    const std::string hint = LevelHint(request);
    // Goes to err, so that standard output holds the answer alone. With %.15g a level typed as 0.1
    // is shown as 0.1, not with the tail of its binary form.
    if (!hint.empty())
        err << "zavrilon-cli: note: " << hint << " (--alpha "
            << zavrilon::FormatC("%.15g", request.probability) << ")\n";
    // A failure value has nothing to explain, so --explain adds no line then. The line carries its
    // own line end, and an empty meaning leaves the output as it would be without the option.
    const std::string meaning =
        explain && result == kBatchOk ? ExplainValue(request, value) + "\n" : "";
    if (number)
        return Print(out, err, CriterionValueText(request, value, digits) + "\n" + meaning, result);
    // The window's lines end in CR LF; a terminal's and a script's in LF.
    std::string text = CriterionText(request, value);
    // Erasing the CR leaves at on the LF, where the next search starts. In "x\r\ny" the pair is
    // found at 1, the text becomes "x\ny" and the search goes on from 1. A CR without an LF after
    // it stays.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
    return Print(out, err, text + "\n" + meaning, result);
}

// The reverse of RunValue: from a statistic --x to its probability. The exit status comes from
// that probability, whichever of the three forms is printed.
int RunProbability(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const Refusal& refuse, const BatchToolMode& mode) {
    Options options;
    CriterionRequest request;
    int status = kBatchOk;
    if (!ParseOptions(args, {"--test", "--tail", "--f1", "--f2", "--ncp", "--x", "--digits"},
                      {"--p-value", "--explain"}, options, refuse, status) ||
        !ParseRequestOptions(options, RequestAsks::Probability, request, refuse, status))
        return status;
    // Without --digits three decimals, or four significant digits where those show none.
    int digits = 3;
    if (!ParseDigits(options, digits, refuse, status, true))
        return status;
    // Replaces the 3 only after ParseDigits has run, so a number the user gave is kept and
    // kProbabilityDigits stands for the automatic rule.
    if (!options.count("--digits"))
        digits = kProbabilityDigits;
    if (mode.parseOnly)
        return kBatchOk;
    const double probability = CriterionProbability(request);
    // Written as >= 0 so that NaN, which fails every comparison, counts as a failure just as a
    // negative result does.
    const int result = probability >= 0 ? kBatchOk : kBatchFailureValue;
    const std::string P = ProbabilityValueText(request, probability, digits) + "\n";
    // P alone as ever; the p-value of the tail alone on request; both in words to explain.
    if (options.count("--explain"))
        return Print(out, err, P + ExplainProbability(request, probability) + "\n", result);
    if (options.count("--p-value")) {
        // One tail's p-value is its P; a two-sided one, twice the smaller tail, has four
        // significant digits below 0.001.
        const double p = CriterionPValue(request);
        const std::string text = request.tail == Tail::TwoSided
                                     ? PValueNumberText(request, p, digits, 4)
                                     : ProbabilityValueText(request, p, digits);
        return Print(out, err, text + "\n", result);
    }
    return Print(out, err, P, result);
}

// Shared by RunPlot and ParsePlotCommand, so the batch tool and the plot program accept the same
// arguments. There are three kinds of picture: with a value from --p or --alpha, with a statistic
// from --x, or the distribution alone when neither is given.
int ParsePlotOptions(const std::vector<std::string>& args, PlotCommand& command,
                     const Refusal& refuse) {
    Options options;
    int status = kBatchOk;
    if (!ParseOptions(args,
                      {"--test", "--tail", "--f1", "--f2", "--ncp", "--p", "--alpha", "--x",
                       "--output", "--width", "--height", "--method"},
                      {"--exact"}, options, refuse, status) ||
        !ParseRequestOptions(options, RequestAsks::Distribution, command.request, refuse, status))
        return status;
    command.hasValue = options.count("--p") > 0 || options.count("--alpha") > 0;
    command.hasStatistic = options.count("--x") > 0;
    if (command.hasValue && command.hasStatistic)
        return refuse(std::string(options.count("--p") ? "--p" : "--alpha") +
                      " and --x are two "
                      "questions: give one of them");
    if (command.hasStatistic) {
        // A reference into the request: ParseNumberPart stores the statistic where the drawing
        // will look for it.
        double& x = command.request.statistic;
        std::string message;
        if (!ParseNumberPart(options, "--x", "the statistic whose p-value's area is shaded", false,
                             x, message))
            return refuse(message);
        // NaN can't be placed on an axis, and it would slip through later comparisons, so it is
        // stopped here.
        if (std::isnan(x))
            return refuse("--x must be a number, not '" + options["--x"] + "'");
        if (options.count("--exact") || options.count("--method"))
            return refuse(std::string(options.count("--exact") ? "--exact" : "--method") +
                          " is for --p: a statistic's p-value is always exact");
    }
    if (command.hasValue) {
        std::string message;
        if (!ParseProbabilityOrLevel(options, "--", command.request, message))
            return refuse(message);
    } else if (!command.hasStatistic && (options.count("--exact") || options.count("--method"))) {
        return refuse(std::string(options.count("--exact") ? "--exact" : "--method") +
                      " is for --p or --alpha: without a probability there is no value");
    }
    // By now --exact or --method can be present only together with a probability; the two branches
    // above have refused them with --x and on their own.
    if (!ParseMethod(options, command.request, refuse, status))
        return status;
    // The count comes first, so the option's value is looked up only when it was given. An empty
    // path gets the same message as a missing one.
    if (!options.count("--output") || options["--output"].empty())
        return refuse("--output is required: the picture to write, FILE.png or FILE.svg");
    command.output = options["--output"];
    const std::string& out = command.output;
    if (!EndsWithNoCase(out, ".png") && !EndsWithNoCase(out, ".svg"))
        return refuse("--output must end in .png or .svg, not '" + out + "'");
    if (!ParseSize(options, "--width", command.width, refuse, status) ||
        !ParseSize(options, "--height", command.height, refuse, status))
        return status;
    return kBatchOk;
}

// Checks the arguments, then hands them to the plot program beside this one, whose status
// is this command's.
int RunPlot(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
            const Refusal& refuse, const BatchToolMode& mode) {
    PlotCommand command;
    const int status = ParsePlotOptions(args, command, refuse);
    // A refusal and a request for help both leave here with their status; with parseOnly a good
    // command leaves with kBatchOk and starts no program.
    if (status != kBatchOk || mode.parseOnly)
        return status;
    // The original arguments are passed on, not the parsed command, so the plot program parses
    // them again. Of the command only the output path is used here.
    return RunPlotProgram(args, command.output, "plot", out, err, refuse);
}

int RunAccuracy(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                const Refusal& refuse, const BatchToolMode& mode) {
    Options options;
    int status = kBatchOk;
    if (!ParseOptions(args, {"--format", "--threads"}, {}, options, refuse, status))
        return status;
    const std::string format = options.count("--format") ? options["--format"] : "markdown";
    if (format != "markdown" && format != "html")
        return refuse("--format must be markdown or html, not '" + format + "'");
    int threads = 0;
    if (!ParseThreads(options, threads, refuse, status))
        return status;
    if (mode.parseOnly)
        return kBatchOk;
    // The measuring starts only after the format and the threads are known to be good, so a
    // mistyped option is reported at once.
    const Accuracy accuracy = MeasureAccuracy(threads);
    return Print(out, err, format == "html" ? AccuracyHtml(accuracy) : AccuracyMarkdown(accuracy),
                 kBatchOk);
}

} // namespace

// Has the plot program draw, takes the picture from its standard output and writes it to output.
// The word in what names the asker in messages: "plot", "--picture" or "--curve's picture".
// Returns the plot program's own status when it ran, otherwise kBatchFailed, or the refusal on
// Windows.
int RunPlotProgram(const std::vector<std::string>& args, const std::string& output,
                   const std::string& what, std::ostream& out, std::ostream& err,
                   const batch::Refusal& refuse) {
#if defined(_WIN32)
    (void)args;
    (void)output;
    (void)out;
    (void)err;
    return refuse(what + " is not available in the Windows batch tool; use the window "
                         "program's Save picture");
#else
    (void)refuse;
    const std::string folder = zavrilon::ExecutableDirectory();
    const std::string program = folder + "/" + kPlotProgram;
    // An empty folder means that the place of this program is unknown. It has to be tested first,
    // as program would then be "/" and the name, a path in the root folder.
    if (folder.empty() || !zavrilon::FileExists(program)) {
        err << "zavrilon-cli: " << what << " needs " << kPlotProgram << " beside zavrilon-cli, and "
            << (folder.empty() ? std::string("this system does not say where that is")
                               : Escaped(program) + " is missing")
            << "\n";
        return kBatchFailed;
    }
    // The target is checked before the drawing, and written only by this process, once
    // the plot program has succeeded: a plot program that outlives a failure writes nothing.
    zavrilon::OutputFile file;
    const auto cannotWrite = [&](const std::string& reason) {
        err << "zavrilon-cli: can't write " << Escaped(output) << ": " << Escaped(reason) << "\n";
        return kBatchFailed;
    };
    if (!file.Open(output))
        return cannotWrite(file.Error());
    // What this process has printed so far, such as the power command's answer, must be out before
    // the plot program can write messages of its own.
    out.flush();
    err.flush();
    // The order is fixed: the program, the switch that sends the picture to standard output, then
    // the command's arguments. For a power picture those begin with the drawing's name,
    // "power-picture".
    std::vector<std::string> argv = {program, kPlotToStandardOutput};
    argv.insert(argv.end(), args.begin(), args.end());
    int code = 0;
    std::string picture;
    std::string error;
    if (!zavrilon::RunProgram(argv, &picture, code, error)) {
        err << "zavrilon-cli: can't run " << Escaped(program) << ": " << Escaped(error) << "\n";
        return kBatchFailed;
    }
    // kBatchFailureValue is let through, since a picture may come with it; that status is returned
    // at the end, after the file is written.
    if (code != kBatchOk && code != kBatchFailureValue)
        return code; // the plot program has said why
    // A good status with no bytes would otherwise leave an empty file that looks like a result.
    if (picture.empty()) {
        err << "zavrilon-cli: " << Escaped(program) << " drew no picture\n";
        return kBatchFailed;
    }
    // Commit runs only when the whole picture was written. Either failure leaves its reason in
    // file.Error().
    if (!file.Write(picture) || !file.Commit())
        return cannotWrite(file.Error());
    return code;
#endif
}

// The same escaping that the messages here give to paths and reasons, offered to callers outside
// this file.
std::string TerminalText(const std::string& text) {
    return Escaped(text);
}

int ParsePlotCommand(const std::vector<std::string>& args, PlotCommand& command,
                     std::ostream& err) {
    const int status = ParsePlotOptions(args, command, Refusal(err));
    // The plot program answers what the batch tool passes on; asked itself, it says how.
    if (status == kAskedForHelp) {
        err << BatchUsage();
        return kBatchRefused;
    }
    return status;
}

int RunBatchTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                 const BatchToolMode& mode) {
    // Bound to err for the whole run and passed to each handler, so refusals from all the commands
    // come out in one way.
    const Refusal refuse(err);
    if (args.empty())
        return refuse("no command given (see --help)");
    // args starts with the command, not with the program's name.
    const std::string& command = args[0];
    // The usage and the version are results like any other: lost, they are a failure.
    if (IsHelp(command) || command == "help")
        return Print(out, err, BatchShortUsage(), kBatchOk);
    if (command == "--help-all")
        return Print(out, err, BatchUsage(), kBatchOk);
    if (command == "--version") {
        if (args.size() > 1)
            return refuse("unexpected argument '" + args[1] + "': --version takes none");
        return Print(out, err, std::string("zavrilon-cli ") + ZAVRILON_VERSION + "\n", kBatchOk);
    }
    // args is not empty here, so begin() + 1 is valid; a command given alone gets an empty list.
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    int status = kBatchOk;
    if (command == "value")
        status = RunValue(rest, out, err, refuse, mode);
    else if (command == "probability")
        status = RunProbability(rest, out, err, refuse, mode);
    else if (command == "accuracy")
        status = RunAccuracy(rest, out, err, refuse, mode);
    else if (command == "table")
        status = RunTable(rest, err, refuse, mode);
    else if (command == "plot")
        status = RunPlot(rest, out, err, refuse, mode);
    else if (command == "power")
        status = RunPower(rest, out, err, refuse, mode);
    else
        return refuse("unknown command '" + command + "' (see --help)");
    // A handler asked for help, as in "value --help", returns before computing or printing
    // anything. The full usage is printed here, while "--help" in place of a command gives the
    // short one.
    return status == kAskedForHelp ? Print(out, err, BatchUsage(), kBatchOk) : status;
}

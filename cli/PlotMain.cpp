// zavrilon-plot: the density picture of the plot command, drawn as the window draws it.
// The batch tool runs it with the plot command's arguments; it needs Qt Gui, and no window
// system (it draws offscreen).

#include "cli/BatchPower.h"
#include "cli/BatchTool.h"
#include "core/result/CriterionText.h"
#include "platform/CText.h"
#include "platform/File.h"
#include "platform/Paths.h"
#include "platform/paint/Picture.h"
#include "platform/plot/PlotPicture.h"

#include <QByteArray>
#include <QGuiApplication>

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The power picture or the power curve's picture of the power command's arguments, to the
// file they name or to standard output.
int DrawPower(const std::string& drawing, const std::vector<std::string>& args, bool toBatchTool,
              int argc, char** argv) {
    PowerCommand command;
    const int refused = ParsePowerCommand(args, command, batch::Refusal(std::cerr));
    if (refused != kBatchOk)
        return refused == batch::kAskedForHelp ? kBatchRefused : refused;
    const bool curve = drawing == kPowerCurveDrawing;
    const std::string output = curve ? command.curve : command.picture;
    zavrilon::PictureFormat format = zavrilon::PictureFormat::Png;
    if (!zavrilon::PictureFormatOf(output, format)) {
        std::cerr << "zavrilon-plot: no picture to draw: " << (curve ? "--curve" : "--picture")
                  << " names no .png or .svg file\n";
        return kBatchRefused;
    }
    const PowerAnswer answer = SolvePower(command.request, command.unknown);
    if (!answer.ok) {
        std::cerr << "zavrilon-plot: " << TerminalText(answer.why) << "\n";
        return kBatchFailureValue;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    zavrilon::DropForeignRuntimeFolder();
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QGuiApplication application(argc, argv);

    PlotPicture picture;
    PowerCurvePicture curvePicture;
    const PowerCurve points = curve ? MakePowerCurve(answer, command.against) : PowerCurve();
    const auto setUp = [&] {
        if (curve) {
            curvePicture.SetSize(command.width, command.height);
            curvePicture.SetCurve(answer, points);
        } else {
            picture.SetSize(command.width, command.height);
            picture.SetPower(answer);
        }
    };
    setUp();
    const std::string title =
        curve ? curvePicture.Title()
              : std::string("Power of the ") + DesignInfo(answer.solved.design).testName;
    const std::string description = curve ? curvePicture.Description() : picture.Description();
    const zavrilon::PictureDraw draw = [&](zavrilon::DC& dc) {
        if (curve) {
            curvePicture.Measure(dc);
            setUp();
            curvePicture.Draw(dc);
        } else {
            picture.Measure(dc);
            setUp();
            picture.Draw(dc);
        }
    };
    std::string error;
    if (!zavrilon::WritePicture(format, toBatchTool ? zavrilon::kStandardOutputPath : output,
                                command.width, command.height, 1, "Zavrilon: " + title, description,
                                draw, error)) {
        std::cerr << "zavrilon-plot: can't write "
                  << TerminalText(toBatchTool ? std::string("the picture") : output) << ": "
                  << TerminalText(error) << "\n";
        return kBatchFailed;
    }
    return kBatchOk;
}

} // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    zavrilon::RemoveTemporaryFilesOnSignals();
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool toBatchTool = !args.empty() && args[0] == kPlotToStandardOutput;
    if (toBatchTool)
        args.erase(args.begin());
    if (!args.empty() && (args[0] == kPowerPictureDrawing || args[0] == kPowerCurveDrawing))
        return DrawPower(args[0], std::vector<std::string>(args.begin() + 1, args.end()),
                         toBatchTool, argc, argv);
    PlotCommand command;
    const int refused = ParsePlotCommand(args, command, std::cerr);
    if (refused != kBatchOk)
        return refused;

    // Pictures only: no display is needed or used, and Qt's notes about the desktop
    // (a missing runtime folder and the like) are no business of a script's.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    zavrilon::DropForeignRuntimeFolder();
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QGuiApplication application(argc, argv);

    PlotResult result;
    result.settings = command.request;
    int status = kBatchOk;
    if (command.hasStatistic) {
        // P of x: the statistic, with its tail's P, and its p-value's area.
        result.ofStatistic = true;
        result.value = command.request.statistic;
        result.settings.probability = CriterionProbability(command.request);
    } else if (command.hasValue) {
        result.value = CriterionValue(command.request);
        // The search's failure values, as the value command tells them (a lower tail's
        // exact value may be negative).
        result.failed = IsFailureValue(command.request, result.value);
        status = result.failed ? kBatchFailureValue : kBatchOk;
    }
    PlotPicture picture;
    const auto setUp = [&] {
        picture.SetSize(command.width, command.height);
        picture.m_shown = command.request;
        picture.Refit(true, true);
        if (command.hasValue || command.hasStatistic)
            picture.SetResult(result);
    };
    // The ranges and the value do not depend on the text's metrics: the words for the
    // picture's readers come before any drawing.
    setUp();
    const std::string description = picture.Description();
    const zavrilon::PictureDraw draw = [&](zavrilon::DC& dc) {
        picture.Measure(dc);
        setUp();
        picture.Draw(dc);
    };
    std::string error;
    zavrilon::PictureFormat format = zavrilon::PictureFormat::Png;
    zavrilon::PictureFormatOf(command.output, format); // checked with the options
    if (!zavrilon::WritePicture(
            format, toBatchTool ? zavrilon::kStandardOutputPath : command.output, command.width,
            command.height, 1,
            "Zavrilon: " + std::string(command.request.test->resultName) + " criterion",
            description, draw, error)) {
        std::cerr << "zavrilon-plot: can't write "
                  << TerminalText(toBatchTool ? std::string("the picture") : command.output) << ": "
                  << TerminalText(error) << "\n";
        return kBatchFailed;
    }
    if (status == kBatchFailureValue)
        std::cerr << "zavrilon-plot: the value is a failure value ("
                  << zavrilon::FormatC("%.3f", result.value) << "): nothing is shaded\n";
    return status;
}

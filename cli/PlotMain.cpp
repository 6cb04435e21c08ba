// zavrilon-plot: the density picture of the plot command, drawn as the window draws it.
// The batch tool runs it with the plot command's arguments; it needs Qt Gui, and no window
// system (it draws offscreen).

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

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    zavrilon::RemoveTemporaryFilesOnSignals();
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool toBatchTool = !args.empty() && args[0] == kPlotToStandardOutput;
    if (toBatchTool)
        args.erase(args.begin());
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

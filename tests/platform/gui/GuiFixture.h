#pragma once

#include "platform/gui/Shell.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Records message boxes, save dialogs and opens, so that no test blocks on a modal box or
// starts a program.
class GuiTest : public testing::Test {
protected:
    void SetUp() override {
        zavrilon::ShellRecorders recorders;
        recorders.messageBox = [this](const std::string& text) { messages.push_back(text); };
        recorders.saveFile = [this](const zavrilon::SaveFileRequest& request, std::string& path) {
            saveRequests.push_back(request);
            if (savePath.empty())
                return false;
            path = savePath;
            return true;
        };
        recorders.open = [this](const std::string& target) {
            opened.push_back(target);
            return true;
        };
        zavrilon::SetShellRecorders(recorders);
    }
    void TearDown() override { zavrilon::ClearShellRecorders(); }

    // Runs body inside dialog's modal loop and returns its end code; a watchdog ends a
    // dialog that a failing test leaves open.
    template <class DialogType>
    static int RunModal(DialogType& dialog, std::function<void()> body) {
        QTimer::singleShot(0, qApp, std::move(body));
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, qApp, [&] {
            ADD_FAILURE() << "dialog still open";
            dialog.EndDialog(-99);
        });
        watchdog.start(30000);
        return dialog.DoModal();
    }

    // Runs body inside the next turn of whatever event loop is running (a modal one).
    static void Soon(std::function<void()> body) { QTimer::singleShot(0, qApp, std::move(body)); }

    std::vector<std::string> messages;
    std::vector<zavrilon::SaveFileRequest> saveRequests;
    std::string savePath;
    std::vector<std::string> opened;
};

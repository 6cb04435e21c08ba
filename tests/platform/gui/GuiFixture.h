#pragma once

#include "platform/gui/Shell.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// A key press as the user makes it, sent to target; shortcuts see it first.
inline void Key(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
}

// A key pressed and released where the user's keys go: the control that has the window's
// focus (a button answers Space on the release).
inline void KeyToFocus(QWidget* window, int key) {
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    Key(target, key);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// Typed text, one key per character, into the control that has the window's focus.
inline void TypeToFocus(QWidget* window, const QString& text) {
    for (const QChar c : text) {
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
    }
}

// A mouse event at a point of target; a move or a release holds no button down.
inline void SendMouse(QWidget* target, QEvent::Type type, QPoint at,
                      Qt::MouseButton button = Qt::LeftButton) {
    const bool held = type != QEvent::MouseMove && type != QEvent::MouseButtonRelease;
    QMouseEvent event(type, at, target->mapToGlobal(at),
                      type == QEvent::MouseMove ? Qt::NoButton : button,
                      held ? Qt::MouseButtons(button) : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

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
        recorders.chosenFilter = [this](const zavrilon::SaveFileRequest& request) {
            return chosenFilter >= 0 ? chosenFilter : request.initialFilter;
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
    // The file type the save dialog's user picks; -1 leaves the initial one.
    int chosenFilter = -1;
    std::vector<std::string> opened;
};

#pragma once

// Shared by the layer's sources only; the rest of the program never sees Qt.

#include "platform/gui/Window.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <mutex>
#include <string>

namespace zavrilon {

struct PosterState {
    std::mutex mutex;
    QObject* context = nullptr; // lives on the user-interface thread, child of the widget
};

struct WindowImpl {
    QPointer<QWidget> widget;
    bool owned = false;
    // The focus this window held when it was disabled; it gets it back when enabled again.
    QPointer<QWidget> parkedFocus;
    // Replaced when the window is taken down, while workers may be asking for a poster.
    std::mutex posterMutex;
    std::shared_ptr<PosterState> poster = std::make_shared<PosterState>();
};

inline QString ToQt(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size()));
}
inline std::string FromQt(const QString& text) {
    return text.toUtf8().toStdString();
}

// Pixels between a window's edge and its client area (the frame of a bordered child).
int ClientInset(const QWidget* widget);

// The room a window's client area may take on the screen of `near` (the primary screen
// without one): the available geometry less the desktop's frame; empty without a screen.
QSize ScreenRoom(const QWidget* near);

} // namespace zavrilon

#pragma once

// The Qt side of a device context, for the drawing layers only.

#include "platform/paint/Drawing.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <QPoint>
#include <QString>

namespace zavrilon {

struct FontImpl {
    QFont font;
    bool valid = false;
};

struct DCImpl {
    QPainter* painter = nullptr;
    // Where text is measured when there is no painter (a context that only measures).
    QPaintDevice* measureDevice = nullptr;
    // Lines as vectors (for a scalable picture) rather than as pixel walks.
    bool vector = false;
    // Device pixels per inch when the device's own are not the ones to use.
    int dpiY = 0;
    QPoint current;
    Pen stockPen{PenStyle::Solid, 1, Rgb(0, 0, 0)};
    Pen* pen = &stockPen;
    Font stockFont;
    Font* font = &stockFont;
    ColorRef textColour = Rgb(0, 0, 0);
    ColorRef background = Rgb(255, 255, 255);
    BkMode mode = BkMode::Opaque;
    QColor focusColour = QGuiApplication::palette().color(QPalette::WindowText);

    QFont CurrentFont() const {
        if (font && !font->IsNull())
            return font->Impl().font;
        return QGuiApplication::font();
    }

    QFontMetrics Metrics() const {
        QPaintDevice* device = painter ? painter->device() : measureDevice;
        return device ? QFontMetrics(CurrentFont(), device) : QFontMetrics(CurrentFont());
    }
};

inline QString Utf8ToQt(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size()));
}

} // namespace zavrilon

#include "platform/paint/Drawing.h"

#include "platform/paint/DrawingImpl.h"

#include <QBrush>
#include <QLineF>
#include <QPen>
#include <QPolygon>
#include <QRect>
#include <QScreen>
#include <QTransform>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zavrilon {

Font::Font() : m_impl(std::make_unique<FontImpl>()) {}
Font::~Font() = default;

bool Font::IsNull() const {
    return !m_impl->valid;
}

namespace {

int ScreenDpiY() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return static_cast<int>(screen->logicalDotsPerInchY() + 0.5);
    return 96;
}

bool LooksMonospaced(const QString& face) {
    const QString lower = face.toLower();
    return lower.contains(QLatin1String("courier")) || lower.contains(QLatin1String("mono")) ||
           lower.contains(QLatin1String("consol")) || lower.contains(QLatin1String("fixed"));
}

QColor ToQColor(ColorRef c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

ColorRef FromQColor(const QColor& c) {
    return Rgb(c.red(), c.green(), c.blue());
}

double Luminance(ColorRef c) {
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(RedOf(c)) + 0.7152 * linear(GreenOf(c)) + 0.0722 * linear(BlueOf(c));
}

} // namespace

bool Legible(ColorRef text, ColorRef background) {
    const double a = Luminance(text) + 0.05;
    const double b = Luminance(background) + 0.05;
    return std::max(a, b) / std::min(a, b) >= 3.0;
}

ColorRef GetSysColor(SysColor which) {
    const QPalette palette = QGuiApplication::palette();
    switch (which) {
    case SysColor::WindowText:
        return FromQColor(palette.color(QPalette::WindowText));
    case SysColor::Face:
        return FromQColor(palette.color(QPalette::Window));
    case SysColor::HotLight:
        return FromQColor(palette.color(QPalette::Link));
    case SysColor::Highlight:
        return FromQColor(palette.color(QPalette::Highlight));
    }
    return Rgb(0, 0, 0);
}

bool Font::CreatePointFont(int tenthsOfPoint, const std::string& face, DC* dc) {
    const QString family = Utf8ToQt(face);
    QFont font(family);
    if (LooksMonospaced(family)) {
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
    } else {
        font.setStyleHint(QFont::SansSerif);
    }
    // Points to pixels through the device, rounded, so that measuring and drawing agree.
    const int dpi = dc ? dc->DpiY() : ScreenDpiY();
    font.setPixelSize(std::max(1, (tenthsOfPoint * dpi + 360) / 720));
    m_impl->font = font;
    m_impl->valid = true;
    return true;
}

DC::DC() : m_impl(std::make_unique<DCImpl>()) {
    // A fresh context starts with the system's default font, whatever the window uses.
    m_impl->stockFont.Impl().font = QGuiApplication::font();
    m_impl->stockFont.Impl().valid = true;
}

DC::~DC() = default;

Pen* DC::SelectObject(Pen* pen) {
    Pen* previous = m_impl->pen;
    if (pen)
        m_impl->pen = pen;
    return previous;
}

Font* DC::SelectObject(Font* font) {
    Font* previous = m_impl->font;
    if (font)
        m_impl->font = font;
    return previous;
}

void DC::MoveTo(int x, int y) {
    m_impl->current = QPoint(x, y);
}

namespace {

// Bresenham's walk from `from`, stopping before `to`. Only the points on the device are
// kept, so a line to a far point costs time but no memory. Each point is a square of one
// logical pixel, and points next to each other on a row are one run: at any scale the
// squares meet edge to edge or corner to corner, so the line stays unbroken, and at scale 1
// each square is exactly one pixel.
QVector<QRect> LineRuns(QPoint from, QPoint to, const QRect& device) {
    QVector<QRect> runs;
    int px = from.x();
    int py = from.y();
    const int dx = std::abs(to.x() - px);
    const int dy = -std::abs(to.y() - py);
    const int sx = px < to.x() ? 1 : -1;
    const int sy = py < to.y() ? 1 : -1;
    int error = dx + dy;
    while (px != to.x() || py != to.y()) {
        if (device.contains(px, py)) {
            QRect* last = runs.isEmpty() ? nullptr : &runs.last();
            if (last && last->top() == py && last->right() + 1 == px)
                last->setRight(px);
            else if (last && last->top() == py && last->left() - 1 == px)
                last->setLeft(px);
            else
                runs.append(QRect(px, py, 1, 1));
        }
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            px += sx;
        }
        if (e2 <= dx) {
            error += dx;
            py += sy;
        }
    }
    return runs;
}

// The runs filled. At a fractional scale a logical pixel covers one or two device pixels by
// turns, so squares would make beads: the runs go in device pixels instead, each pixel
// along the line covering its share exactly, across it the line as thick everywhere. flat:
// the line is more across than down.
void FillRuns(QPainter* painter, const QVector<QRect>& runs, const QBrush& brush, bool flat) {
    // Logical to device pixels: the device's own ratio, or a widget rendered into an image
    // of another ratio.
    const QTransform toDevice = painter->deviceTransform();
    const qreal scale = toDevice.m11();
    if (scale == std::floor(scale) || toDevice.m22() != scale || toDevice.isRotating()) {
        for (const QRect& run : runs)
            painter->fillRect(run, brush);
        return;
    }
    const int thickness = std::max(1, static_cast<int>(std::floor(scale)));
    const auto toPixel = [&toDevice](int lx, int ly) {
        const QPointF p = toDevice.map(QPointF(lx, ly));
        return QPoint(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
    };
    painter->save();
    // Whatever lies between the world and the device, undone: rectangles in device pixels.
    const QTransform beyondWorld = painter->worldTransform().inverted() * toDevice;
    painter->setWorldTransform(beyondWorld.inverted());
    for (const QRect& run : runs) {
        const QPoint from = toPixel(run.left(), run.top());
        const QPoint to = toPixel(run.right() + 1, run.bottom() + 1);
        const QRect pixels = flat ? QRect(from.x(), from.y(), to.x() - from.x(), thickness)
                                  : QRect(from.x(), from.y(), thickness, to.y() - from.y());
        painter->fillRect(QRectF(pixels), brush);
    }
    painter->restore();
}

} // namespace

void DC::LineTo(int x, int y) {
    const QPoint from = m_impl->current;
    m_impl->current = QPoint(x, y);
    QPainter* painter = m_impl->painter;
    if (!painter)
        return;
    const Pen& pen = *m_impl->pen;
    if (m_impl->vector) {
        // Through the middles of the pixels, so that the picture matches the window's.
        QPen line(ToQColor(pen.Colour()), std::max(1, pen.Width()));
        line.setCapStyle(Qt::FlatCap);
        painter->setPen(line);
        painter->drawLine(QLineF(from.x() + 0.5, from.y() + 0.5, x + 0.5, y + 0.5));
        return;
    }
    if (pen.Width() > 1) {
        painter->setPen(QPen(ToQColor(pen.Colour()), pen.Width()));
        painter->drawLine(from, QPoint(x, y));
        return;
    }
    // The end point is not drawn, as the window system's lines leave it.
    const QRect device =
        painter->window().translated(-painter->transform().dx(), -painter->transform().dy());
    const QVector<QRect> runs = LineRuns(from, QPoint(x, y), device);
    if (runs.isEmpty())
        return;
    const bool flat = std::abs(x - from.x()) >= std::abs(y - from.y());
    FillRuns(painter, runs, QBrush(ToQColor(pen.Colour())), flat);
}

void DC::TextOut(int x, int y, const std::string& text) {
    QPainter* painter = m_impl->painter;
    if (!painter)
        return;
    const QString shown = Utf8ToQt(text);
    const QFont font = m_impl->CurrentFont();
    const QFontMetrics metrics = m_impl->Metrics();
    if (m_impl->mode == BkMode::Opaque)
        painter->fillRect(x, y, metrics.horizontalAdvance(shown), metrics.height(),
                          ToQColor(m_impl->background));
    painter->setFont(font);
    painter->setPen(ToQColor(m_impl->textColour));
    painter->drawText(QPoint(x, y + metrics.ascent()), shown);
}

Size DC::GetTextExtent(const std::string& text) const {
    const QString shown = Utf8ToQt(text);
    const QFontMetrics metrics = m_impl->Metrics();
    return {metrics.horizontalAdvance(shown), metrics.height()};
}

void DC::SetTextColor(ColorRef colour) {
    m_impl->textColour = colour;
}

void DC::SetBkMode(BkMode mode) {
    m_impl->mode = mode;
}

void DC::FillPolygon(const std::vector<Point>& points, ColorRef colour) {
    QPainter* painter = m_impl->painter;
    if (!painter || points.size() < 3)
        return;
    QPolygon polygon;
    for (const Point& p : points)
        polygon << QPoint(p.x, p.y);
    painter->save();
    // Its own outline in the fill colour, so that edges at any scale are covered as a
    // line over them would cover them.
    painter->setPen(QPen(ToQColor(colour), 0));
    painter->setBrush(ToQColor(colour));
    painter->drawPolygon(polygon);
    painter->restore();
}

void DC::DrawFocusRect(const Rect& rect) {
    QPainter* painter = m_impl->painter;
    if (!painter || rect.Width() <= 0 || rect.Height() <= 0)
        return;
    const QColor colour = m_impl->focusColour;
    // Every other logical pixel, as squares, so that the dots keep their spacing at any
    // scale.
    for (int x = rect.left; x < rect.right; x += 2) {
        painter->fillRect(x, rect.top, 1, 1, colour);
        painter->fillRect(x, rect.bottom - 1, 1, 1, colour);
    }
    for (int y = rect.top; y < rect.bottom; y += 2) {
        painter->fillRect(rect.left, y, 1, 1, colour);
        painter->fillRect(rect.right - 1, y, 1, 1, colour);
    }
}

int DC::DpiY() const {
    if (m_impl->dpiY > 0)
        return m_impl->dpiY;
    if (m_impl->painter && m_impl->painter->device())
        return m_impl->painter->device()->logicalDpiY();
    if (m_impl->measureDevice)
        return m_impl->measureDevice->logicalDpiY();
    return ScreenDpiY();
}

} // namespace zavrilon

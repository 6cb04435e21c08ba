#include "platform/plot/PlotPicture.h"

#include "platform/paint/DrawingImpl.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>

#include <cmath>

using namespace zavrilon;

namespace {

const ColorRef kWhite = Rgb(255, 255, 255);
const QColor kCurve(0, 0, 255);

ColorRef Mix(ColorRef c, ColorRef with, double share) {
    const auto part = [share](int a, int b) {
        return static_cast<int>(std::lround(a * share + b * (1 - share)));
    };
    return Rgb(part(RedOf(c), RedOf(with)), part(GreenOf(c), GreenOf(with)),
               part(BlueOf(c), BlueOf(with)));
}

QColor ToQ(ColorRef c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

QPointF ToQ(const PlotPoint& p) {
    return QPointF(p.x, p.y);
}

} // namespace

// The area: the desktop's selection colour, light enough that the black axes and the blue
// curve stand out on it, whatever the theme (the plot itself is always white).
ColorRef PlotShadeColour() {
    return Mix(GetSysColor(SysColor::Highlight), kWhite, 0.3);
}

// The values' lines and texts: the selection colour, darkened until it reads on white and
// on the area.
ColorRef PlotValueColour() {
    const ColorRef shade = PlotShadeColour();
    ColorRef c = GetSysColor(SysColor::Highlight);
    for (int i = 0; i < 12 && !(Legible(c, kWhite) && Legible(c, shade)); ++i)
        c = Mix(c, Rgb(0, 0, 0), 0.8);
    return c;
}

PlotPicture::PlotPicture() = default;
PlotPicture::~PlotPicture() = default;

void PlotPicture::Measure(DC& dc) {
    m_font = std::make_unique<Font>();
    m_font->CreatePointFont(85, "Courier", &dc);
    const QFont font = m_font->Impl().font;
    SetTextMeasure([font](const std::string& text) {
        const QFontMetricsF metrics(font);
        return PlotTextSize{metrics.horizontalAdvance(Utf8ToQt(text)), metrics.height()};
    });
}

void PlotPicture::Draw(DC& dc) const {
    QPainter* painter = dc.Impl().painter;
    const PlotScene& scene = Scene();
    if (!painter || !scene.usable)
        return;
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    const PlotRect& a = scene.plotArea;
    // The curve and the areas stay inside the plot area: never over the texts.
    const QRectF inside(a.left, a.top, a.right - a.left, a.bottom - a.top);
    painter->save();
    painter->setClipRect(inside, Qt::IntersectClip);
    const QColor shade = ToQ(PlotShadeColour());
    painter->setPen(Qt::NoPen);
    painter->setBrush(shade);
    for (const PlotArea& area : scene.areas) {
        QPolygonF polygon;
        for (const PlotPoint& p : area.outline)
            polygon << ToQ(p);
        painter->drawPolygon(polygon);
    }
    painter->restore();

    // Axes and ticks: black, one pixel, on the pixels' middles so that they stay sharp.
    QPen black(Qt::black, 1);
    black.setCapStyle(Qt::FlatCap);
    painter->setPen(black);
    painter->setBrush(Qt::NoBrush);
    painter->drawLine(QLineF(ToQ(scene.yAxisTop), ToQ(scene.origin)));
    painter->drawLine(QLineF(QPointF(scene.origin.x - 0.5, scene.origin.y), ToQ(scene.xAxisEnd)));
    for (const PlotTick& tick : scene.ticks)
        painter->drawLine(QLineF(ToQ(tick.from), ToQ(tick.to)));

    const QColor value = ToQ(PlotValueColour());
    QPen valuePen(value, 1);
    valuePen.setCapStyle(Qt::FlatCap);
    painter->setPen(valuePen);
    for (const PlotMark& mark : scene.marks) {
        if (mark.hasLine)
            painter->drawLine(QLineF(ToQ(mark.from), ToQ(mark.to)));
    }

    painter->save();
    painter->setClipRect(inside, Qt::IntersectClip);
    QPen curve(kCurve, 1);
    curve.setJoinStyle(Qt::RoundJoin);
    painter->setPen(curve);
    QPolygonF line;
    for (const PlotPoint& p : scene.curve)
        line << ToQ(p);
    painter->drawPolyline(line);
    painter->restore();

    const QFont font = m_font ? m_font->Impl().font : QFont();
    painter->setFont(font);
    const QFontMetricsF metrics(font);
    for (const PlotText& text : scene.texts) {
        const QString shown = Utf8ToQt(text.text);
        if (text.boxed)
            painter->fillRect(
                QRectF(text.at.x, text.at.y, metrics.horizontalAdvance(shown), metrics.height()),
                Qt::white);
        painter->setPen(text.ink == PlotInk::Value ? value : QColor(Qt::black));
        painter->drawText(QPointF(text.at.x, text.at.y + metrics.ascent()), shown);
    }
    painter->restore();
}

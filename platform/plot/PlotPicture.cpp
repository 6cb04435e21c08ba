#include "platform/plot/PlotPicture.h"

#include "platform/paint/DrawingImpl.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace zavrilon;

namespace {

const ColorRef kWhite = Rgb(255, 255, 255);
const QColor kCurve(0, 0, 255);
// The power picture's second curve and areas: colours apart from the curve's blue and from
// each other, also for the common colour blindnesses (vermilion, orange, sky blue).
const QColor kAlternative(213, 94, 0);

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

ColorRef PlotAlphaColour() {
    return Mix(Rgb(230, 159, 0), kWhite, 0.55);
}

ColorRef PlotBetaColour() {
    return Mix(Rgb(86, 180, 233), kWhite, 0.55);
}

ColorRef PlotAlternativeColour() {
    return Rgb(kAlternative.red(), kAlternative.green(), kAlternative.blue());
}

PlotPicture::PlotPicture() = default;
PlotPicture::~PlotPicture() = default;

namespace {

// The label font for the context's device, and the measure of texts in it.
std::unique_ptr<Font> LabelFont(DC& dc) {
    auto font = std::make_unique<Font>();
    font->CreatePointFont(85, "Courier", &dc);
    return font;
}

PlotTextMeasure MeasureIn(const Font& labelFont) {
    const QFont font = labelFont.Impl().font;
    return [font](const std::string& text) {
        const QFontMetricsF metrics(font);
        return PlotTextSize{metrics.horizontalAdvance(Utf8ToQt(text)), metrics.height()};
    };
}

} // namespace

void PlotPicture::Measure(DC& dc) {
    m_font = LabelFont(dc);
    SetTextMeasure(MeasureIn(*m_font));
}

void PlotPicture::Draw(DC& dc) const {
    DrawPlotScene(dc, Scene(), m_font.get());
}

PowerCurvePicture::PowerCurvePicture() = default;
PowerCurvePicture::~PowerCurvePicture() = default;

void PowerCurvePicture::Measure(DC& dc) {
    m_font = LabelFont(dc);
    SetTextMeasure(MeasureIn(*m_font));
}

void PowerCurvePicture::Draw(DC& dc) const {
    DrawPlotScene(dc, Scene(), m_font.get());
}

namespace {

// The segment a-b cut to r (Liang-Barsky); false where none of it is inside.
bool CutSegment(const QRectF& r, QPointF& a, QPointF& b) {
    const QPointF d = b - a;
    const double p[4] = {-d.x(), d.x(), -d.y(), d.y()};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    double t0 = 0;
    double t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const QPointF start = a + t0 * d;
    b = a + t1 * d;
    a = start;
    return true;
}

// The curve's pieces inside r: an infinite density leaves the top and comes back.
std::vector<QPolygonF> CutTo(const QRectF& r, const std::vector<PlotPoint>& curve) {
    std::vector<QPolygonF> pieces;
    bool open = false;
    for (std::size_t i = 1; i < curve.size(); ++i) {
        QPointF a = ToQ(curve[i - 1]);
        QPointF b = ToQ(curve[i]);
        const QPointF end = b;
        if (!CutSegment(r, a, b)) {
            open = false;
            continue;
        }
        if (!open)
            pieces.push_back(QPolygonF() << a);
        pieces.back() << b;
        // The piece goes on only where the segment ended inside.
        open = b == end;
    }
    return pieces;
}

} // namespace

void DrawPlotScene(DC& dc, const PlotScene& scene, const Font* labelFont) {
    QPainter* painter = dc.Impl().painter;
    if (!painter || !scene.usable)
        return;
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    const PlotRect& a = scene.plotArea;
    // The curve and the areas stay inside the plot area: never over the texts.
    const QRectF inside(a.left, a.top, a.right - a.left, a.bottom - a.top);
    // Qt's SVG writer ignores the painter's clip, so the shapes are cut to the plot area too.
    QPainterPath insidePath;
    insidePath.addRect(inside);
    painter->save();
    painter->setClipRect(inside, Qt::IntersectClip);
    const auto areaColour = [](PlotAreaKind kind) {
        switch (kind) {
        case PlotAreaKind::Probability:
        case PlotAreaKind::PValue:
            return ToQ(PlotShadeColour());
        case PlotAreaKind::Alpha:
            return ToQ(PlotAlphaColour());
        case PlotAreaKind::Beta:
            return ToQ(PlotBetaColour());
        }
        return ToQ(PlotShadeColour());
    };
    painter->setPen(Qt::NoPen);
    for (const PlotArea& area : scene.areas) {
        painter->setBrush(areaColour(area.kind));
        QPolygonF polygon;
        for (const PlotPoint& p : area.outline)
            polygon << ToQ(p);
        QPainterPath shape;
        shape.addPolygon(polygon);
        shape.closeSubpath();
        painter->drawPath(shape.intersected(insidePath));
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
    for (const QPolygonF& piece : CutTo(inside, scene.curve))
        painter->drawPolyline(piece);
    // The second curve dashed as well as coloured, so that it tells apart in grey too.
    QPen alternative(kAlternative, 1.5, Qt::DashLine);
    alternative.setJoinStyle(Qt::RoundJoin);
    painter->setPen(alternative);
    for (const QPolygonF& piece : CutTo(inside, scene.alternative))
        painter->drawPolyline(piece);
    painter->restore();

    for (const PlotKey& key : scene.keys) {
        const QRectF box(key.box.left, key.box.top, key.box.right - key.box.left,
                         key.box.bottom - key.box.top);
        const double middle = box.center().y();
        switch (key.kind) {
        case PlotKeyKind::Curve:
            painter->setPen(QPen(kCurve, 1));
            painter->drawLine(QLineF(box.left(), middle, box.right(), middle));
            break;
        case PlotKeyKind::Alternative:
            painter->setPen(QPen(kAlternative, 1.5, Qt::DashLine));
            painter->drawLine(QLineF(box.left(), middle, box.right(), middle));
            break;
        case PlotKeyKind::Alpha:
        case PlotKeyKind::Beta:
            painter->fillRect(box, key.kind == PlotKeyKind::Alpha ? ToQ(PlotAlphaColour())
                                                                  : ToQ(PlotBetaColour()));
            break;
        }
    }

    const QFont font = labelFont ? labelFont->Impl().font : QFont();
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

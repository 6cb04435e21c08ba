#include "desktop/plot/PlotPicture.h"

#include "core/math/Criterion.h"
#include "core/math/PlotDensity.h"
#include "platform/CText.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace zavrilon;

namespace {

// A tick step of 0 would otherwise put ticks on the origin for ever.
constexpr int kMaxTicks = 102;
constexpr int kTickLength = 3;
constexpr int kTitleInset = 5;
// For densities that can be unbounded at 0 (chi-square and Fisher with one degree of freedom).
constexpr double kSampleCeiling = 1000.0;
// The double nearest to 20/9: the x range over 4.5, before the cut to tenths.
constexpr double kXTickFactor = 2.2222222222222223;
// The zoom's bounds, tested before a step.
constexpr double kMaxXRange = 1000;
constexpr double kMinXRange = 1.1;
constexpr double kMaxYRange = 10;
constexpr double kMinYRange = 0.25;
// A value widened into view stands at five sixths of the width.
constexpr double kValueRoom = 1.2;
constexpr int kArrowLength = 10;
constexpr int kArrowHead = 4;
constexpr int kValueGap = 3;

const ColorRef kWhite = Rgb(255, 255, 255);

// Truncation toward zero for pixel positions. Values no window could show, and those
// that are not numbers, are held far outside it, so the conversion is always defined.
int TruncPixel(double v) {
    constexpr double kFar = 1 << 24;
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::clamp(v, -kFar, kFar));
}

ColorRef Mix(ColorRef c, ColorRef with, double share) {
    const auto part = [share](int a, int b) {
        return static_cast<int>(std::lround(a * share + b * (1 - share)));
    };
    return Rgb(part(RedOf(c), RedOf(with)), part(GreenOf(c), GreenOf(with)),
               part(BlueOf(c), BlueOf(with)));
}

// The area: the desktop's selection colour, light enough that the black axes and the blue
// curve stand out on it, whatever the theme (the plot itself is always white).
ColorRef ShadeColour() {
    return Mix(GetSysColor(SysColor::Highlight), kWhite, 0.3);
}

// The value's line and text: the selection colour, darkened until it reads on white and on
// the area.
ColorRef ValueColour(ColorRef shade) {
    ColorRef c = GetSysColor(SysColor::Highlight);
    for (int i = 0; i < 12 && !(Legible(c, kWhite) && Legible(c, shade)); ++i)
        c = Mix(c, Rgb(0, 0, 0), 0.8);
    return c;
}

// Where the value's line stands on the x axis: the two-sided area is symmetric, and only
// its right half is drawn.
double ValuePosition(const PlotResult& r) {
    return r.settings.tail == Tail::TwoSided ? std::abs(r.value) : r.value;
}

} // namespace

bool SameSettings(const PlotSettings& a, const PlotSettings& b) {
    const Criterion* c = a.test;
    return a.test == b.test && (!c || c->dofCount < 1 || a.f1 == b.f1) &&
           (!c || c->dofCount < 2 || a.f2 == b.f2);
}

PlotPicture::PlotPicture() = default;
PlotPicture::~PlotPicture() = default;

void PlotPicture::Measure(DC& dc) {
    // Metrics of the context's own font, before the label font is selected.
    const Size x = dc.GetTextExtent("X");
    m_charWidth = x.cx;
    m_lineHeight = x.cy + 2;
    m_font = std::make_unique<Font>();
    m_font->CreatePointFont(85, "Courier", &dc);
}

void PlotPicture::SetSize(int width, int height) {
    m_sampleCount = width / 2;
    m_samples.assign(static_cast<std::size_t>(m_sampleCount), 0.0);
    m_width = width;
    m_height = height;
}

bool PlotPicture::Usable() const {
    // The window refuses anything else before the picture takes it. f2 counts only for a
    // test that has it: a t or chi-square plot never fails on what the hidden f2 box holds.
    const Criterion* c = m_shown.test;
    return c && (c->dofCount < 1 || m_shown.f1 > 0) && (c->dofCount < 2 || m_shown.f2 > 0) &&
           m_shown.probability >= 0 && m_shown.probability <= 99.99;
}

void PlotPicture::Refit(bool recomputeRanges, bool resample) {
    const Criterion* criterion = m_shown.test;

    if (recomputeRanges && criterion) {
        PlotPeak(*criterion, m_shown.f1, m_shown.f2, m_yRange, m_xRange);
        // The mode at one third of the width; a mode at 0 gives the range 6.
        if (m_xRange == 0)
            m_xRange = 2.0;
        m_xRange = RangeShowingResult(m_xRange * 3.0);
        m_homeXRange = m_xRange;
        m_homeYRange = m_yRange;
    }

    m_yScale = static_cast<double>(m_height - m_lineHeight) / m_yRange;

    // A quarter of the range cut to one significant digit. The bound ends the search for
    // a range that is not positive, which would never give a step.
    double yTick = 0;
    double m = 10;
    for (int i = 0; i < 400 && yTick == 0; ++i, m *= 10)
        yTick = std::trunc(m * m_yRange * 0.25) / m;
    m_yTick = yTick;

    const std::string firstLabel = FormatC("%g", m_yTick);
    m_leftMargin = m_charWidth * static_cast<int>(firstLabel.size()) + 2;
    m_xScale = static_cast<double>(m_width - m_leftMargin) / m_xRange;

    // A vertical step that moves the y axis changes the x scale too: the samples are made
    // again so that the curve stands on the new axis.
    if ((resample || m_xScale != m_sampledXScale) && criterion)
        Resample(*criterion);
    if (resample && criterion)
        m_xTick = std::trunc(m_xRange * kXTickFactor) * 0.1;

    const int axisRow = m_height - m_lineHeight;
    m_xAxisArea = {m_leftMargin, axisRow, m_width, m_height};
    m_yAxisArea = {0, 0, m_leftMargin, axisRow};
}

double PlotPicture::RangeShowingResult(double range) const {
    if (!m_hasResult || !m_result.HasValue())
        return range;
    const double x = ValuePosition(m_result);
    // Beyond the widest range the zoom reaches, or not finite: the arrow at the edge says
    // where it is.
    if (x >= range && x < kMaxXRange)
        return std::min(x * kValueRoom, kMaxXRange);
    return range;
}

void PlotPicture::SetResult(const PlotResult& result) {
    const bool sameCurve = SameSettings(result.settings, m_shown);
    m_shown = result.settings;
    m_result = result;
    m_hasResult = true;
    if (!sameCurve) {
        Refit(true, true);
        return;
    }
    // Home, too, shows the value.
    m_homeXRange = RangeShowingResult(m_homeXRange);
    const double before = m_xRange;
    m_xRange = RangeShowingResult(m_xRange);
    Refit(false, m_xRange != before);
}

void PlotPicture::RestoreHome() {
    m_xRange = m_homeXRange;
    m_yRange = m_homeYRange;
    Refit(false, true);
}

bool PlotPicture::WidenX() {
    if (!(m_xRange < kMaxXRange))
        return false;
    m_xRange += 1.0;
    Refit(false, true);
    return true;
}

bool PlotPicture::NarrowX() {
    if (!(m_xRange > kMinXRange))
        return false;
    m_xRange -= 1.0;
    Refit(false, true);
    return true;
}

bool PlotPicture::RaiseY() {
    if (!(m_yRange < kMaxYRange))
        return false;
    m_yRange += 0.2;
    Refit(false, false);
    return true;
}

bool PlotPicture::LowerY() {
    if (!(m_yRange > kMinYRange))
        return false;
    m_yRange -= 0.2;
    Refit(false, false);
    return true;
}

void PlotPicture::Resample(const Criterion& criterion) {
    const double f1 = m_shown.f1;
    const double f2 = m_shown.f2;
    m_sampledXScale = m_xScale;
    const double norm = PlotNormaliser(criterion, f1, f2);
    for (int i = 0; i < m_sampleCount; ++i) {
        const double x = static_cast<double>(2 * i) / m_xScale;
        double d = PlotDensity(criterion, x, f1, f2, norm);
        if (criterion.mayBeUnboundedAtZero && d > kSampleCeiling)
            d = kSampleCeiling;
        m_samples[i] = d;
    }
}

void PlotPicture::Draw(DC& dc) const {
    Pen curvePen(PenStyle::Solid, 1, Rgb(0, 0, 255));
    Font* previousFont = dc.SelectObject(m_font.get());
    if (Usable())
        DrawPicture(dc, curvePen);
    dc.SelectObject(previousFont);
}

void PlotPicture::DrawPicture(DC& dc, Pen& curvePen) const {
    const PlotSettings& settings = m_shown;
    const int axisRow = m_height - m_lineHeight;

    // Under everything else, so that the axes, ticks and curve stay as they are.
    if (m_hasResult)
        DrawShading(dc);

    dc.MoveTo(m_leftMargin, 0);
    dc.LineTo(m_leftMargin, axisRow);
    dc.LineTo(m_width, axisRow);

    // Tick values by repeated addition, starting one step from the origin.
    double v = m_xTick;
    for (int n = 0; n < kMaxTicks && v < m_xRange; ++n, v += m_xTick) {
        const int px = m_leftMargin + TruncPixel(v * m_xScale);
        dc.MoveTo(px, axisRow);
        dc.LineTo(px, axisRow - kTickLength);
        const std::string label = FormatC("%g", v);
        const Size size = dc.GetTextExtent(label);
        dc.TextOut(px - size.cx / 2, axisRow + 2, label);
    }
    v = m_yTick;
    for (int n = 0; n < kMaxTicks && v < m_yRange; ++n, v += m_yTick) {
        const int py = m_height - TruncPixel(v * m_yScale) - m_lineHeight;
        dc.MoveTo(m_leftMargin, py);
        dc.LineTo(m_leftMargin + kTickLength, py);
        const std::string label = FormatC("%g", v);
        const Size size = dc.GetTextExtent(label);
        dc.TextOut(0, py - size.cy / 2, label);
    }

    // Only usable settings are drawn, so the test is known.
    const Criterion& criterion = *settings.test;
    //: The plot's title; %1 is the test's short name, as "1/2 Student" or "X2".
    std::string title =
        FillIn(m_words.Say("Plot", "%1 criterion"), {m_words.Say("Plot", criterion.plotName)});
    // A tail other than the test's own is named, as the result text names it.
    if (NamesTail(settings))
        title += ", " + m_words.Say("Result", TailName(settings.tail));
    const Size titleSize = dc.GetTextExtent(title);
    dc.TextOut(m_width - titleSize.cx - kTitleInset, 0, title);
    // f, f1 and f2 are the usual symbols of the degrees of freedom.
    const std::string degrees =
        criterion.dofCount == 2   ? FillIn(m_words.Say("Plot", "f1=%1, f2=%2"),
                                           {DofText(settings.f1), DofText(settings.f2)})
        : criterion.dofCount == 1 ? FillIn(m_words.Say("Plot", "f=%1"), {DofText(settings.f1)})
                                  : std::string();
    const Size degreesSize = dc.GetTextExtent(degrees);
    dc.TextOut(m_width - degreesSize.cx - kTitleInset, titleSize.cy, degrees);

    if (m_sampleCount > 0) {
        Pen* previousPen = dc.SelectObject(&curvePen);
        dc.MoveTo(m_leftMargin, DensityRow(m_samples[0]));
        for (int i = 1; i < m_sampleCount; ++i)
            dc.LineTo(m_leftMargin + 2 * i, DensityRow(m_samples[i]));
        dc.SelectObject(previousPen);
    }

    if (m_hasResult)
        DrawValue(dc);
}

void PlotPicture::DrawShading(DC& dc) const {
    if (!m_result.HasValue() || m_sampleCount == 0)
        return;
    const double x = ValuePosition(m_result);
    // The visible part of the area, from 0 to the right edge.
    double from = 0;
    double to = m_xRange;
    switch (m_result.settings.tail) {
    case Tail::TwoSided:
    case Tail::Lower:
        to = std::min(to, x);
        break;
    case Tail::Upper:
        from = std::max(from, x);
        break;
    }
    if (!(to > from))
        return;
    const int axisRow = m_height - m_lineHeight;
    const double left = m_leftMargin + from * m_xScale;
    const double right = std::min(m_leftMargin + to * m_xScale, static_cast<double>(m_width));
    std::vector<Point> outline;
    outline.push_back({TruncPixel(left), axisRow});
    outline.push_back({TruncPixel(left), CurveRow(left)});
    for (int i = 0; i < m_sampleCount; ++i) {
        const int column = m_leftMargin + 2 * i;
        if (column > left && column < right)
            outline.push_back({column, DensityRow(m_samples[i])});
    }
    outline.push_back({TruncPixel(right), CurveRow(right)});
    outline.push_back({TruncPixel(right), axisRow});
    dc.FillPolygon(outline, ShadeColour());
}

void PlotPicture::DrawValue(DC& dc) const {
    if (!m_result.HasValue())
        return;
    const ColorRef colour = ValueColour(ShadeColour());
    const std::string text = FormatC("%.3f", m_result.value);
    const Size size = dc.GetTextExtent(text);
    const Size title = dc.GetTextExtent("X");
    // Under the title and the degrees of freedom.
    const int top = 2 * title.cy + 2;
    const int axisRow = m_height - m_lineHeight;
    const int middle = top + size.cy / 2;
    Pen pen(PenStyle::Solid, 1, colour);
    Pen* previousPen = dc.SelectObject(&pen);
    dc.SetTextColor(colour);

    const double x = ValuePosition(m_result);
    const double column = m_leftMargin + x * m_xScale;
    if (x >= 0 && column < m_width) {
        const int c = TruncPixel(column);
        dc.MoveTo(c, axisRow - 1);
        dc.LineTo(c, top - 1);
        const bool roomRight = c + kValueGap + size.cx <= m_width;
        dc.TextOut(roomRight ? c + kValueGap : c - kValueGap - size.cx, top, text);
    } else if (x >= 0) {
        // Beyond the right edge: an arrow pointing there, the value before it.
        const int tip = m_width - 2;
        dc.MoveTo(tip - kArrowLength, middle);
        dc.LineTo(tip + 1, middle);
        dc.MoveTo(tip - kArrowHead, middle - kArrowHead);
        dc.LineTo(tip + 1, middle + 1);
        dc.MoveTo(tip - kArrowHead, middle + kArrowHead);
        dc.LineTo(tip + 1, middle - 1);
        dc.TextOut(tip - kArrowLength - kValueGap - size.cx, top, text);
    } else {
        // Left of the origin: the arrow points past the y axis.
        const int tip = m_leftMargin + 2;
        dc.MoveTo(tip + kArrowLength, middle);
        dc.LineTo(tip - 1, middle);
        dc.MoveTo(tip + kArrowHead, middle - kArrowHead);
        dc.LineTo(tip - 1, middle + 1);
        dc.MoveTo(tip + kArrowHead, middle + kArrowHead);
        dc.LineTo(tip - 1, middle - 1);
        dc.TextOut(tip + kArrowLength + kValueGap, top, text);
    }
    dc.SetTextColor(Rgb(0, 0, 0));
    dc.SelectObject(previousPen);
}

int PlotPicture::DensityRow(double density) const {
    // A density that is infinite or not a number stands on the edge of the visible range.
    if (std::isnan(density) || density == -std::numeric_limits<double>::infinity())
        density = 0;
    else if (density == std::numeric_limits<double>::infinity())
        density = m_yRange;
    const int row = m_height - TruncPixel(density * m_yScale) - m_lineHeight;
    // Far rows are brought nearer: a segment two columns wide changes column only in its
    // outer quarters, so beyond four heights the pixels inside the window stay the same,
    // and the line walk stays short.
    const int band = 4 * m_height + 4;
    return std::clamp(row, -band, m_height + band);
}

int PlotPicture::CurveRow(double column) const {
    const double at = std::max(0.0, (column - m_leftMargin) / 2);
    const int i = std::min(static_cast<int>(at), m_sampleCount - 1);
    const int next = std::min(i + 1, m_sampleCount - 1);
    const double a = DensityRow(m_samples[i]);
    const double b = DensityRow(m_samples[next]);
    return TruncPixel(a + (b - a) * (at - i));
}

std::string PlotPicture::Description() const {
    const Criterion* c = m_shown.test;
    if (!c || !Usable())
        return m_words.Say("Plot", "No density: the settings are not valid");
    //: What the plot shows, for screen readers; %1 is the test's name.
    std::string text =
        FillIn(m_words.Say("Plot", "%1 density"), {m_words.Say("Plot", c->reportName)});
    if (c->dofCount == 2)
        text += FillIn(m_words.Say("Plot", ", f1 = %1, f2 = %2"),
                       {DofText(m_shown.f1), DofText(m_shown.f2)});
    else if (c->dofCount == 1)
        text += FillIn(m_words.Say("Plot", ", f = %1"), {DofText(m_shown.f1)});
    text += FillIn(m_words.Say("Plot", "; x from 0 to %1, density from 0 to %2"),
                   {FormatC("%g", m_xRange), FormatC("%g", m_yRange)});
    if (!m_hasResult)
        return text;
    if (!m_result.HasValue())
        return text + FillIn(m_words.Say("Plot", "; no critical value: the search gave %1"),
                             {FormatC("%.3f", m_result.value)});
    const std::string v = FormatC("%.3f", m_result.value);
    const std::string P = FormatC("%g", m_result.settings.probability);
    switch (m_result.settings.tail) {
    case Tail::TwoSided:
        text += FillIn(m_words.Say("Plot", "; shaded: P = %1 between -%2 and %2"),
                       {P, FormatC("%.3f", std::abs(m_result.value))});
        break;
    case Tail::Lower:
        text += FillIn(m_words.Say("Plot", "; shaded: P = %1 below %2"), {P, v});
        break;
    case Tail::Upper:
        text += FillIn(m_words.Say("Plot", "; shaded: P = %1 above %2"), {P, v});
        break;
    }
    const double x = ValuePosition(m_result);
    if (!(x >= 0 && x < m_xRange))
        text += x < 0 ? m_words.Say("Plot", " (left of the drawn range)")
                      : m_words.Say("Plot", " (right of the drawn range)");
    return text;
}

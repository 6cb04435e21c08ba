#include "desktop/plot/GView.h"

#include "core/math/Criterion.h"
#include "platform/CText.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace zavrilon;

namespace {

// "Не правильно заданы параметры" in windows-1251, the code page the context draws.
const char* const kBadSettingsMessage = "\xcd\xe5 \xef\xf0\xe0\xe2\xe8\xeb\xfc\xed\xee "
                                        "\xe7\xe0\xe4\xe0\xed\xfb "
                                        "\xef\xe0\xf0\xe0\xec\xe5\xf2\xf0\xfb";

// A tick step of 0 would otherwise put ticks on the origin for ever.
constexpr int kMaxTicks = 102;
constexpr int kTickLength = 3;
constexpr int kTitleInset = 5;
// For densities that can be unbounded at 0 (chi-square and Fisher with one degree of freedom).
constexpr double kSampleCeiling = 1000.0;
// Hints over the two click areas.
constexpr int kXAxisTip = 1;
constexpr int kYAxisTip = 2;
// The double nearest to 20/9: the x range over 4.5, before the cut to tenths.
constexpr double kXTickFactor = 2.2222222222222223;

// Truncation toward zero for pixel positions. Values no window could show, and those
// that are not numbers, are held far outside it, so the conversion is always defined.
int TruncPixel(double v) {
    constexpr double kFar = 1 << 24;
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::clamp(v, -kFar, kFar));
}

// f2 counts only for a test that has it: a t or chi-square plot never fails on what the
// hidden f2 box holds.
bool SettingsUsable(const PlotSettings& settings) {
    const Criterion* c = settings.test;
    return c && (c->dofCount < 1 || settings.f1 > 0) && (c->dofCount < 2 || settings.f2 > 0) &&
           settings.probability >= 0 && settings.probability <= 99.99;
}

} // namespace

CGView::CGView() = default;
CGView::~CGView() = default;

bool CGView::Create(const std::string& className, const std::string& windowName, unsigned style,
                    const Rect& rect, Window* parent, int id) {
    const bool created = ChildWindow::Create(className, windowName, style, rect, parent, id);
    m_settingsSource = created ? dynamic_cast<PlotSettingsSource*>(parent) : nullptr;
    return created;
}

void CGView::Rescale(bool recomputeRanges, bool redraw, bool resample) {
    if (!m_settingsSource)
        return;
    // Only a fresh start from the peak takes the source's settings; zoom and size changes
    // go on with those the picture shows, so that a refused entry, which the source has
    // stored already, never reaches the picture.
    if (recomputeRanges)
        m_shown = m_settingsSource->GetPlotSettings();
    const Criterion* criterion = m_shown.test;

    if (recomputeRanges && criterion) {
        criterion->peak(m_shown.f1, m_shown.f2, m_yRange, m_xRange);
        // The mode at one third of the width; a mode at 0 gives the range 6.
        if (m_xRange == 0)
            m_xRange = 2.0;
        m_xRange *= 3.0;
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
    SetToolTip(kXAxisTip, m_xAxisArea,
               "Left click widens the x range by 1, right click narrows it");
    SetToolTip(kYAxisTip, m_yAxisArea,
               "Left click raises the top of the density axis by 0.2, right click lowers it");

    if (redraw)
        InvalidateAndUpdate();
}

void CGView::Resample(const Criterion& criterion) {
    const int f1 = m_shown.f1;
    const int f2 = m_shown.f2;
    m_sampledXScale = m_xScale;
    const double norm = criterion.prepare(f1, f2);
    for (int i = 0; i < m_sampleCount; ++i) {
        const double x = static_cast<double>(2 * i) / m_xScale;
        double d = criterion.density(x, f1, f2, norm);
        if (criterion.mayBeUnboundedAtZero && d > kSampleCeiling)
            d = kSampleCeiling;
        m_samples[i] = d;
    }
}

void CGView::OnPaint() {
    PaintDC dc(*this);
    if (m_firstPaint) {
        m_firstPaint = false;
        // Metrics of the context's own font, before the label font is selected.
        const Size x = dc.GetTextExtent("X");
        m_charWidth = x.cx;
        m_lineHeight = x.cy + 2;
        m_font = std::make_unique<Font>();
        m_font->CreatePointFont(85, "Courier", &dc);
        Rescale(true, false, true);
    }
    if (!m_settingsSource)
        return;

    Pen curvePen(PenStyle::Solid, 1, Rgb(0, 0, 255));
    Font* previousFont = dc.SelectObject(m_font.get());
    if (SettingsUsable(m_shown))
        DrawPicture(dc, curvePen);
    else
        DrawMessage(dc);
    dc.SelectObject(previousFont);
}

void CGView::DrawMessage(DC& dc) const {
    const Size size = dc.GetTextExtent(kBadSettingsMessage);
    dc.TextOut((m_width - size.cx) / 2, (m_height - size.cy) / 2, kBadSettingsMessage);
}

void CGView::DrawPicture(DC& dc, Pen& curvePen) const {
    const PlotSettings& settings = m_shown;
    const int axisRow = m_height - m_lineHeight;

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
    const std::string title = std::string(criterion.plotName) + " criterion";
    const Size titleSize = dc.GetTextExtent(title);
    dc.TextOut(m_width - titleSize.cx - kTitleInset, 0, title);
    const std::string degrees = criterion.HasSecondDof()
                                    ? FormatC("f1=%d, f2=%d", settings.f1, settings.f2)
                                    : FormatC("f=%d", settings.f1);
    const Size degreesSize = dc.GetTextExtent(degrees);
    dc.TextOut(m_width - degreesSize.cx - kTitleInset, titleSize.cy, degrees);

    if (m_sampleCount == 0)
        return;
    Pen* previousPen = dc.SelectObject(&curvePen);
    dc.MoveTo(m_leftMargin, DensityRow(m_samples[0]));
    for (int i = 1; i < m_sampleCount; ++i)
        dc.LineTo(m_leftMargin + 2 * i, DensityRow(m_samples[i]));
    dc.SelectObject(previousPen);
}

int CGView::DensityRow(double density) const {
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

void CGView::OnSize(int type, int cx, int cy) {
    if (cx > 0 && cy > 0) {
        m_sampleCount = cx / 2;
        m_samples.assign(static_cast<std::size_t>(m_sampleCount), 0.0);
        m_width = cx;
        m_height = cy;
        // Once the plot is working, refit the scales and samples to the new size, keeping
        // the zoom, so that no stale or empty samples reach the next paint.
        if (!m_firstPaint)
            Rescale(false, false, true);
    }
    ChildWindow::OnSize(type, cx, cy);
}

void CGView::OnLButtonDown(unsigned, Point point) {
    if (m_xAxisArea.Contains(point)) {
        if (m_xRange < 1000) {
            m_xRange += 1.0;
            Rescale(false, true, true);
        }
    } else if (m_yAxisArea.Contains(point)) {
        if (m_yRange < 10) {
            m_yRange += 0.2;
            Rescale(false, true, false);
        }
    }
}

void CGView::OnRButtonDown(unsigned, Point point) {
    if (m_xAxisArea.Contains(point)) {
        if (m_xRange > 1.1) {
            m_xRange -= 1.0;
            Rescale(false, true, true);
        }
    } else if (m_yAxisArea.Contains(point)) {
        if (m_yRange > 0.25) {
            m_yRange -= 0.2;
            Rescale(false, true, false);
        }
    }
}

// The plot's class has no double-click style, so a double click arrives as two presses.
void CGView::OnLButtonDblClk(unsigned, Point) {
    Default();
}

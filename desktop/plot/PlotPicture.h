#pragma once

#include "core/math/Tail.h"
#include "desktop/plot/PlotSettings.h"
#include "platform/Wording.h"
#include "platform/paint/Drawing.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

struct Criterion;

// A computed value as the picture shows it: the request it answers (its tail says which
// area P is) and the critical value.
struct PlotResult {
    PlotSettings settings;
    double value = 0;
    // The value is a failure value of the search, not a critical value.
    bool failed = false;
    bool HasValue() const { return !failed && !std::isnan(value); }
};

// The density picture without a window: the chosen test's density from 0 to the x range,
// axes with ticks and labels, and after a computed value the area P shaded with the value
// marked. Only Refit evaluates densities; Draw connects the stored samples, one for every
// second pixel column. The window (CGView) and the picture files draw through this one
// class, so they show the same.
class PlotPicture {
public:
    PlotPicture();
    virtual ~PlotPicture();
    PlotPicture(const PlotPicture&) = delete;
    PlotPicture& operator=(const PlotPicture&) = delete;

    // The text metrics of the context's own font and the label font, as the first paint
    // takes them.
    void Measure(zavrilon::DC& dc);
    // A new client size: a sample for every second column.
    void SetSize(int width, int height);
    // Ranges from the density's peak for the settings shown (recomputeRanges), tick steps,
    // scales, click areas, and new samples (resample, or when the x scale moved).
    void Refit(bool recomputeRanges, bool resample);
    // The picture for another result: its settings from the peak when they are not those
    // shown, then the area and the value, the x range widened to show the value where the
    // zoom's bounds allow.
    void SetResult(const PlotResult& result);
    // The view that the last start from the peak drew.
    void RestoreHome();
    // Zoom steps as the strips' clicks make them; false when a bound refuses the step.
    bool WidenX();
    bool NarrowX();
    bool RaiseY();
    bool LowerY();

    void Draw(zavrilon::DC& dc) const;
    // What the picture shows, in words.
    std::string Description() const;

    // The words of the title, the degrees of freedom and the description; English unless
    // the window gives its own.
    void SetWording(const zavrilon::Wording& words) { m_words = words; }

    // The settings can be drawn; for any others the picture stays blank.
    bool Usable() const;
    // The shading is there and belongs to the settings shown.
    bool HasResult() const { return m_hasResult; }

private:
    // The x range, widened where the value would lie beyond it and the zoom allows.
    double RangeShowingResult(double range) const;
    void Resample(const Criterion& criterion);
    void DrawPicture(zavrilon::DC& dc, zavrilon::Pen& curvePen) const;
    void DrawShading(zavrilon::DC& dc) const;
    void DrawValue(zavrilon::DC& dc) const;
    int DensityRow(double density) const;
    // The row of the curve at a column, between the samples next to it.
    int CurveRow(double column) const;

public:
    // State, in declaration order; public so that tests can see what the plot derived.
    int m_width = 0;
    int m_height = 0;
    std::unique_ptr<zavrilon::Font> m_font;
    zavrilon::Rect m_xAxisArea;
    zavrilon::Rect m_yAxisArea;
    double m_xRange = 2.2;
    double m_yRange = 0.53;
    double m_xTick = 1.0;
    double m_yTick = 0.2;
    std::vector<double> m_samples;
    double m_xScale = 0;
    double m_yScale = 0;
    int m_lineHeight = 0;
    int m_leftMargin = 0;
    int m_charWidth = 0;
    int m_sampleCount = 0;
    // The settings shown, and the x scale the samples were made for.
    PlotSettings m_shown;
    double m_sampledXScale = 0;
    // The computed value shown, while it belongs to m_shown.
    bool m_hasResult = false;
    PlotResult m_result;
    // The ranges of the last start from the peak.
    double m_homeXRange = 2.2;
    double m_homeYRange = 0.53;
    zavrilon::Wording m_words;
};

// The same settings, f2 compared only for a test that has it.
bool SameSettings(const PlotSettings& a, const PlotSettings& b);

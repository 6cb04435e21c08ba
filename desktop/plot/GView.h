#pragma once

#include "desktop/plot/PlotSettings.h"
#include "platform/gui/ChildWindow.h"
#include "platform/gui/DeviceContext.h"

#include <memory>
#include <string>
#include <vector>

struct Criterion;

// The density plot: the chosen test's density from 0 to the x range, axes with ticks and
// labels, zoomed by clicks on the axis strips. Only Rescale evaluates densities; a paint
// connects the stored samples, one for every second pixel column. The title, the curve and
// the message for unusable settings all come from the settings the samples were made from,
// taken from the source when the ranges are recomputed.
class CGView : public zavrilon::ChildWindow {
public:
    CGView();
    ~CGView() override;

    bool Create(const std::string& className, const std::string& windowName, unsigned style,
                const zavrilon::Rect& rect, zavrilon::Window* parent, int id) override;
    // Ranges from the density's peak (with the source's current settings), tick steps,
    // scales and click areas, new samples, and an immediate repaint, as the flags ask.
    void Rescale(bool recomputeRanges, bool redraw, bool resample);

protected:
    void OnPaint() override;
    void OnSize(int type, int cx, int cy) override;
    void OnLButtonDown(unsigned flags, zavrilon::Point point) override;
    void OnRButtonDown(unsigned flags, zavrilon::Point point) override;
    void OnLButtonDblClk(unsigned flags, zavrilon::Point point) override;

private:
    void Resample(const Criterion& criterion);
    void DrawPicture(zavrilon::DC& dc, zavrilon::Pen& curvePen) const;
    void DrawMessage(zavrilon::DC& dc) const;
    int DensityRow(double density) const;

public:
    // State, in declaration order; public so that tests can see what the plot derived.
    int m_width = 0;
    int m_height = 0;
    std::unique_ptr<zavrilon::Font> m_font;
    zavrilon::Rect m_xAxisArea;
    zavrilon::Rect m_yAxisArea;
    bool m_firstPaint = true;
    PlotSettingsSource* m_settingsSource = nullptr;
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
};

#pragma once

#include "core/math/CriterionRequest.h"
#include "core/plot/PlotScene.h"
#include "core/power/Power.h"
#include "platform/Wording.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The settings a plot shows: a request (test, degrees of freedom, probability, tail).
using PlotSettings = CriterionRequest;

// A computed answer as the picture shows it: a critical value of the settings' P (its tail
// says which area P is), or a statistic x whose p-value's area is shaded ("P of x").
struct PlotResult {
    PlotSettings settings;
    double value = 0;
    // The value is a failure value of the search, not a critical value.
    bool failed = false;
    // The value is the statistic of settings, and its p-value's area is shown.
    bool ofStatistic = false;
    bool HasValue() const { return !failed && !std::isnan(value); }
};

// A text's extent in pixels, as the renderer's label font gives it.
struct PlotTextSize {
    double width = 0;
    double height = 0;
};
using PlotTextMeasure = std::function<PlotTextSize(const std::string& text)>;

// The density picture as a model: the chosen test's whole density over the range that shows
// its body and the marked values, the area the answer means shaded and labelled, ticks,
// labels, the title and the description in words. Refit evaluates the densities and lays
// out the scene; renderers only draw Scene(). Qt-free: the window, the plot program and the
// web page share it.
class PlotModel {
public:
    PlotModel();
    virtual ~PlotModel();

    // The label font's extents; without them every text measures as 7 by 13 pixels a
    // character.
    void SetTextMeasure(PlotTextMeasure measure) { m_measure = std::move(measure); }
    void SetSize(int width, int height);
    // Ranges from the density's shape for the settings shown (recomputeRanges), then the
    // scene; resample asks for new samples even where the x mapping kept still.
    void Refit(bool recomputeRanges, bool resample);
    // New settings from their shape; the shading stays only while it belongs to them (the
    // same curve and P).
    void Show(const PlotSettings& settings);
    // The picture for another answer: its settings from their shape when they are not
    // those shown, then the areas and the marks, the range widened to show them.
    void SetResult(const PlotResult& result);
    // A power answer's picture: the test's own density and its density with the effect (the
    // noncentral form; for z the normal shifted by delta) over a range that shows both, the
    // critical value(s) marked, alpha shaded under the first beyond them and beta (1 - power)
    // under the second on the accepting side, with a legend. Show and SetResult leave it; the
    // zoom works as ever. An answer that is not ok leaves the picture blank.
    void SetPower(const PowerAnswer& answer);
    // The view that the last start from the shape drew.
    void RestoreHome();
    // A press at (x, y): on the x axis's strip it widens the x range (narrows it when
    // narrow), on the y axis's strip it raises the top (lowers it); false when it made no
    // step.
    bool Press(int x, int y, bool narrow);
    // Zoom steps as the axis strips' clicks make them; false when a bound refuses the step.
    bool WidenX();
    bool NarrowX();
    bool RaiseY();
    bool LowerY();

    const PlotScene& Scene() const { return m_scene; }
    // What the picture shows, in words: the test, the ranges, the tail and the shaded area.
    std::string Description() const;

    // The words of the picture; English unless the window gives its own.
    void SetWording(const zavrilon::Wording& words) { m_words = words; }

    // The settings can be drawn; for any others the picture stays blank.
    bool Usable() const;
    // The shading is there and belongs to the settings shown.
    bool HasResult() const { return m_hasResult; }
    // The picture is of a power answer (SetPower).
    bool HasPower() const { return m_hasPower; }
    // The density with the power answer's effect at x.
    double AlternativeDensity(double x) const;

    // The density is unbounded at 0 and cut at the top of the drawn range.
    bool CutAtTop() const { return m_cutAtTop; }
    // The x column of a value and the row of a density, in the scene's pixels.
    double Column(double x) const;
    double Row(double density) const;

    // State; public so that tests can see what the model derived.
    int m_width = 0;
    int m_height = 0;
    PlotSettings m_shown;
    bool m_hasResult = false;
    PlotResult m_result;
    // The drawn range: x from m_xMin to m_xMax, the density from 0 to m_yMax.
    double m_xMin = -3;
    double m_xMax = 3;
    double m_yMax = 0.5;
    // The zoom's steps, fitted to the range's scale at each start from the shape.
    double m_xStep = 1;
    double m_yStep = 0.2;
    double m_homeXMin = -3;
    double m_homeXMax = 3;
    double m_homeYMax = 0.5;
    // The click areas: the label strip under the x axis, the label column left of the y
    // axis.
    PlotRect m_xAxisArea;
    PlotRect m_yAxisArea;
    // The samples: density at m_sampleX[i], every second column.
    std::vector<double> m_sampleX;
    std::vector<double> m_samples;
    // A power picture's answer, and the density with its effect at m_sampleX[i].
    bool m_hasPower = false;
    PowerAnswer m_power;
    std::vector<double> m_alternativeSamples;

private:
    void FitRanges();
    void WidenForMarks(double bodyMin, double bodyMax);
    void FitSteps();
    void Resample();
    void Build();
    double PlaceHeader(double lineHeight);
    void ShadeResult();
    void AddYTicks(const std::vector<double>& yTicks);
    std::vector<std::pair<double, double>> AddMarks(double labelTop);
    void AddXTicks(double labelTop, const std::vector<std::pair<double, double>>& taken);
    // The power picture's parts (PlotPower.cpp).
    void FitAlternative();
    void ShadePower();
    std::vector<std::pair<PlotKeyKind, std::string>> PowerLegend() const;
    std::string PowerTitle() const;
    std::string PowerSubtitle() const;
    std::string PowerDescription() const;
    // The test's own density at x, or the one with the effect.
    double FallsTo(double level, double mode, double firstStep, bool alternative = false) const;
    double DensityOf(double x, bool alternative) const;
    double Density(double x) const;
    PlotTextSize Measure(const std::string& text) const;
    std::vector<double> MarkedValues() const;
    std::string AreaLabel() const;
    std::string CutLabel() const;
    std::string Title() const;
    std::string Degrees() const;
    void AddArea(PlotAreaKind kind, double from, double to, bool alternative = false);

    PlotTextMeasure m_measure;
    zavrilon::Wording m_words;
    PlotScene m_scene;
    bool m_cutAtTop = false;
    // The mapping the samples were made for.
    double m_sampledLeft = 0;
    double m_sampledRight = 0;
    double m_sampledXMin = 0;
    double m_sampledXMax = 0;
    PlotSettings m_sampledSettings;
    // Layout, set by Build.
    double m_left = 0;
    double m_right = 0;
    double m_top = 0;
    double m_axisRow = 0;
};

// The same curve: the same test and degrees of freedom, f2 compared only for a test that
// has it.
bool SameSettings(const PlotSettings& a, const PlotSettings& b);

// A number as the picture's labels show it, with a true minus sign.
std::string PlotNumber(const char* format, double v);

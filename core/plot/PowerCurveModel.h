#pragma once

#include "core/plot/PlotModel.h"
#include "core/plot/PlotScene.h"
#include "core/power/Power.h"
#include "platform/Wording.h"

#include <string>

// The power curve as a picture: power from 0 to 1 against n or against the effect size
// (core/power's MakePowerCurve), the answer's point marked, ticks, labels, the title and the
// description in words. Laid out in pixels as PlotModel lays out the density; renderers draw
// Scene() as they draw the plot's. Qt-free.
class PowerCurveModel {
public:
    void SetTextMeasure(PlotTextMeasure measure) { m_measure = std::move(measure); }
    void SetWording(const zavrilon::Wording& words) { m_words = words; }
    void SetSize(int width, int height);
    // The curve through an answer (blank when the answer is not ok or the curve is empty).
    void SetCurve(const PowerAnswer& answer, const PowerCurve& curve);

    const PlotScene& Scene() const { return m_scene; }
    std::string Title() const;
    std::string Description() const;

    // The x column of n or an effect, the row of a power, in the scene's pixels.
    double Column(double x) const;
    double Row(double power) const;

    // The drawn range along x.
    double m_xMin = 0;
    double m_xMax = 1;

private:
    void Build();
    PlotTextSize Measure(const std::string& text) const;
    std::string AxisName() const;
    std::string Subtitle() const;
    std::string PointLabel() const;
    // The answer's place along the curve's axis.
    double AnswerAt() const;

    PlotTextMeasure m_measure;
    zavrilon::Wording m_words;
    PowerAnswer m_answer;
    PowerCurve m_curve;
    PlotScene m_scene;
    int m_width = 0;
    int m_height = 0;
    double m_left = 0;
    double m_right = 0;
    double m_top = 0;
    double m_axisRow = 0;
};

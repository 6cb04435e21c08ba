#pragma once

#include "core/plot/PlotModel.h"
#include "core/plot/PowerCurveModel.h"
#include "platform/paint/Drawing.h"

#include <memory>

// The plot model drawn through a device context (Qt Gui, no windows): the window and the
// picture files draw this one class, so they show the same. It owns the label font, and
// only draws the scene the model laid out.
class PlotPicture : public PlotModel {
public:
    PlotPicture();
    ~PlotPicture() override;
    PlotPicture(const PlotPicture&) = delete;
    PlotPicture& operator=(const PlotPicture&) = delete;

    // The label font, made for the context's device; the model measures its texts in it.
    void Measure(zavrilon::DC& dc);
    // The scene, anti-aliased, at fractional coordinates where the device has them.
    void Draw(zavrilon::DC& dc) const;

    std::unique_ptr<zavrilon::Font> m_font;
};

// The power curve drawn the same way, in the same font and colours.
class PowerCurvePicture : public PowerCurveModel {
public:
    PowerCurvePicture();
    ~PowerCurvePicture();
    PowerCurvePicture(const PowerCurvePicture&) = delete;
    PowerCurvePicture& operator=(const PowerCurvePicture&) = delete;

    void Measure(zavrilon::DC& dc);
    void Draw(zavrilon::DC& dc) const;

    std::unique_ptr<zavrilon::Font> m_font;
};

// Any scene of the plot models, anti-aliased, in the label font given (Qt's default
// without one).
void DrawPlotScene(zavrilon::DC& dc, const PlotScene& scene, const zavrilon::Font* labelFont);

// The colours of the shaded area and of the marked values, as the picture draws them.
zavrilon::ColorRef PlotShadeColour();
zavrilon::ColorRef PlotValueColour();
// A power picture's colours: alpha's area, beta's area and the density with the effect.
zavrilon::ColorRef PlotAlphaColour();
zavrilon::ColorRef PlotBetaColour();
zavrilon::ColorRef PlotAlternativeColour();

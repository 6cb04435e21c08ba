#pragma once

#include "core/plot/PlotModel.h"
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

// The colours of the shaded area and of the marked values, as the picture draws them.
zavrilon::ColorRef PlotShadeColour();
zavrilon::ColorRef PlotValueColour();

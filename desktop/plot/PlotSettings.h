#pragma once

#include "core/plot/PlotModel.h"

// The window whose settings the plot shows. The plot owns this small interface, so that it
// knows nothing else of that window.
class PlotSettingsSource {
public:
    virtual ~PlotSettingsSource() = default;
    virtual PlotSettings GetPlotSettings() const = 0;
};

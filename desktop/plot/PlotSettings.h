#pragma once

#include "core/math/CriterionRequest.h"

// The settings a plot shows: the window's request (test, degrees of freedom, probability
// and tail).
using PlotSettings = CriterionRequest;

// The window whose settings the plot shows. The plot owns this small interface, so that it
// knows nothing else of that window.
class PlotSettingsSource {
public:
    virtual ~PlotSettingsSource() = default;
    virtual PlotSettings GetPlotSettings() const = 0;
};

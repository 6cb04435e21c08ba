#pragma once

#include "core/math/CriterionKind.h"

// The settings a plot shows: the test, its degrees of freedom (f2 counts for Fisher only)
// and the probability.
struct PlotSettings {
    CriterionKind kind = Student;
    int f1 = 0;
    int f2 = 0;
    double probability = 0;
};

// The window whose settings the plot shows. The plot owns this small interface, so that it
// knows nothing else of that window.
class PlotSettingsSource {
public:
    virtual ~PlotSettingsSource() = default;
    virtual PlotSettings GetPlotSettings() const = 0;
};

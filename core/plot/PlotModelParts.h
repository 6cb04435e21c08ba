#pragma once

// The helpers that PlotModel.cpp (ranges and zoom) and PlotLayout.cpp (the scene and its
// words) share; internal to the plot model.

#include "core/math/CriterionRequest.h"
#include "core/math/Noncentral.h"

#include <string>
#include <vector>

struct PlotResult;

namespace plot_detail {

// The density is symmetric about 0: a two-sided test's own, not its noncentral form.
bool Symmetric(const CriterionRequest& s);
// The noncentral form the settings draw, or null for the test's own density.
const NoncentralForm* Noncentral(const CriterionRequest& s);
// A step of 1, 2 or 5 times a power of ten, the smallest that gives at most count steps.
double NiceStep(double span, double count);
// Multiples of a step within [from, to], each computed as a multiple so that no error
// accumulates; values within a hair of 0 are 0.
std::vector<double> Multiples(double from, double to, double step);
// A result's value (or its mirror below 0) as the result text prints it, correctly rounded,
// with a true minus sign; any other number with three decimals.
std::string ValueLabel(const PlotResult& result, bool hasResult, double v);

} // namespace plot_detail

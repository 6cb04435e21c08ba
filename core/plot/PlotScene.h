#pragma once

#include <string>
#include <vector>

// What a density picture shows, in the frame's pixels (origin top left, y down, fractional
// where a renderer can use it): every renderer (the window, the plot program, the web
// canvas) draws exactly this and decides nothing of its own but fonts and colours.

struct PlotPoint {
    double x = 0;
    double y = 0;
};

// Left and top inclusive, right and bottom exclusive.
struct PlotRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// A shaded area under a curve: the area P of a critical value, or the p-value's area beyond
// a statistic; in a power picture, alpha under the test's own density beyond the critical
// value(s) and beta under the density with the effect on the accepting side.
enum class PlotAreaKind { Probability, PValue, Alpha, Beta };

struct PlotArea {
    PlotAreaKind kind = PlotAreaKind::Probability;
    // From the axis up the left edge, along the curve, down the right edge.
    std::vector<PlotPoint> outline;
};

// How a text is drawn: in black, or in the colour of the marked values.
enum class PlotInk { Text, Value };

struct PlotText {
    std::string text;
    // The top-left corner.
    PlotPoint at;
    PlotInk ink = PlotInk::Text;
    // Drawn over a white box of its own extent, so that nothing under it shows through.
    bool boxed = false;
};

struct PlotTick {
    // The tick's line, from the axis into the plot.
    PlotPoint from;
    PlotPoint to;
};

// A marked value: a line at a critical value or the statistic, its label under the axis.
struct PlotMark {
    PlotPoint from;
    PlotPoint to;
    // A value beyond the drawn range has no line, only its label with an arrow.
    bool hasLine = true;
};

// What a legend's key shows: the curve, the second curve, or an area's colour.
enum class PlotKeyKind { Curve, Alternative, Alpha, Beta };

// A legend's key: a short line (the curves) or a filled box (the areas), left of its text.
struct PlotKey {
    PlotKeyKind kind = PlotKeyKind::Curve;
    PlotRect box;
};

struct PlotScene {
    // False: the settings cannot be drawn, and nothing is.
    bool usable = false;
    int width = 0;
    int height = 0;
    // Where the curve and the areas are drawn; they are clipped to it, and no text lies
    // inside it.
    PlotRect plotArea;
    // The y axis from the top of the plot area down to the x axis, and the x axis.
    PlotPoint origin;
    PlotPoint yAxisTop;
    PlotPoint xAxisEnd;
    std::vector<PlotTick> ticks;
    std::vector<PlotArea> areas;
    std::vector<PlotPoint> curve;
    // A power picture's second curve: the density with the effect (empty otherwise).
    std::vector<PlotPoint> alternative;
    // A power picture's legend keys; their texts are among the texts.
    std::vector<PlotKey> keys;
    std::vector<PlotMark> marks;
    std::vector<PlotText> texts;
};

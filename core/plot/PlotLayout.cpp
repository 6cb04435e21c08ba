// The plot model's scene: the words of the header, the shaded areas, ticks, marks, labels
// and the curve, laid out in pixels.

#include "core/plot/PlotModel.h"
#include "core/plot/PlotModelParts.h"

#include "core/math/Rounding.h"

#include "core/math/Criterion.h"
#include "core/math/ExactQuantile.h"
#include "core/math/PlotDensity.h"
#include "core/result/CriterionText.h"
#include "platform/CText.h"

#include <algorithm>
#include <cmath>
#include <limits>

using plot_detail::Multiples;
using plot_detail::NiceStep;
using plot_detail::Noncentral;
using plot_detail::Symmetric;
using plot_detail::ValueLabel;
using zavrilon::FillIn;
using zavrilon::FormatC;

namespace {

constexpr double kTickLength = 3;
// The least room between a left and a right header text that share a line.
constexpr double kGap = 12;
// The clearance a tick's label needs from a marked value's label on either side.
constexpr double kLabelGap = 3;
// Kept free at the right by both the header's texts and the end of the curve.
constexpr double kRightInset = 4;
// A legend key's width, and the room between it and its text.
constexpr double kKeyWidth = 18;
constexpr double kKeyGap = 5;

} // namespace

// Outside a power picture this dereferences m_shown.test, so a test must be set.
std::string PlotModel::Title() const {
    if (m_hasPower)
        return PowerTitle();
    const Criterion& c = *m_shown.test;
    // The result text's name of the test: the whole curve, not the half the plot once drew.
    //: The plot's title; %1 is the test's short name, as "Student" or "X2".
    std::string title =
        FillIn(m_words.Say("Plot", "%1 criterion"), {m_words.Say("Result", c.resultName)});
    // A tail other than the test's own is named, as the result text names it.
    if (NamesTail(m_shown))
        title += ", " + m_words.Say("Result", TailName(m_shown.tail));
    return title;
}

// A test with neither one nor two degrees of freedom gives an empty string, and PlaceHeader then
// leaves the line out.
std::string PlotModel::Degrees() const {
    const Criterion& c = *m_shown.test;
    const std::string f1 = DofText(m_shown.f1);
    const std::string f2 = DofText(m_shown.f2);
    // f, f1 and f2 are the usual symbols of the degrees of freedom.
    // The noncentrality by its symbol, after the degrees of freedom.
    const std::string ncp =
        Noncentral(m_shown) ? std::string(", ") + c.noncentral->symbol + "=" + DofText(m_shown.ncp)
                            : std::string();
    if (c.dofCount == 2)
        return FillIn(m_words.Say("Plot", "f1=%1, f2=%2"), {f1, f2}) + ncp;
    if (c.dofCount == 1)
        return FillIn(m_words.Say("Plot", "f=%1"), {f1}) + ncp;
    return {};
}

// The order of the cases matters: a failed search is reported before the value is used, and a
// p-value has its own wording whatever the tail. Only a critical value reaches the switch.
std::string PlotModel::AreaLabel() const {
    if (!m_hasResult)
        return {};
    const PlotSettings& s = m_result.settings;
    if (!m_result.HasValue())
        return FillIn(m_words.Say("Plot", "No critical value: the search gave %1"),
                      {PlotNumber("%.3f", m_result.value)});
    if (m_result.ofStatistic)
        return PValueText(s, m_words);
    const std::string P = TypedDecimal(s.probability);
    const std::string v = ValueLabel(m_result, m_hasResult, m_result.value);
    switch (s.tail) {
    // The limits are built from the absolute value, so the smaller one comes first whatever the
    // sign of the result.
    case Tail::TwoSided:
        //: The shaded central area; %1 is P, %2 and %3 the critical values.
        return FillIn(m_words.Say("Plot", "P = %1 between %2 and %3"),
                      {P, ValueLabel(m_result, m_hasResult, -std::abs(m_result.value)),
                       ValueLabel(m_result, m_hasResult, std::abs(m_result.value))});
    case Tail::Lower:
        return FillIn(m_words.Say("Plot", "P = %1 below %2"), {P, v});
    case Tail::Upper:
        return FillIn(m_words.Say("Plot", "P = %1 above %2"), {P, v});
    }
    return {};
}

std::string PlotModel::CutLabel() const {
    return m_cutAtTop ? m_words.Say("Plot", "Cut at the top: the density is infinite at 0")
                      : std::string();
}

// Adds the region between the axis and one of the two curves, from one x to another. Either limit
// may be infinite, as the region is first cut to the drawn range: -inf to 1.5 on a plot from -4 to
// 4 becomes -4 to 1.5. The samples must be up to date, so Build resamples before it shades.
void PlotModel::AddArea(PlotAreaKind kind, double from, double to, bool alternative) {
    const double a = std::max(from, m_xMin);
    const double b = std::min(to, m_xMax);
    // A region wholly outside the drawn range adds nothing; the negated form also drops NaN
    // limits.
    if (!(b > a))
        return;
    // Both sample lists run parallel to m_sampleX, so one index serves the position and either
    // density.
    const std::vector<double>& samples = alternative ? m_alternativeSamples : m_samples;
    PlotArea area;
    area.kind = kind;
    area.outline.push_back({Column(a), m_axisRow});
    area.outline.push_back({Column(a), Row(DensityOf(a, alternative))});
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Strictly inside, because the two ends are added separately with the density computed
        // exactly there, not at the nearest sample.
        if (m_sampleX[i] > a && m_sampleX[i] < b)
            area.outline.push_back({Column(m_sampleX[i]), Row(samples[i])});
    }
    area.outline.push_back({Column(b), Row(DensityOf(b, alternative))});
    area.outline.push_back({Column(b), m_axisRow});
    m_scene.areas.push_back(std::move(area));
}

// Lays the scene out anew, in an order where each step needs the one before: the header fixes the
// plot's top, the top and the axis row fix the density ticks, the widest tick label fixes the left
// edge, and the edges fix the columns for sampling. Shading, ticks, marks and curve follow once
// all of these are known.
void PlotModel::Build() {
    // Cleared before the checks, so that settings which cannot be drawn leave an empty scene of
    // the right size and no axis areas from an earlier layout.
    m_scene = PlotScene();
    m_scene.width = m_width;
    m_scene.height = m_height;
    m_xAxisArea = {};
    m_yAxisArea = {};
    if (!Usable() || m_width <= 0 || m_height <= 0 || !(m_xMax > m_xMin) || !(m_yMax > 0))
        return;
    m_scene.usable = true;
    const double lineHeight = std::ceil(Measure("X").height);
    const double width = m_width;

    m_top = PlaceHeader(lineHeight);

    // Leaves one line of labels and 3 pixels under the axis: a height of 200 and lines of 15 put
    // it at row 182. On a very low plot the axis stays at least 2 pixels below the header, even if
    // that pushes it out of view.
    const int axisRow =
        std::max(static_cast<int>(m_top) + 2, m_height - static_cast<int>(lineHeight) - 3);
    // The half pixel puts the line on the centre of its pixel row.
    m_axisRow = axisRow + 0.5;

    // The density's ticks, a step from 0 up, their labels left of the axis.
    const double plotHeight = m_axisRow - m_top;
    // The second argument grows with one unit per two and a half lines of text: 150 pixels and
    // lines of 15 give 4. The clamp holds it within 2 to 8.
    const double yStep = NiceStep(m_yMax, std::clamp(plotHeight / (2.5 * lineHeight), 2.0, 8.0));
    std::vector<double> yTicks = Multiples(yStep, m_yMax, yStep);
    double labelWidth = 0;
    for (double v : yTicks)
        labelWidth = std::max(labelWidth, Measure(PlotNumber("%g", v)).width);
    // The 6 pixels leave room for the 4-pixel gap that AddYTicks keeps between label and axis.
    const int left = static_cast<int>(std::ceil(labelWidth)) + 6;
    m_left = left;
    // Keeps the plot at least 4 pixels wide, however narrow the window or wide the labels.
    m_right = std::max(m_left + 4, std::floor(width - kRightInset));

    // The samples depend on the settings, the x range and the horizontal edges. The height is not
    // compared: samples are densities, and Row turns them into pixels afterwards, so a change of
    // height alone reuses them.
    const bool resample = !m_sampledSettings.test || !SameSettings(m_sampledSettings, m_shown) ||
                          m_sampledLeft != m_left || m_sampledRight != m_right ||
                          m_sampledXMin != m_xMin || m_sampledXMax != m_xMax;
    if (resample)
        Resample();

    m_scene.plotArea = {left, static_cast<int>(std::floor(m_top)), m_width, axisRow + 1};
    m_scene.origin = {m_left + 0.5, m_axisRow};
    m_scene.yAxisTop = {m_left + 0.5, std::floor(m_top)};
    m_scene.xAxisEnd = {width, m_axisRow};
    // The strip under the axis, from the plot's left edge on; the next line takes the strip left
    // of the plot, and the two do not overlap.
    m_xAxisArea = {left, axisRow, m_width, m_height};
    m_yAxisArea = {0, 0, left, axisRow};

    // Under everything else, so that the axes, ticks and curve stay as they are.
    ShadeResult();

    AddYTicks(yTicks);

    // The marked values under the axis, in their colour; the ticks' labels give way to them.
    const double labelTop = axisRow + 2;
    // AddMarks runs first, as the argument, and returns the spans its labels occupy; AddXTicks
    // needs them to drop the labels that would collide.
    AddXTicks(labelTop, AddMarks(labelTop));

    m_scene.curve.reserve(m_samples.size());
    for (std::size_t i = 0; i < m_samples.size(); ++i)
        m_scene.curve.push_back({Column(m_sampleX[i]), Row(m_samples[i])});
    // The alternative curve has no x list of its own and shares m_sampleX; without an alternative
    // the loop does nothing.
    for (std::size_t i = 0; i < m_alternativeSamples.size(); ++i)
        m_scene.alternative.push_back({Column(m_sampleX[i]), Row(m_alternativeSamples[i])});
}

// The header: the area's words on the left, the title and the degrees of freedom on the right,
// side by side where they fit, one above the other where they do not. Answers the plot's top.
double PlotModel::PlaceHeader(double lineHeight) {
    const double width = m_width;
    const std::string area = m_hasPower ? std::string() : AreaLabel();
    std::vector<PlotText> leftTexts;
    std::vector<PlotText> rightTexts;
    // A power picture's legend: each line's key left of its text.
    std::vector<PlotKeyKind> keys;
    // The legend goes in before any other left text, so that keys[i] belongs to leftTexts[i].
    if (m_hasPower) {
        for (auto& [kind, text] : PowerLegend())
            leftTexts.push_back({text, {}, PlotInk::Text, false}), keys.push_back(kind);
    }
    if (!area.empty())
        leftTexts.push_back({area, {}, PlotInk::Value, false});
    // Only for a critical value, as a p-value is itself the area in the tails. Ten digits hide the
    // rounding of 1 - P: for P = 0.95 the text shows 0.05.
    if (!m_hasPower && m_hasResult && m_result.HasValue() && !m_result.ofStatistic &&
        m_result.settings.tail == Tail::TwoSided) {
        //: The two tails a two-sided P leaves; %1 is 1 - P.
        leftTexts.push_back({FillIn(m_words.Say("Plot", "\u03b1 = %1 in both tails"),
                                    {PlotNumber("%.10g", 1 - m_result.settings.probability)}),
                             {},
                             PlotInk::Text,
                             false});
    }
    if (m_cutAtTop)
        leftTexts.push_back({CutLabel(), {}, PlotInk::Text, false});
    rightTexts.push_back({Title(), {}, PlotInk::Text, false});
    const std::string degrees = m_hasPower ? PowerSubtitle() : Degrees();
    if (!degrees.empty())
        rightTexts.push_back({degrees, {}, PlotInk::Text, false});
    double row = 0;
    const std::size_t lines = std::max(leftTexts.size(), rightTexts.size());
    // Line i of the left pairs with line i of the right; the shorter list simply runs out.
    for (std::size_t i = 0; i < lines; ++i) {
        PlotText* l = i < leftTexts.size() ? &leftTexts[i] : nullptr;
        PlotText* r = i < rightTexts.size() ? &rightTexts[i] : nullptr;
        const bool keyed = i < keys.size();
        const double indent = keyed ? kKeyWidth + kKeyGap : 0;
        const double lw = l ? indent + Measure(l->text).width : 0;
        const double rw = r ? Measure(r->text).width : 0;
        // Kept because stacking moves row on before the key is drawn, and the key belongs to the
        // left text.
        const double leftRow = row;
        // In a width of 300, texts of 180 and 110 need 2 + 180 + 12 + 110 = 304 pixels but have
        // 296, so the right one moves down a line.
        if (l && r && 2 + lw + kGap + rw > width - kRightInset) {
            l->at = {2 + indent, row};
            row += lineHeight;
            r->at = {std::max(0.0, width - kRightInset - rw), row};
        } else {
            if (l)
                l->at = {2 + indent, row};
            if (r)
                r->at = {std::max(0.0, width - kRightInset - rw), row};
        }
        if (keyed) {
            // The key covers the middle three fifths of the line: for a line of 20 at row 0, from
            // 4 to 16.
            const int top = static_cast<int>(std::floor(leftRow + lineHeight * 0.2));
            const int bottom = static_cast<int>(std::ceil(leftRow + lineHeight * 0.8));
            m_scene.keys.push_back({keys[i], {2, top, 2 + static_cast<int>(kKeyWidth), bottom}});
        }
        row += lineHeight;
        if (l)
            m_scene.texts.push_back(*l);
        if (r)
            m_scene.texts.push_back(*r);
    }
    // Half a line of air separates the header from the plot.
    return row + std::floor(lineHeight / 2);
}

// Shades what the result speaks of: for a p-value the area beyond the statistic, for a critical
// value the area that holds P. The infinite limits are cut to the drawn range by AddArea.
void PlotModel::ShadeResult() {
    if (m_hasPower) {
        ShadePower();
        return;
    }
    if (!m_hasResult || !m_result.HasValue())
        return;
    const double v = m_result.value;
    const double inf = std::numeric_limits<double>::infinity();
    const Tail tail = m_result.settings.tail;
    const bool symmetric = Symmetric(m_shown);
    if (m_result.ofStatistic) {
        if (tail == Tail::TwoSided && symmetric) {
            AddArea(PlotAreaKind::PValue, -inf, -std::abs(v));
            AddArea(PlotAreaKind::PValue, std::abs(v), inf);
        } else if (tail == Tail::Lower) {
            AddArea(PlotAreaKind::PValue, -inf, v);
        } else if (tail == Tail::Upper) {
            AddArea(PlotAreaKind::PValue, v, inf);
        } else {
            // Two-sided for a test without symmetry: the smaller tail's side.
            PlotSettings lower = m_result.settings;
            // Only a copy of the settings is changed, to ask for the lower tail's p-value. If that
            // is 0.03 the statistic lies low and the left side is shaded; if it is 0.97, the right
            // side.
            lower.tail = Tail::Lower;
            const bool below = CriterionPValue(lower) < 0.5;
            AddArea(PlotAreaKind::PValue, below ? -inf : v, below ? v : inf);
        }
    } else if (tail == Tail::TwoSided) {
        AddArea(PlotAreaKind::Probability, -std::abs(v), std::abs(v));
    } else if (tail == Tail::Lower) {
        AddArea(PlotAreaKind::Probability, -inf, v);
    } else {
        AddArea(PlotAreaKind::Probability, v, inf);
    }
}

void PlotModel::AddYTicks(const std::vector<double>& yTicks) {
    for (double v : yTicks) {
        // Snaps to the centre of a pixel row, as the axis does: 57.3 becomes 57.5.
        const double y = std::round(Row(v) - 0.5) + 0.5;
        m_scene.ticks.push_back({{m_left + 0.5, y}, {m_left + 0.5 + kTickLength, y}});
        const std::string label = PlotNumber("%g", v);
        const PlotTextSize size = Measure(label);
        // Right-aligned, ending 4 pixels left of the plot's edge and centred on the tick.
        m_scene.texts.push_back({label,
                                 {m_left - 4 - size.width, y - std::floor(size.height / 2)},
                                 PlotInk::Text,
                                 false});
    }
}

// Places a line and a label for each marked value, and returns the start and end of each label for
// AddXTicks to keep clear of.
std::vector<std::pair<double, double>> PlotModel::AddMarks(double labelTop) {
    const double width = m_width;
    std::vector<std::pair<double, double>> taken;
    for (double m : MarkedValues()) {
        const std::string label = ValueLabel(m_result, m_hasResult, m);
        PlotMark mark;
        double x = 0;
        std::string text = label;
        if (m >= m_xMin && m <= m_xMax) {
            const double column = std::round(Column(m) - 0.5) + 0.5;
            mark.from = {column, m_axisRow};
            mark.to = {column, std::floor(m_top)};
            x = column - Measure(text).width / 2;
        } else {
            // A value outside the drawn range gets no line, only a label at the nearer edge with
            // an arrow pointing towards it.
            mark.hasLine = false;
            text = m < m_xMin ? "\u2190 " + label : label + " \u2192";
            x = m < m_xMin ? m_left + 2 : m_right - Measure(text).width;
        }
        const double w = Measure(text).width;
        // Keeps the label inside the picture. The inner max matters when the label is wider than
        // the picture: std::clamp requires an upper limit that is not below the lower one.
        x = std::clamp(x, 0.0, std::max(0.0, width - w));
        m_scene.marks.push_back(mark);
        m_scene.texts.push_back({text, {x, labelTop}, PlotInk::Value, true});
        taken.push_back({x, x + w});
    }
    return taken;
}

void PlotModel::AddXTicks(double labelTop, const std::vector<std::pair<double, double>>& taken) {
    const double width = m_width;
    const double span = m_xMax - m_xMin;
    // One unit per 70 pixels, held within 2 to 10: a plot 420 pixels wide gives 6.
    const double xStep = NiceStep(span, std::clamp((m_right - m_left) / 70, 2.0, 10.0));
    for (double v : Multiples(m_xMin, m_xMax, xStep)) {
        const double x = std::round(Column(v) - 0.5) + 0.5;
        // A tick on the density axis itself would be lost in that line, so only its label is
        // considered.
        if (x > m_left + 1)
            m_scene.ticks.push_back({{x, m_axisRow}, {x, m_axisRow - kTickLength}});
        const std::string label = PlotNumber("%g", v);
        const double w = Measure(label).width;
        const double lx = std::clamp(x - w / 2, 0.0, std::max(0.0, width - w));
        // Two spans collide unless 3 pixels lie between them. With a mark's label from 100 to 130,
        // a tick label from 132 to 140 is hidden and one starting at 133 is kept. The tick's line
        // is drawn either way.
        const bool hidden = std::any_of(taken.begin(), taken.end(), [&](const auto& t) {
            return lx < t.second + kLabelGap && lx + w + kLabelGap > t.first;
        });
        if (!hidden)
            m_scene.texts.push_back({label, {lx, labelTop}, PlotInk::Text, false});
    }
}

// Builds one sentence piece by piece: test, parameters, drawn range, cut, then the result. It
// returns early where there is no result or no value, so the later pieces can rely on both.
std::string PlotModel::Description() const {
    const Criterion* c = m_shown.test;
    if (!c || !Usable())
        return m_words.Say("Plot", "No density: the settings are not valid");
    if (m_hasPower)
        return PowerDescription();
    //: What the plot shows, for screen readers; %1 is the test's name.
    std::string text =
        FillIn(m_words.Say("Plot", "%1 density"), {m_words.Say("Plot", c->reportName)});
    const std::string f1 = DofText(m_shown.f1);
    const std::string f2 = DofText(m_shown.f2);
    if (c->dofCount == 2)
        text += FillIn(m_words.Say("Plot", ", f1 = %1, f2 = %2"), {f1, f2});
    else if (c->dofCount == 1)
        text += FillIn(m_words.Say("Plot", ", f = %1"), {f1});
    if (Noncentral(m_shown))
        text += std::string(", ") + c->noncentral->symbol + " = " + DofText(m_shown.ncp);
    text += FillIn(
        m_words.Say("Plot", "; x from %1 to %2, density from 0 to %3"),
        {PlotNumber("%.4g", m_xMin), PlotNumber("%.4g", m_xMax), PlotNumber("%.4g", m_yMax)});
    if (m_cutAtTop)
        text += "; " + CutLabel();
    if (!m_hasResult)
        return text;
    // Here AreaLabel holds the message about the failed search, so nothing is called shaded.
    if (!m_result.HasValue())
        return text + "; " + AreaLabel();
    const PlotSettings& s = m_result.settings;
    const double v = m_result.value;
    //: What the plot shades, for screen readers; %1 is the tail, %2 the area's label.
    text += FillIn(m_words.Say("Plot", "; shaded (%1): %2"),
                   {m_words.Say("Result", TailName(s.tail)), AreaLabel()});
    if (m_result.ofStatistic) {
        // The plus-minus sign appears just where ShadeResult shades both tails; otherwise the
        // statistic keeps its own sign.
        const bool both = s.tail == Tail::TwoSided && Symmetric(m_shown);
        //: Where the p-value's area lies; %1 is the statistic, with a plus-minus sign if
        //: two-sided.
        text += FillIn(m_words.Say("Plot", ", the area beyond %1"),
                       {both ? "\u00b1" + PlotNumber("%g", std::abs(v)) : PlotNumber("%g", v)});
    }
    const std::vector<double> marks = MarkedValues();
    if (std::any_of(marks.begin(), marks.end(), [this](double m) { return m < m_xMin; }))
        text += m_words.Say("Plot", " (left of the drawn range)");
    else if (std::any_of(marks.begin(), marks.end(), [this](double m) { return m > m_xMax; }) ||
             (marks.empty() && !std::isfinite(v)))
        text += m_words.Say("Plot", " (right of the drawn range)");
    return text;
}

/*
 * Lays out a computed power curve as a picture in pixels and puts it into words for the title and
 * a screen reader. SetSize and SetCurve store what they are given and run Build, which empties the
 * scene and fills it again, so either may come first. Build works from the header down: its rows
 * fix m_top, the widest label of the power axis fixes m_left, and Column and Row turn data into
 * pixels from those edges. Setting the text measure or the wording starts no rebuild, so set them
 * before the size or the curve.
 */
#include "core/plot/PowerCurveModel.h"
#include "core/plot/PlotModelParts.h"

#include "platform/CText.h"

#include <algorithm>
#include <cmath>

using plot_detail::Multiples;
using plot_detail::NiceStep;
using zavrilon::FillIn;
using zavrilon::FormatC;

namespace {

constexpr double kTickLength = 3;
// The least space between the answer's label and the title when they share the first row.
constexpr double kGap = 12;
// The space kept free between a tick's label and the label of the marked value.
constexpr double kLabelGap = 3;
constexpr double kRightInset = 4;
// Room above a power of 1, so that the curve's top stays clear of the frame.
constexpr double kTop = 1.05;

} // namespace

void PowerCurveModel::SetSize(int width, int height) {
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    Build();
}

void PowerCurveModel::SetCurve(const PowerAnswer& answer, const PowerCurve& curve) {
    m_answer = answer;
    m_curve = curve;
    m_xMin = 0;
    m_xMax = 1;
    if (!curve.points.empty()) {
        // The points need not rise along x: for a lower tail the effects run from 0 downwards. So
        // the ends of the range are searched for, not taken from the first and last point.
        const auto [lo, hi] = std::minmax_element(
            curve.points.begin(), curve.points.end(),
            [](const PowerCurvePoint& a, const PowerCurvePoint& b) { return a.at < b.at; });
        m_xMin = lo->at;
        // Points that share one x get a range of 1, because Column divides by the range.
        m_xMax = hi->at > lo->at ? hi->at : lo->at + 1;
    }
    Build();
}

PlotTextSize PowerCurveModel::Measure(const std::string& text) const {
    if (m_measure)
        return m_measure(text);
    // Without a measure a text counts 7 pixels a byte, so a letter of two bytes in UTF-8, such as
    // α, counts as 14.
    return {7.0 * static_cast<double>(text.size()), 13};
}

double PowerCurveModel::Column(double x) const {
    // m_xMin falls on the y axis's line at m_left + 0.5 and m_xMax on m_right. The result has a
    // meaning once Build has set these edges.
    return m_left + 0.5 + (x - m_xMin) * (m_right - m_left - 0.5) / (m_xMax - m_xMin);
}

double PowerCurveModel::Row(double power) const {
    // Power 0 lies on the x axis and kTop on m_top, so a power of 1 stands at 1 / 1.05, about 95%
    // of the height.
    return m_axisRow - power * (m_axisRow - m_top) / kTop;
}

double PowerCurveModel::AnswerAt() const {
    return m_curve.axis == PowerCurveAxis::SampleSize ? static_cast<double>(m_answer.point.n)
                                                      : m_answer.solved.effect;
}

std::string PowerCurveModel::AxisName() const {
    const PowerDesignInfo& info = DesignInfo(m_curve.request.design);
    if (m_curve.axis == PowerCurveAxis::Effect)
        return FillIn(m_words.Say("Power", "the effect %1"), {info.effectSymbol});
    return *info.nMeaning ? "n " + m_words.Say("Power", info.nMeaning) : std::string("n");
}

std::string PowerCurveModel::Title() const {
    //: The power curve's title; %1 the design's test, %2 what the curve runs against.
    return FillIn(
        m_words.Say("Power", "Power against %2: %1"),
        {m_words.Say("PowerDialog", DesignInfo(m_curve.request.design).testName), AxisName()});
}

std::string PowerCurveModel::Subtitle() const {
    const PowerRequest& r = m_curve.request;
    // Names what stays fixed along the curve: the effect when n varies, the sample size when the
    // effect does.
    const std::string held =
        m_curve.axis == PowerCurveAxis::SampleSize
            ? std::string(DesignInfo(r.design).effectSymbol) + " = " + PlotNumber("%.4g", r.effect)
            : PowerSizeText(m_answer, m_words);
    return PowerTailText(r, m_words) + ", \u03b1 = " + FormatC("%.4g", r.alpha) + ", " + held;
}

std::string PowerCurveModel::PointLabel() const {
    const std::string at = m_curve.axis == PowerCurveAxis::SampleSize
                               ? "n = " + FormatC("%lld", m_answer.point.n)
                               : std::string(DesignInfo(m_curve.request.design).effectSymbol) +
                                     " = " + PlotNumber("%.4g", m_answer.solved.effect);
    //: The answer's point on the power curve; %1 is "n = 64" or "d = 0.5", %2 the power.
    return FillIn(m_words.Say("Power", "%1: power %2"),
                  {at, FormatC("%.4f", m_answer.point.power)});
}

void PowerCurveModel::Build() {
    m_scene = PlotScene();
    m_scene.width = m_width;
    m_scene.height = m_height;
    // Leaving here keeps the frame's size but usable stays false, the flag Description tests
    // before it reads the first and last point.
    if (!m_answer.ok || m_curve.points.empty() || m_width <= 0 || m_height <= 0)
        return;
    m_scene.usable = true;
    const double width = m_width;
    const double lineHeight = std::ceil(Measure("X").height);

    // The header: the answer's point on the left, the title and what is held on the right.
    const std::vector<PlotText> left = {{PointLabel(), {}, PlotInk::Value, false}};
    const std::vector<PlotText> right = {{Title(), {}, PlotInk::Text, false},
                                         {Subtitle(), {}, PlotInk::Text, false}};
    double row = 0;
    for (std::size_t i = 0; i < right.size(); ++i) {
        PlotText r = right[i];
        const double rw = Measure(r.text).width;
        if (i < left.size()) {
            PlotText l = left[i];
            l.at = {2, row};
            // The label has its place by now, so a row added here moves the title and what follows
            // below it, not the label.
            if (2 + Measure(l.text).width + kGap + rw > width - kRightInset)
                row += lineHeight;
            m_scene.texts.push_back(l);
        }
        r.at = {std::max(0.0, width - kRightInset - rw), row};
        m_scene.texts.push_back(r);
        row += lineHeight;
    }
    m_top = row + std::floor(lineHeight / 2);

    // Keeps a line of text free under the axis for the labels. In a very low frame the axis still
    // stays below m_top, so that Row does not turn the curve upside down.
    const int axisRow =
        std::max(static_cast<int>(m_top) + 2, m_height - static_cast<int>(lineHeight) - 3);
    // Half a pixel puts a line one pixel wide in the middle of its pixel row, so it is drawn
    // sharp.
    m_axisRow = axisRow + 0.5;
    const std::vector<double> yTicks = Multiples(0.2, 1, 0.2);
    double labelWidth = 0;
    for (double v : yTicks)
        labelWidth = std::max(labelWidth, Measure(PlotNumber("%g", v)).width);
    // The labels end 4 pixels left of m_left, so the 6 leaves at least 2 pixels before the frame's
    // edge.
    const int leftEdge = static_cast<int>(std::ceil(labelWidth)) + 6;
    m_left = leftEdge;
    m_right = std::max(m_left + 4, std::floor(width - kRightInset));

    m_scene.plotArea = {leftEdge, static_cast<int>(std::floor(m_top)), m_width, axisRow + 1};
    m_scene.origin = {m_left + 0.5, m_axisRow};
    m_scene.yAxisTop = {m_left + 0.5, std::floor(m_top)};
    m_scene.xAxisEnd = {width, m_axisRow};

    for (double v : yTicks) {
        // Moves the tick to the middle of a pixel row: 57.3 becomes round(56.8) + 0.5 = 57.5.
        const double y = std::round(Row(v) - 0.5) + 0.5;
        m_scene.ticks.push_back({{m_left + 0.5, y}, {m_left + 0.5 + kTickLength, y}});
        const std::string label = PlotNumber("%g", v);
        const PlotTextSize size = Measure(label);
        m_scene.texts.push_back({label,
                                 {m_left - 4 - size.width, y - std::floor(size.height / 2)},
                                 PlotInk::Text,
                                 false});
    }

    // The answer's point: a line up to the curve's top, its label under the axis; the ticks'
    // labels give way to it.
    const double labelTop = axisRow + 2;
    const double at = AnswerAt();
    const std::string atText = m_curve.axis == PowerCurveAxis::SampleSize
                                   ? FormatC("%lld", m_answer.point.n)
                                   : PlotNumber("%.4g", at);
    std::vector<std::pair<double, double>> taken;
    // An answer outside the drawn range gets neither line nor label, and no tick's label has to
    // give way.
    if (at >= m_xMin && at <= m_xMax) {
        const double column = std::round(Column(at) - 0.5) + 0.5;
        m_scene.marks.push_back({{column, m_axisRow}, {column, std::floor(m_top)}, true});
        const double w = Measure(atText).width;
        const double x = std::clamp(column - w / 2, 0.0, std::max(0.0, width - w));
        m_scene.texts.push_back({atText, {x, labelTop}, PlotInk::Value, true});
        taken.push_back({x, x + w});
    }

    const double span = m_xMax - m_xMin;
    // About one step for 70 pixels, between 2 and 10: a width of 420 allows 6 steps, and a span of
    // 98 then takes steps of 20.
    double xStep = NiceStep(span, std::clamp((m_right - m_left) / 70, 2.0, 10.0));
    // n is whole.
    if (m_curve.axis == PowerCurveAxis::SampleSize)
        xStep = std::max(1.0, std::round(xStep));
    for (double v : Multiples(m_xMin, m_xMax, xStep)) {
        const double x = std::round(Column(v) - 0.5) + 0.5;
        // A tick at the left end would lie on the y axis itself. It is left out, but its label is
        // still tried.
        if (x > m_left + 1)
            m_scene.ticks.push_back({{x, m_axisRow}, {x, m_axisRow - kTickLength}});
        const std::string label = PlotNumber("%g", v);
        const double w = Measure(label).width;
        const double lx = std::clamp(x - w / 2, 0.0, std::max(0.0, width - w));
        // Compares with the marked value's label alone; a hidden label leaves its tick in place.
        const bool hidden = std::any_of(taken.begin(), taken.end(), [&](const auto& t) {
            return lx < t.second + kLabelGap && lx + w + kLabelGap > t.first;
        });
        if (!hidden)
            m_scene.texts.push_back({label, {lx, labelTop}, PlotInk::Text, false});
    }

    m_scene.curve.reserve(m_curve.points.size());
    for (const PowerCurvePoint& p : m_curve.points)
        m_scene.curve.push_back({Column(p.at), Row(p.power)});
}

std::string PowerCurveModel::Description() const {
    if (!m_scene.usable)
        return m_words.Say("Power", "No power curve: the question has no answer");
    // The ends are told in the order of the points, so a lower tail's curve is read from effect 0
    // down to the most negative one.
    const PowerCurvePoint& first = m_curve.points.front();
    const PowerCurvePoint& last = m_curve.points.back();
    const bool sizes = m_curve.axis == PowerCurveAxis::SampleSize;
    const auto at = [&](double x) { return sizes ? FormatC("%.0f", x) : PlotNumber("%.4g", x); };
    //: The power curve for screen readers; %1 the title, %2 what is held, %3 to %6 the ends,
    //: %7 the answer's point.
    return FillIn(m_words.Say("Power", "%1, %2: power %3 at %4 to %5 at %6; marked: %7"),
                  {Title(), Subtitle(), FormatC("%.4f", first.power), at(first.at),
                   FormatC("%.4f", last.power), at(last.at), PointLabel()});
}

#include "core/plot/PlotModel.h"

#include "core/math/Rounding.h"

#include "core/math/Criterion.h"
#include "core/math/ExactQuantile.h"
#include "core/math/PlotDensity.h"
#include "core/result/CriterionText.h"
#include "platform/CText.h"

#include <algorithm>
#include <cmath>
#include <limits>

using zavrilon::FillIn;
using zavrilon::FormatC;

namespace {

// The body of a bounded density: where it stands above a fiftieth of its peak. An
// unbounded one is cut at its density at the lower quartile, and its body ends where it
// falls to a twentieth of that top.
constexpr double kBodyShare = 1.0 / 50;
constexpr double kCutBodyShare = 1.0 / 20;
constexpr double kCutQuantile = 0.25;
// Room above the peak.
constexpr double kHeadRoom = 1.08;
// A left end this near 0, against the right one, starts the range at 0.
constexpr double kStartAtZero = 0.25;
// Room beside a marked value, and how far beyond the body a value may widen the range.
constexpr double kMarkRoom = 0.1;
constexpr double kMarkReach = 1.5;
// The zoom's bounds, in steps, tested before a step.
constexpr double kMaxXSteps = 1000;
constexpr double kMinXSteps = 1.1;
constexpr double kMaxYSteps = 50;
constexpr double kMinYSteps = 1.25;
constexpr double kTickLength = 3;
constexpr double kGap = 12;
constexpr double kLabelGap = 3;
constexpr double kRightInset = 4;

// The density is symmetric about 0: a two-sided test's own, not its noncentral form.
bool Symmetric(const PlotSettings& s) {
    return OffersTail(*s.test, Tail::TwoSided) && s.ncp == 0;
}

// The noncentral form the settings draw, or null for the test's own density.
const NoncentralForm* Noncentral(const PlotSettings& s) {
    return s.ncp != 0 && s.test->noncentral ? s.test->noncentral : nullptr;
}

// The density reaches below 0.
bool Negative(const PlotSettings& s) {
    const NoncentralForm* form = Noncentral(s);
    return Symmetric(s) || (form && form->negative);
}

// A step of 1, 2 or 5 times a power of ten, the smallest that gives at most count steps.
double NiceStep(double span, double count) {
    const double raw = span / std::max(count, 1.0);
    if (!(raw > 0) || !std::isfinite(raw))
        return 1;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        if (m * magnitude >= raw * (1 - 1e-12))
            return m * magnitude;
    }
    return 10 * magnitude;
}

// Multiples of a step within [from, to], each computed as a multiple so that no error
// accumulates; values within a hair of 0 are 0.
std::vector<double> Multiples(double from, double to, double step) {
    std::vector<double> values;
    if (!(step > 0) || !(to >= from))
        return values;
    const double first = std::ceil(from / step - 1e-9);
    for (int k = 0; k < 200; ++k) {
        double v = (first + k) * step;
        if (v > to + step * 1e-9)
            break;
        if (std::abs(v) < step * 1e-9)
            v = 0;
        values.push_back(v);
    }
    return values;
}

} // namespace

std::string PlotNumber(const char* format, double v) {
    std::string text = FormatC(format, v);
    // Never "-0", and a true minus sign.
    if (text.size() > 1 && text[0] == '-') {
        if (text.find_first_not_of("-0.") == std::string::npos)
            return text.substr(1);
        return "\u2212" + text.substr(1);
    }
    return text;
}

namespace {

// A result's value (or its mirror below 0) as the result text prints it, correctly rounded,
// with a true minus sign; any other number with three decimals.
std::string ValueLabel(const PlotResult& result, bool hasResult, double v) {
    if (!hasResult || !(std::abs(v) == std::abs(result.value)))
        return PlotNumber("%.3f", v);
    std::string text = CriterionValueText(result.settings, result.value, 3);
    if (v != result.value)
        text = text[0] == '-' ? text.substr(1) : WithoutNegativeZero("-" + text);
    if (text.size() > 1 && text[0] == '-')
        return "\u2212" + text.substr(1);
    return text;
}

} // namespace

bool SameSettings(const PlotSettings& a, const PlotSettings& b) {
    const Criterion* c = a.test;
    return a.test == b.test && (!c || c->dofCount < 1 || a.f1 == b.f1) &&
           (!c || c->dofCount < 2 || a.f2 == b.f2) && a.ncp == b.ncp;
}

PlotModel::PlotModel() = default;
PlotModel::~PlotModel() = default;

void PlotModel::SetSize(int width, int height) {
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
}

bool PlotModel::Usable() const {
    // The window refuses anything else before the picture takes it. f2 counts only for a
    // test that has it: a t or chi-square plot never fails on what the hidden f2 box holds.
    const Criterion* c = m_shown.test;
    return c && (c->dofCount < 1 || m_shown.f1 > 0) && (c->dofCount < 2 || m_shown.f2 > 0) &&
           m_shown.probability >= 0 && m_shown.probability <= 99.99;
}

PlotTextSize PlotModel::Measure(const std::string& text) const {
    if (m_measure)
        return m_measure(text);
    return {7.0 * static_cast<double>(text.size()), 13};
}

double PlotModel::Density(double x) const {
    const Criterion& c = *m_shown.test;
    if (const NoncentralForm* form = Noncentral(m_shown)) {
        if (x < 0 && !form->negative)
            return 0;
        return form->density(m_shown.f1, m_shown.f2, m_shown.ncp, x);
    }
    if (Symmetric(m_shown))
        x = std::abs(x);
    else if (x < 0)
        return 0;
    const double norm = PlotNormaliser(c, m_shown.f1, m_shown.f2);
    return PlotDensity(c, x, m_shown.f1, m_shown.f2, norm);
}

std::vector<double> PlotModel::MarkedValues() const {
    std::vector<double> values;
    if (!m_hasResult || !m_result.HasValue() || !m_shown.test)
        return values;
    const double v = m_result.value;
    if (m_result.settings.tail == Tail::TwoSided && OffersTail(*m_shown.test, Tail::TwoSided)) {
        if (std::isfinite(v)) {
            values.push_back(-std::abs(v));
            if (v != 0)
                values.push_back(std::abs(v));
        }
    } else if (std::isfinite(v)) {
        values.push_back(v);
    }
    return values;
}

void PlotModel::FitRanges() {
    const Criterion& c = *m_shown.test;
    double peak = 0;
    double mode = 0;
    const NoncentralForm* form = Noncentral(m_shown);
    if (form) {
        mode = form->mode(m_shown.f1, m_shown.f2, m_shown.ncp);
        peak = Density(mode);
    } else {
        PlotPeak(c, m_shown.f1, m_shown.f2, peak, mode);
    }
    const bool symmetric = Symmetric(m_shown);
    const bool negative = Negative(m_shown);
    if (symmetric || !std::isfinite(mode) || (mode < 0 && !negative))
        mode = std::max(0.0, symmetric ? 0.0 : mode);
    const double atZero = Density(0);
    m_cutAtTop = c.mayBeUnboundedAtZero && !(std::isfinite(atZero) && atZero <= 1000);
    double level = 0;
    if (m_cutAtTop) {
        const double quartile =
            ExactQuantile(c.kind, m_shown.f1, m_shown.f2, kCutQuantile, Tail::Lower, m_shown.ncp);
        m_yMax = Density(quartile);
        level = m_yMax * kCutBodyShare;
    } else {
        if (!(peak > 0) || !std::isfinite(peak))
            peak = Density(mode);
        m_yMax = peak * kHeadRoom;
        level = peak * kBodyShare;
    }
    if (!(m_yMax > 0) || !std::isfinite(m_yMax)) {
        m_yMax = 0.5;
        level = 0.01;
    }

    const double right = FallsTo(level, mode, std::max(mode, 1.0) * 0.25);
    double left = 0;
    if (symmetric) {
        left = -right;
    } else if (negative) {
        left = FallsTo(level, mode, -std::max(std::abs(mode), 1.0) * 0.25);
    } else if (!m_cutAtTop && Density(0) < level) {
        double a = 0;
        double b = mode;
        for (int i = 0; i < 60; ++i) {
            const double mid = (a + b) / 2;
            (Density(mid) < level ? a : b) = mid;
        }
        left = a < kStartAtZero * right ? 0 : a;
    }
    m_xMin = left;
    m_xMax = right > left ? right : left + 1;
    WidenForMarks(m_xMin, m_xMax);
}

double PlotModel::FallsTo(double level, double mode, double firstStep) const {
    // From the mode the density falls to the level: doubled steps out, then halved in.
    double inside = mode;
    double step = firstStep;
    double outside = mode + step;
    for (int i = 0; i < 80 && Density(outside) > level; ++i) {
        inside = outside;
        step *= 2;
        outside = mode + step;
    }
    for (int i = 0; i < 60; ++i) {
        const double mid = (inside + outside) / 2;
        (Density(mid) > level ? inside : outside) = mid;
    }
    return outside;
}

void PlotModel::WidenForMarks(double bodyMin, double bodyMax) {
    const double span = bodyMax - bodyMin;
    const double centre = (bodyMin + bodyMax) / 2;
    const bool symmetric = Symmetric(m_shown);
    const bool negative = Negative(m_shown);
    for (double m : MarkedValues()) {
        // Far beyond the body the curve would shrink to a needle: an arrow points there.
        if (std::abs(m - centre) > kMarkReach * span)
            continue;
        if (symmetric) {
            const double half = std::abs(m) * (1 + kMarkRoom);
            m_xMin = std::min(m_xMin, -half);
            m_xMax = std::max(m_xMax, half);
            continue;
        }
        if (m > m_xMax - kMarkRoom * (m_xMax - m_xMin))
            m_xMax = m + kMarkRoom * (m - m_xMin);
        if (m < m_xMin + kMarkRoom * (m_xMax - m_xMin))
            m_xMin = negative ? m - kMarkRoom * (m_xMax - m)
                              : std::max(0.0, m - kMarkRoom * (m_xMax - m));
    }
    if (!negative && m_xMin < kStartAtZero * m_xMax)
        m_xMin = 0;
}

void PlotModel::FitSteps() {
    // The document's steps, 1 along x and 0.2 along the density, at the range's own scale.
    m_xStep = std::pow(10.0, std::floor(std::log10((m_xMax - m_xMin) / 6)));
    m_yStep = 0.2 * std::pow(10.0, std::round(std::log10(m_yMax / 0.53)));
    if (!(m_xStep > 0) || !std::isfinite(m_xStep))
        m_xStep = 1;
    if (!(m_yStep > 0) || !std::isfinite(m_yStep))
        m_yStep = 0.2;
}

void PlotModel::Refit(bool recomputeRanges, bool resample) {
    if (recomputeRanges && Usable()) {
        FitRanges();
        FitSteps();
        m_homeXMin = m_xMin;
        m_homeXMax = m_xMax;
        m_homeYMax = m_yMax;
    }
    if (resample)
        m_sampledSettings.test = nullptr;
    Build();
}

void PlotModel::Show(const PlotSettings& settings) {
    m_shown = settings;
    if (m_hasResult && !(SameSettings(m_result.settings, m_shown) &&
                         m_result.settings.probability == m_shown.probability))
        m_hasResult = false;
    Refit(true, true);
}

bool PlotModel::Press(int x, int y, bool narrow) {
    if (m_xAxisArea.Contains(x, y))
        return narrow ? NarrowX() : WidenX();
    if (m_yAxisArea.Contains(x, y))
        return narrow ? LowerY() : RaiseY();
    return false;
}

void PlotModel::SetResult(const PlotResult& result) {
    const bool sameCurve = SameSettings(result.settings, m_shown);
    m_shown = result.settings;
    m_result = result;
    m_hasResult = true;
    if (!sameCurve || !Usable()) {
        Refit(true, true);
        return;
    }
    // The same curve keeps its zoom, widened where a marked value would lie outside it;
    // home shows the values too.
    const double xMin = m_xMin;
    const double xMax = m_xMax;
    m_xMin = m_homeXMin;
    m_xMax = m_homeXMax;
    WidenForMarks(m_homeXMin, m_homeXMax);
    m_homeXMin = m_xMin;
    m_homeXMax = m_xMax;
    m_xMin = xMin;
    m_xMax = xMax;
    WidenForMarks(xMin, xMax);
    Build();
}

void PlotModel::RestoreHome() {
    m_xMin = m_homeXMin;
    m_xMax = m_homeXMax;
    m_yMax = m_homeYMax;
    Build();
}

bool PlotModel::WidenX() {
    if (!(m_xMax - m_xMin < kMaxXSteps * m_xStep))
        return false;
    if (m_shown.test && Negative(m_shown)) {
        m_xMin -= m_xStep / 2;
        m_xMax += m_xStep / 2;
    } else {
        m_xMax += m_xStep;
    }
    Build();
    return true;
}

bool PlotModel::NarrowX() {
    if (!(m_xMax - m_xMin > kMinXSteps * m_xStep))
        return false;
    if (m_shown.test && Negative(m_shown)) {
        m_xMin += m_xStep / 2;
        m_xMax -= m_xStep / 2;
    } else {
        m_xMax -= m_xStep;
    }
    Build();
    return true;
}

bool PlotModel::RaiseY() {
    if (!(m_yMax < kMaxYSteps * m_yStep))
        return false;
    m_yMax += m_yStep;
    Build();
    return true;
}

bool PlotModel::LowerY() {
    if (!(m_yMax > kMinYSteps * m_yStep))
        return false;
    m_yMax -= m_yStep;
    Build();
    return true;
}

double PlotModel::Column(double x) const {
    return m_left + 0.5 + (x - m_xMin) * (m_right - m_left - 0.5) / (m_xMax - m_xMin);
}

double PlotModel::Row(double density) const {
    // A density that is not a number lies on the axis; an infinite one, and any far above
    // the frame, a little above it, so that the line leaves the frame steeply.
    if (std::isnan(density))
        density = 0;
    const double row = m_axisRow - density * (m_axisRow - m_top) / m_yMax;
    return std::clamp(row, m_top - 2.0 * m_height - 2, m_axisRow);
}

void PlotModel::Resample() {
    const int count = std::max(2, static_cast<int>(std::ceil((m_right - m_left) / 2)) + 1);
    m_sampleX.resize(static_cast<std::size_t>(count));
    m_samples.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double x = i + 1 == count ? m_xMax : m_xMin + (m_xMax - m_xMin) * i / (count - 1);
        m_sampleX[i] = x;
        m_samples[i] = Density(x);
    }
    m_sampledSettings = m_shown;
    m_sampledLeft = m_left;
    m_sampledRight = m_right;
    m_sampledXMin = m_xMin;
    m_sampledXMax = m_xMax;
}

std::string PlotModel::Title() const {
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

void PlotModel::AddArea(PlotAreaKind kind, double from, double to) {
    const double a = std::max(from, m_xMin);
    const double b = std::min(to, m_xMax);
    if (!(b > a))
        return;
    PlotArea area;
    area.kind = kind;
    area.outline.push_back({Column(a), m_axisRow});
    area.outline.push_back({Column(a), Row(Density(a))});
    for (std::size_t i = 0; i < m_samples.size(); ++i) {
        if (m_sampleX[i] > a && m_sampleX[i] < b)
            area.outline.push_back({Column(m_sampleX[i]), Row(m_samples[i])});
    }
    area.outline.push_back({Column(b), Row(Density(b))});
    area.outline.push_back({Column(b), m_axisRow});
    m_scene.areas.push_back(std::move(area));
}

void PlotModel::Build() {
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

    const int axisRow =
        std::max(static_cast<int>(m_top) + 2, m_height - static_cast<int>(lineHeight) - 3);
    m_axisRow = axisRow + 0.5;

    // The density's ticks, a step from 0 up, their labels left of the axis.
    const double plotHeight = m_axisRow - m_top;
    const double yStep = NiceStep(m_yMax, std::clamp(plotHeight / (2.5 * lineHeight), 2.0, 8.0));
    std::vector<double> yTicks = Multiples(yStep, m_yMax, yStep);
    double labelWidth = 0;
    for (double v : yTicks)
        labelWidth = std::max(labelWidth, Measure(PlotNumber("%g", v)).width);
    const int left = static_cast<int>(std::ceil(labelWidth)) + 6;
    m_left = left;
    m_right = std::max(m_left + 4, std::floor(width - kRightInset));

    const bool resample = !m_sampledSettings.test || !SameSettings(m_sampledSettings, m_shown) ||
                          m_sampledLeft != m_left || m_sampledRight != m_right ||
                          m_sampledXMin != m_xMin || m_sampledXMax != m_xMax;
    if (resample)
        Resample();

    m_scene.plotArea = {left, static_cast<int>(std::floor(m_top)), m_width, axisRow + 1};
    m_scene.origin = {m_left + 0.5, m_axisRow};
    m_scene.yAxisTop = {m_left + 0.5, std::floor(m_top)};
    m_scene.xAxisEnd = {width, m_axisRow};
    m_xAxisArea = {left, axisRow, m_width, m_height};
    m_yAxisArea = {0, 0, left, axisRow};

    // Under everything else, so that the axes, ticks and curve stay as they are.
    ShadeResult();

    AddYTicks(yTicks);

    // The marked values under the axis, in their colour; the ticks' labels give way to them.
    const double labelTop = axisRow + 2;
    AddXTicks(labelTop, AddMarks(labelTop));

    m_scene.curve.reserve(m_samples.size());
    for (std::size_t i = 0; i < m_samples.size(); ++i)
        m_scene.curve.push_back({Column(m_sampleX[i]), Row(m_samples[i])});
}

// The header: the area's words on the left, the title and the degrees of freedom on the right,
// side by side where they fit, one above the other where they do not. Answers the plot's top.
double PlotModel::PlaceHeader(double lineHeight) {
    const double width = m_width;
    const std::string area = AreaLabel();
    std::vector<PlotText> leftTexts;
    std::vector<PlotText> rightTexts;
    if (!area.empty())
        leftTexts.push_back({area, {}, PlotInk::Value, false});
    if (m_hasResult && m_result.HasValue() && !m_result.ofStatistic &&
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
    const std::string degrees = Degrees();
    if (!degrees.empty())
        rightTexts.push_back({degrees, {}, PlotInk::Text, false});
    double row = 0;
    const std::size_t lines = std::max(leftTexts.size(), rightTexts.size());
    for (std::size_t i = 0; i < lines; ++i) {
        PlotText* l = i < leftTexts.size() ? &leftTexts[i] : nullptr;
        PlotText* r = i < rightTexts.size() ? &rightTexts[i] : nullptr;
        const double lw = l ? Measure(l->text).width : 0;
        const double rw = r ? Measure(r->text).width : 0;
        if (l && r && 2 + lw + kGap + rw > width - kRightInset) {
            l->at = {2, row};
            row += lineHeight;
            r->at = {std::max(0.0, width - kRightInset - rw), row};
        } else {
            if (l)
                l->at = {2, row};
            if (r)
                r->at = {std::max(0.0, width - kRightInset - rw), row};
        }
        row += lineHeight;
        if (l)
            m_scene.texts.push_back(*l);
        if (r)
            m_scene.texts.push_back(*r);
    }
    return row + std::floor(lineHeight / 2);
}

void PlotModel::ShadeResult() {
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
        const double y = std::round(Row(v) - 0.5) + 0.5;
        m_scene.ticks.push_back({{m_left + 0.5, y}, {m_left + 0.5 + kTickLength, y}});
        const std::string label = PlotNumber("%g", v);
        const PlotTextSize size = Measure(label);
        m_scene.texts.push_back({label,
                                 {m_left - 4 - size.width, y - std::floor(size.height / 2)},
                                 PlotInk::Text,
                                 false});
    }
}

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
            mark.hasLine = false;
            text = m < m_xMin ? "\u2190 " + label : label + " \u2192";
            x = m < m_xMin ? m_left + 2 : m_right - Measure(text).width;
        }
        const double w = Measure(text).width;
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
    const double xStep = NiceStep(span, std::clamp((m_right - m_left) / 70, 2.0, 10.0));
    for (double v : Multiples(m_xMin, m_xMax, xStep)) {
        const double x = std::round(Column(v) - 0.5) + 0.5;
        if (x > m_left + 1)
            m_scene.ticks.push_back({{x, m_axisRow}, {x, m_axisRow - kTickLength}});
        const std::string label = PlotNumber("%g", v);
        const double w = Measure(label).width;
        const double lx = std::clamp(x - w / 2, 0.0, std::max(0.0, width - w));
        const bool hidden = std::any_of(taken.begin(), taken.end(), [&](const auto& t) {
            return lx < t.second + kLabelGap && lx + w + kLabelGap > t.first;
        });
        if (!hidden)
            m_scene.texts.push_back({label, {lx, labelTop}, PlotInk::Text, false});
    }
}

std::string PlotModel::Description() const {
    const Criterion* c = m_shown.test;
    if (!c || !Usable())
        return m_words.Say("Plot", "No density: the settings are not valid");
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
    if (!m_result.HasValue())
        return text + "; " + AreaLabel();
    const PlotSettings& s = m_result.settings;
    const double v = m_result.value;
    //: What the plot shades, for screen readers; %1 is the tail, %2 the area's label.
    text += FillIn(m_words.Say("Plot", "; shaded (%1): %2"),
                   {m_words.Say("Result", TailName(s.tail)), AreaLabel()});
    if (m_result.ofStatistic) {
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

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

namespace plot_detail {

// The density is symmetric about 0: a two-sided test's own, not its noncentral form.
bool Symmetric(const PlotSettings& s) {
    return OffersTail(*s.test, Tail::TwoSided) && s.ncp == 0;
}

// The noncentral form the settings draw, or null for the test's own density.
const NoncentralForm* Noncentral(const PlotSettings& s) {
    return s.ncp != 0 && s.test->noncentral ? s.test->noncentral : nullptr;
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

} // namespace plot_detail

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
// A power picture holds the density with the effect from its lower to its upper 0.5 %, and
// a cut top stands no higher than this many times that density at its median.
constexpr double kAlternativeTail = 0.005;
constexpr double kAlternativeRoom = 4;
// The zoom's bounds, in steps, tested before a step.
constexpr double kMaxXSteps = 1000;
constexpr double kMinXSteps = 1.1;
constexpr double kMaxYSteps = 50;
constexpr double kMinYSteps = 1.25;

// The density reaches below 0.
bool Negative(const PlotSettings& s) {
    const NoncentralForm* form = Noncentral(s);
    return Symmetric(s) || (form && form->negative);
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

double PlotModel::AlternativeDensity(double x) const {
    if (!m_hasPower || !m_shown.test)
        return 0;
    const double ncp = m_power.point.ncp;
    const NoncentralForm* form = m_shown.test->noncentral;
    // z's effect moves the normal; the others take their noncentral forms.
    if (!form || ncp == 0)
        return Density(form ? x : x - ncp);
    if (x < 0 && !form->negative)
        return 0;
    return form->density(m_shown.f1, m_shown.f2, ncp, x);
}

double PlotModel::DensityOf(double x, bool alternative) const {
    return alternative ? AlternativeDensity(x) : Density(x);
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
    if (m_hasPower)
        FitAlternative();
    WidenForMarks(m_xMin, m_xMax);
}

// A power picture's range holds the body of the density with the effect too, and its top
// the higher peak.
void PlotModel::FitAlternative() {
    const NoncentralForm* form = m_shown.test->noncentral;
    const double ncp = m_power.point.ncp;
    double mode = form && ncp != 0 ? form->mode(m_shown.f1, m_shown.f2, ncp) : ncp;
    const bool negative = Negative(m_shown);
    if (!std::isfinite(mode) || (mode < 0 && !negative))
        mode = 0;
    const double peak = AlternativeDensity(mode);
    double level = m_yMax * kCutBodyShare;
    if (std::isfinite(peak) && peak > 0) {
        level = peak * kBodyShare;
        if (!m_cutAtTop)
            m_yMax = std::max(m_yMax, peak * kHeadRoom);
    }
    double right = FallsTo(level, mode, std::max(std::abs(mode), 1.0) * 0.25, true);
    double left = 0;
    if (negative) {
        left = FallsTo(level, mode, -std::max(std::abs(mode), 1.0) * 0.25, true);
    } else if (AlternativeDensity(0) < level) {
        double a = 0;
        double b = mode;
        for (int i = 0; i < 60; ++i) {
            const double mid = (a + b) / 2;
            (AlternativeDensity(mid) < level ? a : b) = mid;
        }
        left = a;
    }
    // A density unbounded at 0 (chi-square and F with one degree of freedom, also with the
    // effect) has no body above a share of its peak: its quantiles say where it lies.
    const auto quantile = [&](double P, Tail tail) {
        return form && ncp != 0 ? form->quantile(m_shown.f1, m_shown.f2, ncp, P, tail)
                                : ncp + ExactQuantile(Normal, 0, 0, P, tail);
    };
    const double atZero = AlternativeDensity(0);
    const bool unbounded = !negative && !(std::isfinite(atZero) && atZero <= 1000);
    if (unbounded || !(std::isfinite(peak) && peak > 0)) {
        const double high = quantile(kAlternativeTail, Tail::Upper);
        const double low = quantile(kAlternativeTail, Tail::Lower);
        if (std::isfinite(high))
            right = std::max(right, high);
        if (std::isfinite(low))
            left = std::min(left, std::max(low, 0.0));
    }
    m_xMin = std::min(m_xMin, left);
    m_xMax = std::max(m_xMax, right);
    // A cut top low enough that the density with the effect shows, though the test's own
    // goes off the top nearer 0.
    if (m_cutAtTop) {
        const double median = AlternativeDensity(quantile(0.5, Tail::Lower));
        if (std::isfinite(median) && median > 0)
            m_yMax = std::min(m_yMax, kAlternativeRoom * median);
    }
}

double PlotModel::FallsTo(double level, double mode, double firstStep, bool alternative) const {
    // From the mode the density falls to the level: doubled steps out, then halved in.
    double inside = mode;
    double step = firstStep;
    double outside = mode + step;
    for (int i = 0; i < 80 && DensityOf(outside, alternative) > level; ++i) {
        inside = outside;
        step *= 2;
        outside = mode + step;
    }
    for (int i = 0; i < 60; ++i) {
        const double mid = (inside + outside) / 2;
        (DensityOf(mid, alternative) > level ? inside : outside) = mid;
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
    m_hasPower = false;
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
    const bool sameCurve = SameSettings(result.settings, m_shown) && !m_hasPower;
    m_hasPower = false;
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

void PlotModel::SetPower(const PowerAnswer& answer) {
    m_power = answer;
    m_hasPower = answer.ok;
    m_hasResult = false;
    m_shown = PlotSettings();
    if (!answer.ok) {
        Refit(false, true);
        return;
    }
    const PowerRequest& r = answer.solved;
    const PowerPoint& p = answer.point;
    // The test's own distribution, and its critical value(s) as a critical value's answer: the
    // marks and their labels are those of any plot.
    PlotSettings central = MakeRequest(PowerTestKind(r.design), p.df1, p.df2);
    central.tail = DesignInfo(r.design).tails ? r.tail : Tail::Upper;
    central.hasLevel = true;
    central.level = r.alpha;
    central.probability = central.tail == Tail::TwoSided ? 1 - r.alpha : r.alpha;
    m_shown = central;
    m_result = PlotResult();
    m_result.settings = central;
    m_result.value = central.tail == Tail::Lower ? -p.critical : p.critical;
    m_hasResult = true;
    Refit(true, true);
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
    m_alternativeSamples.clear();
    if (m_hasPower) {
        m_alternativeSamples.resize(m_sampleX.size());
        for (std::size_t i = 0; i < m_sampleX.size(); ++i)
            m_alternativeSamples[i] = AlternativeDensity(m_sampleX[i]);
    }
    m_sampledSettings = m_shown;
    m_sampledLeft = m_left;
    m_sampledRight = m_right;
    m_sampledXMin = m_xMin;
    m_sampledXMax = m_xMax;
}

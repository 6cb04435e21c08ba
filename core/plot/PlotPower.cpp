// The plot model's power picture: the density with the effect beside the test's own, alpha
// and beta shaded on their sides of the critical value(s), the legend and the words.

#include "core/plot/PlotModel.h"

#include "core/math/Criterion.h"
#include "core/math/Noncentral.h"
#include "platform/CText.h"

#include <limits>

using zavrilon::FillIn;
using zavrilon::FormatC;

namespace {

// The test's statistic as the tables name it, without their emphasis: "t", "χ²", "F", "z".
std::string Variable(const Criterion& c) {
    std::string v = c.textbook && c.textbook->variable ? c.textbook->variable : c.option;
    std::string out;
    for (char ch : v)
        if (ch != '*')
            out += ch;
    return out;
}

// "t(126)", "F(3, 176)", "z".
std::string Statistic(const PlotSettings& s) {
    const Criterion& c = *s.test;
    std::string text = Variable(c);
    if (c.dofCount == 2)
        text += "(" + DofText(s.f1) + ", " + DofText(s.f2) + ")";
    else if (c.dofCount == 1)
        text += "(" + DofText(s.f1) + ")";
    return text;
}

// The noncentrality's symbol: the noncentral form's, or the normal's shift delta.
std::string NcpSymbol(const PlotSettings& s) {
    return s.test->noncentral ? s.test->noncentral->symbol : "\u03b4";
}

} // namespace

void PlotModel::ShadePower() {
    const double c = m_power.point.critical;
    const double inf = std::numeric_limits<double>::infinity();
    switch (m_shown.tail) {
    case Tail::TwoSided:
        AddArea(PlotAreaKind::Alpha, -inf, -c);
        AddArea(PlotAreaKind::Alpha, c, inf);
        AddArea(PlotAreaKind::Beta, -c, c, true);
        break;
    case Tail::Upper:
        AddArea(PlotAreaKind::Alpha, c, inf);
        AddArea(PlotAreaKind::Beta, -inf, c, true);
        break;
    case Tail::Lower:
        AddArea(PlotAreaKind::Alpha, -inf, -c);
        AddArea(PlotAreaKind::Beta, -c, inf, true);
        break;
    }
}

std::vector<std::pair<PlotKeyKind, std::string>> PlotModel::PowerLegend() const {
    const PowerRequest& r = m_power.solved;
    const PowerPoint& p = m_power.point;
    const std::string statistic = Statistic(m_shown);
    //: The power picture's legend: the density without the effect; %1 is "t(126)" or the like.
    const std::string h0 = FillIn(m_words.Say("Power", "H0, no effect: %1"), {statistic});
    //: The density with the effect; %1 the effect's symbol, %2 its size, %3 "t(126)", %4 the
    //: noncentrality's symbol and %5 its value.
    const std::string h1 = FillIn(m_words.Say("Power", "H1, %1 = %2: %3, %4 = %5"),
                                  {DesignInfo(r.design).effectSymbol, PlotNumber("%.4g", r.effect),
                                   statistic, NcpSymbol(m_shown), PlotNumber("%.4g", p.ncp)});
    //: The area alpha; %1 is the level.
    const std::string alpha = FillIn(m_words.Say("Power", "\u03b1 = %1: rejects with no effect"),
                                     {FormatC("%.4g", r.alpha)});
    //: The area beta; %1 is 1 - power, %2 the power.
    const std::string beta =
        FillIn(m_words.Say("Power", "\u03b2 = %1: misses the effect; power %2"),
               {FormatC("%.4f", 1 - p.power), FormatC("%.4f", p.power)});
    return {{PlotKeyKind::Curve, h0},
            {PlotKeyKind::Alternative, h1},
            {PlotKeyKind::Alpha, alpha},
            {PlotKeyKind::Beta, beta}};
}

std::string PlotModel::PowerTitle() const {
    //: The power picture's title; %1 is the design's test, as "two-sample t test".
    return FillIn(m_words.Say("Power", "Power: %1"),
                  {m_words.Say("PowerDialog", DesignInfo(m_power.solved.design).testName)});
}

std::string PlotModel::PowerSubtitle() const {
    return PowerTailText(m_power.solved, m_words) + ", " + PowerSizeText(m_power, m_words);
}

std::string PlotModel::PowerDescription() const {
    const PowerRequest& r = m_power.solved;
    const PowerPoint& p = m_power.point;
    const double c = p.critical;
    const std::string cText = PlotNumber("%.4g", c);
    const std::string minus = PlotNumber("%.4g", -c);
    std::string alphaSide;
    std::string betaSide;
    switch (m_shown.tail) {
    case Tail::TwoSided:
        alphaSide = FillIn(m_words.Say("Power", "beyond \u00b1%1"), {cText});
        betaSide = FillIn(m_words.Say("Power", "between %1 and %2"), {minus, cText});
        break;
    case Tail::Upper:
        alphaSide = FillIn(m_words.Say("Power", "above %1"), {cText});
        betaSide = FillIn(m_words.Say("Power", "below %1"), {cText});
        break;
    case Tail::Lower:
        alphaSide = FillIn(m_words.Say("Power", "below %1"), {minus});
        betaSide = FillIn(m_words.Say("Power", "above %1"), {minus});
        break;
    }
    const std::vector<std::pair<PlotKeyKind, std::string>> legend = PowerLegend();
    //: The power picture for screen readers; %1 the title, %2 the tail and n, %3 and %4 the
    //: densities, %5 to %7 the range, %8 alpha and its side, %9 beta and its side.
    return FillIn(m_words.Say("Power", "%1, %2: %3 and %4; x from %5 to %6, density from 0 to %7; "
                                       "shaded: %8, %9"),
                  {PowerTitle(), PowerSubtitle(), legend[0].second, legend[1].second,
                   PlotNumber("%.4g", m_xMin), PlotNumber("%.4g", m_xMax),
                   PlotNumber("%.4g", m_yMax),
                   FillIn(m_words.Say("Power", "\u03b1 = %1 under H0 %2"),
                          {FormatC("%.4g", r.alpha), alphaSide}),
                   FillIn(m_words.Say("Power", "\u03b2 = %1 under H1 %2 (power %3)"),
                          {FormatC("%.4f", 1 - p.power), betaSide, FormatC("%.4f", p.power)})});
}

// The power picture as every renderer takes it: both densities, the critical value(s)
// marked, alpha under the test's own density beyond them and beta under the density with
// the effect on the accepting side, for every kind of design and tail; the legend and the
// words.

#include "core/plot/PlotModel.h"
#include "core/plot/PowerCurveModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

namespace {

struct PowerCase {
    const char* name;
    PowerDesign design;
    double effect;
    long long n;
    Tail tail;
    int groups = 0;
    int dof = 0;
    int predictors = 0;
};

void PrintTo(const PowerCase& c, std::ostream* os) {
    *os << c.name;
}

PowerAnswer Answer(const PowerCase& c) {
    PowerRequest r;
    r.design = c.design;
    r.effect = c.effect;
    r.n = c.n;
    r.tail = c.tail;
    r.groups = c.groups;
    r.dof = c.dof;
    r.predictors = c.predictors;
    return SolvePower(r, PowerUnknown::Power);
}

bool Contains(const std::vector<PlotPoint>& curve, const PlotPoint& p) {
    return std::any_of(curve.begin(), curve.end(),
                       [&](const PlotPoint& q) { return q.x == p.x && q.y == p.y; });
}

class PlotPower : public testing::TestWithParam<PowerCase> {};

// Alpha's areas lie beyond the critical value(s) and follow the test's own curve; beta's lie
// on the accepting side and follow the curve with the effect.
TEST_P(PlotPower, AlphaAndBetaLieOnTheirSidesOfTheCriticalValue) {
    const PowerCase& c = GetParam();
    const PowerAnswer answer = Answer(c);
    ASSERT_TRUE(answer.ok) << answer.why;
    PlotModel model;
    model.SetSize(600, 400);
    model.SetPower(answer);
    ASSERT_TRUE(model.HasPower());
    const PlotScene& scene = model.Scene();
    ASSERT_TRUE(scene.usable);
    ASSERT_EQ(scene.alternative.size(), scene.curve.size());
    EXPECT_FALSE(scene.alternative.empty());

    const double crit = answer.point.critical;
    const double upper = model.Column(crit);
    const double lower = model.Column(-crit);
    const double hair = 0.01;
    const bool twoSided = c.tail == Tail::TwoSided;
    int alphas = 0;
    int betas = 0;
    for (const PlotArea& area : scene.areas) {
        ASSERT_GE(area.outline.size(), 4u);
        const auto [lo, hi] =
            std::minmax_element(area.outline.begin(), area.outline.end(),
                                [](const PlotPoint& a, const PlotPoint& b) { return a.x < b.x; });
        const std::vector<PlotPoint>& curve =
            area.kind == PlotAreaKind::Beta ? scene.alternative : scene.curve;
        for (std::size_t i = 2; i + 2 < area.outline.size(); ++i)
            EXPECT_TRUE(Contains(curve, area.outline[i])) << "point " << i << " off its curve";
        if (area.kind == PlotAreaKind::Alpha) {
            ++alphas;
            if (c.tail == Tail::Upper)
                EXPECT_GE(lo->x, upper - hair);
            else if (c.tail == Tail::Lower)
                EXPECT_LE(hi->x, lower + hair);
            else
                EXPECT_TRUE(lo->x >= upper - hair || hi->x <= lower + hair)
                    << lo->x << " to " << hi->x << " against ±" << upper;
        } else {
            ASSERT_EQ(area.kind, PlotAreaKind::Beta);
            ++betas;
            if (c.tail != Tail::Lower) {
                EXPECT_LE(hi->x, upper + hair);
            }
            if (c.tail != Tail::Upper) {
                EXPECT_GE(lo->x, lower - hair);
            }
        }
    }
    EXPECT_EQ(alphas, twoSided ? 2 : 1);
    EXPECT_EQ(betas, 1);

    // The critical value(s) marked where they are.
    ASSERT_EQ(scene.marks.size(), twoSided ? 2u : 1u);
    for (const PlotMark& mark : scene.marks) {
        EXPECT_TRUE(mark.hasLine);
        const double want = c.tail == Tail::Lower ? lower : upper;
        EXPECT_TRUE(std::abs(mark.from.x - want) < 1 ||
                    (twoSided && std::abs(mark.from.x - lower) < 1))
            << mark.from.x;
    }
    // Both bodies are in the range: each curve stands above a sixth of the plot's height
    // somewhere (the F's density with the effect is the flattest).
    const auto tallest = [&](const std::vector<PlotPoint>& curve) {
        double top = scene.origin.y;
        for (const PlotPoint& p : curve)
            top = std::min(top, p.y);
        return scene.origin.y - std::max(top, double(scene.plotArea.top));
    };
    const double height = scene.origin.y - scene.plotArea.top;
    EXPECT_GT(tallest(scene.curve), height / 6);
    EXPECT_GT(tallest(scene.alternative), height / 6);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, PlotPower,
    testing::Values(
        PowerCase{"two_sample_two_sided", PowerDesign::TwoSample, 0.5, 64, Tail::TwoSided},
        PowerCase{"one_sample_upper", PowerDesign::OneSample, 0.5, 20, Tail::Upper},
        PowerCase{"paired_lower", PowerDesign::Paired, -0.4, 30, Tail::Lower},
        PowerCase{"two_sample_large_effect", PowerDesign::TwoSample, 2.5, 4, Tail::TwoSided},
        PowerCase{"goodness_of_fit_df1", PowerDesign::GoodnessOfFit, 0.3, 88, Tail::Upper, 0, 1},
        PowerCase{"contingency_df4", PowerDesign::Contingency, 0.3, 100, Tail::Upper, 0, 4},
        PowerCase{"anova_k4", PowerDesign::Anova, 0.25, 45, Tail::Upper, 4},
        PowerCase{"anova_k2", PowerDesign::Anova, 0.4, 20, Tail::Upper, 2},
        PowerCase{"regression_u3", PowerDesign::Regression, 0.15, 77, Tail::Upper, 0, 0, 3},
        PowerCase{"one_proportion_two_sided", PowerDesign::OneProportion, 0.3, 100, Tail::TwoSided},
        PowerCase{"two_proportions_upper", PowerDesign::TwoProportions, 0.3, 80, Tail::Upper},
        PowerCase{"two_proportions_lower", PowerDesign::TwoProportions, -0.3, 80, Tail::Lower}),
    [](const auto& info) { return std::string(info.param.name); });

// The legend names both densities, alpha and beta, each with its key; the words say the same.
TEST(PlotPower, LegendAndDescriptionNameBothDensitiesAlphaAndBeta) {
    PlotModel model;
    model.SetSize(600, 400);
    model.SetPower(Answer({"", PowerDesign::TwoSample, 0.5, 64, Tail::TwoSided}));
    const PlotScene& scene = model.Scene();
    ASSERT_EQ(scene.keys.size(), 4u);
    const auto has = [&](const std::string& text) {
        return std::any_of(scene.texts.begin(), scene.texts.end(),
                           [&](const PlotText& t) { return t.text == text; });
    };
    EXPECT_TRUE(has("H0, no effect: t(126)"));
    EXPECT_TRUE(has("H1, d = 0.5: t(126), \u03b4 = 2.828"));
    EXPECT_TRUE(has("\u03b1 = 0.05: rejects with no effect"));
    EXPECT_TRUE(has("\u03b2 = 0.1985: misses the effect; power 0.8015"));
    EXPECT_TRUE(has("Power: two-sample t test"));
    EXPECT_TRUE(has("two-sided, n = 64 per group (128 in all)"));
    EXPECT_TRUE(has("\u22121.979") && has("1.979")) << "the critical values' labels";
    // Keys and texts lie above the plot area, each key left of its own text.
    for (const PlotKey& key : scene.keys)
        EXPECT_LE(key.box.bottom, scene.plotArea.top);
    const PlotRect& a = scene.plotArea;
    for (const PlotText& t : scene.texts) {
        const double right = t.at.x + 7.0 * t.text.size();
        EXPECT_TRUE(t.at.y + 13 <= a.top || t.at.y >= a.bottom - 1 || right <= a.left) << t.text;
    }

    const std::string words = model.Description();
    EXPECT_NE(words.find("Power: two-sample t test, two-sided"), std::string::npos) << words;
    EXPECT_NE(words.find("\u03b1 = 0.05 under H0 beyond \u00b11.979"), std::string::npos) << words;
    EXPECT_NE(words.find("\u03b2 = 0.1985 under H1 between \u22121.979 and 1.979 (power 0.8015)"),
              std::string::npos)
        << words;
}

// The zoom keeps the power picture: both curves sampled anew over the new range, alpha and
// beta still shaded, and home is the range the answer was drawn over.
TEST(PlotPower, ZoomKeepsBothCurvesAndTheirAreas) {
    PlotModel model;
    model.SetSize(600, 400);
    model.SetPower(Answer({"", PowerDesign::Anova, 0.25, 45, Tail::Upper, 4}));
    const double xMax = model.m_xMax;
    ASSERT_TRUE(model.WidenX());
    ASSERT_TRUE(model.WidenX());
    EXPECT_GT(model.m_xMax, xMax);
    const PlotScene& scene = model.Scene();
    EXPECT_EQ(scene.alternative.size(), scene.curve.size());
    EXPECT_DOUBLE_EQ(model.m_sampleX.back(), model.m_xMax);
    EXPECT_DOUBLE_EQ(model.m_alternativeSamples.back(), model.AlternativeDensity(model.m_xMax));
    ASSERT_EQ(scene.areas.size(), 2u);
    EXPECT_EQ(scene.areas[0].kind, PlotAreaKind::Alpha);
    EXPECT_EQ(scene.areas[1].kind, PlotAreaKind::Beta);
    model.RestoreHome();
    EXPECT_DOUBLE_EQ(model.m_xMax, xMax);
    EXPECT_TRUE(model.HasPower());
}

// The z designs' second density is the normal moved by delta, and a plot shown afterwards
// leaves the power picture.
TEST(PlotPower, ZIsTheShiftedNormalAndShowLeavesThePicture) {
    PlotModel model;
    model.SetSize(600, 400);
    const PowerAnswer answer = Answer({"", PowerDesign::OneProportion, 0.3, 100, Tail::Upper});
    model.SetPower(answer);
    const double delta = answer.point.ncp;
    EXPECT_DOUBLE_EQ(model.AlternativeDensity(delta), 1 / std::sqrt(8 * std::atan(1.0)));
    EXPECT_DOUBLE_EQ(model.AlternativeDensity(delta + 1), model.AlternativeDensity(delta - 1));

    model.Show(MakeRequest(Student, 10, 0, 0.95));
    EXPECT_FALSE(model.HasPower());
    EXPECT_TRUE(model.Scene().alternative.empty());
    EXPECT_TRUE(model.Scene().keys.empty());
    EXPECT_TRUE(model.Scene().areas.empty());
}

// The power curve: the answer's point marked where its curve passes, power from 0 at the
// axis to 1 under the top, the ends and the point in words.
TEST(PowerCurve, MarksTheAnswerOnItsCurve) {
    struct Case {
        const char* name;
        PowerCase question;
        PowerCurveAxis axis;
    };
    for (const Case& c : {Case{"n",
                               {"", PowerDesign::TwoSample, 0.5, 64, Tail::TwoSided},
                               PowerCurveAxis::SampleSize},
                          Case{"effect_lower",
                               {"", PowerDesign::Paired, -0.333, 20, Tail::Lower},
                               PowerCurveAxis::Effect}}) {
        SCOPED_TRACE(c.name);
        const PowerAnswer answer = Answer(c.question);
        const PowerCurve curve = MakePowerCurve(answer, c.axis);
        PowerCurveModel model;
        model.SetSize(600, 400);
        model.SetCurve(answer, curve);
        const PlotScene& scene = model.Scene();
        ASSERT_TRUE(scene.usable);
        ASSERT_EQ(scene.curve.size(), curve.points.size());
        EXPECT_DOUBLE_EQ(model.Row(0), scene.origin.y);
        EXPECT_GT(model.Row(1), scene.plotArea.top);
        ASSERT_EQ(scene.marks.size(), 1u);
        const double at =
            c.axis == PowerCurveAxis::SampleSize ? double(answer.point.n) : answer.solved.effect;
        EXPECT_NEAR(scene.marks[0].from.x, model.Column(at), 0.5);
        // The curve passes the mark at the answer's power.
        const auto point = std::find_if(curve.points.begin(), curve.points.end(),
                                        [&](const PowerCurvePoint& p) { return p.at == at; });
        ASSERT_NE(point, curve.points.end()) << "the answer's own point";
        EXPECT_DOUBLE_EQ(point->power, answer.point.power);
        const std::string words = model.Description();
        EXPECT_NE(words.find("marked: "), std::string::npos) << words;
        EXPECT_NE(
            words.find("power " +
                       std::string(c.axis == PowerCurveAxis::SampleSize ? "0.8015" : "0.4173")),
            std::string::npos)
            << words;
    }
    PowerCurveModel blank;
    blank.SetSize(600, 400);
    blank.SetCurve(PowerAnswer(), PowerCurve());
    EXPECT_FALSE(blank.Scene().usable);
}

// A refused answer draws nothing.
TEST(PlotPower, NoAnswerNoPicture) {
    PowerAnswer refused;
    refused.why = "no n";
    PlotModel model;
    model.SetSize(600, 400);
    model.SetPower(refused);
    EXPECT_FALSE(model.HasPower());
    EXPECT_FALSE(model.Scene().usable);
}

} // namespace

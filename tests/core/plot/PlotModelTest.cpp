// The plot model as every renderer takes it: ranges that show the density's shape, the area
// an answer means on the side(s) its tail names, the p-value's area beyond a statistic, the
// labels, texts clear of the curve, and the zoom steps.

#include "core/plot/PlotModel.h"
#include "core/math/ExactQuantile.h"
#include "core/result/CriterionText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// PlotShape's height test uses kHeight directly, so its tenth is 40 pixels and holds only for
// curves shown at this default size.
constexpr int kWidth = 600;
constexpr int kHeight = 400;

// The tail starts as the test's own, such as two-sided for Student and lower for Fisher. A case
// about another tail sets it on the returned settings before showing the curve.
PlotSettings Settings(CriterionKind kind, int f1, int f2, double p = 0.95) {
    return MakeRequest(kind, f1, f2, p);
}

// Puts the model in the state a result needs: size and settings first, then Refit, which works out
// the ranges from both. m_shown is written directly, so without Refit the ranges would still
// belong to the previous settings. Call SetResult after this, since it works on the fitted range
// and may widen it.
void ShowCurve(PlotModel& model, const PlotSettings& settings, int width = kWidth,
               int height = kHeight) {
    model.SetSize(width, height);
    model.m_shown = settings;
    model.Refit(true, true);
}

// One density and whether its frame has to cut it. cut is true where the density grows without
// bound at 0, so no finite top could hold the curve.
struct ShapeCase {
    const char* name;
    CriterionKind kind;
    int f1;
    int f2;
    bool cut;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure instead of the struct's raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class PlotShape : public testing::TestWithParam<ShapeCase> {};

// The curve stands above a tenth of the frame's height over at least a third of the drawn
// width, and most of the density's area lies inside the frame.
TEST_P(PlotShape, ShowsMostOfTheAreaAndStandsAboveATenthOverAThird) {
    const ShapeCase& c = GetParam();
    PlotModel model;
    ShowCurve(model, Settings(c.kind, c.f1, c.f2));
    const PlotScene& scene = model.Scene();
    ASSERT_TRUE(scene.usable);
    ASSERT_GT(scene.curve.size(), 100u);
    // Pixel y grows downward, so a point's height above the axis is axis minus its y.
    const double axis = scene.origin.y;
    int tall = 0;
    // A point above the frame is pulled down to the frame's top first, so a curve that runs off
    // the top counts by its visible height only.
    for (const PlotPoint& p : scene.curve)
        tall += axis - std::max(p.y, double(scene.plotArea.top)) > kHeight / 10.0 ? 1 : 0;
    // Multiplying instead of dividing keeps the third exact in integers: with 301 points, 100 tall
    // ones fail (300) and 101 pass (303).
    EXPECT_GE(3 * tall, static_cast<int>(scene.curve.size()))
        << tall << " of " << scene.curve.size();

    // The area inside: the density under the top, by the trapezoid rule over the samples.
    double inside = 0;
    for (std::size_t i = 1; i < model.m_samples.size(); ++i) {
        // Clipping leaves only the area under the frame's top. It also turns an infinite sample at
        // 0 into m_yMax, so that panel still counts. A NaN sample stays NaN, because std::min
        // returns its first argument when the comparison is false, and the isfinite test then
        // drops the panel.
        const double a = std::min(model.m_samples[i - 1], model.m_yMax);
        const double b = std::min(model.m_samples[i], model.m_yMax);
        if (std::isfinite(a) && std::isfinite(b))
            inside += (a + b) / 2 * (model.m_sampleX[i] - model.m_sampleX[i - 1]);
    }
    // The whole density has area 1, so more than 0.5 means most of it is in view.
    EXPECT_GT(inside, 0.5) << "x from " << model.m_xMin << " to " << model.m_xMax;
    EXPECT_EQ(model.CutAtTop(), c.cut);
    if (c.cut) {
        EXPECT_NE(model.Description().find("; Cut at the top: the density is infinite at 0"),
                  std::string::npos);
        // The scene holds the notice as a text of its own, so it is matched whole, while the
        // description joins it to other parts with a semicolon.
        const auto said = std::find_if(scene.texts.begin(), scene.texts.end(), [](const auto& t) {
            return t.text == "Cut at the top: the density is infinite at 0";
        });
        EXPECT_NE(said, scene.texts.end());
    }
}

// The rows cover both ends of the degrees of freedom, 1 and 1000, as well as ordinary values. The
// cut ones are chi-square with f = 1 and Fisher with f1 = 1, whatever f2 is: their densities are
// infinite at 0.
const ShapeCase kShapes[] = {
    {"chi_square_1", ChiSquare, 1, 0, true},
    {"fisher_1_1", Fisher, 1, 1, true},
    {"chi_square_1000", ChiSquare, 1000, 0, false},
    {"student_1", Student, 1, 0, false},
    {"fisher_1000_1000", Fisher, 1000, 1000, false},
    {"student_4", Student, 4, 0, false},
    {"normal", Normal, 0, 0, false},
    {"chi_square_10", ChiSquare, 10, 0, false},
    {"fisher_4_5", Fisher, 4, 5, false},
    {"fisher_1_10", Fisher, 1, 10, true},
};

// The names become part of the test names, so each must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Tests, PlotShape, testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlotModel, SymmetricTestsShowTheWholeCurveAroundZero) {
    for (CriterionKind kind : {Student, Normal}) {
        PlotModel model;
        ShowCurve(model, Settings(kind, 4, 0));
        EXPECT_LT(model.m_xMin, -2.5);
        EXPECT_DOUBLE_EQ(model.m_xMin, -model.m_xMax);
    }
    PlotModel chi;
    ShowCurve(chi, Settings(ChiSquare, 10, 0));
    // Chi-square has no density below 0, so the frame starts exactly there and wastes no width on
    // the negative side.
    EXPECT_EQ(chi.m_xMin, 0);
}

// A noncentral density is drawn about its own body: the t's away from 0 on delta's side
// (below 0 too for a negative delta), the chi-square's right of the central one, with the
// noncentrality named beside the degrees of freedom.
TEST(PlotModel, NoncentralCurvesShowTheirOwnBody) {
    PlotSettings t = Settings(Student, 10, 0);
    t.ncp = -6;
    PlotModel model;
    ShowCurve(model, t);
    EXPECT_LT(model.m_xMin, -9);
    EXPECT_GT(model.m_xMax, -4.5);
    // This bound rules out a range mirrored about 0: with the left end below -9, a symmetric frame
    // would reach past 9.
    EXPECT_LT(model.m_xMax, 3);
    bool named = false;
    // Either minus is accepted here, the typographic one or the ASCII hyphen.
    for (const PlotText& text : model.Scene().texts)
        named = named || text.text == "f=10, δ=−6" || text.text == "f=10, δ=-6";
    EXPECT_TRUE(named);
    EXPECT_NE(model.Description().find("δ = -6"), std::string::npos) << model.Description();
    PlotSettings chi = Settings(ChiSquare, 4, 0);
    chi.ncp = 30;
    // The same model is shown again with other settings, so the fit must not keep anything of the
    // t's negative range.
    ShowCurve(model, chi);
    // With f = 4 and noncentrality 30 the mean is 34 and the standard deviation about 11.3, so 60
    // lies some 2.3 deviations above the mean. The central curve, with mean 4, would need far
    // less.
    EXPECT_GT(model.m_xMax, 60);
    EXPECT_GE(model.m_xMin, 0);
    // The central density with f = 4 peaks at 2, so a mode above 25 shows the shift. The middle
    // sample is then compared with the noncentral density itself, to show that the drawn curve
    // uses it.
    const double mode = ChiSquareNoncentral().mode(4, 0, 30);
    EXPECT_GT(mode, 25);
    EXPECT_NEAR(
        model.m_samples[model.m_samples.size() / 2],
        ChiSquareNoncentral().density(4, 0, 30, model.m_sampleX[model.m_samples.size() / 2]),
        1e-15);
}

struct TailCase {
    const char* name;
    CriterionKind kind;
    int f1;
    int f2;
    Tail tail;
    // The probability asked for, or the statistic x itself when ofStatistic is true: 0.95 in
    // student_two_sided, but 2.9 in student_p_value_two_sided.
    double p;
    bool ofStatistic;
    // The areas' x intervals: each {from, to}, infinities for the edges.
    std::vector<std::pair<double, double>> areas;
    const char* label;
};

void PrintTo(const TailCase& c, std::ostream* os) {
    *os << c.name;
}

constexpr double kInf = std::numeric_limits<double>::infinity();

class PlotTail : public testing::TestWithParam<TailCase> {};

// For a two-sided row this is the positive end only, such as 2.228 for Student with f = 10 at
// 0.95; the negative end is its mirror.
double Value(const TailCase& c) {
    return ExactQuantile(c.kind, c.f1, c.f2, c.p, c.tail);
}

// Each area lies exactly between the columns of its ends, the marked value(s) at those
// ends, and the label says which area it is.
TEST_P(PlotTail, AreasLieOnTheSidesTheTailNames) {
    const TailCase& c = GetParam();
    PlotModel model;
    PlotSettings s = Settings(c.kind, c.f1, c.f2, c.p);
    s.tail = c.tail;
    PlotResult result{s, 0, false, c.ofStatistic};
    if (c.ofStatistic) {
        // The order matters: the probability is worked out from the statistic and the tail, so
        // both must be in s first. result was built before these changes, so it is given the
        // completed settings again.
        result.value = s.statistic = c.p;
        s.probability = CriterionProbability(s);
        result.settings = s;
    } else {
        result.value = Value(c);
    }
    ShowCurve(model, s);
    model.SetResult(result);
    const PlotScene& scene = model.Scene();
    // Stops the test on a mismatch, because the loop below indexes both lists together.
    ASSERT_EQ(scene.areas.size(), c.areas.size());
    for (std::size_t i = 0; i < c.areas.size(); ++i) {
        // An infinite end means the area runs to the frame's edge. The edges are read after
        // SetResult, which may have widened the range to take in the value.
        const double from = c.areas[i].first == -kInf ? model.m_xMin : c.areas[i].first;
        const double to = c.areas[i].second == kInf ? model.m_xMax : c.areas[i].second;
        const double left = model.Column(std::max(from, model.m_xMin));
        const double right = model.Column(std::min(to, model.m_xMax));
        for (const PlotPoint& p : scene.areas[i].outline) {
            EXPECT_GE(p.x, left - 1e-6);
            EXPECT_LE(p.x, right + 1e-6);
        }
        EXPECT_GT(right - left, 2) << "the area is visible";
    }
    // A line at each finite end inside the range.
    std::size_t lines = 0;
    for (const PlotMark& m : scene.marks)
        lines += m.hasLine ? 1 : 0;
    // A two-sided answer marks both signs of its value, whether the area lies between them or
    // beyond them; a one-sided one marks a single end.
    EXPECT_EQ(lines, c.tail == Tail::TwoSided ? 2u : 1u);
    const auto labelled = std::find_if(scene.texts.begin(), scene.texts.end(),
                                       [&](const PlotText& t) { return t.text == c.label; });
    EXPECT_NE(labelled, scene.texts.end()) << c.label;
}

const TailCase kTails[] = {
    {"student_two_sided",
     Student,
     10,
     0,
     Tail::TwoSided,
     0.95,
     false,
     {{-2.2281388519649385, 2.2281388519649385}},
     "P = 0.95 between \u22122.228 and 2.228"},
    {"student_lower_below_middle",
     Student,
     10,
     0,
     Tail::Lower,
     0.05,
     false,
     {{-kInf, -1.8124611228107335}},
     "P = 0.05 below \u22121.812"},
    {"student_lower_above_middle",
     Student,
     10,
     0,
     Tail::Lower,
     0.95,
     false,
     {{-kInf, 1.8124611228107335}},
     "P = 0.95 below 1.812"},
    {"student_upper",
     Student,
     10,
     0,
     Tail::Upper,
     0.05,
     false,
     {{1.8124611228107335, kInf}},
     "P = 0.05 above 1.812"},
    {"normal_two_sided",
     Normal,
     0,
     0,
     Tail::TwoSided,
     0.95,
     false,
     {{-1.959963984540054, 1.959963984540054}},
     "P = 0.95 between \u22121.960 and 1.960"},
    {"normal_upper",
     Normal,
     0,
     0,
     Tail::Upper,
     0.05,
     false,
     {{1.6448536269514722, kInf}},
     "P = 0.05 above 1.645"},
    {"chi_square_lower",
     ChiSquare,
     4,
     0,
     Tail::Lower,
     0.95,
     false,
     {{-kInf, 9.487729036781154}},
     "P = 0.95 below 9.488"},
    {"chi_square_upper",
     ChiSquare,
     4,
     0,
     Tail::Upper,
     0.05,
     false,
     {{9.487729036781154, kInf}},
     "P = 0.05 above 9.488"},
    {"fisher_lower",
     Fisher,
     4,
     5,
     Tail::Lower,
     0.95,
     false,
     {{-kInf, 5.192167772803601}},
     "P = 0.95 below 5.192"},
    {"fisher_upper",
     Fisher,
     4,
     5,
     Tail::Upper,
     0.05,
     false,
     {{5.192167772803601, kInf}},
     "P = 0.05 above 5.192"},
    // P of x: the p-value's area beyond the statistic.
    {"student_p_value_two_sided",
     Student,
     4,
     0,
     Tail::TwoSided,
     2.9,
     true,
     {{-kInf, -2.9}, {2.9, kInf}},
     "p = 0.044, two-sided"},
    {"student_p_value_lower",
     Student,
     4,
     0,
     Tail::Lower,
     -2.9,
     true,
     {{-kInf, -2.9}},
     "p = 0.022, lower tail"},
    {"chi_square_p_value_upper",
     ChiSquare,
     4,
     0,
     Tail::Upper,
     9.0,
     true,
     {{9.0, kInf}},
     "p = 0.061, upper tail"},
    {"fisher_p_value_lower",
     Fisher,
     4,
     5,
     Tail::Lower,
     0.5,
     true,
     {{-kInf, 0.5}},
     "p = 0.261, lower tail"},
};

INSTANTIATE_TEST_SUITE_P(Tails, PlotTail, testing::ValuesIn(kTails),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlotModel, TwoSidedAnswersNameTheTailsTheyLeave) {
    PlotModel model;
    PlotSettings s = Settings(Student, 10, 0, 0.95);
    ShowCurve(model, s);
    model.SetResult({s, 2.2281388519649385, false, false});
    const auto& texts = model.Scene().texts;
    // The shaded middle holds 0.95, so the two tails together keep 1 - 0.95 = 0.05, which is 0.025
    // on each side.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const PlotText& t) {
        return t.text == "\u03b1 = 0.05 in both tails";
    }));
    EXPECT_NE(model.Description().find("shaded (two-sided): P = 0.95 between"), std::string::npos)
        << model.Description();
}

TEST(PlotModel, DescriptionNamesThePValuesTailAndArea) {
    PlotModel model;
    PlotSettings s = Settings(Student, 4, 0);
    s.statistic = 2.9;
    ShowCurve(model, s);
    // No probability is computed here, so the 0.044 in the text has to follow from the statistic
    // 2.9 and f = 4, not from the 0.95 that Settings passes by default.
    model.SetResult({s, 2.9, false, true});
    EXPECT_NE(model.Description().find(
                  "; shaded (two-sided): p = 0.044, two-sided, the area beyond \u00b12.9"),
              std::string::npos)
        << model.Description();
}

// No text lies inside the plot area, where the curve and the areas are drawn (the marked
// values' labels stand under the axis), at any size.
TEST(PlotModel, TextsStayOutOfThePlotArea) {
    for (const auto& [w, h] : {std::pair{600, 400}, std::pair{300, 200}, std::pair{200, 150}}) {
        for (CriterionKind kind : {Student, ChiSquare, Fisher, Normal}) {
            PlotModel model;
            // Every character 7 wide, one line 13 high.
            PlotSettings s = Settings(kind, 3, 7, 0.05);
            s.tail = Tail::Upper;
            ShowCurve(model, s, w, h);
            model.SetResult({s, ExactQuantile(kind, 3, 7, 0.05, Tail::Upper), false, false});
            const PlotScene& scene = model.Scene();
            for (const PlotText& t : scene.texts) {
                const double right = t.at.x + 7.0 * t.text.size();
                const double bottom = t.at.y + 13;
                const bool yLabel = right <= scene.plotArea.left;
                // Two boxes overlap only if they do so in both directions. The one pixel taken off
                // the bottom lets the labels under the axis touch the plot area's edge.
                const bool overlaps =
                    t.at.x < scene.plotArea.right && right > scene.plotArea.left &&
                    t.at.y < scene.plotArea.bottom - 1 && bottom > scene.plotArea.top;
                EXPECT_TRUE(yLabel || !overlaps) << w << "x" << h << " " << t.text;
            }
        }
    }
}

TEST(PlotModel, ZoomStepsAtTheRangesScaleStopAtTheirBoundsAndHomeRestores) {
    PlotModel model;
    ShowCurve(model, Settings(Student, 4, 0));
    const double xMin = model.m_xMin;
    const double xMax = model.m_xMax;
    const double yMax = model.m_yMax;
    EXPECT_EQ(model.m_xStep, 1);
    EXPECT_DOUBLE_EQ(model.m_yStep, 0.2);
    ASSERT_TRUE(model.WidenX());
    // One step is the change of the whole width, so a symmetric range moves each end by half of
    // it: 0.5 for a step of 1.
    EXPECT_DOUBLE_EQ(model.m_xMin, xMin - 0.5) << "symmetric: both ends move";
    EXPECT_DOUBLE_EQ(model.m_xMax, xMax + 0.5);
    ASSERT_TRUE(model.RaiseY());
    EXPECT_NEAR(model.m_yMax, yMax + 0.2, 1e-12);
    int steps = 0;
    // The counter ends the loop even if NarrowX never refuses, so a lost bound shows up as a
    // failed check and not as a hang.
    while (model.NarrowX() && steps < 100)
        ++steps;
    EXPECT_GT(model.m_xMax - model.m_xMin, 0.1);
    // One more step of 1 from a width of 1.1 would leave 0.1, which the check above excludes.
    EXPECT_LE(model.m_xMax - model.m_xMin, 1.1);
    steps = 0;
    while (model.LowerY() && steps < 100)
        ++steps;
    EXPECT_GT(model.m_yMax, 0.05);
    // The comparisons are exact, so home has to bring back the fitted values themselves; undoing
    // the steps one by one could leave rounding errors.
    model.RestoreHome();
    EXPECT_EQ(model.m_xMin, xMin);
    EXPECT_EQ(model.m_xMax, xMax);
    EXPECT_EQ(model.m_yMax, yMax);

    // chi-square(1000) steps in tens, its left end stays.
    ShowCurve(model, Settings(ChiSquare, 1000, 0));
    EXPECT_EQ(model.m_xStep, 10);
    const double left = model.m_xMin;
    ASSERT_TRUE(model.WidenX());
    EXPECT_EQ(model.m_xMin, left);
}

TEST(PlotModel, FarValuesGetAnArrowAndNearOnesWidenTheRange) {
    PlotModel model;
    PlotSettings s = Settings(ChiSquare, 4, 0, 0.999);
    ShowCurve(model, s);
    const double value = ExactQuantile(ChiSquare, 4, 0, 0.999, Tail::Lower);
    model.SetResult({s, value, false, false});
    // The value is about 18.5, near enough to the curve's body for the range to grow until it is
    // in view.
    EXPECT_GT(model.m_xMax, value);
    PlotSettings t = Settings(Student, 1, 0, 0.9999);
    ShowCurve(model, t);
    // With one degree of freedom the value is about 6366, and widening the range that far would
    // flatten the curve to a spike. Both marks stay, but without a line, and the description says
    // where the values lie.
    model.SetResult({t, ExactQuantile(Student, 1, 0, 0.9999, Tail::TwoSided), false, false});
    ASSERT_EQ(model.Scene().marks.size(), 2u);
    EXPECT_FALSE(model.Scene().marks[0].hasLine);
    EXPECT_NE(model.Description().find("of the drawn range"), std::string::npos);
}

TEST(PlotModel, FailureValueShadesNothingAndSaysSo) {
    PlotModel model;
    PlotSettings s = Settings(Student, 1, 0, 1);
    ShowCurve(model, s);
    // The third field marks the value as a failure. At P = 1 no finite critical value exists, so
    // -2 is only reported in the text and bounds no area.
    model.SetResult({s, -2, true, false});
    EXPECT_TRUE(model.Scene().areas.empty());
    EXPECT_NE(model.Description().find("No critical value: the search gave \u22122.000"),
              std::string::npos);
}

TEST(PlotModel, UnusableSettingsGiveAnEmptyScene) {
    PlotModel model;
    // Student needs at least 1 degree of freedom, so 0 is refused here, although the normal
    // distribution, which has none, is drawn with 0.
    ShowCurve(model, Settings(Student, 0, 0));
    EXPECT_FALSE(model.Scene().usable);
    EXPECT_EQ(model.Description(), "No density: the settings are not valid");
}

} // namespace

// Power and sample size: the values of the published tables, a reference computed at 40
// digits by scripts/make-power-reference (mpmath), and every combination of the four
// quantities answered or refused in plain words.

#include "core/power/Power.h"
#include "core/request/PowerParser.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

// Fills in the three fields nearly every case varies and leaves the rest at the defaults of
// PowerRequest, so a test sets n, power, groups, dof or predictors itself before solving. Alpha is
// left alone too: the text expected further down for such a request shows 0.05.
PowerRequest Request(PowerDesign design, double effect, Tail tail = Tail::TwoSided) {
    PowerRequest r;
    r.design = design;
    r.effect = effect;
    r.tail = tail;
    return r;
}

// The request must carry the target power, since the test solves it for the sample size. For the
// two-sample design n is the size of one group: 64 stands for 128 subjects in all.
struct Published {
    const char* name;
    PowerRequest request;
    long long n; // as the design counts it
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of its type. A failing case is then shown by its name instead of a dump of its bytes.
void PrintTo(const Published& c, std::ostream* os) {
    *os << c.name;
}

// Takes the request by value and returns the changed copy, so it can be wrapped around Request
// inside a table's initializer without touching a request the caller still uses.
PowerRequest WithPower(PowerRequest r, double power) {
    r.power = power;
    return r;
}

// Designs whose degrees of freedom need one more number set it in a lambda called on the spot,
// because Request has no parameter for groups, dof or predictors. The case with an effect of 7 is
// so large that two subjects per group are enough, which also exercises the guard in the test
// below.
const Published kPublished[] = {
    {"two_samples_d_05", WithPower(Request(PowerDesign::TwoSample, 0.5), 0.8), 64},
    {"two_samples_d_07_large", WithPower(Request(PowerDesign::TwoSample, 7), 0.8), 2},
    {"two_samples_d_02", WithPower(Request(PowerDesign::TwoSample, 0.2), 0.8), 394},
    {"two_samples_d_08", WithPower(Request(PowerDesign::TwoSample, 0.8), 0.8), 26},
    {"one_sample_d_05", WithPower(Request(PowerDesign::OneSample, 0.5), 0.8), 34},
    {"anova_4_groups_f_025",
     [] {
         PowerRequest r = WithPower(Request(PowerDesign::Anova, 0.25, Tail::Upper), 0.8);
         r.groups = 4;
         return r;
     }(),
     45},
    {"chi_square_w_03_df_1",
     [] {
         PowerRequest r = WithPower(Request(PowerDesign::GoodnessOfFit, 0.3, Tail::Upper), 0.8);
         r.dof = 1;
         return r;
     }(),
     88},
    {"regression_3_predictors_f2_015",
     [] {
         PowerRequest r = WithPower(Request(PowerDesign::Regression, 0.15, Tail::Upper), 0.8);
         r.predictors = 3;
         return r;
     }(),
     77},
};

class PublishedSampleSize : public testing::TestWithParam<Published> {};

// The smallest whole n that reaches the power, and one fewer that does not.
TEST_P(PublishedSampleSize, IsTheSmallestThatReachesThePower) {
    // Two powers pin the answer down: the one at n must reach the target and the one at n - 1 must
    // miss it. For d = 0.5 and a target of 0.8, n = 64 gives 0.8015, just over. The ASSERT stops a
    // refused request before its point is read.
    const Published& c = GetParam();
    const PowerAnswer answer = SolvePower(c.request, PowerUnknown::SampleSize);
    ASSERT_TRUE(answer.ok) << answer.why;
    EXPECT_EQ(answer.point.n, c.n);
    EXPECT_GE(answer.point.power, c.request.power);
    // When the expected n is already the least the design admits, there is no valid request with
    // one fewer to compare, so this half of the check is left out.
    if (c.n > MinimumN(c.request)) {
        PowerRequest fewer = c.request;
        fewer.n = c.n - 1;
        EXPECT_LT(PowerAt(fewer).power, c.request.power);
    }
    // PowerNumber gives the value that was solved for as bare text, here a whole number without
    // decimals or units.
    EXPECT_EQ(PowerNumber(answer), std::to_string(c.n));
}

INSTANTIATE_TEST_SUITE_P(Power, PublishedSampleSize, testing::ValuesIn(kPublished),
                         [](const testing::TestParamInfo<Published>& info) {
                             // GoogleTest builds the test's name from this string, so the names in
                             // the table must be unique and hold nothing but letters, digits and
                             // underscores.
                             return std::string(info.param.name);
                         });

// Looks the design up by its option text, the same spelling the parser accepts. An unknown name is
// reported with ADD_FAILURE because the ASSERT macros need a function returning void; the value
// returned after it just lets the caller carry on in a test that has already failed.
PowerDesign DesignNamed(const std::string& option) {
    for (const PowerDesignInfo& info : PowerDesigns()) {
        if (option == info.option)
            return info.design;
    }
    ADD_FAILURE() << option;
    return PowerDesign::TwoSample;
}

// Every design and tail against powers computed at 40 digits by other roads.
TEST(Power, AgreesWithTheHighPrecisionReference) {
    // The macro must expand to a string literal, since the path is formed by joining adjacent
    // literals at compile time.
    std::ifstream in(ZAVRILON_TEST_DATA "/power-reference.txt");
    ASSERT_TRUE(in) << "tests/data/power-reference.txt";
    std::string line;
    int cells = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        // A row is ten fields separated by blanks: design, tail, effect, alpha, n, groups, dof,
        // predictors, ratio and power. A row that does not yield all ten is skipped without a
        // failure, which is why the rows compared are counted.
        std::istringstream fields(line);
        std::string design, tail, power;
        PowerRequest r;
        if (!(fields >> design >> tail >> r.effect >> r.alpha >> r.n >> r.groups >> r.dof >>
              r.predictors >> r.ratio >> power))
            continue;
        r.design = DesignNamed(design);
        // Any word other than two-sided and upper is taken as the lower tail, so a new spelling in
        // the data file needs a branch here.
        r.tail = tail == "two-sided" ? Tail::TwoSided : tail == "upper" ? Tail::Upper : Tail::Lower;
        const double expected = std::strtod(power.c_str(), nullptr);
        // The tolerance is relative: an expected power of 0.8 may be off by 8e-13, and a power of
        // 0.001 by no more than 1e-15. A fixed tolerance would let small powers lose most of their
        // digits unnoticed.
        EXPECT_NEAR(PowerAt(r).power, expected, 1e-12 * expected) << line;
        ++cells;
    }
    // Without this floor the test would pass on an empty file, or on one whose columns changed so
    // that each row was skipped.
    EXPECT_GE(cells, 20);
}

// The other unknowns read back: the effect found at n reaches the power there, and alpha
// found gives the power; the texts say what was found.
TEST(Power, EffectAndAlphaReadBack) {
    // The effect of 0 is a mere placeholder, as it is the unknown; the value found comes back in
    // solved.effect. It should be a little under 0.5, because d = 0.5 at n = 64 already has power
    // 0.8015, slightly more than the 0.8 asked for.
    PowerRequest r = Request(PowerDesign::TwoSample, 0, Tail::TwoSided);
    r.n = 64;
    r.power = 0.8;
    const PowerAnswer effect = SolvePower(r, PowerUnknown::Effect);
    ASSERT_TRUE(effect.ok) << effect.why;
    EXPECT_NEAR(effect.point.power, 0.8, 1e-10);
    EXPECT_NEAR(effect.solved.effect, 0.4991, 1e-4);
    EXPECT_NE(PowerText(effect).find("The smallest effect that reaches power 0.8 with n = 64 "
                                     "per group (128 in all): d = 0.49"),
              std::string::npos)
        << PowerText(effect);
    // The lower tail's effect is negative.
    r.tail = Tail::Lower;
    // Just the tail changes, n and power stay. A lower-tail test gains power as the effect goes
    // below 0, so the solver has to search on the negative side.
    EXPECT_LT(SolvePower(r, PowerUnknown::Effect).solved.effect, 0);

    // Here alpha is the unknown. At alpha = 0.05 the power is 0.8015, so a slightly stricter level
    // is enough for 0.8, which is what the bounds 0.04 and 0.05 express.
    PowerRequest a = Request(PowerDesign::TwoSample, 0.5);
    a.n = 64;
    a.power = 0.8;
    const PowerAnswer alpha = SolvePower(a, PowerUnknown::Alpha);
    ASSERT_TRUE(alpha.ok) << alpha.why;
    EXPECT_NEAR(alpha.point.power, 0.8, 1e-10);
    EXPECT_LT(alpha.solved.alpha, 0.05);
    EXPECT_GT(alpha.solved.alpha, 0.04);
}

// What no n reaches is said: an effect of 0, one against the tail, one too small.
TEST(Power, UnreachablePowersSayWhy) {
    // With no effect the power equals alpha whatever n is, so 0.8 is out of reach at alpha = 0.05.
    // An effect against the tail, tried next, is worse still: its power sinks below alpha as n
    // grows. Both must end in a reason instead of an endless search for n.
    PowerRequest r = WithPower(Request(PowerDesign::TwoSample, 0), 0.8);
    EXPECT_NE(SolvePower(r, PowerUnknown::SampleSize).why.find("an effect of 0 has power"),
              std::string::npos);
    r = WithPower(Request(PowerDesign::TwoSample, -0.5, Tail::Upper), 0.8);
    EXPECT_NE(SolvePower(r, PowerUnknown::SampleSize).why.find("does not reject"),
              std::string::npos);
    // By the normal approximation this needs about ((1.96 + 2.326) / 1e-6)^2, or 1.8e13 subjects,
    // far above the 1000000000 that the parser takes as the largest n.
    r = WithPower(Request(PowerDesign::OneSample, 1e-6), 0.99);
    const PowerAnswer tiny = SolvePower(r, PowerUnknown::SampleSize);
    EXPECT_FALSE(tiny.ok);
    EXPECT_NE(tiny.why.find("the effect is too small"), std::string::npos) << tiny.why;
    // The target of 0.01 lies under alpha = 0.05. A two-sided test already rejects with
    // probability 0.05 at effect 0, and any effect raises that, so no effect has a power this low.
    r = Request(PowerDesign::TwoSample, 0);
    r.n = 10;
    r.power = 0.01;
    EXPECT_NE(SolvePower(r, PowerUnknown::Effect).why.find("is not above alpha"),
              std::string::npos);
}

// The text states the design, the tail, the test, the conventions and the formula.
TEST(Power, TextSaysWhatItComputed) {
    // The numbers in the expected text can be checked by hand: the degrees of freedom are 64 + 64
    // - 2 = 126 and the noncentrality is 0.5 * sqrt(64 / 2) = 2.828. The whole string is compared,
    // so a change of wording or line order has to be made here as well.
    PowerRequest r = Request(PowerDesign::TwoSample, 0.5);
    r.n = 64;
    const std::string text = PowerText(SolvePower(r, PowerUnknown::Power));
    EXPECT_EQ(text, "Two-sample t test, two-sided, α = 0.05\n"
                    "Power = 0.8015 with d = 0.5 and n = 64 per group (128 in all)\n"
                    "The test: t(126), critical value ±1.979, noncentrality δ = 2.828\n"
                    "Effect size d: small 0.2, medium 0.5, large 0.8; d = (mean1 - mean2) / SD, "
                    "SD = sqrt(((n1 - 1) SD1^2 + (n2 - 1) SD2^2) / (n1 + n2 - 2)), the pooled "
                    "standard deviation\n");
    // Groups, dof and predictors are set for each design alike, which works because a design is
    // not refused for a field it has no use for. Designs without a choice of tails are asked for
    // the upper one.
    for (const PowerDesignInfo& info : PowerDesigns()) {
        PowerRequest q =
            Request(info.design, info.medium, info.tails ? Tail::TwoSided : Tail::Upper);
        q.n = 50;
        q.groups = 3;
        q.dof = 2;
        q.predictors = 2;
        const std::string t = PowerText(SolvePower(q, PowerUnknown::Power));
        // This looks for the start of the conventional small effect. It is matched in full when it
        // is 0.02; for the other designs the leading "0." is enough.
        EXPECT_NE(t.find(std::string("small ") + (info.small == 0.02 ? "0.02" : "0.")),
                  std::string::npos)
            << t;
        EXPECT_NE(t.find(info.effectFormula), std::string::npos) << t;
    }
}

// The keys carry the "--" prefix that the test hands to the parser, and the message is the
// complete expected text, not a fragment of it.
struct Parsed {
    const char* name;
    std::map<std::string, std::string> parts;
    const char* message; // empty: accepted
};

void PrintTo(const Parsed& c, std::ostream* os) {
    *os << c.name;
}

class PowerParsing : public testing::TestWithParam<Parsed> {};

// The message is compared for accepted input too, so success must leave it empty. The request and
// unknown that the parser fills in are not looked at here.
TEST_P(PowerParsing, AcceptsOrSaysWhy) {
    const Parsed& c = GetParam();
    PowerRequest request;
    PowerUnknown unknown = PowerUnknown::Power;
    std::string message;
    const bool ok = ParsePowerRequest(c.parts, "--", request, unknown, message);
    EXPECT_EQ(ok, std::string(c.message).empty()) << message;
    EXPECT_EQ(message, c.message);
}

// Several cases lack more than one thing, so they also fix the order of the checks: paired with
// --groups 3 has neither effect, n nor power, yet the groups are what is refused. An option
// present with empty text is a different case from an absent one: an absent alpha takes its
// default, an empty one is an error.
INSTANTIATE_TEST_SUITE_P(
    Power, PowerParsing,
    testing::Values(
        Parsed{"no_design",
               {{"--effect", "0.5"}},
               "--design is required: one-sample, paired, "
               "two-sample, goodness-of-fit, contingency, anova, regression, one-proportion or "
               "two-proportions"},
        Parsed{"anova_without_groups",
               {{"--design", "anova"}, {"--effect", "0.25"}, {"--power", "0.8"}},
               "--groups is required for the anova design: the number of groups k, a whole "
               "number from 2"},
        Parsed{"groups_for_t",
               {{"--design", "paired"}, {"--groups", "3"}},
               "--groups is not for the paired design"},
        Parsed{"lower_chi_square",
               {{"--design", "contingency"}, {"--dof", "2"}, {"--tail", "lower"}},
               "--tail lower is not for the contingency design: its test rejects in the upper "
               "tail only"},
        Parsed{"negative_w",
               {{"--design", "goodness-of-fit"}, {"--dof", "2"}, {"--effect", "-0.3"}},
               "--effect must be a number from 0 up, the effect size w, not '-0.3'"},
        Parsed{"n_too_small",
               {{"--design", "one-sample"}, {"--effect", "0.5"}, {"--n", "1"}},
               "--n must be a whole number from 2 (subjects) to 1000000000, not '1'"},
        Parsed{"nothing_to_find",
               {{"--design", "one-sample"}, {"--effect", "0.5"}},
               "give --n to find the power, or --power to find the sample size"},
        Parsed{"all_four",
               {{"--design", "one-sample"},
                {"--effect", "0.5"},
                {"--alpha", "0.05"},
                {"--n", "20"},
                {"--power", "0.8"}},
               "--alpha, --power, --effect and --n are all given: leave out the one to find"},
        Parsed{"effect_missing",
               {{"--design", "one-sample"}, {"--n", "20"}},
               "--effect is required, unless --power and --n are both given to find the "
               "smallest detectable effect"},
        Parsed{"power_one",
               {{"--design", "one-sample"}, {"--effect", "1"}, {"--power", "1"}},
               "--power must be a power between 0 and 1, not '1'"},
        Parsed{"design_unknown",
               {{"--design", "t-test"}, {"--effect", "0.5"}},
               "--design must be one-sample, paired, two-sample, goodness-of-fit, contingency, "
               "anova, regression, one-proportion or two-proportions, not 't-test'"},
        Parsed{"tail_unknown",
               {{"--design", "paired"}, {"--tail", "left"}},
               "--tail must be two-sided, upper or lower, not 'left'"},
        Parsed{"groups_not_whole",
               {{"--design", "anova"}, {"--groups", "2.5"}},
               "--groups must be the number of groups k, a whole number from 2 (up to 100000), "
               "not '2.5'"},
        Parsed{"ratio_zero",
               {{"--design", "two-sample"}, {"--ratio", "0"}},
               "--ratio must be n2 / n1, a number from 0.001 to 1000, not '0'"},
        Parsed{"negative_d_is_a_side",
               {{"--design", "two-sample"}, {"--effect", "x"}},
               "--effect must be a number (its sign is the side of the effect), the effect size "
               "d, not 'x'"},
        Parsed{"alpha_empty",
               {{"--design", "paired"}, {"--effect", "1"}, {"--alpha", ""}, {"--n", "9"}},
               "--alpha is empty: the level of the test, from 0 to 1"},
        Parsed{"power_empty",
               {{"--design", "paired"}, {"--effect", "1"}, {"--power", ""}},
               "--power is empty: the power, between 0 and 1"},
        Parsed{"alpha_one",
               {{"--design", "paired"}, {"--effect", "1"}, {"--alpha", "1"}, {"--n", "9"}},
               "--alpha must be a level between 0 and 1, not '1'"},
        Parsed{"two_sided_sample_size",
               {{"--design", "two-sample"}, {"--effect", "0.5"}, {"--power", "0.8"}},
               ""},
        Parsed{"smallest_effect", {{"--design", "paired"}, {"--n", "30"}, {"--power", "0.9"}}, ""},
        Parsed{"tail_both_is_two_sided",
               {{"--design", "two-sample"},
                {"--effect", "0.5"},
                {"--power", "0.8"},
                {"--tail", "both"}},
               ""},
        Parsed{"tail_both_for_chi_square",
               {{"--design", "contingency"}, {"--dof", "2"}, {"--tail", "both"}},
               "--tail both is not for the contingency design: its test rejects in the upper "
               "tail only"}),
    [](const testing::TestParamInfo<Parsed>& info) { return std::string(info.param.name); });

} // namespace

namespace {

// The keys in parts have no prefix, unlike those of the command-line cases, because the parser is
// called with an empty one.
struct MeansCase {
    const char* name;
    std::map<std::string, std::string> parts;
    double pooledSd;
    double d;
};

void PrintTo(const MeansCase& c, std::ostream* os) {
    *os << c.name;
}

// The suffix keeps the fixture apart from the EffectFromMeans type that the tests declare objects
// of. The plain TEST cases can use the bare name, as the macro merely pastes it into a longer
// class name.
class EffectFromMeansTest : public testing::TestWithParam<MeansCase> {};

// Worked by hand: the pooled SD weighs each group's variance by its n - 1.
const MeansCase kMeansCases[] = {
    {"equal_sds", {{"mean1", "10"}, {"mean2", "8"}, {"sd1", "4"}, {"sd2", "4"}}, 4, 0.5},
    {"equal_groups_mean_square",
     {{"mean1", "5"}, {"mean2", "6"}, {"sd1", "1"}, {"sd2", "7"}},
     5,
     -0.2},
    {"weighted_by_n_minus_1",
     {{"mean1", "3"}, {"mean2", "0"}, {"sd1", "1"}, {"sd2", "3"}, {"n1", "5"}, {"n2", "3"}},
     std::sqrt((4.0 * 1 + 2.0 * 9) / 6),
     3 / std::sqrt((4.0 * 1 + 2.0 * 9) / 6)},
    {"decimal_comma",
     {{"mean1", "0,5"}, {"mean2", "0"}, {"sd1", "0,25"}, {"sd2", "0,25"}},
     0.25,
     2},
    // Squares of these would overflow a double.
    {"near_the_double_range",
     {{"mean1", "1e300"}, {"mean2", "0"}, {"sd1", "1e300"}, {"sd2", "1e300"}},
     1e300,
     1},
};

// SDs of 1 and 7 without group sizes give sqrt((1 + 49) / 2) = 5 and d = (5 - 6) / 5 = -0.2. With
// sizes 5 and 3 the weights are 4 and 2, so SDs of 1 and 3 give sqrt(22 / 6), about 1.915. The
// tolerances are relative, a few rounding steps wide, and fabs keeps the one for d positive when d
// is negative.
TEST_P(EffectFromMeansTest, GivesThePooledSdAndD) {
    const MeansCase& c = GetParam();
    EffectFromMeans e;
    std::string part;
    std::string message;
    ASSERT_TRUE(ParseEffectFromMeans(c.parts, "", e, part, message)) << message;
    EXPECT_NEAR(e.pooledSd, c.pooledSd, 1e-15 * c.pooledSd);
    EXPECT_NEAR(e.d, c.d, 1e-15 * std::fabs(c.d));
}

INSTANTIATE_TEST_SUITE_P(Power, EffectFromMeansTest, testing::ValuesIn(kMeansCases),
                         [](const testing::TestParamInfo<MeansCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(EffectFromMeans, RefusesWhatIsNoMeanSdOrSizeNamingThePart) {
    // A valid set without group sizes. Each case below replaces or adds one part, so the refusal
    // can be traced to that part.
    const std::map<std::string, std::string> good = {
        {"mean1", "10"}, {"mean2", "8"}, {"sd1", "4"}, {"sd2", "4"}};
    // The part blamed need not be the part changed: the sizes must come as a pair, so giving n1
    // alone blames the empty n2, and giving n2 alone blames n1.
    const struct {
        const char* part;
        const char* text;
        const char* blamed;
        const char* message;
    } cases[] = {
        {"mean1", "", "mean1", "mean1 must be a number, not ''"},
        {"mean2", "abc", "mean2", "mean2 must be a number, not 'abc'"},
        {"sd1", "0", "sd1", "sd1 must be above 0, not '0'"},
        {"sd2", "-1", "sd2", "sd2 must be above 0, not '-1'"},
        {"sd2", "inf", "sd2", "sd2 must be above 0, not 'inf'"},
        {"n1", "5", "n2", "n2 must be a whole number from 1 (both empty: equal groups), not ''"},
        {"n2", "2.5", "n1", "n1 must be a whole number from 1 (both empty: equal groups), not ''"},
        {"mean1", "1e308", "mean1", "d is beyond the range of numbers"},
    };
    for (const auto& c : cases) {
        std::map<std::string, std::string> parts = good;
        parts[c.part] = c.text;
        // Overflow of d takes more than one extreme value. The means differ by 2e308, beyond the
        // largest double of about 1.8e308, and the tiny SDs make the quotient larger still, so no
        // reordering of the arithmetic could bring it into range.
        if (std::string(c.part) == "mean1" && std::string(c.text) == "1e308") {
            parts["mean2"] = "-1e308";
            parts["sd1"] = parts["sd2"] = "1e-300";
        }
        EffectFromMeans e;
        std::string part;
        std::string message;
        EXPECT_FALSE(ParseEffectFromMeans(parts, "", e, part, message)) << c.part << c.text;
        EXPECT_EQ(part, c.blamed) << c.part << c.text;
        EXPECT_EQ(message, c.message);
    }
    // Each size is valid by itself, but 1 + 1 - 2 leaves no degrees of freedom for the pooled SD,
    // so the sum is checked after the single values.
    std::map<std::string, std::string> tiny = good;
    tiny["n1"] = tiny["n2"] = "1";
    EffectFromMeans e;
    std::string part;
    std::string message;
    EXPECT_FALSE(ParseEffectFromMeans(tiny, "", e, part, message));
    EXPECT_EQ(message, "n2 must be such that n1 + n2 is at least 3, not '1'");
}

// CohensD works in place, filling pooledSd and d from the means and SDs, and its result must be
// checked before they are used. With no sizes set the groups count as equal: sqrt((36 + 64) / 2) =
// 7.07107 and 3 / 7.07107 = 0.4243.
TEST(EffectFromMeans, SaysThePooledSdAndDToFourDecimals) {
    EffectFromMeans e;
    e.mean1 = 103;
    e.mean2 = 100;
    e.sd1 = 6;
    e.sd2 = 8;
    ASSERT_TRUE(CohensD(e));
    EXPECT_EQ(EffectFromMeansText(e), "pooled SD = 7.07107, d = 0.4243");
    EXPECT_EQ(EffectNumber(e.d), "0.4243");
}

} // namespace

namespace {

// A window marks the box of the refused part: the parser says which it was.
TEST(PowerParser, NamesTheRefusedPart) {
    // The part is named by its bare key, matching the empty prefix. When nothing is left to find,
    // with neither n nor power given, the part named is power.
    const struct {
        std::map<std::string, std::string> parts;
        const char* part;
    } cases[] = {
        {{{"design", "t"}}, "design"},
        {{{"design", "anova"}, {"effect", "0.25"}, {"power", "0.8"}}, "groups"},
        {{{"design", "anova"}, {"groups", "4"}, {"tail", "lower"}}, "tail"},
        {{{"design", "paired"}, {"effect", "x"}, {"power", "0.8"}}, "effect"},
        {{{"design", "paired"}, {"effect", "1"}, {"alpha", "2"}, {"power", "0.8"}}, "alpha"},
        {{{"design", "paired"}, {"effect", "1"}, {"power", "1"}}, "power"},
        {{{"design", "paired"}, {"effect", "1"}, {"n", "1"}}, "n"},
        {{{"design", "paired"}, {"effect", "1"}}, "power"},
        {{{"design", "two-sample"}, {"effect", "1"}, {"n", "9"}, {"ratio", "0"}}, "ratio"},
    };
    for (const auto& c : cases) {
        PowerRequest request;
        PowerUnknown unknown = PowerUnknown::Power;
        std::string message;
        std::string part;
        // The pointer to the part is an optional argument; the parsing tests above do without it.
        EXPECT_FALSE(ParsePowerRequest(c.parts, "", request, unknown, message, &part)) << c.part;
        EXPECT_EQ(part, c.part) << message;
    }
}

} // namespace

namespace {

// A wording that keeps only the places of a pattern: what is left of a text is what no
// translation touches.
std::string PlacesOnly(const char*, const char* source) {
    // The places are joined by a bar so that two values filled in side by side do not run together
    // into one word. A pattern such as "%1 must be %2" becomes "%1|%2", and one without places
    // becomes empty. English text added outside the wording therefore survives and can be found.
    std::string places;
    for (const char* c = source; *c; ++c) {
        if (c[0] == '%' && c[1] >= '1' && c[1] <= '9')
            places += std::string(places.empty() ? "" : "|") + c[0] + c[1];
    }
    return places;
}

// Passed as the last argument wherever a function takes a wording, in place of a real translation.
const zavrilon::Wording kPlaces(PlacesOnly);

// The words of text that are neither numbers nor among names: those a translation missed.
std::string UntranslatedWords(const std::string& text, std::set<std::string> names) {
    // Symbols and the names the user types stay as they are in every language.
    for (const char* n : {"n", "N", "d", "w", "f", "h", "t", "F", "z", "n1", "n2", "k", "u"})
        names.insert(n);
    // The design options are what the user types, so they may appear unchanged in a message.
    for (const PowerDesignInfo& info : PowerDesigns())
        names.insert(info.option);
    std::string left;
    std::string word;
    // The added blank ends the last word, which would otherwise be dropped. A hyphen counts as
    // part of a word, so "two-sided" and "--effect" are looked up whole. The cast is needed
    // because isalnum is undefined for the negative char values that bytes of Greek letters can
    // have.
    for (const char ch : text + " ") {
        if (std::isalnum(static_cast<unsigned char>(ch)) || ch == '-') {
            word += ch;
            continue;
        }
        // A number needs at least one digit, so "1e-300" passes while a lone "e" or "-" is
        // reported. A decimal point ends a word, so 0.25 is seen as the two numbers 0 and 25.
        const bool number = !word.empty() &&
                            word.find_first_not_of("0123456789-.e") == std::string::npos &&
                            word.find_first_of("0123456789") != std::string::npos;
        if (!word.empty() && !number && !names.count(word))
            left += " '" + word + "'";
        word.clear();
    }
    return left;
}

// Every word of a refusal comes from its translation, but for the parts' names, the
// designs' and tails' names and the text as typed: a German window says it all in German.
TEST_P(PowerParsing, SaysEveryWordInTheCallersLanguage) {
    const Parsed& c = GetParam();
    // Accepted input has no message to examine.
    if (std::string(c.message).empty())
        return;
    PowerRequest request;
    PowerUnknown unknown = PowerUnknown::Power;
    std::string message;
    EXPECT_FALSE(ParsePowerRequest(c.parts, "--", request, unknown, message, nullptr, kPlaces));
    std::set<std::string> names = {"two-sided", "upper", "lower"};
    for (const char* part : {"design", "effect", "alpha", "power", "n", "tail", "groups", "dof",
                             "predictors", "ratio"})
        names.insert(std::string("--") + part);
    // A refusal quotes the rejected text, so whatever the case typed is allowed, including
    // "t-test" and "left".
    for (const auto& [name, text] : c.parts)
        names.insert(text);
    EXPECT_EQ(UntranslatedWords(message, names), "") << message;
}

TEST(EffectFromMeans, SaysEveryWordInTheCallersLanguage) {
    // One input for each kind of refusal: not a number, an SD of 0, one size without the other,
    // sizes that add up to less than 3, and a d out of range.
    const std::map<std::string, std::string> cases[] = {
        {{"mean1", "x"}},
        {{"mean1", "1"}, {"mean2", "2"}, {"sd1", "0"}},
        {{"mean1", "1"}, {"mean2", "2"}, {"sd1", "1"}, {"sd2", "1"}, {"n1", "1"}},
        {{"mean1", "1"}, {"mean2", "2"}, {"sd1", "1"}, {"sd2", "1"}, {"n1", "1"}, {"n2", "1"}},
        {{"mean1", "1e308"}, {"mean2", "-1e308"}, {"sd1", "1e-300"}, {"sd2", "1e-300"}},
    };
    for (const auto& parts : cases) {
        EffectFromMeans e;
        std::string part;
        std::string message;
        EXPECT_FALSE(ParseEffectFromMeans(parts, "", e, part, message, kPlaces));
        std::set<std::string> names = {"mean1", "mean2", "sd1", "sd2"};
        for (const auto& [name, text] : parts)
            names.insert(text);
        EXPECT_EQ(UntranslatedWords(message, names), "") << message;
    }
}

// The solver's reasons and the result's words, each design and unknown, come from the
// translation: only symbols and numbers are left of them.
TEST(Power, AnswersAndReasonsSayEveryWordInTheCallersLanguage) {
    // An ASSERT in a lambda leaves the lambda and not the test, so the remaining designs are still
    // checked after a failure. PowerText is called for refused answers as well, where it has to
    // give the reason.
    const auto check = [](const PowerRequest& r, PowerUnknown unknown, bool ok) {
        const PowerAnswer answer = SolvePower(r, unknown);
        ASSERT_EQ(answer.ok, ok) << answer.why;
        const std::string text = PowerText(answer, kPlaces);
        EXPECT_EQ(UntranslatedWords(text, {}), "") << text;
        // The batch tool's English is what it was.
        EXPECT_NE(PowerText(answer), text);
    };
    for (const PowerDesignInfo& info : PowerDesigns()) {
        // One request is changed step by step, so the order of the calls matters. It starts with n
        // and no target to find the power, gains a target for the effect and alpha, and drops n
        // for the sample size. The last two calls must be refused: an effect of 0 for any n, then
        // a target of 0.01 that is below alpha.
        PowerRequest q =
            Request(info.design, info.medium, info.tails ? Tail::TwoSided : Tail::Upper);
        q.groups = 3;
        q.dof = 2;
        q.predictors = 2;
        // An unequal split is asked for where the design has a ratio, so that the words for two
        // different group sizes are covered too.
        q.ratio = info.ratio ? 1.5 : 1;
        q.n = 40;
        check(q, PowerUnknown::Power, true);
        q.power = 0.8;
        check(q, PowerUnknown::Effect, true);
        check(q, PowerUnknown::Alpha, true);
        q.n = 0;
        check(q, PowerUnknown::SampleSize, true);
        q.effect = 0;
        check(q, PowerUnknown::SampleSize, false);
        q.n = 40;
        q.power = 0.01;
        check(q, PowerUnknown::Effect, false);
    }
    // In both rounds the effect points away from the tail, -0.5 for the upper and 0.5 for the
    // lower, so each side's wording of that refusal is checked.
    for (Tail tail : {Tail::Upper, Tail::Lower}) {
        PowerRequest r =
            WithPower(Request(PowerDesign::TwoSample, tail == Tail::Upper ? -0.5 : 0.5, tail), 0.8);
        check(r, PowerUnknown::SampleSize, false);
    }
    check(WithPower(Request(PowerDesign::OneSample, 1e-6), 0.99), PowerUnknown::SampleSize, false);
}

} // namespace

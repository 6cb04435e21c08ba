#pragma once

#include "core/math/CriterionKind.h"
#include "core/math/Tail.h"
#include "platform/Wording.h"

#include <string>
#include <vector>

// Power and sample size for the designs users meet first: t tests (one sample, paired, two
// samples), chi-square tests (goodness of fit, contingency tables), F tests (one-way ANOVA,
// multiple regression) and z tests of proportions. Given three of the level alpha, the
// power, the effect size and the sample size, Solve finds the fourth. Every value comes from
// the exact central and noncentral distributions (math/Noncentral.h). Qt-free, no state.

enum class PowerDesign {
    OneSample,
    Paired,
    TwoSample,
    GoodnessOfFit,
    Contingency,
    Anova,
    Regression,
    OneProportion,
    TwoProportions,
};

// What a design is, for the parser, the texts and the window.
struct PowerDesignInfo {
    PowerDesign design;
    // The batch tool's --design, and the name of the test in the result ("two-sample t test").
    const char* option;
    const char* testName;
    // The effect size's symbol, its small, medium and large values, and how it is computed
    // from means and standard deviations (or proportions).
    const char* effectSymbol;
    double small;
    double medium;
    double large;
    const char* effectFormula;
    // Which of --groups, --dof, --predictors and --ratio it takes (required but --ratio).
    bool groups;
    bool dof;
    bool predictors;
    bool ratio;
    // Whether its statistic has two tails (t and z: two-sided, upper, lower); the others
    // reject in the upper tail only. Whether the effect may be negative (its sign is the side).
    bool tails;
    // What n counts: "per group", "pairs" or "in all".
    const char* nMeaning;
};

const std::vector<PowerDesignInfo>& PowerDesigns();
const PowerDesignInfo& DesignInfo(PowerDesign design);

// The distribution of the design's statistic: Student for t, ChiSquare, Fisher for F, Normal
// for z (whose noncentral form is the normal shifted by delta).
CriterionKind PowerTestKind(PowerDesign design);

// One question. The unknown is the one left out: effect, alpha or power not a number, n 0.
struct PowerRequest {
    PowerDesign design = PowerDesign::TwoSample;
    double effect = 0;
    double alpha = 0.05;
    double power = 0;
    long long n = 0;
    Tail tail = Tail::TwoSided;
    int groups = 0;     // anova: k
    int dof = 0;        // chi-square designs
    int predictors = 0; // regression: u
    double ratio = 1;   // two samples: n2 / n1
};

// What the design's test computes at n, effect and alpha: the degrees of freedom, the
// noncentrality, the critical value(s) and the power.
struct PowerPoint {
    long long n = 0;     // as the design counts it (per group, pairs or in all)
    long long n2 = 0;    // the second group, for two groups
    long long total = 0; // every subject
    double df1 = 0;      // t and chi-square: the degrees of freedom; F: f1
    double df2 = 0;      // F: f2
    double ncp = 0;      // delta (t, z) or lambda (chi-square, F)
    double critical = 0; // the upper critical value (two-sided: also -critical for t and z)
    double power = 0;
};

// Which quantity Solve found.
enum class PowerUnknown { Power, SampleSize, Effect, Alpha };

struct PowerAnswer {
    bool ok = false;
    // Why there is no answer, in plain words, when ok is false; and the same as its English
    // pattern with the values for it, for a window to say in its language (PowerWhyText).
    std::string why;
    const char* whyPattern = nullptr;
    std::vector<std::string> whyArgs;
    PowerUnknown unknown = PowerUnknown::Power;
    // The request with the unknown filled in, and the test at its values (its power is
    // the power reached, at least the power asked for where n was found).
    PowerRequest solved;
    PowerPoint point;
};

// The smallest n the design takes (2 for t tests, k + 1 in all for ANOVA...).
long long MinimumN(const PowerRequest& request);

// The test at n, effect and alpha of the request (power not read).
PowerPoint PowerAt(const PowerRequest& request);

// The unknown from the other three: power from n; the smallest whole n that reaches the
// power; the smallest effect the power detects at n; the alpha at which n and the effect
// reach the power. The request's values are taken as checked by the parser.
PowerAnswer SolvePower(const PowerRequest& request, PowerUnknown unknown);

// Why an answer is missing, in words' language (its why in English by default).
std::string PowerWhyText(const PowerAnswer& answer,
                         const zavrilon::Wording& words = zavrilon::Wording());

// The answer in words: the design, the tail, what was found and at what, the test's
// degrees of freedom, critical value and noncentrality, and the effect size's conventions
// and formula. Lines end in LF.
// A window hands its wording; the default keeps the English bytes of the batch tool.
std::string PowerText(const PowerAnswer& answer,
                      const zavrilon::Wording& words = zavrilon::Wording());

// The answer's sample size in words ("n = 64 per group (128 in all)") and its tail as the
// design has it ("two-sided", "upper tail").
std::string PowerSizeText(const PowerAnswer& answer,
                          const zavrilon::Wording& words = zavrilon::Wording());
std::string PowerTailText(const PowerRequest& request,
                          const zavrilon::Wording& words = zavrilon::Wording());

// The answer alone, as --number prints it: n (per group, pairs or in all, as the design
// counts it), the power to 4 decimals, the effect to 4 decimals or alpha to 4 significant
// digits.
std::string PowerNumber(const PowerAnswer& answer);

// A power curve: the power of the answer's design, alpha and tail against n (as the design
// counts it) or against the effect size (at the answer's n).
enum class PowerCurveAxis { SampleSize, Effect };

struct PowerCurvePoint {
    double at = 0; // n or the effect
    double power = 0;
};

struct PowerCurve {
    PowerCurveAxis axis = PowerCurveAxis::SampleSize;
    // The question the curve runs through (the answer's, its unknown filled in).
    PowerRequest request;
    std::vector<PowerCurvePoint> points;
};

// The curve through the answer: n from the design's smallest to where the power reaches
// 0.99 (at least twice the answer's n), whole numbers only, at most about 200 of them and
// the answer's n among them; or the effect from 0 to where the power reaches 0.99 at the
// answer's n (negative for a lower tail), in about 100 even steps and the answer's effect.
PowerCurve MakePowerCurve(const PowerAnswer& answer, PowerCurveAxis axis);

// The curve as CSV: a header line ("n,power" or the effect's name, "d,power"), then one line
// a point; n as a whole number, the effect as it was stepped, the power to 6 decimals. Lines
// end in LF.
std::string PowerCurveCsv(const PowerCurve& curve);

// Cohen's d of two groups from their means and standard deviations: the difference of the
// means over the pooled standard deviation, sqrt(((n1 - 1) SD1^2 + (n2 - 1) SD2^2) /
// (n1 + n2 - 2)), or sqrt((SD1^2 + SD2^2) / 2) where the sizes are not given (equal groups).
struct EffectFromMeans {
    double mean1 = 0;
    double mean2 = 0;
    double sd1 = 0;
    double sd2 = 0;
    long long n1 = 0; // 0 and 0: equal groups
    long long n2 = 0;
    double pooledSd = 0;
    double d = 0;
};

// Fills in the pooled SD and d; false where they are not numbers (an SD of 0 in both
// groups, or a difference beyond the double range).
bool CohensD(EffectFromMeans& e);

// The pooled SD and d found, in words: "pooled SD = 4.123, d = 0.4851".
std::string EffectFromMeansText(const EffectFromMeans& e,
                                const zavrilon::Wording& words = zavrilon::Wording());

// d as the converter hands it to the effect size, to 4 decimals.
std::string EffectNumber(double d);

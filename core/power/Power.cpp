/*
 * Answers the four questions of a power analysis: given three of power, sample size, effect and
 * alpha, it finds the fourth. PowerAt computes the power of a complete request; SolvePower either
 * calls it once or hands over to a search that calls it again and again until the wanted power is
 * met. An answer carries the completed request and its computed point, or the reason why there is
 * none, and the text functions word it from that. MakePowerCurve starts from such an answer and
 * evaluates PowerAt along n or the effect. Nothing is kept between calls; the functions share
 * constants and the table of designs.
 */
#include "core/power/Power.h"

#include "core/math/CriterionRegistry.h"
#include "core/math/CriterionRequest.h"
#include "core/math/ExactQuantile.h"
#include "platform/CText.h"

#include <algorithm>
#include <cmath>
#include <limits>

using zavrilon::FillIn;
using zavrilon::FormatC;
using zavrilon::Wording;

namespace {

// No design needs more subjects than this; beyond it the power is said out of reach.
constexpr long long kMaxN = 1000000000LL;

// The formula CohensD works out when it is given the group sizes.
const char* const kTwoMeans =
    TRANSLATABLE("PowerDialog", "d = (mean1 - mean2) / SD, SD = sqrt(((n1 - 1) SD1^2 + (n2 - 1) "
                                "SD2^2) / (n1 + n2 - 2)), the pooled standard deviation");

// The test names are also the window's design list (its context); what n counts names the
// power curve's axis.
const std::vector<PowerDesignInfo> kDesigns = {
    {PowerDesign::OneSample, "one-sample", TRANSLATABLE("PowerDialog", "one-sample t test"), "d",
     0.2, 0.5, 0.8,
     TRANSLATABLE("PowerDialog", "d = (mean - mu0) / SD, mu0 the mean under the null hypothesis"),
     false, false, false, false, true, ""},
    {PowerDesign::Paired, "paired", TRANSLATABLE("PowerDialog", "paired t test"), "d", 0.2, 0.5,
     0.8, TRANSLATABLE("PowerDialog", "d = mean of the differences / SD of the differences"), false,
     false, false, false, true, TRANSLATABLE("Power", "pairs")},
    {PowerDesign::TwoSample, "two-sample", TRANSLATABLE("PowerDialog", "two-sample t test"), "d",
     0.2, 0.5, 0.8, kTwoMeans, false, false, false, true, true, TRANSLATABLE("Power", "per group")},
    {PowerDesign::GoodnessOfFit, "goodness-of-fit",
     TRANSLATABLE("PowerDialog", "chi-square goodness-of-fit test"), "w", 0.1, 0.3, 0.5,
     TRANSLATABLE("PowerDialog",
                  "w = sqrt(sum of (p1 - p0)^2 / p0 over the cells), p0 the null proportions"),
     false, true, false, false, false, TRANSLATABLE("Power", "in all")},
    {PowerDesign::Contingency, "contingency",
     TRANSLATABLE("PowerDialog", "chi-square test of a contingency table"), "w", 0.1, 0.3, 0.5,
     TRANSLATABLE(
         "PowerDialog",
         "w = sqrt(sum of (p1 - p0)^2 / p0 over the cells), p0 the products of the margins; "
         "degrees of freedom (rows - 1) (columns - 1)"),
     false, true, false, false, false, TRANSLATABLE("Power", "in all")},
    {PowerDesign::Anova, "anova", TRANSLATABLE("PowerDialog", "one-way ANOVA F test"), "f", 0.1,
     0.25, 0.4,
     TRANSLATABLE("PowerDialog",
                  "f = SD of the group means / SD within the groups, SD of the means = sqrt(sum of "
                  "(mean_i - mean)^2 / k)"),
     true, false, false, false, false, TRANSLATABLE("Power", "per group")},
    {PowerDesign::Regression, "regression",
     TRANSLATABLE("PowerDialog", "multiple regression F test"), "f²", 0.02, 0.15, 0.35,
     TRANSLATABLE("PowerDialog", "f² = R² / (1 - R²)"), false, false, true, false, false,
     TRANSLATABLE("Power", "in all")},
    {PowerDesign::OneProportion, "one-proportion",
     TRANSLATABLE("PowerDialog", "z test of one proportion"), "h", 0.2, 0.5, 0.8,
     TRANSLATABLE(
         "PowerDialog",
         "h = 2 asin(sqrt(p1)) - 2 asin(sqrt(p0)), p0 the proportion under the null hypothesis"),
     false, false, false, false, true, TRANSLATABLE("Power", "in all")},
    {PowerDesign::TwoProportions, "two-proportions",
     TRANSLATABLE("PowerDialog", "z test of two proportions"), "h", 0.2, 0.5, 0.8,
     TRANSLATABLE("PowerDialog", "h = 2 asin(sqrt(p1)) - 2 asin(sqrt(p2))"), false, false, false,
     true, true, TRANSLATABLE("Power", "per group")},
};

// The family of the test statistic. PowerAt lets T and Z reject on either side or both, ChiSquare
// and F in the upper tail alone.
enum class Statistic { T, ChiSquare, F, Z };

// The switches over designs here have no default, so that a compiler can warn when a new design is
// not handled; the return after them serves values outside the enum.
Statistic StatisticOf(PowerDesign design) {
    switch (design) {
    case PowerDesign::OneSample:
    case PowerDesign::Paired:
    case PowerDesign::TwoSample:
        return Statistic::T;
    case PowerDesign::GoodnessOfFit:
    case PowerDesign::Contingency:
        return Statistic::ChiSquare;
    case PowerDesign::Anova:
    case PowerDesign::Regression:
        return Statistic::F;
    case PowerDesign::OneProportion:
    case PowerDesign::TwoProportions:
        return Statistic::Z;
    }
    return Statistic::Z;
}

CriterionKind KindOf(Statistic s) {
    switch (s) {
    case Statistic::T:
        return Student;
    case Statistic::ChiSquare:
        return ChiSquare;
    case Statistic::F:
        return Fisher;
    case Statistic::Z:
        return Normal;
    }
    return Normal;
}

// The tail of the statistic at x, central or noncentral: every noncentrality, also beyond
// the range the batch tool takes, where the power is all but 0 or 1.
double TailAt(CriterionKind kind, double f1, double f2, double ncp, double x, Tail tail) {
    // Without a noncentrality the test's own density applies, which also gives an effect of 0
    // exactly the power alpha.
    if (ncp == 0)
        return ExactProbability(kind, f1, f2, x, tail);
    // A normal shifted by ncp passes x as often as an unshifted one passes x - ncp: with ncp 2.8
    // and x 1.96 the upper tail is that above -0.84, about 0.80.
    if (kind == Normal)
        return ExactProbability(kind, 0, 0, x - ncp, tail);
    // Reached for t, chi-square and F. The kind must have a noncentral form, as the pointer is
    // followed without a test.
    return FindCriterion(kind)->noncentral->probability(f1, f2, ncp, x, tail);
}

// The second group's size, rounded up: ratio 1.5 with n = 5 gives 7.5 and so 8.
long long SecondGroup(long long n, double ratio) {
    // The 1e-9 keeps a rounding error from adding a subject: 0.07 * 100 comes out just above 7 in
    // doubles and would otherwise round up to 8.
    const double n2 = std::ceil(ratio * static_cast<double>(n) - 1e-9);
    // The cap at 4e18 keeps the value within long long, where the conversion is defined, and the
    // group has at least one member.
    return std::max(1LL, static_cast<long long>(std::min(n2, 4e18)));
}

} // namespace

CriterionKind PowerTestKind(PowerDesign design) {
    return KindOf(StatisticOf(design));
}

const std::vector<PowerDesignInfo>& PowerDesigns() {
    return kDesigns;
}

// Returns a reference into the constant table, so it stays valid as long as the program runs. A
// design not in the table gets the first entry.
const PowerDesignInfo& DesignInfo(PowerDesign design) {
    for (const PowerDesignInfo& info : kDesigns) {
        if (info.design == design)
            return info;
    }
    return kDesigns.front();
}

// The smallest n that leaves the test at least one degree of freedom, and the lower end for both
// the search in SolveN and the curve over n.
long long MinimumN(const PowerRequest& r) {
    switch (r.design) {
    case PowerDesign::OneSample:
    case PowerDesign::Paired:
    case PowerDesign::TwoSample:
    case PowerDesign::Anova:
        return 2;
    case PowerDesign::Regression:
        // Makes the second degrees of freedom in PowerAt exactly 1: with 3 predictors n is 5, and
        // 5 - 3 - 1 = 1.
        return r.predictors + 2;
    case PowerDesign::GoodnessOfFit:
    case PowerDesign::Contingency:
    case PowerDesign::OneProportion:
    case PowerDesign::TwoProportions:
        return 1;
    }
    return 1;
}

// Computes the power in three steps: the design gives degrees of freedom and noncentrality, alpha
// gives the critical value, and the noncentral tail beyond that value is the power. It does not
// check the request, so n should be at least MinimumN. The power the request asks for is not read.
PowerPoint PowerAt(const PowerRequest& r) {
    PowerPoint p;
    p.n = r.n;
    const double n = static_cast<double>(r.n);
    const double e = r.effect;
    switch (r.design) {
    case PowerDesign::OneSample:
    case PowerDesign::Paired:
        p.total = r.n;
        p.df1 = n - 1;
        p.ncp = e * std::sqrt(n);
        break;
    case PowerDesign::TwoSample:
    case PowerDesign::TwoProportions: {
        p.n2 = SecondGroup(r.n, r.ratio);
        p.total = r.n + p.n2;
        const double n2 = static_cast<double>(p.n2);
        p.df1 = n + n2 - 2;
        // Half the harmonic mean of the two sizes takes the place of n: 64 and 64 give sqrt(32),
        // and an effect of 0.5 then has the noncentrality 2.828.
        p.ncp = e * std::sqrt(n * n2 / (n + n2));
        break;
    }
    case PowerDesign::GoodnessOfFit:
    case PowerDesign::Contingency:
        p.total = r.n;
        p.df1 = r.dof;
        // The noncentrality of chi-square grows with the square of the effect: w = 0.3 with 100
        // subjects gives 0.09 * 100 = 9.
        p.ncp = e * e * n;
        break;
    case PowerDesign::Anova:
        // Here n counts one group, while the noncentrality takes all subjects: 3 groups of 52 make
        // 156, the degrees of freedom 2 and 153, and f = 0.25 gives 0.0625 * 156 = 9.75.
        p.total = r.n * r.groups;
        p.df1 = r.groups - 1;
        p.df2 = static_cast<double>(p.total - r.groups);
        p.ncp = e * e * static_cast<double>(p.total);
        break;
    case PowerDesign::Regression:
        p.total = r.n;
        p.df1 = r.predictors;
        p.df2 = n - r.predictors - 1;
        p.ncp = e * n; // the effect is f² itself
        break;
    case PowerDesign::OneProportion:
        p.total = r.n;
        p.ncp = e * std::sqrt(n);
        break;
    }
    const Statistic s = StatisticOf(r.design);
    const CriterionKind kind = KindOf(s);
    const bool twoTailed = s == Statistic::T || s == Statistic::Z;
    // Chi-square and F ignore the requested tail, so that a leftover two-sided setting does not
    // halve their alpha.
    const bool twoSided = twoTailed && r.tail == Tail::TwoSided;
    // The level's own tail, computed as itself: alpha/2 above the value for two sides.
    p.critical = ExactQuantile(kind, p.df1, p.df2, twoSided ? r.alpha / 2 : r.alpha, Tail::Upper);
    // The critical value is stored for the upper tail whatever the request's tail is. As t and z
    // are symmetric about 0, the lower tail uses its negative, and whoever shows the value must
    // turn the sign as well.
    const double above = TailAt(kind, p.df1, p.df2, p.ncp, p.critical, Tail::Upper);
    if (!twoTailed || r.tail == Tail::Upper)
        p.power = above;
    else if (r.tail == Tail::Lower)
        p.power = TailAt(kind, p.df1, p.df2, p.ncp, -p.critical, Tail::Lower);
    else
        p.power =
            std::min(1.0, above + TailAt(kind, p.df1, p.df2, p.ncp, -p.critical, Tail::Lower));
    // For two sides the power adds both rejection areas, also the one away from the effect; at
    // effect 0 they are alpha / 2 each and give alpha. The cap at 1 takes off what rounding may
    // add.
    return p;
}

namespace {

// Completes an answer. The value found must already stand in r, because the point is computed
// afresh from it and so agrees with the request given back.
PowerAnswer Answer(const PowerRequest& r, PowerUnknown unknown) {
    PowerAnswer a;
    a.ok = true;
    a.unknown = unknown;
    a.solved = r;
    a.point = PowerAt(r);
    if (unknown != PowerUnknown::Power && unknown != PowerUnknown::SampleSize)
        a.solved.power = r.power;
    return a;
}

// Builds an answer without a solution. It keeps the pattern and its arguments beside the filled
// English sentence, so that PowerWhyText can translate it later. The pattern is held as a pointer,
// so pass a string literal.
PowerAnswer Refused(const PowerRequest& r, PowerUnknown unknown, const char* pattern,
                    const std::vector<std::string>& args = {}) {
    PowerAnswer a;
    a.unknown = unknown;
    a.solved = r;
    a.whyPattern = pattern;
    a.whyArgs = args;
    a.why = FillIn(pattern, args);
    return a;
}

// Takes the request by value, so that trying an n leaves the caller's request as it was.
double PowerOf(PowerRequest r, long long n) {
    r.n = n;
    return PowerAt(r).power;
}

// The effect lies on the side the tail does not reject: more subjects only lower the power.
bool AgainstTheTail(const PowerRequest& r) {
    // Designs without a choice of tail never count as against it, whatever tail the request holds.
    return DesignInfo(r.design).tails &&
           ((r.tail == Tail::Upper && r.effect < 0) || (r.tail == Tail::Lower && r.effect > 0));
}

// Finds the smallest n by doubling until the power suffices, then halving the gap. For a two-sided
// two-sample test with d = 0.5, alpha 0.05 and power 0.8 it tries 2, 4, 8, 16, 32 and 64, and then
// searches between 32 and 64, where 64 is the answer. This rests on the power growing with n, so
// effects for which it does not are refused first.
PowerAnswer SolveN(PowerRequest r) {
    const PowerDesignInfo& info = DesignInfo(r.design);
    const long long minimum = MinimumN(r);
    // At effect 0 the power does not depend on n, and the doubling below would run up to kMaxN in
    // vain.
    if (r.effect == 0)
        return Refused(r, PowerUnknown::SampleSize,
                       TRANSLATABLE("PowerDialog", "an effect of 0 has power alpha = %1 at every "
                                                   "n: no n reaches power %2"),
                       {FormatC("%g", r.alpha), FormatC("%g", r.power)});
    if (AgainstTheTail(r))
        return Refused(
            r, PowerUnknown::SampleSize,
            r.tail == Tail::Upper
                ? TRANSLATABLE("PowerDialog",
                               "the effect %1 = %2 lies on the side the upper tail "
                               "does not reject: its power stays below alpha at every n")
                : TRANSLATABLE("PowerDialog",
                               "the effect %1 = %2 lies on the side the lower tail "
                               "does not reject: its power stays below alpha at every n"),
            {info.effectSymbol, FormatC("%g", r.effect)});
    long long lo = minimum;
    // Settles the case where the smallest allowed n is enough. Past this point lo is known to fall
    // short, which the halving needs.
    if (PowerOf(r, lo) >= r.power) {
        r.n = lo;
        return Answer(r, PowerUnknown::SampleSize);
    }
    long long hi = lo;
    while (PowerOf(r, hi) < r.power) {
        lo = hi;
        // Tested after hi has fallen short, so kMaxN itself is tried before giving up.
        if (hi >= kMaxN)
            return Refused(r, PowerUnknown::SampleSize,
                           TRANSLATABLE("PowerDialog", "no n up to %1 reaches power %2 with %3 = "
                                                       "%4: the effect is too small"),
                           {FormatC("%lld", kMaxN), FormatC("%g", r.power), info.effectSymbol,
                            FormatC("%g", r.effect)});
        // The cap makes the last step land on kMaxN: from 536870912 it goes to 1000000000, not
        // beyond.
        hi = std::min(kMaxN, hi * 2);
    }
    // lo falls short, hi reaches it.
    while (hi - lo > 1) {
        // With a gap of at least 2, mid differs from both ends, so the loop comes to an end.
        const long long mid = lo + (hi - lo) / 2;
        (PowerOf(r, mid) >= r.power ? hi : lo) = mid;
    }
    // Now lo = hi - 1 falls short and hi reaches the power, so hi is the smallest n.
    r.n = hi;
    return Answer(r, PowerUnknown::SampleSize);
}

// Searches for the size of the effect from 0 upwards and adds the sign at the end: negative for a
// lower tail, positive otherwise, also for two sides. The effect in the request plays no part in
// the search.
PowerAnswer SolveEffect(PowerRequest r) {
    const PowerDesignInfo& info = DesignInfo(r.design);
    const double sign = info.tails && r.tail == Tail::Lower ? -1 : 1;
    const auto power = [&](double e) {
        PowerRequest q = r;
        q.effect = sign * e;
        return PowerAt(q).power;
    };
    // An effect of 0 has the power alpha, so a wanted power at or below it has no smallest effect
    // to find. Written as a negation, the test also refuses a power that is not a number.
    if (!(power(0) < r.power))
        return Refused(r, PowerUnknown::Effect,
                       TRANSLATABLE("PowerDialog", "power %1 is not above alpha = %2, which an "
                                                   "effect of 0 already has"),
                       {FormatC("%g", r.power), FormatC("%g", r.alpha)});
    double lo = 0;
    double hi = 1;
    while (power(hi) < r.power) {
        lo = hi;
        // The sizes tried are 1, 2, 4 and so on up to 524288; the next doubling exceeds 1e6 and
        // ends the search.
        hi *= 2;
        if (hi > 1e6)
            return Refused(r, PowerUnknown::Effect,
                           TRANSLATABLE("PowerDialog", "no effect reaches power %1 at this n"),
                           {FormatC("%g", r.power)});
    }
    // The tolerance is relative to hi, so tiny effects are found to as many digits as large ones.
    // The limit of 200 rounds bounds the loop.
    for (int i = 0; i < 200 && hi - lo > 1e-13 * hi; ++i) {
        const double mid = (lo + hi) / 2;
        (power(mid) >= r.power ? hi : lo) = mid;
    }
    // Takes hi, the end that was seen to reach the power; lo falls just short.
    r.effect = sign * hi;
    return Answer(r, PowerUnknown::Effect);
}

// Finds the level by halving an interval of ln alpha, as useful levels may lie many powers of ten
// apart. The alpha in the request is not used.
PowerAnswer SolveAlpha(PowerRequest r) {
    const auto power = [&](double alpha) {
        PowerRequest q = r;
        q.alpha = alpha;
        return PowerAt(q).power;
    };
    // Power grows with alpha; search in ln alpha.
    double lo = -300 * std::log(10.0);
    // Stops just below 1, where the test would reject whatever the data.
    double hi = std::log(0.999999);
    if (power(std::exp(hi)) < r.power)
        return Refused(
            r, PowerUnknown::Alpha,
            TRANSLATABLE("PowerDialog", "no alpha below 1 reaches power %1 at this n and effect"),
            {FormatC("%g", r.power)});
    // Even alpha = 1e-300 is enough here, so this lower end of the range is the answer and not a
    // smaller level.
    if (power(std::exp(lo)) >= r.power) {
        r.alpha = std::exp(lo);
        return Answer(r, PowerUnknown::Alpha);
    }
    // A fixed gap in ln alpha is a relative one in alpha. Near -690 neighbouring doubles lie about
    // 1.1e-13 apart, more than the tolerance, so there the limit of 200 rounds ends the loop.
    for (int i = 0; i < 200 && hi - lo > 1e-13; ++i) {
        const double mid = (lo + hi) / 2;
        (power(std::exp(mid)) >= r.power ? hi : lo) = mid;
    }
    r.alpha = std::exp(hi);
    return Answer(r, PowerUnknown::Alpha);
}

} // namespace

// The way in for all four questions. The value the request holds for the unknown does not steer
// the result, but the other values are taken as they come, without a check of their ranges.
PowerAnswer SolvePower(const PowerRequest& request, PowerUnknown unknown) {
    switch (unknown) {
    case PowerUnknown::Power:
        return Answer(request, PowerUnknown::Power);
    case PowerUnknown::SampleSize:
        return SolveN(request);
    case PowerUnknown::Effect:
        return SolveEffect(request);
    case PowerUnknown::Alpha:
        return SolveAlpha(request);
    }
    return Refused(request, unknown, TRANSLATABLE("PowerDialog", "unforeseen question"));
}

std::string PowerWhyText(const PowerAnswer& answer, const Wording& words) {
    if (answer.ok || !answer.whyPattern)
        return answer.why;
    // Translates the pattern first and fills it afterwards, so the translation is looked up by the
    // constant English text and not by a sentence with numbers in it.
    return FillIn(words.Say("PowerDialog", answer.whyPattern), answer.whyArgs);
}

namespace {

// Patterns of the answer's words, with %1, %2... for FillIn.
std::string Say(const Wording& words, const char* pattern, const std::vector<std::string>& args) {
    // Filling after translating also lets a translation put %1 and %2 in another order.
    return FillIn(words.Say("PowerDialog", pattern), args);
}

std::string Whole(long long n) {
    return FormatC("%lld", n);
}

std::string SizeText(const PowerAnswer& a, const Wording& words) {
    const PowerPoint& p = a.point;
    switch (a.solved.design) {
    case PowerDesign::TwoSample:
    case PowerDesign::TwoProportions:
        // Equal groups are told by one number, as "n = 64 per group (128 in all)". A ratio of 1.5
        // with n = 50 gives "n1 = 50 and n2 = 75 (125 in all)".
        if (p.n2 == p.n)
            return Say(words, TRANSLATABLE("PowerDialog", "n = %1 per group (%2 in all)"),
                       {Whole(p.n), Whole(p.total)});
        return Say(words, TRANSLATABLE("PowerDialog", "n1 = %1 and n2 = %2 (%3 in all)"),
                   {Whole(p.n), Whole(p.n2), Whole(p.total)});
    case PowerDesign::Anova:
        return Say(words, TRANSLATABLE("PowerDialog", "n = %1 per group (%2 in all, %3 groups)"),
                   {Whole(p.n), Whole(p.total), Whole(a.solved.groups)});
    case PowerDesign::Paired:
        return Say(words, TRANSLATABLE("PowerDialog", "n = %1 pairs"), {Whole(p.n)});
    case PowerDesign::OneSample:
        return "n = " + Whole(p.n);
    case PowerDesign::GoodnessOfFit:
    case PowerDesign::Contingency:
    case PowerDesign::Regression:
    case PowerDesign::OneProportion:
        return Say(words, TRANSLATABLE("PowerDialog", "N = %1 in all"), {Whole(p.n)});
    }
    return "";
}

const char* TailWords(const PowerRequest& r) {
    // Matches PowerAt, which uses the upper tail for these designs whatever the request says.
    if (!DesignInfo(r.design).tails)
        return TRANSLATABLE("PowerDialog", "upper tail");
    switch (r.tail) {
    case Tail::TwoSided:
        return TRANSLATABLE("PowerDialog", "two-sided");
    case Tail::Lower:
        return TRANSLATABLE("PowerDialog", "lower tail");
    case Tail::Upper:
        return TRANSLATABLE("PowerDialog", "upper tail");
    }
    return "";
}

std::string Effect(const PowerRequest& r, const char* format) {
    return std::string(DesignInfo(r.design).effectSymbol) + " = " + FormatC(format, r.effect);
}

// "t(126), critical value ±1.979, noncentrality δ = 2.828".
std::string TestLine(const PowerAnswer& a, const Wording& words) {
    const PowerRequest& r = a.solved;
    const PowerPoint& p = a.point;
    const Statistic s = StatisticOf(r.design);
    // The same condition by which PowerAt halves alpha; the two must agree, or the ± would stand
    // before a value computed for one side.
    const bool twoSided = (s == Statistic::T || s == Statistic::Z) && r.tail == Tail::TwoSided;
    // Turns the stored upper value into the one a lower tail rejects below, so 1.645 is shown as
    // -1.645.
    const double critical =
        r.tail == Tail::Lower && DesignInfo(r.design).tails ? -p.critical : p.critical;
    std::string statistic;
    switch (s) {
    case Statistic::T:
        // The text from DofText is a temporary that lives until the end of this statement, long
        // enough for FormatC to read it through c_str.
        statistic = FormatC("t(%s)", DofText(p.df1).c_str());
        break;
    case Statistic::ChiSquare:
        statistic = FormatC("χ²(%s)", DofText(p.df1).c_str());
        break;
    case Statistic::F:
        statistic = FormatC("F(%s, %s)", DofText(p.df1).c_str(), DofText(p.df2).c_str());
        break;
    case Statistic::Z:
        statistic = "z";
        break;
    }
    //: %1 the statistic and its degrees of freedom, %2 the critical value, %3 the symbol of
    //: the noncentrality (delta or lambda), %4 its value.
    return Say(words, TRANSLATABLE("PowerDialog", "%1, critical value %2, noncentrality %3 = %4"),
               {statistic,
                (twoSided ? "±" : "") + FormatC("%.3f", twoSided ? std::fabs(critical) : critical),
                s == Statistic::ChiSquare || s == Statistic::F ? "λ" : "δ",
                FormatC("%.4g", p.ncp)});
}

} // namespace

std::string PowerSizeText(const PowerAnswer& answer, const Wording& words) {
    return SizeText(answer, words);
}

std::string PowerTailText(const PowerRequest& request, const Wording& words) {
    return words.Say("PowerDialog", TailWords(request));
}

// Words an answer in four parts: the test with its tail and alpha, the result, the statistic, and
// the scale of effect sizes. A refused question gives its reason and nothing else, as its point
// was never computed.
std::string PowerText(const PowerAnswer& a, const Wording& words) {
    if (!a.ok)
        return PowerWhyText(a, words) + "\n";
    const PowerRequest& r = a.solved;
    const PowerDesignInfo& info = DesignInfo(r.design);
    std::string name = words.Say("PowerDialog", info.testName);
    // The English name is written in lower case for the design lists; a translation gives
    // the name as it stands at the head of a line.
    if (name == info.testName && name[0] >= 'a' && name[0] <= 'z')
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
    std::string text = name + ", " + words.Say("PowerDialog", TailWords(r)) +
                       ", α = " + FormatC("%.4g", r.alpha) + "\n";
    const std::string power = FormatC("%.4f", a.point.power);
    const std::string size = SizeText(a, words);
    // The power asked for, kept apart from the power reached: as n is whole, asking for 0.8 may
    // give 0.8015.
    const std::string wanted = FormatC("%g", r.power);
    switch (a.unknown) {
    case PowerUnknown::Power:
        text += Say(words, TRANSLATABLE("PowerDialog", "Power = %1 with %2 and %3"),
                    {power, Effect(r, "%g"), size});
        break;
    case PowerUnknown::SampleSize:
        //: %1 the sample size found, %2 the power asked for, %3 the effect, %4 the power
        //: reached.
        text += Say(words,
                    TRANSLATABLE("PowerDialog",
                                 "%1: the smallest that reaches power %2 with %3; its power is %4"),
                    {size, wanted, Effect(r, "%g"), power});
        break;
    case PowerUnknown::Effect:
        text += Say(
            words,
            TRANSLATABLE("PowerDialog", "The smallest effect that reaches power %1 with %2: %3"),
            {wanted, size, Effect(r, "%.4f")});
        break;
    case PowerUnknown::Alpha:
        text +=
            Say(words,
                TRANSLATABLE("PowerDialog", "α = %1: the level at which %2 and %3 reach power %4"),
                {FormatC("%.4g", r.alpha), Effect(r, "%g"), size, wanted});
        break;
    }
    text +=
        "\n" + Say(words, TRANSLATABLE("PowerDialog", "The test: %1"), {TestLine(a, words)}) + "\n";
    //: %1 the effect size's symbol, %2 to %4 its small, medium and large values, %5 its
    //: formula.
    text +=
        Say(words, TRANSLATABLE("PowerDialog", "Effect size %1: small %2, medium %3, large %4; %5"),
            {info.effectSymbol, FormatC("%g", info.small), FormatC("%g", info.medium),
             FormatC("%g", info.large), words.Say("PowerDialog", info.effectFormula)}) +
        "\n";
    return text;
}

// The bare number that was asked for, rounded as PowerText rounds it so that both show the same
// digits; empty when there is no answer.
std::string PowerNumber(const PowerAnswer& a) {
    if (!a.ok)
        return "";
    switch (a.unknown) {
    case PowerUnknown::Power:
        return FormatC("%.4f", a.point.power);
    case PowerUnknown::SampleSize:
        return FormatC("%lld", a.point.n);
    case PowerUnknown::Effect:
        return FormatC("%.4f", a.solved.effect);
    case PowerUnknown::Alpha:
        return FormatC("%.4g", a.solved.alpha);
    }
    return "";
}

namespace {

// The curves run at least as far as this power, if it can be reached, so that their flat upper end
// is seen.
constexpr double kCurveTop = 0.99;
// Up to this many sizes the curve has a point at each n; beyond it the sizes are spread evenly.
constexpr std::size_t kCurveSizes = 200;
constexpr double kCurveEffects = 100;

// A step of 1, 2 or 5 times a power of ten, the smallest that gives at most count steps.
double EvenStep(double span, double count) {
    const double raw = span / count;
    // A span of 0, one that is not a number and an infinite one end here with a step of 1, before
    // the logarithm.
    if (!(raw > 0) || !std::isfinite(raw))
        return 1;
    // For a span of 1.2 and 100 steps raw is 0.012 and magnitude 0.01; 1 * 0.01 is too small, so
    // the step is 0.02 and 60 steps cover the span.
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0}) {
        // The small allowance keeps a rounding error in raw from pushing an exact fit up to the
        // next step.
        if (m * magnitude >= raw * (1 - 1e-12))
            return m * magnitude;
    }
    // Reached when raw lies above 5 times the magnitude: 0.07 gives 0.1.
    return 10 * magnitude;
}

// Evaluates the power from the smallest allowed n up to the largest of three ends: twice the
// answer's n, ten above the smallest, and the n that reaches kCurveTop.
std::vector<PowerCurvePoint> SizeCurve(const PowerRequest& r) {
    const long long first = MinimumN(r);
    PowerRequest top = r;
    top.power = kCurveTop;
    const PowerAnswer reach = SolvePower(top, PowerUnknown::SampleSize);
    long long last = std::max(2 * r.n, first + 10);
    // The search is refused for an effect of 0, for one against the tail and for one too small;
    // the other two ends then set the range.
    if (reach.ok)
        last = std::max(last, reach.point.n);
    last = std::min(last, kMaxN);
    std::vector<long long> sizes;
    const long long count = last - first + 1;
    if (count <= static_cast<long long>(kCurveSizes)) {
        for (long long n = first; n <= last; ++n)
            sizes.push_back(n);
    } else {
        for (std::size_t i = 0; i < kCurveSizes; ++i) {
            // Dividing by one less than the number of points makes the share run from 0 to 1, so
            // both the first and the last size are met.
            const double share = static_cast<double>(i) / static_cast<double>(kCurveSizes - 1);
            sizes.push_back(first + std::llround(share * static_cast<double>(last - first)));
        }
        // Even spacing may pass the answer's n by, so it is added; sorting and removing duplicates
        // then puts it in its place once. The curve may thus have one point more than kCurveSizes.
        sizes.push_back(r.n);
        std::sort(sizes.begin(), sizes.end());
        sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    }
    std::vector<PowerCurvePoint> points;
    points.reserve(sizes.size());
    for (long long n : sizes)
        points.push_back({static_cast<double>(n), PowerOf(r, n)});
    return points;
}

std::vector<PowerCurvePoint> EffectCurve(const PowerRequest& r) {
    PowerRequest top = r;
    top.power = kCurveTop;
    const PowerAnswer reach = SolvePower(top, PowerUnknown::Effect);
    // Twice the answer's effect puts the answer no further than the middle of the range, and makes
    // sure the loop below comes past it.
    double last = std::abs(r.effect) * 2;
    if (reach.ok)
        last = std::max(last, std::abs(reach.solved.effect));
    // With an effect of 0 and no effect found for kCurveTop there is no range yet, so twice the
    // design's large value serves: 1.6 for d.
    if (!(last > 0) || !std::isfinite(last))
        last = DesignInfo(r.design).large * 2;
    const double step = EvenStep(last, kCurveEffects);
    const double sign = DesignInfo(r.design).tails && r.tail == Tail::Lower ? -1 : 1;
    std::vector<PowerCurvePoint> points;
    bool answered = false;
    for (int k = 0;; ++k) {
        // Multiplied anew for each k, so that rounding errors do not add up along the curve.
        const double e = k * step;
        // The answer's own effect in its place, where the steps pass it by.
        if (!answered && std::abs(r.effect) <= e) {
            answered = true;
            // When a step falls exactly on the answer's effect, the step's own point stands for it
            // and no second one is added.
            if (std::abs(r.effect) < e)
                points.push_back({r.effect, PowerAt(r).power});
        }
        PowerRequest q = r;
        q.effect = sign * e;
        // For a lower tail the first effect is -1 * 0, a negative zero that could be printed as
        // "-0"; it is replaced by a plain 0.
        points.push_back({q.effect == 0 ? 0.0 : q.effect, PowerAt(q).power});
        // The allowance ends the loop at the step meant to equal last even if its product came out
        // slightly smaller.
        if (e >= last * (1 - 1e-12))
            break;
    }
    return points;
}

} // namespace

// A refused answer gives a curve without points, which PowerCurveModel shows as a blank picture.
PowerCurve MakePowerCurve(const PowerAnswer& answer, PowerCurveAxis axis) {
    PowerCurve curve;
    curve.axis = axis;
    curve.request = answer.solved;
    if (!answer.ok)
        return curve;
    curve.request.n = answer.point.n;
    curve.points =
        axis == PowerCurveAxis::SampleSize ? SizeCurve(curve.request) : EffectCurve(curve.request);
    return curve;
}

std::string PowerCurveCsv(const PowerCurve& curve) {
    std::string effect = DesignInfo(curve.request.design).effectSymbol;
    // ASCII in the header, which every spreadsheet reads alike.
    const std::string squared = "²";
    // Replaces the sign by its length in bytes, as it takes more than one in UTF-8, so "f²"
    // becomes "f^2".
    if (const std::size_t at = effect.find(squared); at != std::string::npos)
        effect.replace(at, squared.size(), "^2");
    const bool sizes = curve.axis == PowerCurveAxis::SampleSize;
    std::string text = (sizes ? std::string("n") : effect) + ",power\n";
    for (const PowerCurvePoint& p : curve.points) {
        // Ten digits hide the rounding of the steps: 3 * 0.1 is written as 0.3 and not as
        // 0.30000000000000004.
        text += sizes ? FormatC("%.0f", p.at) : FormatC("%.10g", p.at);
        text += "," + FormatC("%.6f", p.power) + "\n";
    }
    return text;
}

// Computes d and the pooled SD from means, SDs and optional group sizes. It writes both results on
// success alone, so after a false return e is as it was.
bool CohensD(EffectFromMeans& e) {
    // Scaled by the larger SD, so that SDs near the double range neither overflow nor
    // vanish when squared.
    const double scale = std::max(e.sd1, e.sd2);
    // Refuses two SDs of 0, which would leave nothing to divide by. The negated form also catches
    // a value that is not a number.
    if (!(scale > 0) || !std::isfinite(scale))
        return false;
    const double a = e.sd1 / scale;
    const double b = e.sd2 / scale;
    double pooled = 0;
    // Without group sizes both variances weigh the same: SDs of 10 and 8 give 10 * sqrt((1 + 0.64)
    // / 2), about 9.06.
    if (e.n1 == 0 && e.n2 == 0) {
        pooled = scale * std::sqrt((a * a + b * b) / 2);
    } else {
        const double w1 = static_cast<double>(e.n1 - 1);
        const double w2 = static_cast<double>(e.n2 - 1);
        // Weighs the variances by n - 1: SDs of 10 and 8 with 11 and 31 subjects give 10 *
        // sqrt((10 + 30 * 0.64) / 40), about 8.54.
        pooled = scale * std::sqrt((w1 * a * a + w2 * b * b) / (w1 + w2));
    }
    const double d = (e.mean1 - e.mean2) / pooled;
    // Also catches what the first test lets through: two groups of one subject make the weights 0
    // and the pooled SD 0 / 0, and huge means can make d infinite.
    if (!(pooled > 0) || !std::isfinite(d))
        return false;
    e.pooledSd = pooled;
    e.d = d;
    return true;
}

std::string EffectFromMeansText(const EffectFromMeans& e, const zavrilon::Wording& words) {
    //: The converter's answer: %1 the pooled standard deviation, %2 the effect size d.
    return zavrilon::FillIn(words.Say("PowerDialog", "pooled SD = %1, d = %2"),
                            {FormatC("%.6g", e.pooledSd), EffectNumber(e.d)});
}

std::string EffectNumber(double d) {
    return FormatC("%.4f", d);
}

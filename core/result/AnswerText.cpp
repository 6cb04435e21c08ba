#include "core/result/AnswerText.h"

#include "core/math/Rounding.h"
#include "core/result/CriterionText.h"
#include "platform/CText.h"

#include <cmath>

using zavrilon::FillIn;
using zavrilon::FormatC;

namespace {

// A probability or a statistic to 15 digits, which 1 - P and P / 2 keep clean (1 - 0.95
// is 0.05, not 0.050000000000000044).
std::string Arg(double x) {
    if (std::isinf(x))
        return x > 0 ? "inf" : "-inf";
    return FormatC("%.15g", x);
}

// A number a person reads: a minus sign, not a hyphen.
std::string Signed(const std::string& text) {
    return !text.empty() && text[0] == '-' ? "\u2212" + text.substr(1) : text;
}

// The degrees of freedom the test has, each after ", ".
std::string DofArgs(const CriterionRequest& request, const char* infinity) {
    std::string args;
    const double dofs[] = {request.f1, request.f2};
    for (int k = 0; k < request.test->dofCount; ++k)
        args += ", " + (std::isinf(dofs[k]) ? std::string(infinity) : DofText(dofs[k]));
    return args;
}

// 1 - P as a short decimal, where it is one (0.05 gives 0.95): others then write the
// lower tail at it, as courses do; otherwise they name the upper tail itself, which keeps
// every digit of a small P.
bool ShortComplement(double P, std::string& text) {
    if (!(P >= 1e-6 && P <= 1 - 1e-6))
        return false;
    const std::string p = Arg(P);
    text = Arg(1 - P);
    return p.size() <= 8 && text.size() <= 8;
}

// alpha: the area outside the critical values, beyond the value, or below it.
double LevelOf(const CriterionRequest& request) {
    if (request.hasLevel)
        return request.level;
    return request.tail == Tail::TwoSided ? 1 - request.probability : request.probability;
}

// Spreadsheets truncate degrees of freedom to whole numbers, have no infinite ones and no
// noncentral forms.
bool SheetTakes(const CriterionRequest& request) {
    return WholeDofs(*request.test, request.f1, request.f2) && request.ncp == 0;
}

// A noncentral form is asymmetric: one call of R or SciPy answers one of its tails only.
bool Comparable(const CriterionRequest& request) {
    return request.ncp == 0 ||
           (request.tail != Tail::TwoSided && request.test->scipyNoncentralName);
}

std::string PythonName(const CriterionRequest& request) {
    return request.ncp == 0 ? request.test->scipyName : request.test->scipyNoncentralName;
}

std::string RNoncentrality(const CriterionRequest& request) {
    return request.ncp == 0 ? "" : ", ncp = " + Arg(request.ncp);
}

std::string PythonNoncentrality(const CriterionRequest& request) {
    return request.ncp == 0 ? "" : ", " + Arg(request.ncp);
}

std::string Peers(const std::string& r, const std::string& sheet, const std::string& python,
                  const zavrilon::Wording& words) {
    if (sheet.empty())
        //: How others write the answer: R's and Python's code, kept as it is.
        return FillIn(words.Say("Result", "R: %1; Python: %2"), {r, python});
    //: How others write the answer: R's, a spreadsheet's and Python's code, kept as it is.
    return FillIn(words.Say("Result", "R: %1; spreadsheet: %2; Python: %3"), {r, sheet, python});
}

} // namespace

std::string ValueMeaning(const CriterionRequest& request, double value,
                         const zavrilon::Wording& words) {
    if (!request.test)
        return "";
    // 1 - alpha where it rounds to 1 in 15 digits says so.
    std::string P = Arg(request.probability);
    if (request.hasLevel && request.tail == Tail::TwoSided && P == "1" && request.level > 0)
        P = "1 \u2212 " + Arg(request.level);
    // The value as the result text rounds it, and its mirror below 0.
    const std::string shown = CriterionValueText(request, value, 3);
    const std::string x = Signed(shown);
    const std::string mirror =
        Signed(shown[0] == '-' ? shown.substr(1) : WithoutNegativeZero("-" + shown));
    const double alpha = LevelOf(request);
    switch (request.tail) {
    case Tail::TwoSided:
        //: What a two-sided critical value means: %1 is P, %2 and %3 the values, %4 alpha.
        return FillIn(words.Say("Result", "P = %1 between %2 and %3 (two-sided α = %4)"),
                      {P, mirror, x, Arg(alpha)});
    case Tail::Lower:
        // P below the value: its complement above is the level of an upper-tail test.
        if (request.probability >= 0.5)
            //: P below the value %2; %3 is alpha, the area above it.
            return FillIn(words.Say("Result", "P = %1 below %2 (upper-tail α = %3)"),
                          {P, x, Arg(1 - request.probability)});
        //: P below the value %2, itself the level %3 of a lower-tail test.
        return FillIn(words.Say("Result", "P = %1 below %2 (lower-tail α = %3)"), {P, x, P});
    case Tail::Upper:
        if (request.probability <= 0.5)
            //: P above the value %2, itself the level %3 of an upper-tail test.
            return FillIn(words.Say("Result", "P = %1 above %2 (upper-tail α = %3)"),
                          {P, x, Arg(alpha)});
        //: P above the value %2; %3 is alpha, the area below it.
        return FillIn(words.Say("Result", "P = %1 above %2 (lower-tail α = %3)"),
                      {P, x, Arg(1 - request.probability)});
    }
    return "";
}

std::string ValuePeers(const CriterionRequest& request, const zavrilon::Wording& words) {
    const Criterion* c = request.test;
    if (!c)
        return "";
    if (!Comparable(request))
        return "";
    const std::string r = std::string("q") + c->rName;
    const std::string py = std::string("scipy.stats.") + PythonName(request);
    const std::string sheet = c->sheetName;
    const std::string rDofs = DofArgs(request, "Inf") + RNoncentrality(request);
    const std::string pyDofs = DofArgs(request, "float('inf')") + PythonNoncentrality(request);
    const std::string sheetDofs = DofArgs(request, "inf");
    // The area above the value (half the level where two-sided), or below it.
    const bool below = request.tail == Tail::Lower;
    const double above =
        request.tail == Tail::TwoSided ? LevelOf(request) / 2 : request.probability;
    std::string rText;
    std::string pyText;
    std::string complement;
    if (below) {
        rText = r + "(" + Arg(request.probability) + rDofs + ")";
        pyText = py + ".ppf(" + Arg(request.probability) + pyDofs + ")";
    } else if (ShortComplement(above, complement)) {
        rText = r + "(" + complement + rDofs + ")";
        pyText = py + ".ppf(" + complement + pyDofs + ")";
    } else {
        rText = r + "(" + Arg(above) + rDofs + ", lower.tail = FALSE)";
        pyText = py + ".isf(" + Arg(above) + pyDofs + ")";
    }
    std::string sheetText;
    if (SheetTakes(request)) {
        const std::string level = Arg(LevelOf(request));
        if (below)
            sheetText = sheet + ".INV(" + Arg(request.probability) + sheetDofs + ")";
        else if (request.tail == Tail::TwoSided && c->sheetTwoTailed)
            sheetText = sheet + ".INV.2T(" + level + sheetDofs + ")";
        else if (c->sheetInverseRightTail)
            sheetText = sheet + ".INV.RT(" + Arg(above) + sheetDofs + ")";
        else if (ShortComplement(above, complement))
            sheetText = sheet + ".INV(" + complement + sheetDofs + ")";
        else // symmetric about 0
            sheetText = "-" + sheet + ".INV(" + Arg(above) + sheetDofs + ")";
    }
    return Peers(rText, sheetText, pyText, words);
}

std::string ExplainValue(const CriterionRequest& request, double value,
                         const zavrilon::Wording& words) {
    if (!request.test)
        return "";
    const std::string peers = ValuePeers(request, words);
    return ValueMeaning(request, value, words) + (peers.empty() ? "" : "; " + peers);
}

std::string ProbabilityMeaning(const CriterionRequest& request, double probability,
                               const zavrilon::Wording& words) {
    if (!request.test)
        return "";
    const std::string P = ProbabilityValueText(request, probability, kProbabilityDigits);
    const std::string x = Signed(TypedDecimal(request.statistic));
    const std::string p = PValueText(request, words);
    switch (request.tail) {
    case Tail::TwoSided:
        //: The P of a statistic between -x and x (%2 and %3), then its p-value (%4).
        return FillIn(words.Say("Result", "P = %1 between %2 and %3; %4"),
                      {P, Signed(TypedDecimal(-std::fabs(request.statistic))),
                       Signed(TypedDecimal(std::fabs(request.statistic))), p});
    case Tail::Lower:
        //: The P of a statistic below x (%2), then its p-value (%3).
        return FillIn(words.Say("Result", "P = %1 below %2; %3"), {P, x, p});
    case Tail::Upper:
        //: The P of a statistic above x (%2), then its p-value (%3).
        return FillIn(words.Say("Result", "P = %1 above %2; %3"), {P, x, p});
    }
    return "";
}

std::string PValuePeers(const CriterionRequest& request, const zavrilon::Wording& words) {
    const Criterion* c = request.test;
    if (!c)
        return "";
    if (!Comparable(request))
        return "";
    const std::string r = std::string("p") + c->rName;
    const std::string py = std::string("scipy.stats.") + PythonName(request);
    const std::string sheet = c->sheetName;
    const std::string rDofs = DofArgs(request, "Inf") + RNoncentrality(request);
    const std::string pyDofs = DofArgs(request, "float('inf')") + PythonNoncentrality(request);
    const std::string sheetDofs = DofArgs(request, "inf");
    // The statistic as typed (its shortest text): Arg's 15 digits would drop a 16th.
    const double x = request.statistic;
    const std::string t = TypedDecimal(std::fabs(x));
    const std::string minusT = TypedDecimal(-std::fabs(x));
    std::string rText;
    std::string pyText;
    std::string sheetText;
    switch (request.tail) {
    case Tail::TwoSided:
        rText = "2*" + r + "(" + minusT + rDofs + ")";
        pyText = "2*" + py + ".sf(" + t + pyDofs + ")";
        sheetText = c->sheetTwoTailed ? sheet + ".DIST.2T(" + t + sheetDofs + ")"
                                      : "2*" + sheet + ".DIST(" + minusT + sheetDofs + ", TRUE)";
        break;
    case Tail::Lower:
        rText = r + "(" + TypedDecimal(x) + rDofs + ")";
        pyText = py + ".cdf(" + TypedDecimal(x) + pyDofs + ")";
        sheetText = sheet + ".DIST(" + TypedDecimal(x) + sheetDofs + ", TRUE)";
        break;
    case Tail::Upper:
        rText = r + "(" + TypedDecimal(x) + rDofs + ", lower.tail = FALSE)";
        pyText = py + ".sf(" + TypedDecimal(x) + pyDofs + ")";
        sheetText = c->sheetRightTail ? sheet + ".DIST.RT(" + TypedDecimal(x) + sheetDofs + ")"
                                      : sheet + ".DIST(" + TypedDecimal(-x) + sheetDofs + ", TRUE)";
        break;
    }
    if (!SheetTakes(request) || std::isinf(x))
        sheetText.clear();
    return Peers(rText, sheetText, pyText, words);
}

std::string ExplainProbability(const CriterionRequest& request, double probability,
                               const zavrilon::Wording& words) {
    if (!request.test)
        return "";
    const std::string peers = PValuePeers(request, words);
    return ProbabilityMeaning(request, probability, words) + (peers.empty() ? "" : "; " + peers);
}

// Levels courses use, from 0.0001 up: smaller P is asked for its own sake.
std::string LevelHint(const CriterionRequest& request, const zavrilon::Wording& words) {
    if (!request.test || request.hasLevel || request.tail == Tail::Upper ||
        !(request.probability < 0.5) || request.probability < 1e-4)
        return "";
    //: Under a value whose P looks like a level typed as P: %1 is that level, %2 the P
    //: of the same test (1 - %1).
    return FillIn(words.Say("Result", "For a test at level %1, type P = %2 or use α"),
                  {Arg(request.probability), Arg(1 - request.probability)});
}

// The standard normal distribution (z): no degrees of freedom and no search, exact values
// only; P is the two-sided probability by default, as for Student's t.

#include "core/math/Criterion.h"

#include "core/math/ClassicLists.h"
#include "core/math/NormalTails.h"
#include "platform/CText.h"
#include "platform/Wording.h"

#include <cmath>
#include <limits>

namespace {

using namespace normal_tails;

double NormalExactQuantile(double, double, double P, Tail tail) {
    return Quantile(P, tail);
}

double NormalExactProbability(double, double, double x, Tail tail) {
    return Probability(x, tail);
}

Real NormalLongProbability(double, double, Real x, Tail tail) {
    return LongProbability(x, tail);
}

// The usual one-tailed areas, each with its two-tailed one in the second head row.
const TextbookConvention kTextbook{"",
                                   "",
                                   "0.10;0.05;0.025;0.01;0.005;0.001;0.0005",
                                   "Critical values of the standard normal distribution",
                                   "*z*",
                                   3,
                                   3,
                                   false,
                                   true};

} // namespace

const Criterion& NormalCriterion() {
    static const Criterion c = [] {
        Criterion d{};
        d.kind = Normal;
        d.dofCount = 0;
        d.defaultTail = Tail::TwoSided;
        d.mayBeUnboundedAtZero = false;
        //: The normal distribution in the list of tests; z is its usual symbol.
        d.menuName = TRANSLATABLE("MainDialog", "z (normal)");
        d.resultName = TRANSLATABLE("Result", "Normal");
        d.plotName = TRANSLATABLE("Plot", "1/2 Normal");
        d.option = "normal";
        d.rName = "norm";
        d.scipyName = "norm";
        d.scipyNoncentralName = nullptr;
        d.sheetName = "NORM.S";
        d.sheetInverseRightTail = false;
        d.sheetRightTail = false;
        d.sheetTwoTailed = false;
        d.optionHelp = "normal z; P is the two-sided probability; exact values only";
        d.reportName = TRANSLATABLE("Plot", "normal");
        d.pageTitle = "Normal coefficients table";
        d.pageHeading = "Normal coefficients table";
        d.pageTableAttributes = "";
        d.pageDecimals = 3;
        // One row and no list of degrees of freedom. Its textbook table of critical values is
        // one row of z for the usual areas (the normal probability tables are
        // core/tables/NormalTables.h).
        d.dofList = "";
        d.probabilityList = kClassicProbabilityList;
        d.textbook = &kTextbook;
        d.progressText = [](double P, int, int, long long k, long long cells) {
            return zavrilon::FormatC("z(%g):  %d%%", P, TablePercent(k, cells));
        };
        d.cellName = [](int, int, double P) { return zavrilon::FormatC("z(%g)", P); };
        d.pageShowsValue = [](double) { return true; };
        d.failureMeaning = [](int, double) { return "no failure values: the values are exact"; };
        d.prepare = [](int, int) { return static_cast<double>(kOneOverSqrtTwoPi); };
        d.density = [](double x, int, int, double norm) { return norm * std::exp(-x * x / 2); };
        d.peak = [](int, int, double& peakDensity, double& peakX) {
            peakDensity = static_cast<double>(kOneOverSqrtTwoPi);
            peakX = 0;
        };
        // No search: quantile, quantiles and estimatePanels stay null.
        d.exactQuantile = NormalExactQuantile;
        d.exactProbability = NormalExactProbability;
        d.precise = &NormalPrecise();
        d.longProbability = NormalLongProbability;
        d.exactDensity = [](double, double, double x) { return static_cast<double>(Density(x)); };
        d.exactMode = [](double, double) { return 0.0; };
        return d;
    }();
    return c;
}

// Fisher's F test: P is the lower-tail probability; f1 is the numerator's degrees of
// freedom, f2 the denominator's.

#include "core/math/criteria/Fisher.h"

#include "core/math/BoostMath.h"
#include "core/math/Distributions.h"
#include "core/math/Quantile.h"
#include "platform/CText.h"

namespace {

// Fisher's quantile through the incomplete beta inverse, as Boost's own does, but with the
// second result initialised: Boost's complemented F quantile reads it uninitialised on
// the paths where the inverse fails. Above P = 0.5 through the upper tail, where 1 - P is
// exact.
double FisherLowerQuantile(int f1, int f2, double P) {
    const double a = f1 * 0.5;
    const double b = f2 * 0.5;
    double y = 0;
    const double x =
        P > 0.5 ? boost::math::ibetac_inv(a, b, 1 - P, &y) : boost::math::ibeta_inv(a, b, P, &y);
    return f2 * x / (f1 * y);
}

} // namespace

const Criterion& FisherCriterion() {
    static const Criterion c = [] {
        Criterion d{};
        d.kind = Fisher;
        d.dofCount = 2;
        d.dofNames[0] = "numerator degrees of freedom";
        d.dofNames[1] = "denominator degrees of freedom";
        d.defaultTail = Tail::Lower;
        d.mayBeUnboundedAtZero = true; // f1 = 1
        d.resultName = "Fisher";
        d.plotName = "Fisher";
        d.option = "fisher";
        d.optionHelp = "Fisher's F; P is the lower-tail probability";
        d.reportName = "Fisher";
        d.pageTitle = "Fisher coefficients table";
        d.pageHeading = "Fisher coefficients table";
        d.pageTableAttributes = " align=center";
        d.pageDecimals = 2;
        // The percentage is updated after a cell, so the text of a cell shows its
        // predecessor's.
        d.progressText = [](double P, int f1, int f2, long long k, long long cells) {
            const int percent = k == 0 ? 0 : TablePercent(k - 1, cells);
            return zavrilon::FormatC("F(%g,%d,%d) - %d%%", P, f1, f2, percent);
        };
        d.cellName = [](int f1, int f2, double P) {
            return zavrilon::FormatC("F(%d,%d; %g)", f1, f2, P);
        };
        d.pageShowsValue = [](double) { return true; };
        // The failure values of the two searches (math/Quantile.h).
        d.failureMeaning = [](int f1, double v) {
            if (f1 == 1 && v == -32)
                return "P overshot at the smallest step";
            return v < -10000 && v > -100000 ? "the density became 0 before the area reached P (-x)"
                                             : "P overshot at the smallest step";
        };
        d.prepare = FisherPrepare;
        d.density = FisherDensity;
        d.peak = FisherPeak;
        d.quantile = FisherQuantile;
        d.quantiles = FisherQuantiles;
        d.estimatePanels = FisherEstimatePanels;
        d.exactQuantile = FisherLowerQuantile;
        d.exactUpperTail = [](int f1, int f2, double x) {
            return boost::math::cdf(boost::math::complement(boost::math::fisher_f(f1, f2), x));
        };
        return d;
    }();
    return c;
}

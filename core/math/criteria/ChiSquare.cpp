// The chi-square test: P is the lower-tail probability.

#include "core/math/criteria/ChiSquare.h"

#include "core/math/BoostMath.h"
#include "core/math/Distributions.h"
#include "platform/CText.h"

const Criterion& ChiSquareCriterion() {
    static const Criterion c = [] {
        Criterion d{};
        d.kind = ChiSquare;
        d.dofCount = 1;
        d.dofNames[0] = "degrees of freedom";
        d.defaultTail = Tail::Lower;
        d.mayBeUnboundedAtZero = true; // f = 1
        d.resultName = "X2";
        d.plotName = "X2";
        d.option = "chi-square";
        d.optionHelp = "chi-square; P is the lower-tail probability";
        d.reportName = "chi-square";
        d.pageTitle = "Chi-square coefficients table";
        // The Greek chi through the Symbol font.
        d.pageHeading = "<font face=\"symbol\">c</font><sup>2</sup> coefficients table";
        d.pageTableAttributes = "";
        d.pageDecimals = 3;
        d.progressText = [](double P, int f1, int, long long k, long long cells) {
            return zavrilon::FormatC("X2(%g,%d):  %d%%", P, f1, TablePercent(k, cells));
        };
        d.cellName = [](int f1, int, double P) { return zavrilon::FormatC("X2(%d; %g)", f1, P); };
        // Only values strictly between 0 and 300; not-a-number is no value either.
        d.pageShowsValue = [](double v) { return v > 0 && v < 300; };
        d.failureMeaning = [](int, double v) {
            return v <= -320000 ? "P overshot at the smallest step (-320000 - 100 area)"
                                : "the density became 0 before the area reached P (-x)";
        };
        d.prepare = [](int f1, int) { return ChiSquarePrepare(f1); };
        d.density = [](double x, int f1, int, double norm) {
            return ChiSquareDensity(x, f1, norm);
        };
        d.peak = [](int f1, int, double& peakDensity, double& peakX) {
            ChiSquarePeak(f1, peakDensity, peakX);
        };
        d.quantile = [](int f1, int, double P, double norm,
                        const zavrilon::ManualResetEvent* cancel, long long* panels) {
            return ChiSquareQuantile(f1, P, norm, cancel, panels);
        };
        d.quantiles = [](int f1, int, double norm, const double* P, std::size_t count,
                         const zavrilon::ManualResetEvent* cancel, double* results,
                         const QuantileCellDone& done) {
            return ChiSquareQuantiles(f1, norm, P, count, cancel, results, done);
        };
        d.estimatePanels = [](int f1, int, double norm, const double* P, std::size_t count,
                              const zavrilon::ManualResetEvent* cancel, double* estimates) {
            ChiSquareEstimatePanels(f1, norm, P, count, cancel, estimates);
        };
        // Above P = 0.5 through the upper tail, where 1 - P is exact and carries the digits
        // that matter.
        d.exactQuantile = [](int f1, int, double P) {
            const boost::math::chi_squared dist(f1);
            return P > 0.5 ? boost::math::quantile(boost::math::complement(dist, 1 - P))
                           : boost::math::quantile(dist, P);
        };
        d.exactUpperTail = [](int f1, int, double x) {
            return boost::math::cdf(boost::math::complement(boost::math::chi_squared(f1), x));
        };
        return d;
    }();
    return c;
}

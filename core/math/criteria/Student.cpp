// Student's t test: P is the two-sided probability.

#include "core/math/criteria/Student.h"

#include "core/math/BoostMath.h"
#include "core/math/Distributions.h"
#include "platform/CText.h"

const Criterion& StudentCriterion() {
    static const Criterion c = [] {
        Criterion d{};
        d.kind = Student;
        d.dofCount = 1;
        d.dofNames[0] = "degrees of freedom";
        d.defaultTail = Tail::TwoSided;
        d.mayBeUnboundedAtZero = false;
        d.resultName = "Student";
        d.plotName = "1/2 Student";
        d.option = "student";
        d.optionHelp = "Student's t; P is the two-sided probability";
        d.reportName = "Student";
        d.pageTitle = "Student coefficients table";
        d.pageHeading = "Student coefficients table";
        d.pageTableAttributes = "";
        d.pageDecimals = 3;
        d.progressText = [](double P, int f1, int, long long k, long long cells) {
            return zavrilon::FormatC("t(%g,%d):  %d%%", P, f1, TablePercent(k, cells));
        };
        d.cellName = [](int f1, int, double P) { return zavrilon::FormatC("t(%d; %g)", f1, P); };
        d.pageShowsValue = [](double) { return true; };
        d.failureMeaning = [](int, double v) {
            return v <= -320000 ? "P overshot at the smallest step (-320000 - 100 area)"
                                : "the density became 0 before the area reached P (-x)";
        };
        d.prepare = [](int f1, int) { return StudentPrepare(f1); };
        d.density = [](double x, int f1, int, double norm) { return StudentDensity(x, f1, norm); };
        d.peak = [](int f1, int, double& peakDensity, double& peakX) {
            StudentPeak(f1, peakDensity, peakX);
        };
        d.quantile = [](int f1, int, double P, double norm,
                        const zavrilon::ManualResetEvent* cancel,
                        long long* panels) { return StudentQuantile(f1, P, norm, cancel, panels); };
        d.quantiles = [](int f1, int, double norm, const double* P, std::size_t count,
                         const zavrilon::ManualResetEvent* cancel, double* results,
                         const QuantileCellDone& done) {
            return StudentQuantiles(f1, norm, P, count, cancel, results, done);
        };
        d.estimatePanels = [](int f1, int, double norm, const double* P, std::size_t count,
                              const zavrilon::ManualResetEvent* cancel, double* estimates) {
            StudentEstimatePanels(f1, norm, P, count, cancel, estimates);
        };
        // The central area P leaves (1 - P) / 2 in each tail.
        d.exactQuantile = [](int f1, int, double P) {
            return boost::math::quantile(
                boost::math::complement(boost::math::students_t(f1), (1 - P) / 2));
        };
        d.exactUpperTail = [](int f1, int, double x) {
            return 2 * boost::math::cdf(boost::math::complement(boost::math::students_t(f1), x));
        };
        return d;
    }();
    return c;
}

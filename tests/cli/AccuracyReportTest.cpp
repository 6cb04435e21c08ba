#include "cli/AccuracyReport.h"

#include "cli/FiftyDigitCheck.h"
#include "core/math/Criterion.h"
#include "core/math/CriterionRegistry.h"
#include "core/math/ExactQuantile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// The text between the report's markers in a file of the source tree.
std::string ShownReport(const std::string& file) {
    std::ifstream in(std::string(ZAVRILON_SOURCE_DIR) + "/" + file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string begin = "<!-- zavrilon-cli accuracy: begin -->\n";
    const std::size_t from = text.find(begin);
    const std::size_t to = text.find("<!-- zavrilon-cli accuracy: end -->");
    if (from == std::string::npos || to == std::string::npos || to < from)
        return "no report in " + file;
    return text.substr(from + begin.size(), to - from - begin.size());
}

TEST(AccuracyReport, ReadmeAndHelpShowTheMeasuredTables) {
    const Accuracy accuracy = MeasureAccuracy(0);
    const std::vector<AccuracyRegion>& regions = accuracy.regions;
    ASSERT_EQ(regions.size(), 6u);
    EXPECT_EQ(regions[2].name, "Fisher, default lists");
    EXPECT_EQ(regions[2].cells, 1620);
    for (const AccuracyRegion& r : regions) {
        // The checked default is never off by more than 0.1 %, and takes the exact value
        // at least wherever the search failed.
        EXPECT_EQ(r.checkedOff, 0) << r.name;
        EXPECT_GE(r.checkedExact, r.failures) << r.name;
        EXPECT_LE(r.checkedExact, r.cells) << r.name;
        // The exact values, measured against 50 digits: within the bound, and a figure.
        EXPECT_LT(r.exactValueError, 1e-14) << r.name << " " << r.exactValueCell;
        EXPECT_LT(r.exactProbabilityError, 1e-14) << r.name << " " << r.exactProbabilityCell;
        EXPECT_GT(r.exactValueError, 0) << r.name;
    }
    // Regenerate with `zavrilon-cli accuracy` and `zavrilon-cli accuracy --format html`.
    EXPECT_EQ(ShownReport("README.md"), AccuracyMarkdown(accuracy));
    EXPECT_EQ(ShownReport("res/zavrilon.hlp"), AccuracyHtml(accuracy));
}

// The 50-digit check sees an error where there is one: a value or a probability moved by a
// known amount reads back as that amount, an exact one as less than a unit in the last place.
TEST(FiftyDigitCheck, MeasuresAKnownError) {
    const struct {
        const char* name;
        CriterionKind kind;
        double f1, f2, P;
    } cases[] = {
        {"t(10; 0.95)", Student, 10, 0, 0.95},
        {"X2(500; 0.01)", ChiSquare, 500, 0, 0.01},
        {"F(1,999; 0.99)", Fisher, 1, 999, 0.99},
    };
    for (const auto& c : cases) {
        const Criterion& test = *FindCriterion(c.kind);
        const double x = ExactQuantile(c.kind, c.f1, c.f2, c.P);
        const double p = ExactProbability(c.kind, c.f1, c.f2, x, test.defaultTail);
        const FiftyDigitErrors exact = MeasureFiftyDigitErrors(c.kind, c.f1, c.f2, c.P, x, p);
        EXPECT_LT(exact.value, 2.3e-16) << c.name;
        EXPECT_LT(exact.probability, 2.3e-16) << c.name;
        const double movedValue =
            MeasureFiftyDigitErrors(c.kind, c.f1, c.f2, c.P, x * (1 + 1e-9), p).value;
        EXPECT_NEAR(movedValue, 1e-9, 1e-11) << c.name;
        const double movedProbability =
            MeasureFiftyDigitErrors(c.kind, c.f1, c.f2, c.P, x, p * (1 - 1e-7)).probability;
        EXPECT_NEAR(movedProbability, 1e-7, 1e-9) << c.name;
    }
}

} // namespace

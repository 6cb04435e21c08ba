#include "cli/AccuracyReport.h"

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
    }
    // Regenerate with `zavrilon-cli accuracy` and `zavrilon-cli accuracy --format html`.
    EXPECT_EQ(ShownReport("README.md"), AccuracyMarkdown(accuracy));
    EXPECT_EQ(ShownReport("res/zavrilon.hlp"), AccuracyHtml(accuracy));
}

} // namespace

/*
 * Checks that the help file and the man page quote the same Student values that the batch tool
 * computes. SampleRows has the tool write a small markdown table and splits it into cells; the
 * test rebuilds each row in the form of either document and searches the source tree's copy for
 * it. No expected numbers are kept here, so a change in the tool's rounding or layout calls for an
 * edit of both documents.
 */
#include "cli/BatchTool.h"

#include "../ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Source(const std::string& path) {
    return Read(std::string(ZAVRILON_SOURCE_DIR) + "/" + path);
}

// The rows of the textbook's Student table that the help file and the man page show, as
// the batch tool writes them: degrees of freedom, then the cells.
std::vector<std::vector<std::string>> SampleRows() {
    const std::filesystem::path folder = MakeScratchFolder("zavrilon-sample-");
    const std::string path = (folder / "t.md").string();
    std::ostringstream out;
    std::ostringstream err;
    // EXPECT rather than ASSERT, since ASSERT returns without a value and this function must
    // return rows.
    EXPECT_EQ(RunBatchTool({"table", "--layout", "textbook", "--test", "student", "--dof",
                            "1;10;inf", "--p", "0.10;0.05;0.025;0.01;0.005", "--format", "markdown",
                            "--output", path},
                           out, err),
              0)
        << err.str();
    const std::string table = Read(path);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::vector<std::vector<std::string>> rows;
    // Heading and separator lines don't match and are skipped. From "| 10 | 1.372 | 1.812 |" the
    // groups are "10" and " 1.372 | 1.812 ".
    const std::regex row(R"(^\| (1|10|∞) \|(.*)\|$)");
    std::istringstream lines(table);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (!std::regex_match(line, m, row))
            continue;
        std::vector<std::string> cells = {m[1] == "∞" ? "inf" : m[1].str()};
        std::istringstream rest(m[2].str());
        for (std::string cell; std::getline(rest, cell, '|');)
            cells.push_back(cell.substr(1, cell.size() - 2));
        rows.push_back(cells);
    }
    // Without this count, an empty result would let the caller's loop pass having compared
    // nothing.
    EXPECT_EQ(rows.size(), 3u) << table;
    return rows;
}

TEST(TextbookSample, HelpAndManPageShowTheProgramsValues) {
    const std::string help = Source("res/zavrilon.hlp");
    const std::string man = Source("man/zavrilon-cli.1");
    for (const std::vector<std::string>& cells : SampleRows()) {
        std::string html = "<tr><th>" + cells[0] + "</th>";
        std::string text = cells[0];
        for (std::size_t i = 1; i < cells.size(); ++i) {
            html += "<td>" + cells[i] + "</td>";
            // The string is used as a regular expression: " +" accepts one or more spaces, so the
            // man page may align its columns freely.
            text += " +" + cells[i];
        }
        EXPECT_NE(help.find(html + "</tr>"), std::string::npos) << html;
        EXPECT_TRUE(std::regex_search(man, std::regex("\n +" + text + "\n"))) << text;
    }
}

} // namespace

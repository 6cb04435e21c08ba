// Each test's names where the batch tool shows them: its --test name picks it and stands
// in the help with its line, its text names it, and its page carries its title, its
// heading and its decimals.

#include "cli/BatchTool.h"

#include "../ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The help line and the page's pieces are looked for as substrings, while text must equal the
// tool's whole output for the value command.
struct Shown {
    const char* name;
    const char* option;
    const char* helpLine;
    const char* f2; // empty for a test without one
    const char* text;
    const char* pageTitle;
    const char* pageHeading;
    // Decimals differ between page and text: Fisher's cell is 6.39, the value for 4 and 4 degrees
    // of freedom, while its text has 5.192 for 4 and 5.
    const char* pageCell; // --dof 4 --p 0.95
};

const Shown kShown[] = {
    {"Student", "student", "student     Student's t; P is the two-sided probability\n", "",
     "The function is Student criterion\nP=0.95;  f1=4\nThe criterion value = 2.776\n",
     "<title>Student coefficients table</title>", "<h2>Student coefficients table</h2>",
     "<td>2.776</td>"},
    {"ChiSquare", "chi-square", "chi-square  chi-square; P is the lower-tail probability\n", "",
     "The function is X2 criterion\nP=0.95;  f1=4\nThe criterion value = 9.488\n",
     "<title>Chi-square coefficients table</title>",
     "<h2><font face=\"symbol\">c</font><sup>2</sup> coefficients table</h2>", "<td>9.488</td>"},
    {"Fisher", "fisher", "fisher      Fisher's F; P is the lower-tail probability\n", "5",
     "The function is Fisher criterion\nP=0.95;  f1=4;  f2=5\nThe criterion value = 5.192\n",
     "<title>Fisher coefficients table</title>", "<h2>Fisher coefficients table</h2>",
     "<td>6.39</td>"},
};

void PrintTo(const Shown& s, std::ostream* os) {
    *os << s.name;
}

// What went to err is appended to out, so an unexpected message breaks the exact comparison of the
// value text.
std::string Output(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    RunBatchTool(args, out, err);
    return out.str() + err.str();
}

class TestNames : public testing::TestWithParam<Shown> {};

TEST_P(TestNames, AreWhereTheBatchToolShowsThem) {
    const Shown& s = GetParam();
    EXPECT_NE(Output({"--help-all"}).find(s.helpLine), std::string::npos);
    std::vector<std::string> value = {"value", "--test", s.option, "--f1", "4", "--p", "0.95"};
    // An empty f2 starts with its terminating zero, so Student and ChiSquare run without --f2.
    if (*s.f2)
        value.insert(value.end(), {"--f2", s.f2});
    EXPECT_EQ(Output(value), s.text);
    const std::filesystem::path folder = MakeScratchFolder("zavrilon-names-");
    // Without a folder the path would be a bare page.html in the working directory, so the test
    // stops here.
    ASSERT_FALSE(folder.empty());
    const std::string path = (folder / "page.html").string();
    Output({"table", "--test", s.option, "--dof", "4", "--p", "0.95", "--output", path});
    std::ifstream in(path, std::ios::binary);
    // If no page was written the stream yields nothing, and each piece below is reported missing.
    // The extra parentheses keep this from declaring a function.
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Windows does not delete an open file, so the stream closes before the folder is removed.
    in.close();
    std::filesystem::remove_all(folder);
    for (const char* piece : {s.pageTitle, s.pageHeading, s.pageCell})
        EXPECT_NE(page.find(piece), std::string::npos) << piece << " in\n" << page;
}

INSTANTIATE_TEST_SUITE_P(EveryTest, TestNames, testing::ValuesIn(kShown),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

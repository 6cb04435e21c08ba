#include "cli/BatchTool.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome RunTool(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunBatchTool(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(BatchTool, PrintsTheResultTextWithCrLfAndOneNewline) {
    const Outcome fisher =
        RunTool({"value", "--test", "fisher", "--f1", "4", "--f2", "5", "--p", "0.95"});
    EXPECT_EQ(fisher.status, kBatchOk);
    EXPECT_EQ(fisher.out, "The function is Fisher criterion\r\nP=0.95;  f1=4;  f2=5\r\nThe "
                          "criterion value = 5.192\n");
    EXPECT_EQ(fisher.err, "");

    const Outcome student = RunTool({"value", "--test=student", "--f1=1000", "--p=1e-1"});
    EXPECT_EQ(student.status, kBatchOk);
    EXPECT_EQ(
        student.out,
        "The function is Student criterion\r\nP=0.1;  f1=1000\r\nThe criterion value = 0.126\n");

    // f2 is not read for the tests that have none, as in the window.
    const Outcome chi =
        RunTool({"value", "--test", "chi-square", "--f1", "4", "--f2", "x", "--p", "0.95"});
    EXPECT_EQ(chi.status, kBatchOk);
    EXPECT_EQ(chi.out,
              "The function is X2 criterion\r\nP=0.95;  f1=4\r\nThe criterion value = 9.488\n");
}

TEST(BatchTool, RefusesBadInputWithOneLineAndStatusTwo) {
    const std::vector<std::vector<std::string>> refused = {
        {},
        {"table"},
        {"value"},
        {"value", "--test", "gauss", "--f1", "4", "--p", "0.95"},
        {"value", "--test", "student", "--p", "0.95"},
        {"value", "--test", "student", "--f1", "0", "--p", "0.95"},
        {"value", "--test", "student", "--f1", "1001", "--p", "0.95"},
        {"value", "--test", "student", "--f1", "4.5", "--p", "0.95"},
        {"value", "--test", "student", "--f1", "99999999999999999999", "--p", "0.95"},
        {"value", "--test", "fisher", "--f1", "4", "--p", "0.95"},
        {"value", "--test", "fisher", "--f1", "4", "--f2", "0", "--p", "0.95"},
        {"value", "--test", "student", "--f1", "4"},
        {"value", "--test", "student", "--f1", "4", "--p", "1.0001"},
        {"value", "--test", "student", "--f1", "4", "--p", "-0.1"},
        {"value", "--test", "student", "--f1", "4", "--p", "0,95"},
        {"value", "--test", "student", "--f1", "4", "--p", "0.95 "},
        {"value", "--test", "student", "--f1", "4", "--p", "nan"},
        {"value", "--test", "student", "--f1", "4", "--p", "0.95", "--colour", "red"},
        {"value", "--test", "student", "--f1"},
    };
    for (const auto& args : refused) {
        const Outcome o = RunTool(args);
        std::string joined;
        for (const auto& a : args)
            joined += a + " ";
        EXPECT_EQ(o.status, kBatchRefused) << joined;
        EXPECT_EQ(o.out, "") << joined;
        ASSERT_FALSE(o.err.empty()) << joined;
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "one line: " << o.err;
    }
}

TEST(BatchTool, HelpExplainsTheCommand) {
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"--help"}, {"value", "--help"}}) {
        const Outcome o = RunTool(args);
        EXPECT_EQ(o.status, kBatchOk);
        EXPECT_NE(o.out.find("zavrilon-cli value --test student|chi-square|fisher"),
                  std::string::npos);
    }
}

} // namespace

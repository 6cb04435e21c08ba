#include "cli/BatchTool.h"

#include "../ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"value", "--help"}, {"table", "--test", "fisher", "-h"}}) {
        const Outcome o = RunTool(args);
        EXPECT_EQ(o.status, kBatchOk);
        EXPECT_NE(o.out.find("zavrilon-cli value --test student|chi-square|fisher"),
                  std::string::npos);
        EXPECT_NE(o.out.find("zavrilon-cli table --test student|chi-square|fisher"),
                  std::string::npos);
    }
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class BatchTable : public testing::Test {
protected:
    void SetUp() override {
        folder = MakeScratchFolder("zavrilon-cli-");
        ASSERT_FALSE(folder.empty());
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string File(const std::string& name) const { return (folder / name).string(); }

    std::filesystem::path folder;
};

TEST_F(BatchTable, WritesTheSamePagesAsTheTableGenerator) {
    const struct {
        std::vector<std::string> args;
        const char* golden;
    } cases[] = {
        {{"--test", "fisher"}, "fisher-default.html"},
        {{"--test", "student", "--dof", "2.9;1;-0.5;1;5", "--p", "0.95;0.5;0.99", "--threads", "3"},
         "student-small.html"},
        {{"--test=chi-square", "--dof=2.9;1;-0.5;1;500", "--p=0.95;0.5;0.99", "--threads=1"},
         "chisquare-small.html"},
    };
    for (const auto& c : cases) {
        const std::string path = File("page.html");
        std::vector<std::string> args = {"table", "--output", path};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome o = RunTool(args);
        EXPECT_EQ(o.status, kBatchOk) << c.golden << ": " << o.err;
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err, "") << "no progress unless on a terminal";
        EXPECT_EQ(ReadBytes(path), ReadBytes(std::string(ZAVRILON_TEST_DATA) + "/" + c.golden))
            << c.golden;
    }
}

TEST_F(BatchTable, RefusesListsAndPathsAsTheDialogDoesWithStatusTwo) {
    const std::string path = File("page.html");
    // 50 000 degrees of freedom: a Fisher table of 100 GB.
    std::string huge = "1";
    for (int i = 1; i < 50'000; ++i)
        huge += ";1";
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--test", "student", "--dof", "1;2; ", "--output", path},
         "zavrilon-cli: --dof: Error in 3 value\n"},
        {{"--test", "student", "--dof", "", "--p", "x", "--output", ""},
         "zavrilon-cli: --dof: Error in 1 value\n"},
        {{"--test", "student", "--p", "0.95;;0.5", "--output", path},
         "zavrilon-cli: --p: Error in 2 value\n"},
        {{"--test", "student", "--p", "0,95", "--output", ""},
         "zavrilon-cli: --p: Error in 1 value\n"},
        {{"--test", "fisher", "--output", ""}, "zavrilon-cli: --output: Parameter is empty\n"},
        {{"--test", "fisher"}, nullptr},
        {{"--output", path}, nullptr},
        {{"--test", "gauss", "--output", path}, nullptr},
        {{"--test", "fisher", "--output", path, "--threads", "0"}, nullptr},
        {{"--test", "fisher", "--output", path, "--threads", "two"}, nullptr},
        {{"--test", "fisher", "--output", path, "--f1", "4"}, nullptr},
        {{"--test", "fisher", "--output", path, "--dof", huge},
         "zavrilon-cli: The table is too large: 12500000000 cells, at most 10000000 can be "
         "computed. Please shorten the lists.\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"table"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome o = RunTool(args);
        EXPECT_EQ(o.status, kBatchRefused) << o.err;
        EXPECT_EQ(o.out, "");
        if (c.message) {
            EXPECT_EQ(o.err, c.message);
        }
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << "one line: " << o.err;
        EXPECT_FALSE(std::filesystem::exists(path)) << o.err;
    }
}

TEST_F(BatchTable, WriteFailureNamesPathAndReasonWithStatusOne) {
    const std::string existing = File("existing");
    std::filesystem::create_directory(existing);
    const std::string missing = File("missing/page.html");
    for (const auto& [path, reason] :
         {std::pair{missing, "No such file or directory"}, std::pair{existing, "Is a directory"}}) {
        const Outcome o = RunTool({"table", "--test", "student", "--output", path});
        EXPECT_EQ(o.status, kBatchFailed);
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err,
                  "zavrilon-cli: Can't write the table to \"" + path + "\": " + reason + "\n");
    }
    EXPECT_TRUE(std::filesystem::is_directory(existing));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file left";
}

} // namespace

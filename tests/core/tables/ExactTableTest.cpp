/*
 * Runs complete table jobs in a scratch folder and compares the page made with exact values
 * against the one made by the search. Job turns list texts into a job input, records what the job
 * reports through its callbacks, and reads the written page back. Layout then blanks what may
 * differ between two such pages, so that the remaining markup can be compared as a whole. The
 * cancel test uses the same helper with an event that is already set.
 */
#include "core/tables/TableJob.h"

#include "TableTestSupport.h"
#include "core/math/CriterionKind.h"
#include "core/tables/NumberLists.h"
#include "platform/ManualResetEvent.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

struct JobRun {
    TableJobOutcome outcome;
    std::string page;
    std::vector<std::string> texts;
    // Stays -1 if the job never reports a count, which keeps "not reported" apart from "no failed
    // cells".
    long long failedCells = -1;
};

JobRun Job(CriterionKind kind, const std::string& dofs, const std::string& probabilities,
           bool exact, const zavrilon::ManualResetEvent* cancel = nullptr) {
    ScratchFolder folder;
    TableJobInput input;
    input.request = MakeRequest(kind);
    int count = 0;
    // ParseList needs the exact item count, so each list is counted first. The results are not
    // checked here: callers must pass well-formed lists, though their numbers may be out of range.
    CountListItems(dofs, count);
    ParseList(dofs, count, input.dofValues);
    CountListItems(probabilities, count);
    ParseList(probabilities, count, input.probabilityValues);
    input.outputFile = folder.File("page.html");
    // The callbacks append to run without a lock, and the order of the progress texts is compared,
    // so the job is kept to one thread.
    input.threads = 1;
    input.request.method = exact ? Method::Exact : Method::Search;
    JobRun run;
    TableJobActions actions;
    actions.setProgressText = [&](const std::string& text) { run.texts.push_back(text); };
    actions.countFailedCells = [&](long long cells) { run.failedCells = cells; };
    run.outcome = RunTableJob(input, actions, cancel);
    run.page = ReadBytes(input.outputFile);
    return run;
}

// The page without its values and without the exact marks.
std::string Layout(std::string page) {
    // Blanks only cells without inner tags: <td>1.964</td> becomes <td></td>, but a Fisher head
    // cell such as <td><b>1<b></td> stays and is still compared.
    page = std::regex_replace(page, std::regex("<td>[^<]*</td>"), "<td></td>");
    return std::regex_replace(page, std::regex(" \\(exact\\)"), "");
}

TEST(ExactTable, SameLayoutAndProgressWithExactValuesAndMarkedHead) {
    // Bad degrees of freedom and probabilities are in the lists on purpose.
    const struct {
        const char* name;
        CriterionKind kind;
        const char* dofs;
        const char* probabilities;
        std::vector<std::string> cells; // found in the exact page
        // Student: P=1.5 fails in the first row and all four cells fail in the second, 1 + 4 = 5;
        // the inf at P=1 is not a failure. Fisher: of the 3 x 3 cells, those with a 0 in either
        // degree of freedom fail, 3 + 3 - 1 = 5.
        long long failedCells;
    } cases[] = {
        {"Student",
         Student,
         "636;-0.5",
         "0.95;0.999;1;1.5",
         {"<tr><td>636</td><td>1.964</td><td>3.306</td><td>inf</td><td>error</td></tr>",
          "<tr><td>0</td><td>error</td><td>error</td><td>error</td><td>error</td></tr>"},
         5},
        {"ChiSquare",
         ChiSquare,
         "10;250;500",
         "0.95;0;0.99",
         // 300 and more, and 0 at P = 0, where the search's page says error.
         {"<tr><td>10</td><td>18.307</td><td>0.000</td><td>23.209</td></tr>",
          "<tr><td>250</td><td>287.882</td><td>0.000</td><td>304.940</td></tr>",
          "<tr><td>500</td><td>553.127</td><td>0.000</td><td>576.493</td></tr>"},
         0},
        {"Fisher",
         Fisher,
         "20;1;0",
         "0.99",
         {"<tr align=center><td><b>1<b></td><td>6208.73</td><td>4052.18</td><td>error</td>"},
         5},
    };
    for (const auto& c : cases) {
        const JobRun search = Job(c.kind, c.dofs, c.probabilities, false);
        const JobRun exact = Job(c.kind, c.dofs, c.probabilities, true);
        ASSERT_EQ(exact.outcome, TableJobOutcome::Completed) << c.name;
        EXPECT_EQ(Layout(exact.page), Layout(search.page)) << c.name;
        // Guards the layout comparison above: if the exact setting were ignored, both pages would
        // be equal and that check would pass for nothing.
        EXPECT_NE(exact.page, search.page) << c.name;
        EXPECT_EQ(exact.texts, search.texts) << c.name;
        EXPECT_EQ(exact.failedCells, c.failedCells) << c.name;
        for (const std::string& cell : c.cells)
            EXPECT_NE(exact.page.find(cell), std::string::npos) << c.name << ": " << cell;
        const std::size_t title = exact.page.find(" coefficients table (exact)</title>");
        const std::size_t heading = exact.page.find(" coefficients table (exact)</h2>");
        EXPECT_NE(title, std::string::npos) << c.name;
        EXPECT_LT(title, heading) << c.name;
        EXPECT_NE(heading, std::string::npos) << c.name;
        // The heading's own mark begins 19 characters into the matched text and ends before 27, so
        // starting at 30 skips it and finds only a further mark in the body.
        EXPECT_EQ(exact.page.find(" (exact)", heading + 30), std::string::npos) << c.name;
    }
}

// The event is set before the job starts, yet the first cell's progress text is still expected.
// The job has to stop after that one and leave no page content.
TEST(ExactTable, CancelWritesNothing) {
    zavrilon::ManualResetEvent cancel;
    cancel.Set();
    const JobRun run = Job(Fisher, "1;2;3", "0.95", true, &cancel);
    EXPECT_EQ(run.outcome, TableJobOutcome::Cancelled);
    EXPECT_EQ(run.texts, std::vector<std::string>{"F(0.95,1,1) - 0%"});
    EXPECT_TRUE(run.page.empty());
}

} // namespace

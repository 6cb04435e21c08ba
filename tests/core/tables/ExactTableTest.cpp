/*
 * Runs the exact method of the table code and holds it against two yardsticks: the page the search
 * method gives for the same lists, and the exact table that one thread computes. Whole jobs go
 * through a helper that parses the lists, runs the job into a string and records what its
 * callbacks report. The other tests call the compute and write steps directly, because there the
 * number of threads matters. Cancelling is tested with an event that is set before the work
 * starts, so the outcome does not depend on timing.
 */
#include "core/math/CriterionRegistry.h"
#include "core/tables/TableJob.h"

#include "core/math/ExactQuantile.h"
#include "core/tables/TableEngine.h"
#include "core/tables/Textbook.h"

#include "TableTestSupport.h"
#include "core/math/CriterionKind.h"
#include "core/tables/NumberLists.h"
#include "platform/ByteSink.h"
#include "platform/ManualResetEvent.h"

#include <gtest/gtest.h>

#include <mutex>
#include <regex>
#include <string>
#include <vector>

namespace {

// What one job left behind. failedCells stays -1 when the job never reports a count, so a missing
// report cannot pass for a reported 0.
struct JobRun {
    TableJobOutcome outcome;
    std::string page;
    std::vector<std::string> texts;
    long long failedCells = -1;
};

// Parses both lists as a caller must: count the items first, then hand that count to ParseList.
// The results of these calls are not checked, so the lists have to be well formed. Numbers out of
// range, such as -0.5 or 1.5, still get through and become error cells.
JobRun Job(CriterionKind kind, const std::string& dofs, const std::string& probabilities,
           bool exact, const zavrilon::ManualResetEvent* cancel = nullptr) {
    TableJobInput input;
    input.request = MakeRequest(kind);
    int count = 0;
    CountListItems(dofs, count);
    ParseList(dofs, count, input.dofValues);
    CountListItems(probabilities, count);
    ParseList(probabilities, count, input.probabilityValues);
    // One worker keeps the progress texts in a fixed order, which lets two runs be compared text
    // by text.
    input.threads = 1;
    input.request.method = exact ? Method::Exact : Method::Search;
    JobRun run;
    TableJobActions actions;
    // The callbacks write into run by reference, so run has to outlive the call of RunTableJob
    // below.
    actions.setProgressText = [&](const std::string& text) { run.texts.push_back(text); };
    actions.countFailedCells = [&](long long cells) { run.failedCells = cells; };
    zavrilon::StringSink page;
    run.outcome = RunTableJob(input, page, actions, cancel);
    run.page = page.Bytes();
    return run;
}

// The page without its values and without the exact marks.
std::string Layout(std::string page) {
    // Only cells without inner tags are blanked. Fisher's row heads hold a <b> and stay, so they
    // are still compared; the plain heads of the other tables are emptied along with the values.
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
        // Student: 636 fails only at P = 1.5 and the second row in all four cells, 1 + 4 = 5.
        // Fisher: three values each way give 9 cells, and the 0 spoils one row and one column, 3 +
        // 3 - 1 = 5.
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
        // Equal layouts alone would also pass if the method were ignored; the pages as a whole
        // must differ.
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
        // The heading's mark begins 19 characters after the found position, so a search from 30 on
        // skips it and finds only a further mark, for instance one in the table itself.
        EXPECT_EQ(exact.page.find(" (exact)", heading + 30), std::string::npos) << c.name;
    }
}

TEST(ExactTable, CancelWritesNothing) {
    zavrilon::ManualResetEvent cancel;
    cancel.Set();
    const JobRun run = Job(Fisher, "1;2;3", "0.95", true, &cancel);
    EXPECT_EQ(run.outcome, TableJobOutcome::Cancelled);
    // One text is expected even though the event is already set: the first cell is announced
    // before the cancel is noticed. With more threads this text would be less certain, and Job
    // uses one.
    EXPECT_EQ(run.texts, std::vector<std::string>{"F(0.95,1,1) - 0%"});
    EXPECT_TRUE(run.page.empty());
}

// Many rows, so that several workers share them: every cell is the one-thread value, every
// status text names a cell of the table, and the percentages never go back.
TEST(ExactTable, SeveralThreadsGiveTheOneThreadCells) {
    std::vector<int> dofs;
    for (int f = 1; f <= 120; ++f)
        dofs.push_back(f);
    const std::vector<double> probabilities = {0.001, 0.5, 0.95, 0.999999};
    for (CriterionKind kind : {Student, ChiSquare, Fisher}) {
        CriterionRequest request = MakeRequest(kind);
        request.method = Method::Exact;
        TableBlocks one;
        TableBlocks many;
        // The reference table: one thread, no cancel event and no progress callback.
        ASSERT_TRUE(ComputeExactTable(request, dofs, probabilities, nullptr, {}, one, 1));
        std::mutex textsMutex;
        std::vector<std::string> texts;
        const auto record = [&](const std::string& text) {
            // Workers may report at the same time, and a vector does not stand concurrent
            // push_back.
            std::lock_guard<std::mutex> lock(textsMutex);
            texts.push_back(text);
        };
        ASSERT_TRUE(ComputeExactTable(request, dofs, probabilities, nullptr, record, many, 4));
        EXPECT_EQ(many, one) << kind;
        ASSERT_FALSE(texts.empty());
        // Starting at -1 lets the first text say 0%. Equal neighbours are allowed, since many
        // cells share one whole percent.
        int last = -1;
        for (const std::string& text : texts) {
            // The match keeps iterators into text, not a copy. That works because text refers to
            // an element of texts, which outlives it and is not changed in this loop.
            const std::smatch percent = [&] {
                std::smatch m;
                std::regex_search(text, m, std::regex("(\\d+)%$"));
                return m;
            }();
            ASSERT_FALSE(percent.empty()) << text;
            const int value = std::stoi(percent[1]);
            EXPECT_GE(value, last) << text;
            // 100% is never announced, because a text belongs to a cell still to be finished.
            EXPECT_LT(value, 100) << text;
            last = value;
        }
    }
}

TEST(ExactTable, CancelStopsEveryThread) {
    std::vector<int> dofs;
    for (int f = 1; f <= 200; ++f)
        dofs.push_back(f);
    zavrilon::ManualResetEvent cancel;
    cancel.Set();
    CriterionRequest request = MakeRequest(Fisher);
    request.method = Method::Exact;
    TableBlocks blocks;
    // A false return is the only sign of the cancel checked here; what blocks holds afterwards is
    // left open.
    EXPECT_FALSE(ComputeExactTable(request, dofs, {0.95}, &cancel, {}, blocks, 4));
    const std::vector<int> rows = {1, 2, 3};
    // The textbook table has its own compute function, so it needs its own check that a set event
    // ends it with four threads.
    EXPECT_FALSE(
        ComputeTextbookTable(*FindCriterion(Fisher), rows, rows, {0.05}, &cancel, {}, blocks, 4));
}

// A page large enough for the rows to be formatted by workers: the same bytes as one thread
// writes, for every format whose rows the workers format, and a sink that stops ends it.
TEST(ExactTable, WorkersFormatTheSameRows) {
    std::vector<int> dofs;
    for (int f = 1; f <= 200; ++f)
        dofs.push_back(f);
    std::vector<double> probabilities;
    for (int j = 1; j <= 120; ++j)
        probabilities.push_back(j / 121.0);
    CriterionRequest request = MakeRequest(Student);
    request.method = Method::Exact;
    TableBlocks blocks;
    ASSERT_TRUE(ComputeExactTable(request, dofs, probabilities, nullptr, {}, blocks, 4));
    const TableLayout layout(request, dofs, probabilities, blocks);
    for (TableFormat format :
         {TableFormat::Html, TableFormat::Csv, TableFormat::Markdown, TableFormat::Html5}) {
        std::string one;
        std::string many;
        TableWriteOptions options;
        ASSERT_TRUE(WriteTable(
            format, layout,
            [&one](const std::string& piece) {
                one += piece;
                return true;
            },
            options));
        options.threads = 4;
        ASSERT_TRUE(WriteTable(
            format, layout,
            [&many](const std::string& piece) {
                many += piece;
                return true;
            },
            options));
        EXPECT_EQ(many, one);
        int pieces = 0;
        // The sink accepts nine pieces and refuses the tenth. A count of exactly 10 shows that the
        // writer does not call it again after the refusal, although four workers may have more
        // rows ready.
        EXPECT_FALSE(WriteTable(
            format, layout, [&pieces](const std::string&) { return ++pieces < 10; }, options));
        EXPECT_EQ(pieces, 10);
    }
}

} // namespace

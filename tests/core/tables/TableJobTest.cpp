/*
 * Runs the table job from typed lists to the finished page, and its cell computation alone through
 * ComputeTable. The job opens its sink, computes the cells while reporting progress texts, clears
 * the text with an empty one, writes the page and commits; a refusal or a cancel abandons the sink
 * instead. Recorded keeps what the job reports, and the tests compare that and the bytes with
 * golden pages, with exact quantiles or with a one-thread run. Blocks are indexed by probability
 * and then by unit, a unit being one degrees of freedom or one pair for Fisher.
 */
#include "core/tables/TableJob.h"

#include "TableTestSupport.h"
#include "core/math/CriterionKind.h"
#include "core/math/ExactQuantile.h"
#include "core/tables/NumberLists.h"
#include "platform/ByteSink.h"
#include "platform/FileSink.h"
#include "platform/ManualResetEvent.h"
#include "platform/Thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

namespace {

using zavrilon::ManualResetEvent;

// Two steps, since ParseList needs the count that CountListItems fills in. Items are separated by
// semicolons and one after the last item is accepted. A bad list is reported with its text but
// does not stop the test.
std::vector<double> List(const std::string& text) {
    int count = 0;
    std::vector<double> values;
    EXPECT_EQ(CountListItems(text, count), -1) << text;
    EXPECT_TRUE(ParseList(text, count, values)) << text;
    return values;
}

// Everything the job told its owner.
struct Recorded {
    // Guards texts, which worker threads may append to at the same time. The completions and
    // failures are recorded without it.
    std::mutex mutex;
    std::vector<std::string> texts;
    int completions = 0;
    std::vector<std::pair<TableJobOutcome, std::string>> failures;
    // Called with each text as it is recorded.
    std::function<void(const std::string&)> onText;

    // The actions hold a pointer to this object, so it must outlive the job that uses them.
    TableJobActions Actions() {
        TableJobActions actions;
        actions.setProgressText = [this](const std::string& text) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                texts.push_back(text);
            }
            // Called after the lock is released: the hook of the cancel test takes the same mutex,
            // and a std::mutex locked twice by one thread would deadlock.
            if (onText)
                onText(text);
        };
        actions.endWithOk = [this] { ++completions; };
        actions.reportFailure = [this](TableJobOutcome outcome, const std::string& message) {
            failures.emplace_back(outcome, message);
        };
        return actions;
    }
};

// Gives ComputeTable the whole numbers that the job makes from its raw values itself: 2.9 becomes
// 2 and -0.5 becomes 0. This lets one test compare both entry points on the same typed list.
std::vector<int> Dofs(const std::string& text) {
    std::vector<int> dofs;
    for (double value : List(text))
        dofs.push_back(TruncateDof(value));
    return dofs;
}

// A job whose page goes to a file, as the front ends hand it the platform's file sink.
struct FileJob {
    TableJobInput input;
    // Kept apart from the input because the job itself only knows a sink, not a path.
    std::string path;
};

// Asks for the search, not for the exact values a plain MakeRequest gives; a test of the default
// replaces the request afterwards. A thread count of 0 leaves the number to the job.
FileJob Input(CriterionKind kind, const std::string& dofs, const std::string& probabilities,
              const std::string& path, int threads = 1) {
    FileJob job;
    job.input.request = SearchRequest(kind);
    job.input.dofValues = List(dofs);
    job.input.probabilityValues = List(probabilities);
    job.input.threads = threads;
    job.path = path;
    return job;
}

// The sink is destroyed before this returns, so the caller can read or look for the file right
// away. The inner call takes a TableJobInput and therefore reaches the job's own function, not
// this overload.
TableJobOutcome RunTableJob(const FileJob& job, const TableJobActions& actions,
                            const ManualResetEvent* cancel) {
    zavrilon::FileSink page(job.path);
    return RunTableJob(job.input, page, actions, cancel);
}

// Runs the worker's procedure on the calling thread, so the tests can check done as soon as it
// returns, without waiting.
void TableWorkerProc(const FileJob& job, const TableJobActions& actions,
                     const ManualResetEvent* cancel, ManualResetEvent* done) {
    zavrilon::FileSink page(job.path);
    TableWorkerProc(job.input, page, actions, cancel, done);
}

struct GoldenCase {
    const char* name;
    CriterionKind kind;
    const char* dofs;
    const char* probabilities;
    const char* golden;
};

// A fraction, a negative value, a duplicate and unsorted values in every list.
const GoldenCase kGoldenCases[] = {
    {"Student", Student, "2.9;1;-0.5;1;5", "0.95;0.5;0.99", "student-small.html"},
    {"ChiSquare", ChiSquare, "2.9;1;-0.5;1;500", "0.95;0.5;0.99", "chisquare-small.html"},
    {"Fisher", Fisher, "3;1.5;-0.5;3", "0.95;0.5;1e-5", "fisher-small.html"},
};

// The test framework finds this by argument-dependent lookup; without it a failing case would be
// printed as the raw bytes of the struct.
void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.name;
}

// Each parameter pairs a golden case with a thread count, so 3 cases and 3 counts make 9 tests.
class TableJobGolden : public testing::TestWithParam<std::tuple<GoldenCase, int>> {};

TEST_P(TableJobGolden, PageIsTheGoldenPageForAnyNumberOfThreads) {
    const auto& [c, threads] = GetParam();
    ScratchFolder folder;
    const std::string path = folder.File("page.html");
    // An existing file is replaced in full.
    WriteBytes(path, std::string(100000, 'x'));
    Recorded recorded;
    ManualResetEvent cancel;
    ManualResetEvent done;
    TableWorkerProc(Input(c.kind, c.dofs, c.probabilities, path, threads), recorded.Actions(),
                    &cancel, &done);
    // The event must be set on the successful path as well; an owner that waits for the worker has
    // nothing else to wait on.
    EXPECT_TRUE(done.IsSet());
    EXPECT_EQ(recorded.completions, 1);
    EXPECT_TRUE(recorded.failures.empty());
    const std::string expected = GoldenPage(c.golden);
    // Stops with the golden file's name when it gave no text, instead of reporting a whole page as
    // the difference.
    ASSERT_FALSE(expected.empty()) << c.golden;
    EXPECT_EQ(ReadBytes(path), expected);
}

INSTANTIATE_TEST_SUITE_P(Pages, TableJobGolden,
                         testing::Combine(testing::ValuesIn(kGoldenCases),
                                          testing::Values(1, 2, 8)),
                         [](const auto& info) {
                             // Gives names such as Student_8threads. The framework accepts only
                             // letters, digits and underscores here, and the names must be unique.
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::to_string(std::get<1>(info.param)) + "threads";
                         });

TEST(TableJob, DefaultFisherTableIsTheSameWithEveryCore) {
    ScratchFolder folder;
    Recorded recorded;
    const std::string path = folder.File("default.html");
    // 18 degrees of freedom make 324 pairs and, with 5 probabilities, 1620 cells. Input asks for
    // the search, so the golden page is the search's, not the exact one used in the next test.
    EXPECT_EQ(RunTableJob(Input(Fisher, "1;2;3;4;5;6;7;8;9;10;12;15;20;24;30;40;60;120",
                                "0.99;0.95;0.90;0.50;0.10", path, 0),
                          recorded.Actions(), nullptr),
              TableJobOutcome::Completed);
    EXPECT_EQ(ReadBytes(path), GoldenPage("fisher-default.html"));
}

// The default pages of the default lists hold the exact values in the document's words.
TEST(TableJob, DefaultPagesAreTheGoldenPagesOfExactValues) {
    const struct {
        CriterionKind kind;
        const char* golden;
    } cases[] = {{Student, "student-default-exact.html"},
                 {ChiSquare, "chisquare-default-exact.html"},
                 {Fisher, "fisher-default-exact.html"}};
    for (const auto& c : cases) {
        for (int threads : {1, 8}) {
            ScratchFolder folder;
            const std::string path = folder.File("default.html");
            FileJob job = Input(c.kind, "1;2;3;4;5;6;7;8;9;10;12;15;20;24;30;40;60;120",
                                "0.99;0.95;0.90;0.50;0.10", path, threads);
            // Replaces the search request of Input by the default one, which is what this test is
            // about.
            job.input.request = MakeRequest(c.kind);
            Recorded recorded;
            EXPECT_EQ(RunTableJob(job, recorded.Actions(), nullptr), TableJobOutcome::Completed);
            EXPECT_EQ(ReadBytes(path), GoldenPage(c.golden)) << c.golden << " " << threads;
        }
    }
}

// The default, cell by cell: the exact value, bit for bit, in every tail the test offers,
// also where the search would fail or be far off.
TEST(TableJob, DefaultCellsAreTheExactValues) {
    for (CriterionKind kind : {Student, ChiSquare, Fisher}) {
        const CriterionRequest own = MakeRequest(kind);
        for (Tail tail : OfferedTails(*own.test)) {
            SCOPED_TRACE(testing::Message() << kind << " " << TailName(tail));
            const std::vector<int> dofs = {1, 2, 5, 30, 120, 250, 500};
            // Both ends of the range are included: at 0 and 1 the exact value may be infinite, and
            // the table must carry it unchanged.
            const std::vector<double> probabilities = {0, 0.1, 0.5, 0.99, 0.999999, 1};
            CriterionRequest request = own;
            request.tail = tail;
            TableBlocks values;
            ASSERT_TRUE(ComputeTable(request, dofs, probabilities, nullptr, 0, {}, values));
            const Criterion& test = *request.test;
            for (std::size_t j = 0; j < probabilities.size(); ++j) {
                for (std::size_t u = 0; u < TableUnits(test, dofs.size()); ++u) {
                    // The unit's index is turned back into degrees of freedom by the job's own
                    // function. Fisher has 7 * 7 = 49 units here, the other tests have 7.
                    const UnitDofs f = DofsOfUnit(test, dofs, static_cast<long long>(u));
                    const double exact = ExactQuantile(kind, f.f1, f.f2, probabilities[j], tail);
                    // Bits and not ==, because a not-a-number never equals itself and == would
                    // take -0 for 0.
                    EXPECT_EQ(std::memcmp(&values[j][u], &exact, sizeof exact), 0)
                        << f.f1 << " " << f.f2 << " " << probabilities[j] << ": " << values[j][u];
                }
            }
        }
    }
}

TEST(TableJob, OneThreadShowsEveryCellInOrderThenClears) {
    const struct {
        const char* name;
        CriterionKind kind;
        const char* dofs;
        const char* probabilities;
        // Cells come unit by unit, with all probabilities of a unit before the next one. Each text
        // shows the share finished, cut to a whole number: with 8 cells a step is 12.5, shown as
        // 12, 25, 37. Fisher's texts count one cell less than is finished, so 0% appears twice.
        std::vector<std::string> texts;
    } cases[] = {
        {"one cell", ChiSquare, "2.9", "0.95", {"X2(0.95,2):  0%"}},
        {"four Student cells",
         Student,
         "1;-0.5",
         "0.95;0.5",
         {"t(0.95,1):  0%", "t(0.5,1):  25%", "t(0.95,0):  50%", "t(0.5,0):  75%"}},
        {"four Fisher cells lag one behind",
         Fisher,
         "1;2",
         "0.95",
         {"F(0.95,1,1) - 0%", "F(0.95,1,2) - 0%", "F(0.95,2,1) - 25%", "F(0.95,2,2) - 50%"}},
        {"Fisher with two probabilities",
         Fisher,
         "4;3",
         "0.5;1e-5",
         {"F(0.5,4,4) - 0%", "F(1e-05,4,4) - 0%", "F(0.5,4,3) - 12%", "F(1e-05,4,3) - 25%",
          "F(0.5,3,4) - 37%", "F(1e-05,3,4) - 50%", "F(0.5,3,3) - 62%", "F(1e-05,3,3) - 75%"}},
    };
    for (const auto& c : cases) {
        ScratchFolder folder;
        Recorded recorded;
        EXPECT_EQ(RunTableJob(Input(c.kind, c.dofs, c.probabilities, folder.File("p.html")),
                              recorded.Actions(), nullptr),
                  TableJobOutcome::Completed)
            << c.name;
        std::vector<std::string> expected = c.texts;
        // The job ends with an empty text that clears the status line. ComputeTable called
        // directly does not send it, so the loop below compares with the bare list.
        expected.push_back("");
        EXPECT_EQ(recorded.texts, expected) << c.name;
        // Searched cell by cell, or with one walk per row (whose cells finish in the order of
        // their probabilities): the same texts.
        for (bool sharedWalk : {false, true}) {
            std::vector<std::string> texts;
            TableBlocks blocks;
            TableComputeMethod method;
            // Both ways must announce the same cells in the same order, otherwise the status line
            // would depend on how the values are computed.
            method.sharedWalk = sharedWalk;
            ComputeTable(
                SearchRequest(c.kind), Dofs(c.dofs), List(c.probabilities), nullptr, 1,
                [&](const std::string& text) { texts.push_back(text); }, blocks, method);
            EXPECT_EQ(texts, c.texts) << c.name << (sharedWalk ? " shared walk" : " cell by cell");
        }
    }
}

TEST(TableJob, PercentageIsTheTruncatedProductNotAnIntegerDivision) {
    std::string dofs;
    // The list ends in a semicolon, which adds no item: 97 degrees of freedom and 2 probabilities
    // give 194 cells.
    for (int f = 1; f <= 97; ++f)
        dofs += std::to_string(f) + ";";
    ScratchFolder folder;
    Recorded recorded;
    RunTableJob(Input(Student, dofs, "0.95;0.5", folder.File("p.html")), recorded.Actions(),
                nullptr);
    // One text per cell and the empty one at the end. The indices used below are only valid if
    // this holds, hence the assertion.
    ASSERT_EQ(recorded.texts.size(), 195u);
    // Text i belongs to degrees of freedom i / 2 + 1, with P 0.95 for even i and 0.5 for odd i,
    // and shows i * (100.0 / 194) cut to a whole number. For i = 96 that is 49.48, so 49.
    EXPECT_EQ(recorded.texts[96], "t(0.95,49):  49%");
    // 97 * (100.0 / 194) is just below 50.
    EXPECT_EQ(recorded.texts[97], "t(0.5,49):  49%");
    EXPECT_EQ(recorded.texts[98], "t(0.95,50):  50%");
    EXPECT_EQ(recorded.texts[193], "t(0.5,97):  99%");
}

// Awkward lists in both: repeated, unsorted, out of range, not a number, closed forms,
// failure values and densities that overflow.
TEST(TableJob, SharedWalkOnAnyNumberOfThreadsGivesTheCellByCellTable) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        CriterionKind kind;
        std::vector<int> dofs;
        std::vector<double> probabilities;
    } tables[] = {
        {"Student", Student, {1, 30, 0, -2, 1, 120, 7}, {0.99, 0.5, -0.1, 0.5, 0, nan, 1e-9, 0.9}},
        {"ChiSquare",
         ChiSquare,
         {1, 2, 3, 1000, 0, 250, 3},
         {0.99, 1, 0.5, 1.5, 0, 8e-6, nan, 0.5, 0.01}},
        {"Fisher", Fisher, {1, 2, 120, 1000, 0, 4}, {0.99, 0.01, 0.5, 0, -1, 0.5, 0.25}},
        // One unit with many probabilities, split between threads.
        {"one Student row", Student, {3}, {0.9, 0.1, 0.99, 0.3, 0.5, 0.7, 0.95, 0.2, 0.8, 0.6}},
    };
    for (const auto& t : tables) {
        TableBlocks expected;
        TableComputeMethod cellByCell;
        // The reference is the plainest way to the table: one thread, with each cell searched on
        // its own.
        cellByCell.sharedWalk = false;
        ASSERT_TRUE(ComputeTable(SearchRequest(t.kind), t.dofs, t.probabilities, nullptr, 1, {},
                                 expected, cellByCell));
        // These runs leave the compute method at its default, and 0 lets the job choose the number
        // of threads.
        for (int threads : {1, 3, 8, 0}) {
            TableBlocks blocks;
            ASSERT_TRUE(ComputeTable(SearchRequest(t.kind), t.dofs, t.probabilities, nullptr,
                                     threads, {}, blocks));
            ASSERT_EQ(blocks.size(), expected.size());
            for (std::size_t j = 0; j < blocks.size(); ++j) {
                // The sizes are settled first, because the comparison below reads as many bytes
                // from expected as blocks has.
                ASSERT_EQ(blocks[j].size(), expected[j].size());
                // The whole vector is compared as bytes, since the probabilities and results here
                // include values that are not numbers.
                EXPECT_EQ(std::memcmp(blocks[j].data(), expected[j].data(),
                                      blocks[j].size() * sizeof(double)),
                          0)
                    << t.name << ", " << threads << " threads, probability " << j;
            }
        }
    }
}

// The percentage and the first cell not finished only ever move on, and the last text is
// that of the one cell left, with every other cell counted.
TEST(TableJob, ManyThreadsNeverGoBackAndEndAtTheLastCell) {
    const struct {
        CriterionKind kind;
        const char* dofs;
        const char* probabilities;
    } cases[] = {
        {Fisher, "1;2;3;4;5;6", "0.99;0.5"},
        {Student, "1;2;3;4;5;6;7;8;9;10;12;15;20;24;30;40;60;120", "0.99;0.95;0.90;0.50;0.10"},
        {ChiSquare, "7", "0.99;0.1;0.95;0.3;0.9;0.5;0.6;0.2;0.8;0.7"},
    };
    for (const auto& c : cases) {
        ScratchFolder folder;
        // The one-thread run is the yardstick: its texts list every cell once, in order. The lists
        // in these cases hold no duplicates, so a cell's name identifies its position.
        Recorded one;
        RunTableJob(Input(c.kind, c.dofs, c.probabilities, folder.File("a.html"), 1), one.Actions(),
                    nullptr);
        // The one-thread texts are one per cell in list order; a text's position there is
        // its cell, and the percentage in it grows with the cell.
        const auto percent = [](const std::string& text) {
            // Takes what follows the last blank, and stoi stops at the percent sign: "F(0.5,4,3) -
            // 12%" gives 12. It must not be called with the empty closing text.
            return std::stoi(text.substr(text.find_last_of(' ') + 1));
        };
        const auto name = [](const std::string& text) {
            // The part up to the closing bracket names the cell, without the percentage:
            // "t(0.95,1):  25%" gives "t(0.95,1)".
            return text.substr(0, text.find(')') + 1);
        };
        for (int threads : {2, 8}) {
            Recorded many;
            RunTableJob(Input(c.kind, c.dofs, c.probabilities, folder.File("b.html"), threads),
                        many.Actions(), nullptr);
            // At least one cell's text and the empty one, so that the index size() - 2 below
            // exists.
            ASSERT_GE(many.texts.size(), 2u);
            EXPECT_EQ(many.texts.back(), "");
            std::size_t cell = 0;
            int shown = 0;
            for (std::size_t i = 0; i + 1 < many.texts.size(); ++i) {
                const std::string& text = many.texts[i];
                // The search starts at the cell shown last and not at the beginning. A text for an
                // earlier cell is therefore not found, runs to the end and fails the assertion
                // below. Staying on the same cell with a higher percentage is allowed, and so is
                // skipping cells.
                std::size_t at = cell;
                while (at < one.texts.size() && name(one.texts[at]) != name(text))
                    ++at;
                ASSERT_LT(at, one.texts.size()) << threads << " threads: '" << text << "'";
                EXPECT_GE(percent(text), shown) << threads << " threads: '" << text << "'";
                cell = at;
                shown = percent(text);
            }
            const std::string& last = many.texts[many.texts.size() - 2];
            // Threads may finish in any order, but the last text must show as much as the
            // one-thread run's last: for the 10 chi-square cells that is 90%, nine finished and
            // one left.
            EXPECT_EQ(percent(last), percent(one.texts[one.texts.size() - 2]))
                << threads << " threads: '" << last << "'";
            EXPECT_EQ(many.texts.front(), one.texts.front());
        }
    }
}

TEST(TableJob, CancelBeforeOrDuringTheCellsWritesNothing) {
    // Student cells with P > 1 never reach their area: each one runs until it is cancelled,
    // so a cancel that comes a little later still finds the job inside a search.
    const struct {
        const char* name;
        const char* probabilities;
        int threads;
        // Counted from 0: the cancel is triggered when text number cancelAfterText + 1 has been
        // recorded.
        int cancelAfterText; // -1: before the job
        bool fromAnotherThread;
        // Even a cancel set beforehand leaves one text, because the first cell is announced before
        // the cancel is noticed. On many threads the number depends on timing.
        std::size_t texts; // 0: not checked
    } cases[] = {
        {"before", "0.95;0.5", 1, -1, false, 1},
        {"between cells", "0.95;0.5;0.9", 1, 1, false, 2},
        {"inside a search", "1.5;1.5;1.5;1.5", 1, 0, true, 1},
        {"inside searches on many threads", "1.5;1.5;1.5;1.5", 8, 0, true, 0},
    };
    for (const auto& c : cases) {
        ScratchFolder folder;
        const std::string existing = folder.File("existing.html");
        // Each case runs twice, over an existing file and to a new path, since a cancel must
        // neither damage the one nor create the other.
        WriteBytes(existing, "old page");
        for (const std::string& path : {existing, folder.File("new.html")}) {
            Recorded recorded;
            ManualResetEvent cancel;
            ManualResetEvent done;
            if (c.cancelAfterText < 0)
                cancel.Set();
            std::thread setter;
            recorded.onText = [&](const std::string&) {
                // Needed to read texts, and it also protects setter when several threads report.
                std::lock_guard<std::mutex> lock(recorded.mutex);
                // For a cancel before the job the count sought is 0, which cannot occur once a
                // text is recorded, so the hook does nothing. The second condition keeps a started
                // thread from being replaced: assigning to a joinable std::thread ends the
                // program.
                if (static_cast<int>(recorded.texts.size()) != c.cancelAfterText + 1 ||
                    setter.joinable())
                    return;
                if (!c.fromAnotherThread) {
                    cancel.Set();
                    return;
                }
                // The wait lets this callback return and the job enter its search, so the cancel
                // arrives in the middle of a cell and not between two.
                setter = std::thread([&] {
                    zavrilon::SleepMs(20);
                    cancel.Set();
                });
            };
            TableWorkerProc(Input(Student, "7;8;9", c.probabilities, path, c.threads),
                            recorded.Actions(), &cancel, &done);
            // The thread uses cancel by reference and must be finished before this pass of the
            // loop ends; destroying a joinable std::thread would end the program.
            if (setter.joinable())
                setter.join();
            EXPECT_TRUE(done.IsSet()) << c.name;
            // A cancel is neither a completion nor a failure: the owner asked for it and only sees
            // done.
            EXPECT_EQ(recorded.completions, 0) << c.name;
            EXPECT_TRUE(recorded.failures.empty()) << c.name;
            ASSERT_FALSE(recorded.texts.empty()) << c.name;
            if (c.texts) {
                EXPECT_EQ(recorded.texts.size(), c.texts) << c.name;
            }
            EXPECT_NE(recorded.texts.back(), "") << c.name << ": the last cell's text stays";
            if (path == existing) {
                EXPECT_EQ(ReadBytes(path), "old page") << c.name;
            } else {
                EXPECT_FALSE(std::filesystem::exists(path)) << c.name;
            }
        }
        // The folder may hold nothing but existing.html, so one entry is the whole of it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(
                                    std::filesystem::path(existing).parent_path()),
                                std::filesystem::directory_iterator()),
                  1)
            << c.name << ": no temporary file left";
    }
}

TEST(TableJob, CancelAfterTheLastCellStillWritesThePage) {
    ScratchFolder folder;
    const std::string path = folder.File("page.html");
    Recorded recorded;
    ManualResetEvent cancel;
    // The empty text comes after the last cell and before the page is written, which makes it the
    // hook for a cancel in exactly that gap. From there on the job finishes: all values exist and
    // only the writing is left.
    recorded.onText = [&](const std::string& text) {
        if (text.empty())
            cancel.Set();
    };
    EXPECT_EQ(RunTableJob(Input(Student, "2.9;1;-0.5;1;5", "0.95;0.5;0.99", path, 4),
                          recorded.Actions(), &cancel),
              TableJobOutcome::Completed);
    EXPECT_EQ(recorded.completions, 1);
    EXPECT_EQ(ReadBytes(path), GoldenPage("student-small.html"));
}

TEST(TableJob, WriteFailureNamesPathAndReasonAndEndsNothing) {
    ScratchFolder folder;
    // Three ways for a path to be unusable: its parent does not exist, it is the scratch folder
    // itself, or it is a folder inside it. The reasons are the system's own texts.
    const std::string missing = folder.File("no-such-folder/page.html");
    const std::string folderItself = folder.File("");
    std::filesystem::create_directory(folder.File("sub"));
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {missing, "No such file or directory"},
        {folderItself, "Is a directory"},
        {folder.File("sub"), "Is a directory"},
    };
    for (const auto& c : cases) {
        Recorded recorded;
        ManualResetEvent done;
        // No cancel event is given, which the worker must accept.
        TableWorkerProc(Input(ChiSquare, "1;2", "0.95", c.path), recorded.Actions(), nullptr,
                        &done);
        EXPECT_TRUE(done.IsSet());
        EXPECT_EQ(recorded.completions, 0) << c.path;
        EXPECT_TRUE(recorded.texts.empty()) << c.path << ": refused before the first cell";
        ASSERT_EQ(recorded.failures.size(), 1u) << c.path;
        EXPECT_EQ(recorded.failures[0].first, TableJobOutcome::WriteFailed);
        const std::string& message = recorded.failures[0].second;
        // The path is expected in quotes exactly as it was given, so the user can recognise what
        // was typed.
        EXPECT_NE(message.find("\"" + c.path + "\""), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
    // The folder must still be there: a failed write may not remove or replace what stands at the
    // path.
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("sub")));
}

// A sink that records what the job does with it, and can refuse at any step.
class RecordingSink final : public zavrilon::ByteSink {
public:
    // The step at which the sink says no. The second write is the first row of the table, after
    // the head has been accepted.
    enum Step { None, AtOpen, AtSecondWrite, AtCommit };
    // The texts are borrowed and only counted at Open, so they must outlive the sink; null means
    // that nothing is counted.
    explicit RecordingSink(Step refuse = None, std::vector<std::string>* texts = nullptr)
        : m_refuse(refuse), m_texts(texts) {}

    bool Open(const ManualResetEvent*) override {
        log += "open;";
        // Opened before the work: no cell has been announced yet.
        textsAtOpen = m_texts ? m_texts->size() : 0;
        return m_refuse != AtOpen;
    }
    bool Write(const std::string& piece) override {
        // Writes are counted here and left out of the log, so the log keeps the same short form
        // for a table of any size.
        ++writes;
        bytes += piece;
        return !(m_refuse == AtSecondWrite && writes == 2);
    }
    bool Commit() override {
        // Logged before the answer, so a refused commit still shows that it was tried.
        log += "commit;";
        return m_refuse != AtCommit;
    }
    void Abandon() override { log += "abandon;"; }
    // A fixed text that the job has to pass on unchanged as its failure message.
    std::string Failure() const override { return "the sink said no"; }

    std::string log;
    std::string bytes;
    int writes = 0;
    std::size_t textsAtOpen = 0;

private:
    Step m_refuse;
    std::vector<std::string>* m_texts;
};

TEST(TableJob, PageGoesToTheSinkRowByRowAndTheSinksFailureIsTheMessage) {
    // Only the input is taken from the helper; the empty path is never used, because the page goes
    // to the recording sink.
    const TableJobInput input = Input(Student, "2.9;1;-0.5;1;5", "0.95;0.5;0.99", "").input;
    {
        Recorded recorded;
        RecordingSink sink(RecordingSink::None, &recorded.texts);
        EXPECT_EQ(RunTableJob(input, sink, recorded.Actions(), nullptr),
                  TableJobOutcome::Completed);
        EXPECT_EQ(sink.log, "open;commit;");
        EXPECT_EQ(sink.textsAtOpen, 0u);
        EXPECT_EQ(sink.bytes, GoldenPage("student-small.html"));
        // The head, one piece per row of degrees of freedom, the end.
        EXPECT_EQ(sink.writes, 1 + 5 + 1);
        EXPECT_EQ(recorded.completions, 1);
    }
    const struct {
        const char* name;
        RecordingSink::Step refuse;
        const char* log;
        // Whether cells were computed before the refusal: none when the sink cannot be opened, all
        // of them when it fails later.
        bool cells;
    } cases[] = {
        {"refused at open: before any cell", RecordingSink::AtOpen, "open;abandon;", false},
        {"refused while written", RecordingSink::AtSecondWrite, "open;abandon;", true},
        {"refused at commit", RecordingSink::AtCommit, "open;commit;abandon;", true},
    };
    for (const auto& c : cases) {
        Recorded recorded;
        RecordingSink sink(c.refuse, &recorded.texts);
        EXPECT_EQ(RunTableJob(input, sink, recorded.Actions(), nullptr),
                  TableJobOutcome::WriteFailed)
            << c.name;
        // Every refusal ends in one abandon, even when the open itself failed, so a sink must cope
        // with being abandoned without having been opened.
        EXPECT_EQ(sink.log, c.log) << c.name;
        EXPECT_EQ(recorded.texts.empty(), !c.cells) << c.name;
        EXPECT_EQ(recorded.completions, 0) << c.name;
        ASSERT_EQ(recorded.failures.size(), 1u) << c.name;
        EXPECT_EQ(recorded.failures[0].second, "the sink said no") << c.name;
    }
    // Cancelled: the sink is given up, never committed.
    ManualResetEvent cancel;
    cancel.Set();
    Recorded recorded;
    RecordingSink sink;
    EXPECT_EQ(RunTableJob(input, sink, recorded.Actions(), &cancel), TableJobOutcome::Cancelled);
    // The cancel is set beforehand and the sink is opened all the same; only then is the cancel
    // noticed and the sink abandoned.
    EXPECT_EQ(sink.log, "open;abandon;");
    EXPECT_EQ(sink.writes, 0);
}

TEST(TableJob, AnAllocationThatFailsOnAnyThreadIsTheJobsOutOfMemory) {
    // The status text is built on whichever thread finishes a cell; from the second text on
    // it fails as an allocation under a memory limit would.
    for (int threads : {1, 2, 8, 64}) {
        ScratchFolder folder;
        const std::string existing = folder.File("existing.html");
        WriteBytes(existing, "old page");
        for (const std::string& path : {existing, folder.File("new.html")}) {
            Recorded recorded;
            TableJobActions actions = recorded.Actions();
            // Atomic because the action runs on several threads at once.
            std::atomic<int> calls{0};
            actions.setProgressText = [&calls](const std::string&) {
                // fetch_add returns the count before the addition, so the first call sees 0 and
                // passes and every later one throws. On a worker thread the exception must be
                // caught and handed to the job, since one that leaves a std::thread ends the
                // program.
                if (calls.fetch_add(1) > 0)
                    throw std::bad_alloc();
            };
            ManualResetEvent done;
            TableWorkerProc(Input(Fisher, "1;2;3;4;5;6;7;8;9;10", "0.95;0.5", path, threads),
                            actions, nullptr, &done);
            const std::string label = std::to_string(threads) + " threads, " + path;
            EXPECT_TRUE(done.IsSet()) << label;
            EXPECT_EQ(recorded.completions, 0) << label;
            // Many threads can run out of memory together, yet the owner is told exactly once.
            ASSERT_EQ(recorded.failures.size(), 1u) << label;
            EXPECT_EQ(recorded.failures[0].first, TableJobOutcome::OutOfMemory) << label;
            EXPECT_NE(recorded.failures[0].second.find("not enough memory"), std::string::npos)
                << recorded.failures[0].second;
        }
        EXPECT_EQ(ReadBytes(existing), "old page");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(
                                    std::filesystem::path(existing).parent_path()),
                                std::filesystem::directory_iterator()),
                  1)
            << threads << " threads: nothing written, no temporary file left";
    }
}

TEST(TableJob, TooLargeTablesAreRefusedBeforeAnyCell) {
    const struct {
        CriterionKind kind;
        // The limit is 10 000 000 cells and is itself allowed. Fisher squares its list: 3162 *
        // 3162 = 9 998 244 fits, 3163 * 3163 = 10 004 569 does not. With INT_MAX in both places
        // Fisher's product is about 2 to the power 93, beyond 64 bits, so a check by plain
        // multiplication would wrap around.
        std::size_t n;
        std::size_t m;
        bool fits;
    } sizes[] = {
        {Student, 1, 1, true},
        {Student, 10'000'000, 1, true},
        {ChiSquare, 10'000'001, 1, false},
        {Fisher, 3162, 1, true},
        {Fisher, 3163, 1, false},
        {Fisher, 50'000, 5, false},
        {Fisher, INT_MAX, INT_MAX, false},
        {Student, INT_MAX, INT_MAX, false},
    };
    for (const auto& s : sizes) {
        std::string message;
        EXPECT_EQ(CheckTableSize(SearchRequest(s.kind), s.n, s.m, message), s.fits)
            << s.kind << " " << s.n;
        // The message is filled exactly when the size is refused.
        EXPECT_EQ(message.empty(), s.fits);
    }

    // A Fisher table of 50 000 degrees of freedom would need 100 GB.
    ScratchFolder folder;
    TableJobInput input;
    input.request = SearchRequest(Fisher);
    // 50 000 * 50 000 pairs with 5 probabilities are the 12 500 000 000 cells named in the message
    // below.
    input.dofValues.assign(50'000, 4.0);
    input.probabilityValues = {0.95, 0.99, 0.9, 0.5, 0.1};
    const std::string path = folder.File("huge.html");
    Recorded recorded;
    EXPECT_EQ(RunTableJob({input, path}, recorded.Actions(), nullptr), TableJobOutcome::TooLarge);
    EXPECT_TRUE(recorded.texts.empty());
    ASSERT_EQ(recorded.failures.size(), 1u);
    EXPECT_EQ(recorded.failures[0].second, "The table is too large: 12500000000 cells, at most "
                                           "10000000 can be computed. Please shorten the lists.");
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(TableJob, EmptyListsComputeNothingAndShowNothing) {
    for (int threads : {1, 4}) {
        for (const auto& lists : {std::make_pair(std::vector<int>{}, std::vector<double>{0.5}),
                                  std::make_pair(std::vector<int>{3}, std::vector<double>{})}) {
            std::vector<std::string> texts;
            TableBlocks blocks;
            // Nothing to compute counts as success, not as a failure or a cancel, and the rule is
            // the same for an empty list of either sort.
            EXPECT_TRUE(ComputeTable(
                SearchRequest(Student), lists.first, lists.second, nullptr, threads,
                [&](const std::string& text) { texts.push_back(text); }, blocks));
            EXPECT_TRUE(texts.empty()) << threads << " threads";
        }
    }
}

TEST(TableJob, KindThatIsNoTestDoesNothing) {
    for (int kind : {-1, 4, INT_MIN}) {
        ScratchFolder folder;
        Recorded recorded;
        ManualResetEvent done;
        TableWorkerProc(Input(static_cast<CriterionKind>(kind), "1", "0.5", folder.File("p.html")),
                        recorded.Actions(), nullptr, &done);
        // The job reports neither a completion nor a failure for an unknown kind, but done is
        // still set, so an owner waiting for the worker is released.
        EXPECT_TRUE(done.IsSet());
        EXPECT_TRUE(recorded.texts.empty());
        EXPECT_EQ(recorded.completions, 0);
        EXPECT_TRUE(recorded.failures.empty());
        EXPECT_FALSE(std::filesystem::exists(folder.File("p.html")));
    }
}

TEST(TableJob, DegreesOfFreedomBeyondTheIntRangeSaturate) {
    ScratchFolder folder;
    Recorded recorded;
    const std::string path = folder.File("p.html");
    EXPECT_EQ(
        RunTableJob(Input(Student, "1e300;-1e300", "0.95", path), recorded.Actions(), nullptr),
        TableJobOutcome::Completed);
    // Converting 1e300 straight to int is undefined in C++, so the value is held at the end of the
    // range. Two cells make the second text 50%.
    EXPECT_EQ(recorded.texts[0], "t(0.95,2147483647):  0%");
    EXPECT_EQ(recorded.texts[1], "t(0.95,-2147483648):  50%");
    const std::string page = ReadBytes(path);
    // At the upper end Student's value is that of the normal distribution, 1.960 for P = 0.95. The
    // negative degrees of freedom give the failure value -3, printed like any other number.
    EXPECT_NE(page.find("<tr><td>2147483647</td><td>1.960</td></tr>\r\n"), std::string::npos);
    EXPECT_NE(page.find("<tr><td>-2147483648</td><td>-3.000</td></tr>\r\n"), std::string::npos);
}

} // namespace

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// Tells 0 from -0 and accepts a not-a-number with the same bit pattern, neither of which == does.
bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The search alone answers another tail at the test's own equivalent P, bit for bit; where
// there is none the cell is exact, and an exact value below 0 is a value, not a failure.
TEST(TableJob, AnotherTailIsTheSearchAtItsOwnEquivalentP) {
    const std::vector<int> dofs = {1, 10};
    const struct {
        const char* name;
        CriterionKind kind;
        Tail tail;
        std::vector<double> probabilities;
        // The P handed to the test's own search: 1 - P for an upper tail of chi-square or Fisher,
        // 1 - 2P for Student's upper and 2P - 1 for its lower tail. Some are written as
        // expressions because the subtraction can give a double different from the literal, and
        // the results are compared bit for bit.
        std::vector<double> own; // not a number where the cell is exact
    } cases[] = {
        {"chi_square_upper",
         ChiSquare,
         Tail::Upper,
         {0.05, 0.5, 0.99, 1},
         {0.95, 0.5, 1 - 0.99, kNan}},
        {"fisher_upper", Fisher, Tail::Upper, {0.05}, {0.95}},
        {"student_upper", Student, Tail::Upper, {0.05, 0.5, 0.7}, {0.9, kNan, kNan}},
        {"student_lower", Student, Tail::Lower, {0.95, 0.05}, {2 * 0.95 - 1, kNan}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CriterionRequest request = SearchRequest(c.kind);
        request.tail = c.tail;
        TableBlocks blocks;
        ASSERT_TRUE(ComputeTable(request, dofs, c.probabilities, nullptr, 2, {}, blocks));
        const Criterion& test = *request.test;
        for (std::size_t j = 0; j < c.probabilities.size(); ++j) {
            for (std::size_t u = 0; u < blocks[j].size(); ++u) {
                const UnitDofs f = DofsOfUnit(test, dofs, static_cast<long long>(u));
                // Without an equivalent P the cell must equal the exact quantile in the requested
                // tail. Otherwise it must equal the search called directly, with its own
                // preparation for these degrees of freedom and no cancel.
                const double expected =
                    std::isnan(c.own[j])
                        ? ExactQuantile(c.kind, f.f1, f.f2, c.probabilities[j], c.tail)
                        : test.quantile(f.f1, f.f2, c.own[j], test.prepare(f.f1, f.f2), nullptr,
                                        nullptr);
                EXPECT_TRUE(SameBits(blocks[j][u], expected)) << j << " " << u;
            }
        }
        const TableLayout layout(request, dofs, c.probabilities, blocks);
        // The search marks its failures with negative numbers, while Student's upper tail at P =
        // 0.7 is rightly negative. The layout has to tell the two apart and count none of these
        // cells as failed.
        EXPECT_EQ(layout.FailedCells(), 0);
    }
}

} // namespace

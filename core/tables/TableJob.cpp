#include "core/tables/TableJob.h"

#include "core/math/Criterion.h"
#include "core/math/ExactQuantile.h"
#include "core/tables/ExactTable.h"
#include "core/tables/NormalTables.h"
#include "core/tables/TableLayout.h"
#include "core/tables/TableWorkers.h"
#include "core/tables/Textbook.h"
#include "platform/ByteSink.h"
#include "platform/CText.h"
#include "platform/ManualResetEvent.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <functional>
#include <limits>
#include <mutex>
#include <new>
#include <numeric>
#include <queue>
#include <stdexcept>
#include <system_error>
#include <thread>

using zavrilon::FormatC;
using zavrilon::ManualResetEvent;

namespace {

// A piece of work: the probabilities at positions [begin, end) of the ascending order, for
// one unit (a degrees of freedom, or a pair of them for a test with two). Each part walks from the
// start on its own.
struct TablePart {
    long long unit;
    std::size_t begin;
    std::size_t end;
    double cost;
};

// Density evaluations that a cell's refinements add to its row's first pass, and that a
// closed form costs, for planning only.
constexpr double kRefinementCost = 30;
constexpr double kClosedFormCost = 2;
// Beyond this many units each is a small part of the whole and they run in list order:
// planning would cost memory and time for little gain.
constexpr long long kMaxPlannedUnits = 100'000;

// The time at which the last of threads workers ends when each takes the next part of a
// list sorted longest first, as the workers do.
double PlannedFinish(std::vector<TablePart>& parts, long long threads) {
    std::stable_sort(parts.begin(), parts.end(),
                     [](const TablePart& a, const TablePart& b) { return a.cost > b.cost; });
    std::priority_queue<double, std::vector<double>, std::greater<double>> ends;
    for (long long t = 0; t < threads; ++t)
        ends.push(0);
    double finish = 0;
    for (const TablePart& part : parts) {
        const double end = ends.top() + part.cost;
        ends.pop();
        ends.push(end);
        finish = std::max(finish, end);
    }
    return finish;
}

} // namespace

int TableThreadCount(int requested) {
    if (requested > 0)
        return requested;
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 0 ? static_cast<int>(cores) : 1;
}

double TableCellCount(const Criterion& test, std::size_t dofCount, std::size_t probabilityCount,
                      std::size_t columnDofCount) {
    const double n = static_cast<double>(dofCount);
    const double m = static_cast<double>(probabilityCount);
    const double columns = columnDofCount > 0 ? static_cast<double>(columnDofCount) : n;
    return test.dofCount == 2 ? n * columns * m : test.dofCount == 1 ? n * m : m;
}

bool CheckTableSize(const CriterionRequest& request, std::size_t dofCount,
                    std::size_t probabilityCount, std::string& message, std::size_t columnDofCount,
                    const zavrilon::Wording& words) {
    if (!request.test)
        return true;
    const double cells = TableCellCount(*request.test, dofCount, probabilityCount, columnDofCount);
    if (cells <= kMaxTableCells)
        return true;
    message = zavrilon::FillIn(words.Say("TableGenerator",
                                         "The table is too large: %1 cells, at most %2 can be "
                                         "computed. Please shorten the lists."),
                               {FormatC("%.0f", cells), FormatC("%d", kMaxTableCells)});
    return false;
}

namespace {

// The cost of a part from the estimates of its unit (ascending order).
double PartCost(const std::vector<double>& estimates, std::size_t begin, std::size_t end) {
    if (end <= begin)
        return 0;
    const double walk = estimates[end - 1];
    return walk + (walk > 0 ? kRefinementCost : kClosedFormCost) * static_cast<double>(end - begin);
}

// What the workers of one table share: the test, the lists, the blocks the cells go into,
// the cancel test and the status line. A unit shares one normaliser: a degrees of freedom,
// or a pair of them for a test with two. Its cells are the probabilities, so the cell
// number is unit * m + j. The searches go by searched, the P of the test's own tail for
// each of probabilities (which the status line shows).
struct TableRun {
    TableRun(const CriterionRequest& request, const std::vector<int>& dofs,
             const std::vector<double>& probabilities, const std::vector<double>& searched,
             const ManualResetEvent* cancel, long long workers,
             const std::function<void(const std::string&)>& setProgressText)
        : test(*request.test), dofs(dofs), probabilities(probabilities), searched(searched),
          cancel(cancel), n(static_cast<long long>(dofs.size())),
          m(static_cast<long long>(probabilities.size())),
          units(static_cast<long long>(TableUnits(test, dofs.size()))), workers(workers),
          progress(
              test, [this](long long unit) { return DofsOfUnit(this->test, this->dofs, unit); },
              probabilities, units * m, workers == 1, setProgressText) {}

    // The cancel test after every cell; once one worker has seen it, all stop.
    bool Stop() {
        if (stopped.load())
            return true;
        if (cancel && cancel->IsSet()) {
            stopped.store(true);
            return true;
        }
        return false;
    }

    UnitDofs Dofs(long long unit) const { return DofsOfUnit(test, dofs, unit); }

    const Criterion& test;
    const std::vector<int>& dofs;
    const std::vector<double>& probabilities;
    const std::vector<double>& searched;
    const ManualResetEvent* cancel;
    const long long n;
    const long long m;
    const long long units;
    const long long workers;
    ProgressLine progress;
    std::atomic<bool> stopped{false};
    std::atomic<long long> panels{0};
};

// Every cell searched on its own, unit after unit in list order.
void RunCellByCell(TableRun& run, TableBlocks& blocks) {
    std::atomic<long long> nextUnit{0};
    OnThreads(std::min(run.workers, run.units), run.stopped, [&] {
        for (;;) {
            const long long u = nextUnit.fetch_add(1);
            if (u >= run.units || run.stopped.load())
                return;
            const UnitDofs f = run.Dofs(u);
            const double norm = run.test.prepare(f.f1, f.f2);
            // A pair's block index puts f1 (the column) first: a * n + b is the unit.
            for (long long j = 0; j < run.m; ++j) {
                long long used = 0;
                blocks[static_cast<std::size_t>(j)][static_cast<std::size_t>(u)] =
                    run.test.quantile(f.f1, f.f2, run.searched[static_cast<std::size_t>(j)], norm,
                                      run.cancel, &used);
                run.panels.fetch_add(used);
                const bool go = !run.Stop();
                run.progress.Finished(u * run.m + j, go);
                if (!go)
                    return;
            }
        }
    });
}

// The probabilities in ascending order, not-a-number first, for one walk per row: order[i]
// is the list position of ascending[i].
struct AscendingProbabilities {
    explicit AscendingProbabilities(const std::vector<double>& probabilities)
        : order(probabilities.size()), ascending(probabilities.size()) {
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            const double pa = probabilities[a];
            const double pb = probabilities[b];
            if (std::isnan(pa) || std::isnan(pb))
                return std::isnan(pa) && !std::isnan(pb);
            return pa < pb;
        });
        for (std::size_t i = 0; i < order.size(); ++i)
            ascending[i] = probabilities[order[i]];
    }

    std::vector<std::size_t> order;
    std::vector<double> ascending;
};

// The rough first pass of a unit that planning goes by.
void EstimateUnit(const TableRun& run, const AscendingProbabilities& sorted, long long unit,
                  std::vector<double>& estimates) {
    const UnitDofs f = run.Dofs(unit);
    const std::size_t count = sorted.ascending.size();
    estimates.resize(count);
    run.test.estimatePanels(f.f1, f.f2, run.test.prepare(f.f1, f.f2), sorted.ascending.data(),
                            count, run.cancel, estimates.data());
}

// Where to split whole in two: the first point where the lower part costs as much as the
// upper, or the one before it when that leaves the costlier half cheaper.
std::size_t SplitPoint(const std::vector<double>& estimates, const TablePart& whole) {
    std::size_t lo = whole.begin + 1;
    std::size_t hi = whole.end - 1;
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (PartCost(estimates, whole.begin, mid) >= PartCost(estimates, mid, whole.end))
            hi = mid;
        else
            lo = mid + 1;
    }
    const auto worse = [&](std::size_t split) {
        return std::max(PartCost(estimates, whole.begin, split),
                        PartCost(estimates, split, whole.end));
    };
    if (lo > whole.begin + 1 && worse(lo - 1) < worse(lo))
        return lo - 1;
    return lo;
}

// Splits the longest parts in two for as long as that ends the table sooner.
void SplitParts(const TableRun& run, const AscendingProbabilities& sorted,
                std::vector<TablePart>& parts) {
    double planned = PlannedFinish(parts, run.workers);
    std::vector<std::pair<long long, std::vector<double>>> known;
    for (long long round = 0; round < 4 * run.workers; ++round) {
        const auto widest = std::find_if(parts.begin(), parts.end(),
                                         [](const TablePart& p) { return p.end - p.begin >= 2; });
        if (widest == parts.end())
            break;
        const TablePart whole = *widest;
        auto cached = std::find_if(known.begin(), known.end(),
                                   [&](const auto& k) { return k.first == whole.unit; });
        if (cached == known.end()) {
            known.emplace_back(whole.unit, std::vector<double>());
            EstimateUnit(run, sorted, whole.unit, known.back().second);
            cached = known.end() - 1;
        }
        const std::vector<double>& estimates = cached->second;
        const std::size_t at = SplitPoint(estimates, whole);
        std::vector<TablePart> trial = parts;
        const std::size_t index = static_cast<std::size_t>(widest - parts.begin());
        trial[index] = {whole.unit, whole.begin, at, PartCost(estimates, whole.begin, at)};
        trial.push_back({whole.unit, at, whole.end, PartCost(estimates, at, whole.end)});
        const double splitFinish = PlannedFinish(trial, run.workers);
        if (!(splitFinish < planned))
            break;
        planned = splitFinish;
        parts.swap(trial);
    }
}

// The parts the workers take, longest first; empty when every unit is one part, in list
// order (one worker, or too many units to be worth planning). False when cancelled.
bool PlanParts(TableRun& run, const AscendingProbabilities& sorted, std::vector<TablePart>& parts) {
    if (run.workers <= 1 || run.units > kMaxPlannedUnits)
        return true;
    const std::size_t count = sorted.ascending.size();
    parts.reserve(static_cast<std::size_t>(run.units));
    for (long long u = 0; u < run.units; ++u)
        parts.push_back({u, 0, count, 0});
    // Plan from a rough first pass of every unit: longest first, and units split where
    // that ends the table sooner.
    std::atomic<long long> nextUnit{0};
    OnThreads(std::min(run.workers, run.units), run.stopped, [&] {
        std::vector<double> estimates;
        for (;;) {
            const long long u = nextUnit.fetch_add(1);
            if (u >= run.units || run.Stop())
                return;
            EstimateUnit(run, sorted, u, estimates);
            parts[static_cast<std::size_t>(u)].cost = PartCost(estimates, 0, count);
        }
    });
    if (run.stopped.load())
        return false;
    SplitParts(run, sorted, parts);
    return true;
}

// The parts on the workers, each part one walk over its probabilities.
void RunParts(TableRun& run, const AscendingProbabilities& sorted,
              const std::vector<TablePart>& parts, TableBlocks& blocks) {
    const std::size_t count = sorted.ascending.size();
    const long long partCount = parts.empty() ? run.units : static_cast<long long>(parts.size());
    std::atomic<long long> nextPart{0};
    OnThreads(std::min(run.workers, partCount), run.stopped, [&] {
        std::vector<double> results;
        for (;;) {
            const long long k = nextPart.fetch_add(1);
            if (k >= partCount || run.stopped.load())
                return;
            const TablePart part =
                parts.empty() ? TablePart{k, 0, count, 0} : parts[static_cast<std::size_t>(k)];
            const UnitDofs f = run.Dofs(part.unit);
            const double norm = run.test.prepare(f.f1, f.f2);
            results.assign(part.end - part.begin, 0);
            const std::size_t slot = static_cast<std::size_t>(part.unit);
            const auto done = [&](std::size_t i, long long) {
                const std::size_t j = sorted.order[part.begin + i];
                blocks[j][slot] = results[i];
                const bool go = !run.Stop();
                run.progress.Finished(part.unit * run.m + static_cast<long long>(j), go);
                return go;
            };
            run.panels.fetch_add(
                run.test.quantiles(f.f1, f.f2, norm, sorted.ascending.data() + part.begin,
                                   part.end - part.begin, run.cancel, results.data(), done));
            if (run.stopped.load())
                return;
        }
    });
}

} // namespace

bool ComputeTable(const CriterionRequest& request, const std::vector<int>& dofs,
                  const std::vector<double>& probabilities, const ManualResetEvent* cancel,
                  int threads, const std::function<void(const std::string&)>& setProgressText,
                  TableBlocks& blocks, const TableComputeMethod& method) {
    const Criterion* test = request.test;
    if (!test)
        return true; // no test, no cells
    if (request.method != Method::Search || !test->HasSearch())
        return ComputeExactTable(request, dofs, probabilities, cancel, setProgressText, blocks,
                                 threads);
    // Another tail is searched at the equivalent P of the test's own; where there is none the
    // cell is exact. The search is given not-a-number there, which it answers at once.
    std::vector<double> searched(probabilities.size());
    std::vector<std::size_t> exactColumns;
    for (std::size_t j = 0; j < probabilities.size(); ++j) {
        if (!SearchProbability(*test, request.tail, probabilities[j], searched[j])) {
            searched[j] = std::numeric_limits<double>::quiet_NaN();
            exactColumns.push_back(j);
        }
    }
    TableRun run(request, dofs, probabilities, searched, cancel, TableThreadCount(threads),
                 setProgressText);
    blocks.resize(probabilities.size());
    for (std::vector<double>& block : blocks)
        block.resize(static_cast<std::size_t>(run.units));
    run.progress.Begin();
    if (method.sharedWalk) {
        const AscendingProbabilities sorted(searched);
        std::vector<TablePart> parts;
        if (PlanParts(run, sorted, parts))
            RunParts(run, sorted, parts, blocks);
    } else {
        RunCellByCell(run, blocks);
    }
    if (method.panels)
        *method.panels = run.panels.load();
    if (run.stopped.load())
        return false;
    for (std::size_t j : exactColumns) {
        for (long long u = 0; u < run.units; ++u) {
            const UnitDofs f = run.Dofs(u);
            blocks[j][static_cast<std::size_t>(u)] =
                ExactQuantile(test->kind, f.f1, f.f2, probabilities[j], request.tail);
        }
    }
    return true;
}

namespace {

TableWriteOptions WriteOptions(const TableJobInput& input) {
    TableWriteOptions options;
    options.digits = input.digits;
    options.methodLine = input.methodLine;
    options.standalone = input.standalone;
    options.threads = input.threads;
    return options;
}

// A normal probability table: a few hundred exact cells, then the page.
TableJobOutcome
RunNormalGridJob(const TableJobInput& input, zavrilon::ByteSink& sink,
                 const TableJobActions& actions, const ManualResetEvent* cancel,
                 const std::function<TableJobOutcome(TableJobOutcome, const std::string&)>& fail) {
    if (!sink.Open(cancel)) {
        if (cancel && cancel->IsSet())
            return TableJobOutcome::Cancelled;
        return fail(TableJobOutcome::WriteFailed, sink.Failure());
    }
    TableBlocks blocks;
    if (!ComputeNormalGrid(input.layout, input.negativeZ, cancel, blocks))
        return TableJobOutcome::Cancelled;
    CriterionRequest request = input.request;
    request.method = Method::Exact;
    const TableLayout layout(request, input.layout, input.negativeZ, blocks, {Method::Exact, 0});
    if (actions.countFailedCells)
        actions.countFailedCells(layout.FailedCells());
    if (actions.setProgressText)
        actions.setProgressText("");
    // The document's page has no such table.
    const TableFormat format =
        input.format == TableFormat::Html ? TableFormat::Html5 : input.format;
    const bool written =
        WriteTable(
            format, layout, [&sink](const std::string& piece) { return sink.Write(piece); },
            WriteOptions(input)) &&
        sink.Commit();
    if (!written)
        return fail(TableJobOutcome::WriteFailed, sink.Failure());
    if (actions.endWithOk)
        actions.endWithOk();
    return TableJobOutcome::Completed;
}

// The job; an allocation that fails anywhere in it comes out as std::bad_alloc, with the
// page abandoned.
TableJobOutcome RunTableJobOrThrow(
    const TableJobInput& input, zavrilon::ByteSink& sink, const TableJobActions& actions,
    const ManualResetEvent* cancel, const Criterion& test,
    const std::function<TableJobOutcome(TableJobOutcome, const std::string&)>& fail) {
    const bool grid =
        input.layout == TableLayoutKind::NormalCdf || input.layout == TableLayoutKind::NormalUpper;
    if (grid)
        return RunNormalGridJob(input, sink, actions, cancel, fail);
    const bool textbook = input.layout == TableLayoutKind::Textbook;
    const std::size_t n = input.dofValues.size();
    const std::size_t m = input.probabilityValues.size();
    const std::vector<double>& columnValues =
        textbook && !input.columnDofValues.empty() ? input.columnDofValues : input.dofValues;
    std::string message;
    if (!CheckTableSize(input.request, n, m, message, columnValues.size(), input.words))
        return fail(TableJobOutcome::TooLarge, message);

    std::vector<int> dofs;
    std::vector<int> columnDofs;
    dofs.reserve(n);
    for (double value : input.dofValues)
        dofs.push_back(TruncateDof(value));
    for (double value : columnValues)
        columnDofs.push_back(TruncateDof(value));
    TableBlocks blocks(
        m, std::vector<double>(test.HasSecondDof() ? n * columnDofs.size() : TableUnits(test, n)));

    // The sink is opened before the work, so that a target that cannot be written is
    // refused at once and not after the whole table. A pipe waits here for its reader.
    if (!sink.Open(cancel)) {
        if (cancel && cancel->IsSet())
            return TableJobOutcome::Cancelled;
        return fail(TableJobOutcome::WriteFailed, sink.Failure());
    }

    const bool computed =
        textbook ? ComputeTextbookTable(test, dofs, columnDofs, input.probabilityValues, cancel,
                                        actions.setProgressText, blocks, input.threads)
                 : ComputeTable(input.request, dofs, input.probabilityValues, cancel, input.threads,
                                actions.setProgressText, blocks);
    if (!computed)
        return TableJobOutcome::Cancelled; // the sink is abandoned: nothing is committed
    // The page goes out row by row: the memory it takes is the result table and one row.
    // Exact values are the exact values: their error against them is none. A textbook's
    // are exact values of the upper tail. The search alone states none.
    CriterionRequest request = input.request;
    if (textbook) {
        request.tail = Tail::Upper;
        request.method = Method::Exact;
    }
    const TableLayout layout(request, input.layout, dofs, columnDofs, input.probabilityValues,
                             blocks, {ValuesMethod(request), 0});
    if (actions.countFailedCells)
        actions.countFailedCells(layout.FailedCells());

    // From here on the job finishes even if a cancel comes: the cells are all done.
    if (actions.setProgressText)
        actions.setProgressText("");
    const TableFormat format =
        textbook && input.format == TableFormat::Html ? TableFormat::Html5 : input.format;
    const bool written =
        WriteTable(
            format, layout, [&sink](const std::string& piece) { return sink.Write(piece); },
            WriteOptions(input)) &&
        sink.Commit();
    if (!written)
        return fail(TableJobOutcome::WriteFailed, sink.Failure());
    if (actions.endWithOk)
        actions.endWithOk();
    return TableJobOutcome::Completed;
}

} // namespace

TableJobOutcome RunTableJob(const TableJobInput& input, zavrilon::ByteSink& sink,
                            const TableJobActions& actions, const ManualResetEvent* cancel) {
    const Criterion* test = input.request.test;
    if (!test)
        return TableJobOutcome::NoTable;
    // What the sink holds is given up before the owner hears of the end, not when it
    // drops the sink: a file keeps its old contents from then on.
    const auto fail = [&](TableJobOutcome outcome, const std::string& message) {
        sink.Abandon();
        if (actions.reportFailure)
            actions.reportFailure(outcome, message);
        return outcome;
    };
    try {
        const TableJobOutcome outcome =
            RunTableJobOrThrow(input, sink, actions, cancel, *test, fail);
        if (outcome == TableJobOutcome::Cancelled)
            sink.Abandon();
        return outcome;
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    // What was allocated is freed by now, so the report has room again, most of the time.
    try {
        return fail(TableJobOutcome::OutOfMemory,
                    input.words.Say("TableGenerator",
                                    "There is not enough memory for a table of this size. "
                                    "Please shorten the lists."));
    } catch (const std::exception&) {
        return TableJobOutcome::OutOfMemory;
    }
}

void TableWorkerProc(const TableJobInput& input, zavrilon::ByteSink& sink,
                     const TableJobActions& actions, const ManualResetEvent* cancel,
                     ManualResetEvent* done) {
    // Nothing may leave a thread's function; the owner learns of the end from done.
    try {
        RunTableJob(input, sink, actions, cancel);
    } catch (...) {
    }
    if (done)
        done->Set();
}

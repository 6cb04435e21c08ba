#include "core/tables/TableEngine.h"

#include "core/math/Criterion.h"
#include "core/math/ExactQuantile.h"
#include "core/tables/TableEngine.h"
#include "core/tables/TableWorkers.h"
#include "core/tables/Textbook.h"
#include "platform/ManualResetEvent.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <queue>
#include <utility>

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

// The cost of a part from the estimates of its unit (ascending order).
double PartCost(const std::vector<double>& estimates, std::size_t begin, std::size_t end) {
    if (end <= begin)
        return 0;
    const double walk = estimates[end - 1];
    return walk + (walk > 0 ? kRefinementCost : kClosedFormCost) * static_cast<double>(end - begin);
}

// What the workers of one search share: the cells, the blocks they go into, the cancel test
// and the status line. The searches go by the P of the test's own tail for each probability
// (which the status line shows).
struct TableRun {
    TableRun(const TableCells& cells, const ManualResetEvent* cancel, long long workers,
             const std::function<void(const std::string&)>& setProgressText)
        : cells(cells), test(cells.Test()), probabilities(cells.Probabilities()),
          searched(cells.SearchedProbabilities()), cancel(cancel),
          m(static_cast<long long>(probabilities.size())), units(cells.Units()), workers(workers),
          progress(
              test, [this](long long unit) { return this->cells.Dofs(unit); }, probabilities,
              units * m, workers == 1, setProgressText) {}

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

    UnitDofs Dofs(long long unit) const { return cells.Dofs(unit); }

    const TableCells& cells;
    const Criterion& test;
    const std::vector<double>& probabilities;
    const std::vector<double>& searched;
    const ManualResetEvent* cancel;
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

// One walk over positions [begin, end) of the ascending order for unit: done(j, value) for
// each cell as it is finished (j its list position); false from done stops the walk. The
// panels the search added.
long long WalkUnit(const TableCells& cells, const AscendingProbabilities& sorted, long long unit,
                   std::size_t begin, std::size_t end, const ManualResetEvent* cancel,
                   std::vector<double>& results,
                   const std::function<bool(std::size_t j, double value)>& done) {
    const Criterion& test = cells.Test();
    const UnitDofs f = cells.Dofs(unit);
    const double norm = test.prepare(f.f1, f.f2);
    results.assign(end - begin, 0);
    return test.quantiles(
        f.f1, f.f2, norm, sorted.ascending.data() + begin, end - begin, cancel, results.data(),
        [&](std::size_t i, long long) { return done(sorted.order[begin + i], results[i]); });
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
            const std::size_t slot = static_cast<std::size_t>(part.unit);
            run.panels.fetch_add(WalkUnit(
                run.cells, sorted, part.unit, part.begin, part.end, run.cancel, results,
                [&](std::size_t j, double value) {
                    blocks[j][slot] = value;
                    const bool go = !run.Stop();
                    run.progress.Finished(part.unit * run.m + static_cast<long long>(j), go);
                    return go;
                }));
            if (run.stopped.load())
                return;
        }
    });
}

// The exact values of the columns that have no search's P, once the search is done.
void FillExactColumns(const TableCells& cells, long long begin, long long end,
                      const std::function<double&(long long unit, std::size_t j)>& cell) {
    const std::vector<double>& searched = cells.SearchedProbabilities();
    for (std::size_t j = 0; j < searched.size(); ++j) {
        if (!std::isnan(searched[j]))
            continue;
        for (long long u = begin; u < end; ++u)
            cell(u, j) = cells.ValueOf(cells.Dofs(u), cells.Probabilities()[j]);
    }
}

// The search's table on the workers.
bool ComputeSearchedCells(const TableCells& cells, const ManualResetEvent* cancel, int threads,
                          const std::function<void(const std::string&)>& setProgressText,
                          TableBlocks& blocks, const TableComputeMethod& method) {
    TableRun run(cells, cancel, TableThreadCount(threads), setProgressText);
    blocks.assign(cells.Probabilities().size(),
                  std::vector<double>(static_cast<std::size_t>(run.units)));
    run.progress.Begin();
    if (method.sharedWalk) {
        const AscendingProbabilities sorted(run.searched);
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
    FillExactColumns(cells, 0, run.units, [&](long long u, std::size_t j) -> double& {
        return blocks[j][static_cast<std::size_t>(u)];
    });
    return true;
}

} // namespace

TableCells::TableCells(const CriterionRequest& request, TableLayoutKind layout,
                       std::vector<int> rowDofs, std::vector<int> columnDofs,
                       std::vector<double> probabilities)
    : m_request(request), m_layout(layout), m_rowDofs(std::move(rowDofs)),
      m_columnDofs(std::move(columnDofs)), m_probabilities(std::move(probabilities)), m_units(0),
      m_searched(false) {
    const Criterion& test = Test();
    if (m_layout == TableLayoutKind::Textbook) {
        m_request.tail = Tail::Upper;
        m_request.method = Method::Exact;
    }
    const std::size_t rows = m_rowDofs.size();
    m_units = static_cast<long long>(test.dofCount == 2   ? rows * m_columnDofs.size()
                                     : test.dofCount == 1 ? rows
                                                          : 1);
    m_searched = m_layout == TableLayoutKind::Classic && m_request.method == Method::Search &&
                 test.HasSearch();
    if (!m_searched)
        return;
    // Another tail is searched at the equivalent P of the test's own; where there is none the
    // cell is exact. The search is given not-a-number there, which it answers at once.
    m_searchedP.resize(m_probabilities.size());
    for (std::size_t j = 0; j < m_probabilities.size(); ++j) {
        if (!SearchProbability(test, m_request.tail, m_probabilities[j], m_searchedP[j]))
            m_searchedP[j] = std::numeric_limits<double>::quiet_NaN();
    }
}

UnitDofs TableCells::Dofs(long long unit) const {
    const std::size_t u = static_cast<std::size_t>(unit);
    if (Test().dofCount == 0)
        return {0, 0};
    if (Test().dofCount == 1)
        return {m_rowDofs[u], 0};
    return {m_columnDofs[u / m_rowDofs.size()], m_rowDofs[u % m_rowDofs.size()]};
}

double TableCells::ValueOf(const UnitDofs& dofs, double P) const {
    if (m_layout == TableLayoutKind::Textbook)
        return TextbookValue(Test().kind, dofs.f1, dofs.f2, P);
    return ExactQuantile(Test().kind, dofs.f1, dofs.f2, P, m_request.tail);
}

bool TableCells::ComputeUnits(long long begin, long long end, const ManualResetEvent* cancel,
                              std::vector<double>& cells) const {
    const std::size_t m = m_probabilities.size();
    begin = std::max(0LL, begin);
    end = std::min(m_units, end);
    cells.assign(static_cast<std::size_t>(std::max(0LL, end - begin)) * m, 0);
    const auto cell = [&](long long unit, std::size_t j) -> double& {
        return cells[static_cast<std::size_t>(unit - begin) * m + j];
    };
    const auto stopped = [cancel] { return cancel && cancel->IsSet(); };
    if (!m_searched) {
        for (long long u = begin; u < end; ++u) {
            const UnitDofs f = Dofs(u);
            for (std::size_t j = 0; j < m; ++j) {
                cell(u, j) = ValueOf(f, m_probabilities[j]);
                if (stopped())
                    return false;
            }
        }
        return true;
    }
    const AscendingProbabilities sorted(m_searchedP);
    std::vector<double> results;
    for (long long u = begin; u < end; ++u) {
        bool go = true;
        WalkUnit(*this, sorted, u, 0, m, cancel, results, [&](std::size_t j, double value) {
            cell(u, j) = value;
            return go = !stopped();
        });
        if (!go)
            return false;
    }
    FillExactColumns(*this, begin, end, cell);
    return true;
}

std::vector<double> TableCells::UnitCosts() const {
    const std::size_t m = m_probabilities.size();
    std::vector<double> costs(static_cast<std::size_t>(m_units), static_cast<double>(m));
    if (!m_searched || m == 0)
        return costs;
    const AscendingProbabilities sorted(m_searchedP);
    std::vector<double> estimates(m);
    for (long long u = 0; u < m_units; ++u) {
        const UnitDofs f = Dofs(u);
        Test().estimatePanels(f.f1, f.f2, Test().prepare(f.f1, f.f2), sorted.ascending.data(), m,
                              nullptr, estimates.data());
        costs[static_cast<std::size_t>(u)] = PartCost(estimates, 0, m);
    }
    return costs;
}

bool ComputeTableCells(const TableCells& cells, const ManualResetEvent* cancel, int threads,
                       const std::function<void(const std::string&)>& setProgressText,
                       TableBlocks& blocks, const TableComputeMethod& method) {
    if (cells.Searched())
        return ComputeSearchedCells(cells, cancel, threads, setProgressText, blocks, method);
    return ComputeCells(
        cells.Test(), cells.Units(), [&](long long unit) { return cells.Dofs(unit); },
        cells.Probabilities(), [&](const UnitDofs& f, double P) { return cells.ValueOf(f, P); },
        cancel, threads, setProgressText, blocks);
}

bool ComputeTable(const CriterionRequest& request, const std::vector<int>& dofs,
                  const std::vector<double>& probabilities, const ManualResetEvent* cancel,
                  int threads, const std::function<void(const std::string&)>& setProgressText,
                  TableBlocks& blocks, const TableComputeMethod& method) {
    if (!request.test)
        return true; // no test, no cells
    const TableCells cells(request, TableLayoutKind::Classic, dofs, dofs, probabilities);
    return ComputeTableCells(cells, cancel, threads, setProgressText, blocks, method);
}

bool ComputeExactTable(const CriterionRequest& request, const std::vector<int>& dofs,
                       const std::vector<double>& probabilities, const ManualResetEvent* cancel,
                       const std::function<void(const std::string&)>& setProgressText,
                       TableBlocks& blocks, int threads) {
    if (!request.test)
        return true; // no test, no cells
    CriterionRequest exact = request;
    exact.method = Method::Exact;
    const TableCells cells(exact, TableLayoutKind::Classic, dofs, dofs, probabilities);
    return ComputeTableCells(cells, cancel, threads, setProgressText, blocks);
}

bool ComputeTextbookTable(const Criterion& test, const std::vector<int>& rowDofs,
                          const std::vector<int>& columnDofs, const std::vector<double>& alphas,
                          const ManualResetEvent* cancel,
                          const std::function<void(const std::string&)>& setProgressText,
                          TableBlocks& blocks, int threads) {
    const TableCells cells(MakeRequest(test.kind), TableLayoutKind::Textbook, rowDofs, columnDofs,
                           alphas);
    return ComputeTableCells(cells, cancel, threads, setProgressText, blocks);
}

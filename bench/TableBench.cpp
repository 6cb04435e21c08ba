// The three default tables (18 degrees of freedom x 5 probabilities), each cell searched on
// its own as before and with one walk per row, on one thread and on every core; then the
// figures side by side: the shared walk against the cell-by-cell time on one thread, the
// speed-up on every core, and for chi-square the bound that its longest single search sets.
// The pages are the same either way.

#include "core/math/Criterion.h"
#include "core/math/CriterionKind.h"
#include "core/math/CriterionRegistry.h"
#include "core/tables/DefaultLists.h"
#include "core/tables/NumberLists.h"
#include "core/tables/TableJob.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

const char* const kTableNames[] = {"student", "chi-square", "fisher"};

// kind, shared walk (0 or 1), threads (0: one per core).
void BM_DefaultTable(benchmark::State& state) {
    const auto kind = static_cast<CriterionKind>(state.range(0));
    const std::vector<int> dofs = DefaultDofs();
    const std::vector<double> probabilities = DefaultProbabilities();
    TableComputeMethod method;
    method.sharedWalk = state.range(1) != 0;
    long long panels = 0;
    method.panels = &panels;
    const int threads = static_cast<int>(state.range(2));
    CriterionRequest request = MakeRequest(kind);
    request.method = Method::Search;
    for (auto _ : state) {
        TableBlocks blocks;
        const bool done =
            ComputeTable(request, dofs, probabilities, nullptr, threads, {}, blocks, method);
        benchmark::DoNotOptimize(done);
        benchmark::DoNotOptimize(blocks.data());
    }
    state.counters["panels"] = static_cast<double>(panels);
    state.counters["threads"] = TableThreadCount(threads);
    state.SetLabel(std::string(kTableNames[kind]) +
                   (method.sharedWalk ? " shared walk" : " cell by cell"));
}

// The chi-square cell with the most panels, searched alone: no schedule can end the table
// before it.
void BM_LongestChiSquareSearch(benchmark::State& state) {
    const Criterion& chiSquare = *FindCriterion(ChiSquare);
    const std::vector<int> dofs = DefaultDofs();
    const std::vector<double> probabilities = DefaultProbabilities();
    int worstF = 0;
    double worstP = 0;
    long long most = -1;
    for (int f : dofs) {
        for (double p : probabilities) {
            long long panels = 0;
            chiSquare.quantile(f, 0, p, chiSquare.prepare(f, 0), nullptr, &panels);
            if (panels > most) {
                most = panels;
                worstF = f;
                worstP = p;
            }
        }
    }
    const double norm = chiSquare.prepare(worstF, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(chiSquare.quantile(worstF, 0, worstP, norm, nullptr, nullptr));
    state.counters["panels"] = static_cast<double>(most);
    char label[64];
    std::snprintf(label, sizeof label, "chi-square f=%d P=%g", worstF, worstP);
    state.SetLabel(label);
}

// On a machine that other work shares, the fastest repetition shows what the schedule
// allows; the median what a user sees.
double Fastest(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

void Tables(benchmark::internal::Benchmark* b) {
    for (int kind : {Student, ChiSquare, Fisher})
        for (int shared : {0, 1})
            for (int threads : {1, 0})
                b->Args({kind, shared, threads});
    b->ArgNames({"kind", "shared", "threads"});
}

BENCHMARK(BM_DefaultTable)
    ->Apply(Tables)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0)
    ->Repetitions(5)
    ->ComputeStatistics("min", Fastest)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_LongestChiSquareSearch)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ComputeStatistics("min", Fastest)
    ->ReportAggregatesOnly(true);

// Keeps the median real time of every benchmark for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median" || run.aggregate_name == "min")
                times[run.aggregate_name][run.run_name.function_name + "/" + run.run_name.args] =
                    run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, std::map<std::string, double>> times;
};

void PrintSummary(const SummaryReporter& r, const std::string& statistic) {
    const auto Time = [&](const SummaryReporter& reporter, const std::string& name) {
        const auto& times = reporter.times.find(statistic);
        if (times == reporter.times.end())
            return 0.0;
        const auto it = times->second.find(name);
        return it == times->second.end() ? 0.0 : it->second;
    };
    const int cores = TableThreadCount(0);
    std::printf("\n%s of 5 runs, %d cores (real time in ms):\n",
                statistic == "min" ? "Fastest" : "Median", cores);
    std::printf("%-11s %12s %12s %8s %12s %12s %10s %10s\n", "table", "cells 1 thr", "walk 1 thr",
                "ratio", "cells all", "walk all", "speed-up", "target");
    const double targets[] = {0.35, 0, 0.6};
    for (int kind : {Student, ChiSquare, Fisher}) {
        const auto name = [&](int shared, int threads) {
            return "BM_DefaultTable/kind:" + std::to_string(kind) +
                   "/shared:" + std::to_string(shared) + "/threads:" + std::to_string(threads);
        };
        const double cells1 = Time(r, name(0, 1));
        const double walk1 = Time(r, name(1, 1));
        const double cellsAll = Time(r, name(0, 0));
        const double walkAll = Time(r, name(1, 0));
        // The scale of the targets on every core: the one-thread goal, 0.45 of the
        // cell-by-cell time.
        const double speedUp = walkAll > 0 ? 0.45 * cells1 / walkAll : 0;
        char target[32] = "-";
        if (targets[kind] > 0)
            std::snprintf(target, sizeof target, ">= %.1f", targets[kind] * cores);
        std::printf("%-11s %12.1f %12.1f %8.2f %12.1f %12.1f %10.1f %10s\n", kTableNames[kind],
                    cells1, walk1, cells1 > 0 ? walk1 / cells1 : 0, cellsAll, walkAll, speedUp,
                    target);
    }
    std::printf("ratio: walk / cells on one thread (target <= 0.45); speed-up: 0.45 x cells on "
                "one thread / walk on all cores.\n");
    std::printf("chi-square on all cores: %.1f ms, bound set by its longest search: %.1f ms\n",
                Time(r, "BM_DefaultTable/kind:1/shared:1/threads:0"),
                Time(r, "BM_LongestChiSquareSearch/"));
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintSummary(reporter, "median");
    PrintSummary(reporter, "min");
    benchmark::Shutdown();
    return 0;
}

// The default Fisher table (18 degrees of freedom x 5 probabilities, 1620 cells) on one
// thread and on every core; the page is the same either way.

#include "math/CriterionKind.h"
#include "tables/TableJob.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace {

void BM_DefaultFisherTable(benchmark::State& state) {
    const std::vector<int> dofs = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 20, 24, 30, 40, 60, 120};
    const std::vector<double> probabilities = {0.99, 0.95, 0.90, 0.50, 0.10};
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        TableBlocks blocks;
        const bool done = ComputeTable(Fisher, dofs, probabilities, nullptr, threads, {}, blocks);
        benchmark::DoNotOptimize(done);
        benchmark::DoNotOptimize(blocks.data());
    }
    state.counters["threads"] = TableThreadCount(threads);
}

// 1 thread, then 0: one per core.
BENCHMARK(BM_DefaultFisherTable)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(5.0);

} // namespace

BENCHMARK_MAIN();

// Exact values: one critical value per test (a few degrees of freedom and probabilities
// each), and the three default tables computed exactly, as the menu's "Exact values" and
// --exact compute them.

#include "core/math/CriterionKind.h"
#include "core/math/ExactQuantile.h"
#include "core/tables/DefaultLists.h"
#include "core/tables/NumberLists.h"
#include "core/tables/TableEngine.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ExactValue(benchmark::State& state) {
    const CriterionKind kind = static_cast<CriterionKind>(state.range(0));
    const int dofs[] = {1, 4, 30, 120};
    const double probabilities[] = {0.99, 0.95, 0.5, 0.1};
    // Counts over the whole run, not per iteration: 4 degrees of freedom by 4 probabilities add 16
    // each pass, so 1000 passes give 16000.
    long long values = 0;
    for (auto _ : state) {
        for (int f : dofs) {
            for (double p : probabilities) {
                // The 10 is the second degrees of freedom, which only Fisher's distribution has; f
                // serves as the first for each kind.
                benchmark::DoNotOptimize(ExactQuantile(kind, f, 10, p));
                ++values;
            }
        }
    }
    // The rate divides the count by the elapsed time and the inversion turns it over, giving
    // seconds per value: 16000 values in 0.008 s show as 5e-7.
    state.counters["per_value"] = benchmark::Counter(
        static_cast<double>(values), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ExactDefaultTable(benchmark::State& state) {
    CriterionRequest request = MakeRequest(static_cast<CriterionKind>(state.range(0)));
    request.method = Method::Exact;
    const std::vector<int> dofs = DefaultDofs();
    const std::vector<double> probabilities = DefaultProbabilities();
    for (auto _ : state) {
        // Fresh blocks in each pass, so their allocation and release are timed too.
        TableBlocks blocks;
        benchmark::DoNotOptimize(
            ComputeExactTable(request, dofs, probabilities, nullptr, {}, blocks));
        benchmark::DoNotOptimize(blocks.data());
    }
}

// Both ends are included and the argument is cast back to the kind, so the enumerators from
// Student to Fisher must stay consecutive.
BENCHMARK(BM_ExactValue)
    ->DenseRange(Student, Fisher)
    ->ArgName("kind")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExactDefaultTable)
    ->DenseRange(Student, Fisher)
    ->ArgName("kind")
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// The list walk over lists from a thousand to a million items: the time per byte stays the
// same as the list grows (it once grew with the list, a copy of the rest per item).

#include "core/tables/NumberLists.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::string List(long long items) {
    std::string list = "12";
    for (long long i = 1; i < items; ++i)
        list += (i % 2 ? "; 0.95 " : ";12");
    return list;
}

void BM_CountListItems(benchmark::State& state) {
    const std::string list = List(state.range(0));
    for (auto _ : state) {
        int count = 0;
        benchmark::DoNotOptimize(CountListItems(list, count));
        benchmark::DoNotOptimize(count);
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) *
                            static_cast<long long>(list.size()));
}

void BM_ParseList(benchmark::State& state) {
    const std::string list = List(state.range(0));
    int count = 0;
    if (CountListItems(list, count) != -1)
        state.SkipWithError("the list is not good");
    for (auto _ : state) {
        std::vector<double> values;
        benchmark::DoNotOptimize(ParseList(list, count, values));
        benchmark::DoNotOptimize(values.data());
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) *
                            static_cast<long long>(list.size()));
}

BENCHMARK(BM_CountListItems)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseList)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

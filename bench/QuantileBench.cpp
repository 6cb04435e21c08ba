// Cost of the quantile searches against a bare loop that evaluates the same density as
// many times as the search does, over the same range. The search should cost no more
// than about 1.1x the bare loop: its bookkeeping must stay small beside the density.

#include "core/math/Criterion.h"
#include "core/math/CriterionRegistry.h"
#include "core/math/Distributions.h"
#include "core/math/Quantile.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

struct Case {
    int kind; // 0 Student, 1 chi-square, 2 Fisher
    int f1;
    int f2;
    double p;
};

const Case kCases[] = {
    {0, 4, 0, 0.95},
    {1, 1, 0, 0.95},
    {2, 5, 10, 0.95},
    {2, 1, 10, 0.95},
};

double Norm(const Case& c) {
    return FindCriterion(static_cast<CriterionKind>(c.kind))->prepare(c.f1, c.f2);
}

double RunSearch(const Case& c, double norm, long long* panels) {
    return FindCriterion(static_cast<CriterionKind>(c.kind))
        ->quantile(c.f1, c.f2, c.p, norm, nullptr, panels);
}

void SetCounters(benchmark::State& state, long long evaluations) {
    state.counters["evaluations"] = static_cast<double>(evaluations);
    state.counters["per_evaluation"] = benchmark::Counter(
        static_cast<double>(evaluations),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Search(benchmark::State& state) {
    const Case& c = kCases[state.range(0)];
    const double norm = Norm(c);
    long long panels = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(RunSearch(c, norm, &panels));
    // The Simpson search evaluates twice per panel.
    const long long evaluations = c.kind == 2 && c.f1 == 1 ? 2 * panels : panels;
    state.counters["panels"] = static_cast<double>(panels);
    SetCounters(state, evaluations);
}

void BM_BareLoop(benchmark::State& state) {
    const Case& c = kCases[state.range(0)];
    const double norm = Norm(c);
    long long panels = 0;
    const double value = RunSearch(c, norm, &panels);
    const bool simpson = c.kind == 2 && c.f1 == 1;
    const long long evaluations = simpson ? 2 * panels : panels;
    const double end = simpson ? std::sqrt(value / c.f2) : value;
    const double h = end / static_cast<double>(evaluations);
    const double k = 2 * std::sqrt(static_cast<double>(c.f2)) * norm;
    const double e = -(c.f2 + 1.0) * 0.5;
    for (auto _ : state) {
        double x = 0;
        double sum = 0;
        for (long long i = 0; i < evaluations; ++i) {
            x += h;
            switch (c.kind) {
            case 0:
                sum += StudentDensity(x, c.f1, norm);
                break;
            case 1:
                sum += ChiSquareDensity(x, c.f1, norm);
                break;
            default:
                sum += simpson ? k * std::pow(1 + x * x, e) : FisherDensity(x, c.f1, c.f2, norm);
                break;
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    SetCounters(state, evaluations);
}

void Names(benchmark::internal::Benchmark* b) {
    b->ArgName("case")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
}

} // namespace

// case 0: Student f=4, 1: chi-square f=1, 2: Fisher (5,10), 3: Fisher (1,10); all P=0.95.
BENCHMARK(BM_Search)->Apply(Names);
BENCHMARK(BM_BareLoop)->Apply(Names);

BENCHMARK_MAIN();

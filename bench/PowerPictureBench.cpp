// What a power picture and a power curve cost in the core: the answer's two densities over
// their range (about 300 samples each at 600 pixels), the areas and the layout; and the
// curve's powers (about 200 whole n, or about 100 effects).

#include "core/plot/PlotModel.h"
#include "core/plot/PowerCurveModel.h"

#include <benchmark/benchmark.h>

namespace {

PowerAnswer Answer(int which) {
    PowerRequest r;
    r.power = 0.8;
    switch (which) {
    case 0:
        r.design = PowerDesign::TwoSample;
        r.effect = 0.5;
        break;
    case 1:
        r.design = PowerDesign::GoodnessOfFit;
        r.dof = 1;
        r.effect = 0.3;
        break;
    case 2:
        r.design = PowerDesign::Anova;
        r.groups = 4;
        r.effect = 0.25;
        break;
    default:
        r.design = PowerDesign::OneProportion;
        r.effect = 0.3;
        break;
    }
    return SolvePower(r, PowerUnknown::SampleSize);
}

// 0: two samples (noncentral t), 1: goodness of fit, df 1 (chi-square), 2: ANOVA k = 4
// (F), 3: one proportion (z), each at the n that reaches power 0.8.
void BM_PowerPicture(benchmark::State& state) {
    const PowerAnswer answer = Answer(static_cast<int>(state.range(0)));
    PlotModel model;
    model.SetSize(600, 400);
    for (auto _ : state) {
        model.SetPower(answer);
        benchmark::DoNotOptimize(model.Scene().areas.size());
    }
    state.counters["samples"] = static_cast<double>(model.m_samples.size());
}
BENCHMARK(BM_PowerPicture)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The curve against n (0) or the effect (1) for the two-sample answer, with its layout.
void BM_PowerCurve(benchmark::State& state) {
    const PowerAnswer answer = Answer(0);
    const PowerCurveAxis axis =
        state.range(0) == 0 ? PowerCurveAxis::SampleSize : PowerCurveAxis::Effect;
    PowerCurveModel model;
    model.SetSize(600, 400);
    std::size_t points = 0;
    for (auto _ : state) {
        const PowerCurve curve = MakePowerCurve(answer, axis);
        model.SetCurve(answer, curve);
        points = curve.points.size();
    }
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_PowerCurve)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// The printed texts of exact values: per cell of the three default tables, the page's fixed
// decimals and CSV's shortest full-precision text (the double nearest the true value, which
// the long double settles for some cells and 50 digits decide for the rest), on one thread.

#include "core/math/CriterionKind.h"
#include "core/math/Rounding.h"
#include "core/tables/DefaultLists.h"
#include "core/tables/NumberLists.h"
#include "core/tables/TableEngine.h"
#include "core/tables/TableLayout.h"

#include <benchmark/benchmark.h>

namespace {

// Every value cell of the default table of the test, as the digits decimals (or the shortest
// text, -1) print it.
void CellTexts(benchmark::State& state, int digits) {
    CriterionRequest request = MakeRequest(static_cast<CriterionKind>(state.range(0)));
    const std::vector<int> dofs = DefaultDofs();
    const std::vector<double> probabilities = DefaultProbabilities();
    TableBlocks blocks;
    ComputeExactTable(request, dofs, probabilities, nullptr, {}, blocks);
    const TableLayout layout(request, TableLayoutKind::Classic, dofs, dofs, probabilities, blocks,
                             {request.method, 0});
    long long cells = 0;
    for (auto _ : state) {
        for (std::size_t b = 0; b < layout.Blocks(); ++b) {
            for (std::size_t r = 0; r < layout.Rows(); ++r) {
                for (std::size_t c = 0; c < layout.Columns(); ++c) {
                    const TableCell cell = layout.Cell(b, r, c);
                    benchmark::DoNotOptimize(
                        digits >= 0 ? TableCellValueText(layout, cell, digits)
                                    : NearestDoubleText(TableCellTrueValue(layout, cell)));
                    ++cells;
                }
            }
        }
    }
    state.counters["per_cell"] = benchmark::Counter(
        static_cast<double>(cells), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PageCellText(benchmark::State& state) {
    CellTexts(state, 3);
}

void BM_ShortestCellText(benchmark::State& state) {
    CellTexts(state, -1);
}

BENCHMARK(BM_PageCellText)
    ->DenseRange(Student, Fisher)
    ->ArgName("kind")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShortestCellText)
    ->DenseRange(Student, Fisher)
    ->ArgName("kind")
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

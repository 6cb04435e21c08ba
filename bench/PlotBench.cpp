// What one press of the plot's Show button costs: ranges, scales and about 150 density
// samples for a 300-pixel-wide plot, then the synchronous repaint. The paint alone is
// measured beside it, to show that drawing evaluates no density.

#include "desktop/mainwindow/MainDlg.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

CMainDlg* g_dialog = nullptr;

void SetUp(CriterionKind kind, int f1, int f2) {
    g_dialog->m_kind = kind;
    g_dialog->m_f1 = f1;
    g_dialog->m_f2 = f2;
    g_dialog->m_plot.Rescale(true, true, true);
}

void BM_RescaleAndRepaint(benchmark::State& state) {
    const auto kind = static_cast<CriterionKind>(state.range(0));
    SetUp(kind, 4, 5);
    for (auto _ : state)
        g_dialog->m_plot.Rescale(true, true, true);
    state.counters["samples"] = static_cast<double>(g_dialog->m_plot.m_samples.size());
}
BENCHMARK(BM_RescaleAndRepaint)->Arg(Student)->Arg(ChiSquare)->Arg(Fisher);

void BM_RepaintOnly(benchmark::State& state) {
    SetUp(Student, 4, 5);
    for (auto _ : state)
        g_dialog->m_plot.RedrawNow();
}
BENCHMARK(BM_RepaintOnly);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    CMainDlg dialog;
    g_dialog = &dialog;
    int status = 0;
    QTimer::singleShot(0, &app, [&] {
        CGView& plot = dialog.m_plot;
        plot.MoveWindow(0, 0, 300 + 2, 200 + 2); // the border takes one pixel each side
        // A window that is not exposed yet is not painted, not even by a synchronous repaint.
        QElapsedTimer clock;
        clock.start();
        const auto exposed = [&] {
            const QWindow* window = dialog.Widget()->windowHandle();
            return window && window->isExposed();
        };
        while (!exposed() && clock.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        plot.RedrawNow();
        if (plot.m_firstPaint || plot.m_width != 300) {
            // Without a synchronous paint the figures would leave the drawing out.
            std::fprintf(stderr, "the plot was not painted at once\n");
            status = 1;
        } else {
            benchmark::RunSpecifiedBenchmarks();
        }
        dialog.EndDialog(1);
    });
    dialog.DoModal();
    benchmark::Shutdown();
    return status;
}

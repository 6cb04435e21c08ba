/*
 * Spreads the computing of cells and the formatting of rows over threads, while results and status
 * texts keep their list order. OnThreads runs one closure on each thread, and the closures share
 * out the work through an atomic counter. ComputeCells fills the blocks this way and reports to a
 * ProgressLine, Begin first and then Finished; SinkRows formats in batches and writes from the
 * calling thread. With a single worker both use a plain loop instead.
 */
#include "core/tables/TableWorkers.h"

#include "platform/ManualResetEvent.h"

#include <algorithm>
#include <exception>
#include <thread>

void OnThreads(long long count, std::atomic<bool>& stopped, const std::function<void()>& work) {
    std::mutex failedMutex;
    std::exception_ptr failed;
    // An exception that left a thread's function would end the program, so it is caught here. The
    // first one is kept and later ones are dropped.
    const auto guarded = [&] {
        try {
            work();
        } catch (...) {
            stopped.store(true);
            std::lock_guard<std::mutex> lock(failedMutex);
            if (!failed)
                failed = std::current_exception();
        }
    };
    std::vector<std::thread> helpers;
    // Starts at 1 because the calling thread is one of the count: a count of 4 starts three
    // helpers.
    for (long long t = 1; t < count; ++t) {
        try {
            helpers.emplace_back(guarded);
        } catch (const std::exception&) {
            break; // no more threads to be had: the ones running share the rest
        }
    }
    // Guarded here too: an exception that skipped the joins would destroy running threads, which
    // ends the program.
    guarded();
    for (std::thread& helper : helpers)
        helper.join();
    // Read without the lock, as the joins have ended the other threads.
    if (failed)
        std::rethrow_exception(failed);
}

// The test, the probabilities and set are held by reference and must outlive this object;
// dofsOfUnit is its own copy.
ProgressLine::ProgressLine(const Criterion& test, UnitDofsOf dofsOfUnit,
                           const std::vector<double>& probabilities, long long cells,
                           bool oneWorker, const std::function<void(const std::string&)>& set)
    : m_test(test), m_dofsOfUnit(std::move(dofsOfUnit)), m_probabilities(probabilities),
      m_cells(cells), m_oneWorker(oneWorker), m_set(set) {
    if (m_set && !m_oneWorker)
        m_finished.assign(static_cast<std::size_t>(cells), 0);
}

// The check for no cells also keeps Show from dividing by an empty list's size.
void ProgressLine::Begin() {
    if (!m_set || m_cells == 0)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    Show();
}

// The lock is held while Show calls set, so texts arrive one at a time, and set must not call back
// into this object.
void ProgressLine::Finished(long long first, bool goOn, long long count) {
    if (!m_set)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_done += count;
    if (m_oneWorker) {
        m_first = m_done;
    } else {
        std::fill_n(m_finished.begin() + first, count, 1);
        // Moves past finished cells only. If cells 4 to 7 finish first, m_first stays at 0; once 0
        // to 3 are done it goes to 8.
        while (m_first < m_cells && m_finished[static_cast<std::size_t>(m_first)])
            ++m_first;
    }
    // After the last cell m_first equals m_cells, and Show would ask for a unit past the end.
    if (goOn && m_done < m_cells)
        Show();
}

// The caller holds m_mutex. With 3 probabilities, cell 7 is unit 7 / 3 = 2 and probability 7 % 3 =
// 1.
void ProgressLine::Show() {
    const long long m = static_cast<long long>(m_probabilities.size());
    const double p = m_probabilities[static_cast<std::size_t>(m_first % m)];
    const UnitDofs f = m_dofsOfUnit(m_first / m);
    std::string text = m_test.progressText(p, f.f1, f.f2, m_done, m_cells);
    // Several workers finish many cells under one text; one worker shows every cell.
    if (!m_oneWorker && text == m_shown)
        return;
    m_shown = text;
    m_set(m_shown);
}

int TableThreadCount(int requested) {
    if (requested > 0)
        return requested;
    // The library may answer 0 when it can't tell the number of cores.
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 0 ? static_cast<int>(cores) : 1;
}

namespace {

// A worker's run costs at least this many cells, so that taking it and reporting it cost
// little beside its values.
constexpr long long kCellsPerRun = 256;
constexpr long long kUnitsPerCacheLine = 64 / sizeof(double);

} // namespace

bool ComputeCells(const Criterion& test, long long units, const UnitDofsOf& dofsOfUnit,
                  const std::vector<double>& probabilities, const CellValue& value,
                  const zavrilon::ManualResetEvent* cancel, int threads,
                  const std::function<void(const std::string&)>& setProgressText,
                  TableBlocks& blocks) {
    const long long m = static_cast<long long>(probabilities.size());
    // Sized in full before a thread starts: workers then write to separate elements without a
    // lock, and nothing moves under them.
    blocks.assign(probabilities.size(), std::vector<double>(static_cast<std::size_t>(units)));
    const long long cells = units * m;
    if (cells == 0)
        return true;
    // Whole cache lines of each block to a run, so that no two workers write into one.
    const long long unitsPerRun = std::max(kUnitsPerCacheLine, kCellsPerRun / m);
    // Rounded up for a short last run. With 4 probabilities a run has 256 / 4 = 64 units, so 100
    // units make 2 runs, the second of 36. With 100 probabilities, 256 / 100 = 2 is raised to 8.
    const long long runs = (units + unitsPerRun - 1) / unitsPerRun;
    const long long workers = std::min<long long>(TableThreadCount(threads), runs);
    ProgressLine progress(test, dofsOfUnit, probabilities, cells, workers == 1, setProgressText);
    std::atomic<bool> stopped{false};
    // Turns the caller's cancel into the shared flag, so one worker's finding stops the rest. A
    // null cancel is never set.
    const auto stop = [&] {
        if (stopped.load(std::memory_order_relaxed))
            return true;
        if (cancel && cancel->IsSet()) {
            stopped.store(true);
            return true;
        }
        return false;
    };
    progress.Begin();
    if (workers == 1) {
        for (long long u = 0; u < units; ++u) {
            const UnitDofs f = dofsOfUnit(u);
            for (long long j = 0; j < m; ++j) {
                const std::size_t column = static_cast<std::size_t>(j);
                blocks[column][static_cast<std::size_t>(u)] = value(f, probabilities[column]);
                // Asked before reporting, so that no new text follows a cancel. A cancel seen
                // after the last cell still gives false.
                const bool go = !stop();
                progress.Finished(u * m + j, go);
                if (!go)
                    return false;
            }
        }
        return true;
    }
    std::atomic<long long> nextRun{0};
    // value and dofsOfUnit are called from several threads at once here and must allow it.
    OnThreads(workers, stopped, [&] {
        for (;;) {
            // Hands each run to exactly one worker; the counter may end beyond runs.
            const long long run = nextRun.fetch_add(1);
            if (run >= runs || stopped.load())
                return;
            const long long begin = run * unitsPerRun;
            const long long end = std::min(units, begin + unitsPerRun);
            for (long long u = begin; u < end; ++u) {
                const UnitDofs f = dofsOfUnit(u);
                for (long long j = 0; j < m; ++j) {
                    const std::size_t column = static_cast<std::size_t>(j);
                    blocks[column][static_cast<std::size_t>(u)] = value(f, probabilities[column]);
                    if (stop())
                        return;
                }
            }
            // One report per run takes the lock once instead of once per cell. A run broken off by
            // stop goes unreported.
            progress.Finished(begin * m, !stopped.load(), (end - begin) * m);
        }
    });
    // False means cancelled: OnThreads has already thrown again whatever a worker threw.
    return !stopped.load();
}

namespace {

// Below this many cells one thread formats the page: workers would cost more than they save.
constexpr std::size_t kCellsForFormattingWorkers = 20'000;
// Rows a worker formats at a time, and batches in memory at once per worker.
constexpr std::size_t kRowsPerBatchAndWorker = 16;

} // namespace

bool SinkRows(std::size_t count, std::size_t cellsPerRow, int threads,
              const std::function<std::string(std::size_t row)>& format, const PageSink& sink) {
    const long long workers = TableThreadCount(threads);
    if (workers <= 1 || count * cellsPerRow < kCellsForFormattingWorkers) {
        for (std::size_t r = 0; r < count; ++r) {
            if (!sink(format(r)))
                return false;
        }
        return true;
    }
    // Bounds the text held in memory: 4 workers format 64 rows at a time, and 150 rows go as 64,
    // 64 and 22.
    const std::size_t batch = static_cast<std::size_t>(workers) * kRowsPerBatchAndWorker;
    std::vector<std::string> rows(batch);
    for (std::size_t first = 0; first < count; first += batch) {
        const std::size_t size = std::min(batch, count - first);
        std::atomic<std::size_t> next{0};
        std::atomic<bool> stopped{false};
        OnThreads(workers, stopped, [&] {
            for (std::size_t i = next.fetch_add(1); i < size; i = next.fetch_add(1))
                rows[i] = format(first + i);
        });
        // OnThreads has joined its helpers, so the batch is complete; the sink is called by this
        // thread alone, in row order.
        for (std::size_t i = 0; i < size; ++i) {
            if (!sink(rows[i]))
                return false;
        }
    }
    return true;
}

/*
 * Runs one table job from parsed lists to a written page. RunTableJob checks the size, truncates
 * the degrees of freedom, allocates the result blocks, lets ComputeTable fill them on several
 * threads and then streams the page into the output file. The order matters: the size check comes
 * before the large allocations, and the file is opened only when the cells are done, so a
 * cancelled job never opens it. Workers share a unit counter, a cancel flag and the progress line,
 * but write to separate slots of the blocks. TableWorkerProc wraps the job and signals its end.
 */
#include "tables/TableJob.h"

#include "math/ByKind.h"
#include "math/CriterionKind.h"
#include "platform/CText.h"
#include "platform/File.h"
#include "platform/ManualResetEvent.h"

#include <atomic>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

using zavrilon::FormatC;
using zavrilon::ManualResetEvent;

namespace {

// Normal is left out, so a job of that kind ends as NoTable before anything is computed.
bool IsTableKind(int kind) {
    return kind == Student || kind == ChiSquare || kind == Fisher;
}

// Shows a cell's text unless a later cell has been shown already: with several workers the
// calls arrive out of order.
class ProgressLine {
public:
    ProgressLine(int kind, long long cells, const std::function<void(const std::string&)>& set)
        : m_kind(kind), m_cells(cells), m_set(set) {}

    void Announce(long long k, double probability, int f1, int f2) {
        if (!m_set)
            return;
        // Held through the callback as well, so calls to it come one at a time and in rising cell
        // order, on whichever worker got here. If cell 7 is shown first, a late cell 5 is dropped.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (k <= m_shown)
            return;
        m_shown = k;
        m_set(TableProgressText(m_kind, probability, f1, f2, k, m_cells));
    }

private:
    int m_kind;
    long long m_cells;
    // A reference, not a copy: the function must outlive this object, as ComputeTable's parameter
    // does.
    const std::function<void(const std::string&)>& m_set;
    std::mutex m_mutex;
    long long m_shown = -1;
};

} // namespace

int TableThreadCount(int requested) {
    if (requested > 0)
        return requested;
    // hardware_concurrency may return 0 when the number isn't known; the job still needs one
    // thread.
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 0 ? static_cast<int>(cores) : 1;
}

// Counts in double so that long lists can't overflow an integer before the limit is tested. Fisher
// takes every ordered pair of degrees of freedom: 10 of them with 5 probabilities give 10 * 10 * 5
// = 500 cells, the other kinds 10 * 5 = 50.
double TableCellCount(int kind, std::size_t dofCount, std::size_t probabilityCount) {
    const double n = static_cast<double>(dofCount);
    const double m = static_cast<double>(probabilityCount);
    return kind == Fisher ? n * n * m : n * m;
}

// A table of exactly kMaxTableCells passes. message is written only when the result is false.
bool CheckTableSize(int kind, std::size_t dofCount, std::size_t probabilityCount,
                    std::string& message) {
    const double cells = TableCellCount(kind, dofCount, probabilityCount);
    if (cells <= kMaxTableCells)
        return true;
    message = FormatC("The table is too large: %.0f cells, at most %d can be computed. "
                      "Please shorten the lists.",
                      cells, kMaxTableCells);
    return false;
}

std::string TableProgressText(int kind, double probability, int f1, int f2, long long k,
                              long long cells) {
    // With 8 cells a step is 12.5, so cell 2 shows 25% for Student but 12% for Fisher. cells must
    // not be 0; ComputeTable announces only cells that exist, so there it is at least 1.
    const double step = 100.0 / static_cast<double>(cells);
    switch (kind) {
    case Student:
        return FormatC("t(%g,%d):  %d%%", probability, f1,
                       static_cast<int>(static_cast<double>(k) * step));
    case ChiSquare:
        return FormatC("X2(%g,%d):  %d%%", probability, f1,
                       static_cast<int>(static_cast<double>(k) * step));
    case Fisher: {
        // The percentage is updated after a cell, so the text of a cell shows its
        // predecessor's.
        const int percent = k == 0 ? 0 : static_cast<int>(static_cast<double>(k - 1) * step);
        return FormatC("F(%g,%d,%d) - %d%%", probability, f1, f2, percent);
    }
    default:
        return {};
    }
}

// Fills blocks[j][unit], one block for each probability. False means cancelled, and the blocks may
// then be only partly filled.
bool ComputeTable(int kind, const std::vector<int>& dofs, const std::vector<double>& probabilities,
                  const ManualResetEvent* cancel, int threads,
                  const std::function<void(const std::string&)>& setProgressText,
                  TableBlocks& blocks) {
    const long long n = static_cast<long long>(dofs.size());
    const long long m = static_cast<long long>(probabilities.size());
    // A unit shares one normaliser: a degrees of freedom, or a pair of them for Fisher.
    // Its cells are the probabilities, so the cell number is unit * m + j.
    const long long units = kind == Fisher ? n * n : n;
    const std::size_t blockSize = static_cast<std::size_t>(units);
    // The blocks get their full size before a helper starts. From then on workers only store
    // elements, each unit in its own slot, so the vectors need no lock.
    blocks.resize(probabilities.size());
    for (std::vector<double>& block : blocks)
        block.resize(blockSize);
    ProgressLine progress(kind, units * m, setProgressText);
    std::atomic<long long> nextUnit{0};
    std::atomic<bool> cancelled{false};

    const auto work = [&] {
        for (;;) {
            // The atomic step gives a unit to exactly one worker. Unless cancelled, a worker
            // learns that the work is over by drawing a number past the last unit.
            const long long u = nextUnit.fetch_add(1);
            if (u >= units)
                return;
            // Another worker has seen the cancel; this unit will not be computed.
            if (cancelled.load())
                return;
            // With n = 3, unit 5 takes f1 = dofs[1] and f2 = dofs[2]. WriteFisher finds the same
            // slot as q * n + r, so both must change together.
            const int f1 = kind == Fisher ? dofs[u / n] : dofs[u];
            const int f2 = kind == Fisher ? dofs[u % n] : 0;
            const double norm = PrepareFor(static_cast<CriterionKind>(kind), f1, f2);
            // Fisher's block index puts f1 (the column) first: a * n + b is the unit itself.
            const std::size_t slot = static_cast<std::size_t>(u);
            for (long long j = 0; j < m; ++j) {
                const double p = probabilities[j];
                progress.Announce(u * m + j, p, f1, f2);
                blocks[j][slot] =
                    QuantileFor(static_cast<CriterionKind>(kind), f1, f2, p, norm, cancel);
                // Tested after the cell is stored, so a value from a cell under way at the cancel
                // can't reach a page: even a cancel during the last cell discards the table.
                if (cancel && cancel->IsSet()) {
                    cancelled.store(true);
                    return;
                }
            }
        }
    };

    // The calling thread is one of the pool, so the loop below starts at 1: 8 threads for 3 units
    // make 2 helpers. With no units there are no helpers and work returns at once.
    const long long poolSize = std::min<long long>(TableThreadCount(threads), units);
    std::vector<std::thread> helpers;
    for (long long t = 1; t < poolSize; ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break; // no more threads to be had: the ones running share the rest
        }
    }
    work();
    // The helpers use this function's locals by reference, so they must end before it returns;
    // destroying a thread that is still joinable would also end the program.
    for (std::thread& helper : helpers)
        helper.join();
    return !cancelled.load();
}

// NoTable and Cancelled are only returned; TooLarge and WriteFailed also go to reportFailure with
// a text for the user.
TableJobOutcome RunTableJob(const TableJobInput& input, const TableJobActions& actions,
                            const ManualResetEvent* cancel) {
    if (!IsTableKind(input.kind))
        return TableJobOutcome::NoTable;
    const auto fail = [&](TableJobOutcome outcome, const std::string& message) {
        if (actions.reportFailure)
            actions.reportFailure(outcome, message);
        return outcome;
    };

    const std::size_t n = input.dofValues.size();
    const std::size_t m = input.probabilityValues.size();
    std::string message;
    if (!CheckTableSize(input.kind, n, m, message))
        return fail(TableJobOutcome::TooLarge, message);

    std::vector<int> dofs;
    TableBlocks blocks;
    // The result blocks take their memory here, at the size ComputeTable will ask for, so running
    // out becomes TooLarge and the resizes there have nothing to allocate.
    try {
        dofs.reserve(n);
        for (double value : input.dofValues)
            dofs.push_back(TruncateDof(value));
        blocks.assign(m, std::vector<double>(input.kind == Fisher ? n * n : n));
    } catch (const std::bad_alloc&) {
        return fail(TableJobOutcome::TooLarge,
                    "There is not enough memory for a table of this size. Please shorten the "
                    "lists.");
    }

    if (!ComputeTable(input.kind, dofs, input.probabilityValues, cancel, input.threads,
                      actions.setProgressText, blocks))
        return TableJobOutcome::Cancelled;

    // From here on the job finishes even if a cancel comes: the cells are all done.
    if (actions.setProgressText)
        actions.setProgressText("");
    // The page goes out row by row: the memory it takes is the result table and one row.
    zavrilon::OutputFile file;
    std::string error;
    bool written = false;
    try {
        // Each step runs only if the one before succeeded, so Commit is reached only when the
        // whole page has been written.
        written = file.Open(input.outputFile) &&
                  WriteTablePage(input.kind, dofs, input.probabilityValues, blocks,
                                 [&file](const std::string& piece) { return file.Write(piece); }) &&
                  file.Commit();
        error = file.Error();
    } catch (const std::bad_alloc&) {
        file.Abort();
        error = "not enough memory for the page";
    }
    if (!written) {
        const std::string name = input.outputFile == zavrilon::kStandardOutputPath
                                     ? std::string("standard output")
                                     : "\"" + input.outputFile + "\"";
        return fail(TableJobOutcome::WriteFailed,
                    "Can't write the table to " + name + ": " + error);
    }
    if (actions.endWithOk)
        actions.endWithOk();
    return TableJobOutcome::Completed;
}

// done is set after the job and its callbacks have returned. Until then input, actions and cancel
// are in use through references and a pointer, so the caller must keep them alive.
void TableWorkerProc(const TableJobInput& input, const TableJobActions& actions,
                     const ManualResetEvent* cancel, ManualResetEvent* done) {
    RunTableJob(input, actions, cancel);
    if (done)
        done->Set();
}

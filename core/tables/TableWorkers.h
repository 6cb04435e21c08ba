#pragma once

#include "core/math/Criterion.h"
#include "core/tables/TableLayout.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace zavrilon {
class ManualResetEvent;
}

// What the table computations share: workers on threads and the status line they report to.

// Threads for a request: requested when positive, otherwise one per core (at least one).
int TableThreadCount(int requested);

// Runs work on count threads, the calling one among them. What one of them throws (an
// allocation that fails) sets stopped, so that the others end early too, and is thrown
// again on the calling thread once all have ended.
void OnThreads(long long count, std::atomic<bool>& stopped, const std::function<void()>& work);

// The degrees of freedom of a unit (a block's element), as the caller lays them out.
using UnitDofsOf = std::function<UnitDofs(long long unit)>;

// The status line: the percentage counts finished cells and the text names the first cell,
// in list order, that is not finished. With a single worker the named cell is the one at
// the count of finished cells, which gives exactly one text per cell in list order even
// where a row's cells finish in the order of their probabilities. Cell number is
// unit * probabilities + j.
class ProgressLine {
public:
    ProgressLine(const Criterion& test, UnitDofsOf dofsOfUnit,
                 const std::vector<double>& probabilities, long long cells, bool oneWorker,
                 const std::function<void(const std::string&)>& set);

    // The text of the first cell, before any is computed.
    void Begin();
    // count cells from first on are done; the next text follows unless the job stops here.
    void Finished(long long first, bool goOn, long long count = 1);

private:
    void Show();

    const Criterion& m_test;
    UnitDofsOf m_dofsOfUnit;
    const std::vector<double>& m_probabilities;
    long long m_cells;
    bool m_oneWorker;
    const std::function<void(const std::string&)>& m_set;
    std::mutex m_mutex;
    std::vector<unsigned char> m_finished;
    long long m_done = 0;
    long long m_first = 0;
    std::string m_shown;
};

// The value of one cell: the unit's degrees of freedom and the cell's probability.
using CellValue = std::function<double(const UnitDofs& dofs, double probability)>;

// Every cell of units x probabilities into blocks (one block per probability, element
// unit), by value, on threads workers (TableThreadCount). One worker goes cell by cell in
// list order with one status text before each; several take runs of whole units, so that
// each costs enough to outweigh its bookkeeping. cancel is tested after every cell and
// stops every worker; false when cancelled.
bool ComputeCells(const Criterion& test, long long units, const UnitDofsOf& dofsOfUnit,
                  const std::vector<double>& probabilities, const CellValue& value,
                  const zavrilon::ManualResetEvent* cancel, int threads,
                  const std::function<void(const std::string&)>& setProgressText,
                  TableBlocks& blocks);

// Rows 0 to count - 1 as format(row) gives them, handed to sink in order. With threads
// workers (TableThreadCount) and enough cells (rows times cellsPerRow) the workers format
// batches of rows while the calling thread waits, so that a large page is written in a
// fraction of one thread's time; the text is the same either way. False when the sink stops.
bool SinkRows(std::size_t count, std::size_t cellsPerRow, int threads,
              const std::function<std::string(std::size_t row)>& format, const PageSink& sink);

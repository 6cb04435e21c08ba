#pragma once

#include "core/math/CriterionRequest.h"
#include "core/tables/TableEngine.h"
#include "core/tables/TableLayout.h"
#include "core/tables/TableWorkers.h"
#include "core/tables/TableWriters.h"
#include "platform/Wording.h"

#include <functional>
#include <string>
#include <vector>

namespace zavrilon {
class ByteSink;
class ManualResetEvent;
} // namespace zavrilon

// The table job: every critical value of a test for every pair of listed degrees of freedom
// and probabilities, with progress, cancel, and the page handed to a sink at the end. It
// knows no window and no file: whoever runs it hands it the sink (a file, standard output,
// memory) and the actions below.

// More cells than this are refused before anything is allocated: the result table and its
// page must fit in memory (about 8 and 15 bytes a cell).
constexpr int kMaxTableCells = 10'000'000;

enum class TableJobOutcome {
    Completed,   // page written, endWithOk called
    Cancelled,   // nothing committed
    TooLarge,    // refused before any cell; nothing written
    WriteFailed, // the sink cannot be opened (checked before the cells) or failed
    NoTable,     // the kind is no test: nothing done
    OutOfMemory, // an allocation failed on one of the job's threads; nothing written
};

struct TableJobActions {
    // The status text (see ComputeTable) as cells finish, and empty once they are all done.
    // Called from the job's threads, one call at a time; must not block.
    std::function<void(const std::string& text)> setProgressText;
    // The page is written; the owner opens it and ends. Not called on any other outcome.
    std::function<void()> endWithOk;
    // TooLarge, WriteFailed or OutOfMemory, with a message for the user naming the cause (for
    // WriteFailed the sink's own).
    std::function<void(TableJobOutcome outcome, const std::string& message)> reportFailure;
    // Once the cells are done: how many hold a failure value (a negative number).
    std::function<void(long long cells)> countFailedCells;
};

struct TableJobInput {
    // The test, the tail and the method; the lists give the degrees of freedom and P.
    CriterionRequest request = MakeRequest(Student);
    std::vector<double> dofValues;
    std::vector<double> probabilityValues;
    // Threads computing the cells; 0 for one per core.
    int threads = 0;
    // The format of the output; a textbook has no classic page, so Html gives Html5.
    TableFormat format = TableFormat::Html;
    int digits = kTableDefaultDigits;
    // Textbook: exact values of upper-tail areas (Textbook.h), whatever the request's tail
    // and method say; the lists may hold infinity.
    TableLayoutKind layout = TableLayoutKind::Classic;
    // A textbook's f1 across for a test with two degrees of freedom; empty for dofValues.
    std::vector<double> columnDofValues;
    // A normal probability table (NormalCdf, NormalUpper; the lists are not read): a block
    // of negative z before the one of z from 0.
    bool negativeZ = false;
    // The text formats' line under each table that says how its values were made, and
    // LaTeX as a whole document rather than a fragment.
    bool methodLine = true;
    bool standalone = false;
    // The words of the messages for the user; the window passes its language's.
    zavrilon::Wording words;
};

// The number of cells of a table, as a double so that it cannot overflow; exact up to 2^53.
// columnDofCount is the count of f1 across where it differs from dofCount (textbook), or 0.
double TableCellCount(const Criterion& test, std::size_t dofCount, std::size_t probabilityCount,
                      std::size_t columnDofCount = 0);

// False with a message when the table has more than kMaxTableCells cells; true for a
// request without a test, which has none.
bool CheckTableSize(const CriterionRequest& request, std::size_t dofCount,
                    std::size_t probabilityCount, std::string& message,
                    std::size_t columnDofCount = 0, const zavrilon::Wording& words = {});

// False with a message when the input's table has more than kMaxTableCells cells.
bool CheckTableSize(const TableJobInput& input, std::string& message);

// The cells of the input's table (its lists truncated as the cells use them), as the job makes
// them; a front end that hands out units to workers of its own takes them from here too.
TableCells MakeTableCells(const TableJobInput& input);

// The layout of computed cells (which must outlive it), as the job writes it.
TableLayout CellsLayout(const TableCells& cells, const TableBlocks& blocks);

// The format the page is written in: the input's, but Html5 for the classic page where
// the layout is not the classic one.
TableFormat PageFormat(const TableJobInput& input);

// The page of a computed table into sink in the input's format and options, row by row, as
// the job writes it; false when the sink stopped it.
bool WriteTablePage(const TableJobInput& input, const TableLayout& layout, const PageSink& sink);

// The whole job on the calling thread (and its helpers): size check, the sink opened (a
// target that cannot be written fails before any cell; a pipe waits for its reader until
// cancel), cells, the page in the input's format into the sink row by row, and the sink
// committed. Cancelled or failed, the sink is left uncommitted. Nothing throws: a failed
// allocation is the OutOfMemory outcome.
TableJobOutcome RunTableJob(const TableJobInput& input, zavrilon::ByteSink& sink,
                            const TableJobActions& actions,
                            const zavrilon::ManualResetEvent* cancel);

// The worker's entry: RunTableJob, then done is set (when given) as the very last act.
void TableWorkerProc(const TableJobInput& input, zavrilon::ByteSink& sink,
                     const TableJobActions& actions, const zavrilon::ManualResetEvent* cancel,
                     zavrilon::ManualResetEvent* done);

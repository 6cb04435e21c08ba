#include "core/tables/TableJob.h"

#include "core/math/Criterion.h"
#include "core/tables/NormalTables.h"
#include "core/tables/TableEngine.h"
#include "core/tables/TableLayout.h"
#include "platform/ByteSink.h"
#include "platform/CText.h"
#include "platform/ManualResetEvent.h"

#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>

using zavrilon::FormatC;
using zavrilon::ManualResetEvent;

double TableCellCount(const Criterion& test, std::size_t dofCount, std::size_t probabilityCount,
                      std::size_t columnDofCount) {
    const double n = static_cast<double>(dofCount);
    const double m = static_cast<double>(probabilityCount);
    const double columns = columnDofCount > 0 ? static_cast<double>(columnDofCount) : n;
    return test.dofCount == 2 ? n * columns * m : test.dofCount == 1 ? n * m : m;
}

bool CheckTableSize(const CriterionRequest& request, std::size_t dofCount,
                    std::size_t probabilityCount, std::string& message, std::size_t columnDofCount,
                    const zavrilon::Wording& words) {
    if (!request.test)
        return true;
    const double cells = TableCellCount(*request.test, dofCount, probabilityCount, columnDofCount);
    if (cells <= kMaxTableCells)
        return true;
    message = zavrilon::FillIn(words.Say("TableGenerator",
                                         "The table is too large: %1 cells, at most %2 can be "
                                         "computed. Please shorten the lists."),
                               {FormatC("%.0f", cells), FormatC("%d", kMaxTableCells)});
    return false;
}

TableWriteOptions WriteOptions(const TableJobInput& input) {
    TableWriteOptions options;
    options.digits = input.digits;
    options.methodLine = input.methodLine;
    options.standalone = input.standalone;
    options.threads = input.threads;
    return options;
}

TableFormat PageFormat(const TableJobInput& input) {
    // Only the classic layout has the classic page.
    return input.layout != TableLayoutKind::Classic && input.format == TableFormat::Html
               ? TableFormat::Html5
               : input.format;
}

bool CheckTableSize(const TableJobInput& input, std::string& message) {
    const bool textbook = input.layout == TableLayoutKind::Textbook;
    const std::vector<double>& columnValues =
        textbook && !input.columnDofValues.empty() ? input.columnDofValues : input.dofValues;
    return CheckTableSize(input.request, input.dofValues.size(), input.probabilityValues.size(),
                          message, columnValues.size(), input.words);
}

TableCells MakeTableCells(const TableJobInput& input) {
    const bool textbook = input.layout == TableLayoutKind::Textbook;
    const std::vector<double>& columnValues =
        textbook && !input.columnDofValues.empty() ? input.columnDofValues : input.dofValues;
    std::vector<int> rows;
    std::vector<int> columns;
    rows.reserve(input.dofValues.size());
    for (double value : input.dofValues)
        rows.push_back(TruncateDof(value));
    columns.reserve(columnValues.size());
    for (double value : columnValues)
        columns.push_back(TruncateDof(value));
    return TableCells(input.request, input.layout, std::move(rows), std::move(columns),
                      input.probabilityValues);
}

TableLayout CellsLayout(const TableCells& cells, const TableBlocks& blocks) {
    // Exact values are the exact values: their error against them is none. A textbook's
    // are exact values of the upper tail. The search alone states none.
    return TableLayout(cells.Request(), cells.Layout(), cells.RowDofs(), cells.ColumnDofs(),
                       cells.Probabilities(), blocks, {ValuesMethod(cells.Request()), 0});
}

bool WriteTablePage(const TableJobInput& input, const TableLayout& layout, const PageSink& sink) {
    return WriteTable(PageFormat(input), layout, sink, WriteOptions(input));
}

namespace {

// The job; an allocation that fails anywhere in it comes out as std::bad_alloc, with the
// page abandoned.
TableJobOutcome RunTableJobOrThrow(
    const TableJobInput& input, zavrilon::ByteSink& sink, const TableJobActions& actions,
    const ManualResetEvent* cancel,
    const std::function<TableJobOutcome(TableJobOutcome, const std::string&)>& fail) {
    // A normal probability table has a few hundred exact cells of its own and no lists.
    const bool grid =
        input.layout == TableLayoutKind::NormalCdf || input.layout == TableLayoutKind::NormalUpper;
    std::unique_ptr<TableCells> cells;
    TableBlocks blocks;
    if (!grid) {
        std::string message;
        if (!CheckTableSize(input, message))
            return fail(TableJobOutcome::TooLarge, message);
        cells = std::make_unique<TableCells>(MakeTableCells(input));
        blocks.assign(cells->Probabilities().size(),
                      std::vector<double>(static_cast<std::size_t>(cells->Units())));
    }

    // The sink is opened before the work, so that a target that cannot be written is
    // refused at once and not after the whole table. A pipe waits here for its reader.
    if (!sink.Open(cancel)) {
        if (cancel && cancel->IsSet())
            return TableJobOutcome::Cancelled;
        return fail(TableJobOutcome::WriteFailed, sink.Failure());
    }
    const bool computed =
        grid ? ComputeNormalGrid(input.layout, input.negativeZ, cancel, blocks)
             : ComputeTableCells(*cells, cancel, input.threads, actions.setProgressText, blocks);
    if (!computed)
        return TableJobOutcome::Cancelled; // the sink is abandoned: nothing is committed
    CriterionRequest gridRequest = input.request;
    gridRequest.method = Method::Exact;
    // The page goes out row by row: the memory it takes is the result table and one row.
    const TableLayout layout =
        grid ? TableLayout(gridRequest, input.layout, input.negativeZ, blocks, {Method::Exact, 0})
             : CellsLayout(*cells, blocks);
    if (actions.countFailedCells)
        actions.countFailedCells(layout.FailedCells());

    // From here on the job finishes even if a cancel comes: the cells are all done.
    if (actions.setProgressText)
        actions.setProgressText("");
    const bool written =
        WriteTablePage(input, layout,
                       [&sink](const std::string& piece) { return sink.Write(piece); }) &&
        sink.Commit();
    if (!written)
        return fail(TableJobOutcome::WriteFailed, sink.Failure());
    if (actions.endWithOk)
        actions.endWithOk();
    return TableJobOutcome::Completed;
}

} // namespace

TableJobOutcome RunTableJob(const TableJobInput& input, zavrilon::ByteSink& sink,
                            const TableJobActions& actions, const ManualResetEvent* cancel) {
    const Criterion* test = input.request.test;
    if (!test)
        return TableJobOutcome::NoTable;
    // What the sink holds is given up before the owner hears of the end, not when it
    // drops the sink: a file keeps its old contents from then on.
    const auto fail = [&](TableJobOutcome outcome, const std::string& message) {
        sink.Abandon();
        if (actions.reportFailure)
            actions.reportFailure(outcome, message);
        return outcome;
    };
    try {
        const TableJobOutcome outcome = RunTableJobOrThrow(input, sink, actions, cancel, fail);
        if (outcome == TableJobOutcome::Cancelled)
            sink.Abandon();
        return outcome;
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    // What was allocated is freed by now, so the report has room again, most of the time.
    try {
        return fail(TableJobOutcome::OutOfMemory,
                    input.words.Say("TableGenerator",
                                    "There is not enough memory for a table of this size. "
                                    "Please shorten the lists."));
    } catch (const std::exception&) {
        return TableJobOutcome::OutOfMemory;
    }
}

void TableWorkerProc(const TableJobInput& input, zavrilon::ByteSink& sink,
                     const TableJobActions& actions, const ManualResetEvent* cancel,
                     ManualResetEvent* done) {
    // Nothing may leave a thread's function; the owner learns of the end from done.
    try {
        RunTableJob(input, sink, actions, cancel);
    } catch (...) {
    }
    if (done)
        done->Set();
}

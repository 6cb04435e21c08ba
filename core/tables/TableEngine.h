#pragma once

#include "core/math/CriterionRequest.h"
#include "core/tables/TableLayout.h"

#include <functional>
#include <string>
#include <vector>

namespace zavrilon {
class ManualResetEvent;
}

// The one engine that makes the cells of every table of critical values: the classic page's
// (by the search alone or exact) and the textbook's, for the table job (on threads) and for
// a front end that hands out units to workers of its own (the web page). The job then hands
// the page to a sink (TableJob.h).

// Beyond this many units each is a small part of the whole and they run in list order:
// planning would cost memory and time for little gain.
constexpr long long kMaxPlannedUnits = 100'000;

// What a table's cells are: the request's test, tail and method (a textbook's are exact values
// of upper-tail areas, whatever the request says), the degrees of freedom as the cells use them
// (TruncateDof) and the probabilities, in list order. A unit shares one normaliser: a degrees of
// freedom (f1 = rowDofs[unit]), a pair for a test with two (f1 = columnDofs[unit / rows], f2 =
// rowDofs[unit % rows]), or the one unit of a test without any. Cell j of a unit is
// blocks[j][unit].
class TableCells {
public:
    // request must have a test. columnDofs is read for a test with two degrees of freedom only;
    // the classic layout has rowDofs there.
    TableCells(const CriterionRequest& request, TableLayoutKind layout, std::vector<int> rowDofs,
               std::vector<int> columnDofs, std::vector<double> probabilities);

    const Criterion& Test() const { return *m_request.test; }
    // The request as the values are made (a textbook's: upper tail, exact).
    const CriterionRequest& Request() const { return m_request; }
    TableLayoutKind Layout() const { return m_layout; }
    const std::vector<int>& RowDofs() const { return m_rowDofs; }
    const std::vector<int>& ColumnDofs() const { return m_columnDofs; }
    const std::vector<double>& Probabilities() const { return m_probabilities; }

    long long Units() const { return m_units; }
    long long Cells() const { return m_units * static_cast<long long>(m_probabilities.size()); }
    UnitDofs Dofs(long long unit) const;

    // The search makes the cells, one walk over the probabilities per unit; otherwise each
    // cell is a value on its own (ValueOf).
    bool Searched() const { return m_searched; }
    // For the search: the P of the test's own tail that each probability's value is the search's
    // at; not-a-number where there is none, and the cell is the exact value.
    const std::vector<double>& SearchedProbabilities() const { return m_searchedP; }
    // A cell's value where it is no search's: the exact (or textbook) value at P.
    double ValueOf(const UnitDofs& dofs, double P) const;

    // The cells of units [begin, end) on the calling thread, exactly as ComputeTableCells makes
    // them: unit after unit, each with its cells in list order of the probabilities. cancel is
    // tested after every cell; false when cancelled.
    bool ComputeUnits(long long begin, long long end, const zavrilon::ManualResetEvent* cancel,
                      std::vector<double>& cells) const;
    // A rough cost of each unit (for the search, its first pass, about 1 % of the work), so
    // that workers can take the longest first; the order changes no cell.
    std::vector<double> UnitCosts() const;

private:
    CriterionRequest m_request;
    TableLayoutKind m_layout;
    std::vector<int> m_rowDofs;
    std::vector<int> m_columnDofs;
    std::vector<double> m_probabilities;
    long long m_units;
    bool m_searched;
    std::vector<double> m_searchedP;
};

// How the search goes about a table. sharedWalk false searches every cell on its own, unit
// after unit in list order (kept for comparison); the pages are the same either way.
struct TableComputeMethod {
    bool sharedWalk = true;
    // When given, receives the panels the searches added.
    long long* panels = nullptr;
};

// Every cell of cells into blocks, on threads threads (TableThreadCount: 0 for one per core).
// The cells of one unit of a search share one first pass; with several threads the longest
// units go first and long units are split between threads where that ends the table sooner.
// Values on their own go in runs of whole units. cancel is tested after every cell and stops
// every worker; false when cancelled. setProgressText, when given, receives the status text:
// the first cell in list order not finished yet and the percentage of finished cells, never
// going back. With one thread that is exactly one text per cell in list order, each before its
// cell. (An allocation that fails on any of its threads stops them all and is thrown again on
// the calling thread, as std::bad_alloc.)
bool ComputeTableCells(const TableCells& cells, const zavrilon::ManualResetEvent* cancel,
                       int threads, const std::function<void(const std::string&)>& setProgressText,
                       TableBlocks& blocks, const TableComputeMethod& method = {});

// ComputeTableCells for the classic table of the request's test: exact values unless the
// request asks for the search alone (Method.h).
bool ComputeTable(const CriterionRequest& request, const std::vector<int>& dofs,
                  const std::vector<double>& probabilities,
                  const zavrilon::ManualResetEvent* cancel, int threads,
                  const std::function<void(const std::string&)>& setProgressText,
                  TableBlocks& blocks, const TableComputeMethod& method = {});

// ComputeTableCells for the classic table of exact values, whatever the request's method.
bool ComputeExactTable(const CriterionRequest& request, const std::vector<int>& dofs,
                       const std::vector<double>& probabilities,
                       const zavrilon::ManualResetEvent* cancel,
                       const std::function<void(const std::string&)>& setProgressText,
                       TableBlocks& blocks, int threads = 1);

// ComputeTableCells for a textbook table (Textbook.h): one block per alpha; for a test with one
// degrees of freedom element i for rowDofs[i], for one with two element c * rows + r for
// f1 = columnDofs[c], f2 = rowDofs[r].
bool ComputeTextbookTable(const Criterion& test, const std::vector<int>& rowDofs,
                          const std::vector<int>& columnDofs, const std::vector<double>& alphas,
                          const zavrilon::ManualResetEvent* cancel,
                          const std::function<void(const std::string&)>& setProgressText,
                          TableBlocks& blocks, int threads = 1);

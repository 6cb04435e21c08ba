/*
 * Fills the blocks of a table cell by cell on the calling thread, units outside and probabilities
 * inside, so the value of probability j for unit u lands in blocks[j][u]. A cell's progress text
 * goes out before its value is computed and the cancel event is looked at after it, so a cancelled
 * run leaves the cells not reached at 0.
 */
#include "core/tables/ExactTable.h"

#include "core/math/Criterion.h"
#include "core/math/ExactQuantile.h"
#include "core/tables/TableJob.h"
#include "platform/ManualResetEvent.h"

bool ComputeExactTable(const CriterionRequest& request, const std::vector<int>& dofs,
                       const std::vector<double>& probabilities,
                       const zavrilon::ManualResetEvent* cancel,
                       const std::function<void(const std::string&)>& setProgressText,
                       TableBlocks& blocks) {
    const std::size_t n = dofs.size();
    const std::size_t m = probabilities.size();
    if (!request.test)
        return true; // no test, no cells
    const Criterion& test = *request.test;
    // A unit is a degrees of freedom, or a pair of them for a test with two.
    const std::size_t units = TableUnits(test, n);
    blocks.assign(m, std::vector<double>(units));
    const long long cells = static_cast<long long>(units * m);
    // Cells finished before the current one, equal to u * m + j: with 2 probabilities, u = 1 and j
    // = 1 give 3.
    long long k = 0;
    for (std::size_t u = 0; u < units; ++u) {
        const auto [f1, f2] = DofsOfUnit(test, dofs, static_cast<long long>(u));
        for (std::size_t j = 0; j < m; ++j, ++k) {
            if (setProgressText)
                setProgressText(test.progressText(probabilities[j], f1, f2, k, cells));
            blocks[j][u] = ExactQuantile(test.kind, f1, f2, probabilities[j], request.tail);
            // A cancel seen after the last cell still gives false, although every cell is filled.
            if (cancel && cancel->IsSet())
                return false;
        }
    }
    return true;
}

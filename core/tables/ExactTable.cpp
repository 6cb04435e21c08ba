#include "core/tables/ExactTable.h"

#include "core/math/Criterion.h"
#include "core/math/ExactQuantile.h"
#include "core/tables/TableWorkers.h"

bool ComputeExactTable(const CriterionRequest& request, const std::vector<int>& dofs,
                       const std::vector<double>& probabilities,
                       const zavrilon::ManualResetEvent* cancel,
                       const std::function<void(const std::string&)>& setProgressText,
                       TableBlocks& blocks, int threads) {
    if (!request.test)
        return true; // no test, no cells
    const Criterion& test = *request.test;
    // A unit is a degrees of freedom, or a pair of them for a test with two.
    const long long units = static_cast<long long>(TableUnits(test, dofs.size()));
    const Tail tail = request.tail;
    return ComputeCells(
        test, units, [&](long long unit) { return DofsOfUnit(test, dofs, unit); }, probabilities,
        [&](const UnitDofs& f, double P) { return ExactQuantile(test.kind, f.f1, f.f2, P, tail); },
        cancel, threads, setProgressText, blocks);
}

#include "core/tables/ExactTable.h"

#include "core/math/Criterion.h"
#include "core/math/ExactQuantile.h"
#include "core/tables/TableJob.h"
#include "platform/ManualResetEvent.h"

bool ComputeExactTable(CriterionKind kind, const std::vector<int>& dofs,
                       const std::vector<double>& probabilities,
                       const zavrilon::ManualResetEvent* cancel,
                       const std::function<void(const std::string&)>& setProgressText,
                       TableBlocks& blocks) {
    const std::size_t n = dofs.size();
    const std::size_t m = probabilities.size();
    // A unit is a degrees of freedom, or a pair of them for a test with two.
    const bool pairs = HasSecondDof(kind);
    const std::size_t units = pairs ? n * n : n;
    blocks.assign(m, std::vector<double>(units));
    const long long cells = static_cast<long long>(units * m);
    long long k = 0;
    for (std::size_t u = 0; u < units; ++u) {
        const auto [f1, f2] = DofsOfUnit(dofs, pairs, static_cast<long long>(u));
        for (std::size_t j = 0; j < m; ++j, ++k) {
            if (setProgressText)
                setProgressText(TableProgressText(kind, probabilities[j], f1, f2, k, cells));
            blocks[j][u] = ExactQuantile(kind, f1, f2, probabilities[j]);
            if (cancel && cancel->IsSet())
                return false;
        }
    }
    return true;
}

/*
 * Tests degrees of freedom against the count and ranges in a test's description, and turns a
 * table's progress into a percentage.
 */
#include "core/math/Criterion.h"

#include <cmath>

namespace {

// The bounds lie inside a 32-bit int, so a value that passes can be converted to one.
bool Whole(double f) {
    return std::isfinite(f) && f >= -2e9 && f <= 2e9 && std::floor(f) == f;
}

} // namespace

bool WholeDofs(const Criterion& c, double f1, double f2) {
    return (c.dofCount < 1 || Whole(f1)) && (c.dofCount < 2 || Whole(f2));
}

bool InDofRange(const Criterion& c, int k, double dof) {
    if (k < 0 || k >= c.dofCount)
        return false;
    const DofRange& range = c.dofs[k];
    return (dof >= range.minimum && dof <= range.maximum) ||
           (range.infinite && std::isinf(dof) && dof > 0);
}

int TablePercent(long long k, long long cells) {
    const double step = 100.0 / static_cast<double>(cells);
    return static_cast<int>(static_cast<double>(k) * step);
}

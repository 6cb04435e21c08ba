#include "core/math/PlotDensity.h"

#include "core/math/Criterion.h"

#include <cmath>

namespace {

// Far closer than the document's normalisers are to the exact ones (about 1e-9), far
// looser than any overflow leaves them.
constexpr double kAgreement = 1e-6;

double Trusted(double document, double exact) {
    if (document == exact)
        return document;
    if (std::isfinite(document) && std::abs(document - exact) <= kAgreement * std::abs(exact))
        return document;
    // An exact value that is itself no number (degrees of freedom below 1) leaves the
    // document's, whatever it is.
    return std::isnan(exact) ? document : exact;
}

// Degrees of freedom below 1 have no exact density.
bool ValidDof(const Criterion& c, int f1, int f2) {
    return (c.dofCount < 1 || f1 >= 1) && (c.dofCount < 2 || f2 >= 1);
}

} // namespace

double PlotDensity(const Criterion& criterion, double x, int f1, int f2, double norm) {
    const double document = criterion.density(x, f1, f2, norm);
    if (!ValidDof(criterion, f1, f2))
        return document;
    return Trusted(document, criterion.exactDensity(f1, f2, x));
}

void PlotPeak(const Criterion& criterion, int f1, int f2, double& peakDensity, double& peakX) {
    criterion.peak(f1, f2, peakDensity, peakX);
    if (!ValidDof(criterion, f1, f2) || !std::isfinite(peakX))
        return;
    const double exact = criterion.exactDensity(f1, f2, peakX);
    if (std::isfinite(exact) && exact > 0)
        peakDensity = Trusted(peakDensity, exact);
}

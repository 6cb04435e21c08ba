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
bool ValidDof(const Criterion& c, double f1, double f2) {
    return (c.dofCount < 1 || f1 >= 1) && (c.dofCount < 2 || f2 >= 1);
}

// The document's substitute height where the density has no peak to scale by.
constexpr double kSubstitutePeak = 10.0;

} // namespace

double PlotNormaliser(const Criterion& criterion, double f1, double f2) {
    if (!WholeDofs(criterion, f1, f2))
        return 0;
    return criterion.prepare(static_cast<int>(f1), static_cast<int>(f2));
}

double PlotDensity(const Criterion& criterion, double x, double f1, double f2, double norm) {
    if (!WholeDofs(criterion, f1, f2))
        return ValidDof(criterion, f1, f2) ? criterion.exactDensity(f1, f2, x) : 0;
    const double document = criterion.density(x, static_cast<int>(f1), static_cast<int>(f2), norm);
    if (!ValidDof(criterion, f1, f2))
        return document;
    return Trusted(document, criterion.exactDensity(f1, f2, x));
}

void PlotPeak(const Criterion& criterion, double f1, double f2, double& peakDensity,
              double& peakX) {
    if (!WholeDofs(criterion, f1, f2)) {
        // The exact mode, with the document's substitute height where the density is
        // unbounded there (or has none: a distribution that is a single point).
        peakX = ValidDof(criterion, f1, f2) ? criterion.exactMode(f1, f2) : 0;
        peakDensity = ValidDof(criterion, f1, f2) ? criterion.exactDensity(f1, f2, peakX) : 0;
        if (!(peakDensity > 0 && peakDensity < 100))
            peakDensity = kSubstitutePeak;
        return;
    }
    criterion.peak(static_cast<int>(f1), static_cast<int>(f2), peakDensity, peakX);
    if (!ValidDof(criterion, f1, f2) || !std::isfinite(peakX))
        return;
    const double exact = criterion.exactDensity(f1, f2, peakX);
    if (std::isfinite(exact) && exact > 0)
        peakDensity = Trusted(peakDensity, exact);
}

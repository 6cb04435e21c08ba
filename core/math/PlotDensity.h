#pragma once

struct Criterion;

// The density and peak that a picture of the density draws: the document's own values
// wherever its arithmetic holds, so that those pictures keep every pixel, and the exact
// density where it does not (normalisers and powers that leave the double range for large
// degrees of freedom give infinities, not-a-number or false zeros there). Degrees of
// freedom that are no whole numbers, or infinite, have the exact density only; norm is
// then not read.
double PlotDensity(const Criterion& criterion, double x, double f1, double f2, double norm);

// The peak operation of the test, with the height from the exact density where the
// document's is lost to overflow. A density unbounded at its mode keeps the document's
// substitute height.
void PlotPeak(const Criterion& criterion, double f1, double f2, double& peakDensity, double& peakX);

// The normaliser the document's density takes, for whole degrees of freedom; 0 otherwise
// (PlotDensity does not read it then).
double PlotNormaliser(const Criterion& criterion, double f1, double f2);

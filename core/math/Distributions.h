#pragma once

// ln Gamma, and for each test its normaliser, density and peak. Pure functions: the
// normaliser made by a Prepare function travels as an argument, so the plot and the
// workers can evaluate densities at the same time without sharing anything.
//
// Degrees of freedom are meaningful from 1 up; nothing here checks them. Values below 1,
// or large enough to overflow the powers, give infinite or not-a-number results, which
// the searches turn into failure values.

// ln Gamma(x) for x > 0, Lanczos series with six coefficients.
double LogGamma(double x);

double StudentPrepare(int f);
double StudentDensity(double t, int f, double norm);
// The density at the peak, then the abscissa of the peak (always 0).
void StudentPeak(int f, double& peakDensity, double& peakX);

double ChiSquarePrepare(int f);
double ChiSquareDensity(double x, int f, double norm);
// For f = 1 (unbounded at 0), and for a peak density not strictly between 0 and 100, the
// peak density is the substitute 10.0.
void ChiSquarePeak(int f, double& peakDensity, double& peakX);

double FisherPrepare(int f1, int f2);
double FisherDensity(double x, int f1, int f2, double norm);
// For f1 = 1 (unbounded at 0) the peak density is the substitute 10.0.
void FisherPeak(int f1, int f2, double& peakDensity, double& peakX);

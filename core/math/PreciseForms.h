#pragma once

// Each test's values at 50 digits (PreciseForm.h, which holds the multiprecision types),
// one per file of math/precise/, named here so that a description can point to its own.
struct PreciseForm;

const PreciseForm& StudentPrecise();
const PreciseForm& ChiSquarePrecise();
const PreciseForm& FisherPrecise();
const PreciseForm& NormalPrecise();

#pragma once

#include <string>
#include <vector>

// How far the search's values are from the exact ones: for the default lists (at the
// decimals of their pages) and for a wide grid (at the window's three decimals), how many
// cells are shown differently, how many are off by more than 0.1 % and 1 %, the worst
// cells and the failure values met; how many cells the checked default took from the exact
// values (and that none of its cells is off by more than 0.1 %); how far the exact values
// are from a 50-digit evaluation of every cell, as measured; and from which degrees of freedom the
// chi-square search fails for want of arithmetic, per P. The README and the help file show this
// report.

struct AccuracyCell {
    std::string name; // "F(20,1; 0.99)"
    double search;
    double exact;
};

struct AccuracyFailure {
    double value;        // the first cell's
    std::string meaning; // what the search ran into
    int cells;
    std::string firstCell;
};

struct AccuracyRegion {
    std::string name;
    int cells = 0;
    int decimals = 0;
    int shownDifferently = 0; // failure values included
    int offByOneInAThousand = 0;
    int offByOneInAHundred = 0;
    int failures = 0;
    int checkedExact = 0;            // cells where the checked default took the exact value
    int checkedOff = 0;              // cells of the checked default off by more than 0.1 %: none
    std::vector<AccuracyCell> worst; // largest relative differences, failure values apart
    std::vector<AccuracyFailure> failureKinds;
    // The exact values against a 50-digit evaluation (cli/FiftyDigitCheck.h): the largest
    // relative error of a critical value and of the probability at it, and their cells.
    double exactValueError = 0;
    std::string exactValueCell;
    double exactProbabilityError = 0;
    std::string exactProbabilityCell;
};

// The first chi-square degrees of freedom at which the search gives -3 (its arithmetic
// cannot hold the normaliser), for one P.
struct AccuracyOnset {
    double probability;
    int firstDof;
};

struct Accuracy {
    std::vector<AccuracyRegion> regions;
    std::vector<AccuracyOnset> chiSquareNotFinite;
};

// threads as for the table job (0: one per core); the result does not depend on it.
Accuracy MeasureAccuracy(int threads);

std::string AccuracyMarkdown(const Accuracy& accuracy);
std::string AccuracyHtml(const Accuracy& accuracy);

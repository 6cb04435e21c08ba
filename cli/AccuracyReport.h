#pragma once

#include <string>
#include <vector>

// How far the search's values are from the exact ones: for the default lists (at the
// decimals of their pages) and for a wide grid (at the window's three decimals), how many
// cells are shown differently, how many are off by more than 0.1 % and 1 %, the worst
// cells and the failure values met. The README and the help file show this report.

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
    std::vector<AccuracyCell> worst; // largest relative differences, failure values apart
    std::vector<AccuracyFailure> failureKinds;
};

// threads as for the table job (0: one per core); the result does not depend on it.
std::vector<AccuracyRegion> MeasureAccuracy(int threads);

std::string AccuracyMarkdown(const std::vector<AccuracyRegion>& regions);
std::string AccuracyHtml(const std::vector<AccuracyRegion>& regions);

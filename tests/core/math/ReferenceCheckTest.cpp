// The searches against an exact reference: at each returned value the exact lower-tail
// area (two-sided for Student) must lie within the search's tolerance of P. Cells where
// the search fails, and the regions where its panel rule is known to be coarse, are
// pinned so that any change in the arithmetic shows up here.

#include "core/math/Criterion.h"
#include "core/math/CriterionKind.h"
#include "core/math/CriterionRegistry.h"
#include "core/math/Distributions.h"
#include "core/math/Quantile.h"

#include "core/math/BoostMath.h"
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::vector<double> kProbabilities = {0.01, 0.025, 0.05,  0.1,  0.25,  0.5,  0.75,
                                            0.9,  0.95,  0.975, 0.99, 0.995, 0.999};
const std::vector<int> kDof = {1,  2,  3,  4,  5,  6,  7,   8,   9,   10,  12,
                               15, 20, 24, 30, 40, 60, 120, 250, 500, 1000};
const std::vector<int> kFisherDof = {1, 2, 3, 4, 5, 7, 10, 15, 20, 30, 60, 120, 300, 1000};

struct Region {
    const char* name;
    CriterionKind kind;
    std::vector<int> f1;
    std::vector<int> f2; // Fisher only
    // Largest allowed |exact area - P|: 1e-6 plus the largest panel area, where the
    // search holds it.
    double tolerance;
};

double ExactArea(CriterionKind kind, int f1, int f2, double x) {
    switch (kind) {
    case Student:
        return 2 * boost::math::cdf(boost::math::students_t(f1), x) - 1;
    case ChiSquare:
        return boost::math::cdf(boost::math::chi_squared(f1), x);
    case Fisher:
        return boost::math::cdf(boost::math::fisher_f(f1, f2), x);
    case Normal: // no search to check
        break;
    }
    return 0;
}

double Search(CriterionKind kind, int f1, int f2, double p) {
    const Criterion& c = *FindCriterion(kind);
    return c.quantile(f1, f2, p, c.prepare(f1, f2), nullptr, nullptr);
}

std::string KnownFailures(const std::string& region) {
    std::ifstream in(ZAVRILON_TEST_DATA "/reference-failures.txt");
    std::string line;
    std::string result;
    while (std::getline(in, line)) {
        if (line.rfind(region + " ", 0) == 0)
            result += line + "\n";
    }
    return result;
}

void PrintTo(const Region& region, std::ostream* os) {
    *os << region.name;
}

class ReferenceCheck : public testing::TestWithParam<Region> {};

TEST_P(ReferenceCheck, AreaAtTheValueIsWithinTolerance) {
    const Region& region = GetParam();
    const std::vector<int> noF2 = {0};
    const std::vector<int>& f2s = region.kind == Fisher ? region.f2 : noF2;
    std::string failures;
    double worst = 0;
    std::string worstCell;
    int cells = 0;
    for (int f1 : region.f1) {
        for (int f2 : f2s) {
            for (double p : kProbabilities) {
                ++cells;
                const double v = Search(region.kind, f1, f2, p);
                char cell[96];
                if (region.kind == Fisher)
                    std::snprintf(cell, sizeof cell, "%d %d %g", f1, f2, p);
                else
                    std::snprintf(cell, sizeof cell, "%d %g", f1, p);
                if (v < 0) {
                    char value[32];
                    std::snprintf(value, sizeof value, "%.3f", v);
                    failures += std::string(region.name) + " " + cell + " " + value + "\n";
                    continue;
                }
                const double error = std::fabs(ExactArea(region.kind, f1, f2, v) - p);
                if (error > worst) {
                    worst = error;
                    worstCell = cell;
                }
                EXPECT_LE(error, region.tolerance) << region.name << " " << cell << " gave " << v;
            }
        }
    }
    std::printf("%s: %d cells, worst |area - P| = %.3g at %s\n", region.name, cells, worst,
                worstCell.c_str());
    EXPECT_EQ(failures, KnownFailures(region.name));
}

const Region kRegions[] = {
    {"student", Student, kDof, {}, 1e-6 + 1e-5},
    {"chi_square", ChiSquare, kDof, {}, 1e-6 + 5e-5},
    {"fisher_small_f1", Fisher, {1, 2, 3, 4, 5, 7, 10}, kFisherDof, 1e-6 + 5e-5},
    // With many numerator degrees the density is flat near 0, the width doubles to about
    // 1 there, and the first panels into the rise add a trapezoid error that the later
    // refinement never removes. The bound pins the size of that known error.
    {"fisher_large_f1", Fisher, {15, 20, 30, 60, 120, 300, 1000}, kFisherDof, 0.25},
};

INSTANTIATE_TEST_SUITE_P(Grid, ReferenceCheck, testing::ValuesIn(kRegions),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// The density a picture draws: the document's own bits wherever its arithmetic holds, the
// true density where its normalisers or powers leave the double range.

#include "core/math/PlotDensity.h"
#include "core/math/Criterion.h"
#include "core/math/CriterionRegistry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ostream>

namespace {

struct DensityCase {
    const char* name;
    CriterionKind kind;
    int f1;
    int f2;
    double x;
    // The true density to six digits, or 0 where the document's value is right and
    // must come back bit for bit.
    double truth;
};

// The case's name, so that a test's name reads the same at every run (not its bytes).
void PrintTo(const DensityCase& c, std::ostream* os) {
    *os << c.name;
}

const DensityCase kDensityCases[] = {
    {"Student4At1", Student, 4, 1, 1.0, 0},
    {"ChiSquare10At8", ChiSquare, 10, 1, 8.0, 0},
    {"ChiSquare225At565", ChiSquare, 225, 1, 565.0, 0},
    {"Fisher4_5At05", Fisher, 4, 5, 0.5, 0},
    {"Fisher1000_1000At09", Fisher, 1000, 1000, 0.9, 0},
    // The power of x overflows: infinity instead of a density near 0.
    {"ChiSquare226At600", ChiSquare, 226, 1, 600.0, 3.57065e-36},
    // The normaliser is so small that the power overflows at the mode.
    {"ChiSquare300AtTheMode", ChiSquare, 300, 1, 298.0, 0.0163322},
    // The normaliser underflows to 0: not a number everywhere.
    {"ChiSquare500At490", ChiSquare, 500, 1, 490.0, 0.0122329},
    // The normaliser overflows.
    {"Fisher500_10At09", Fisher, 500, 10, 0.9, 0.938418},
    // The power in the denominator overflows: a false 0 or not a number.
    {"Fisher1000_1000At105", Fisher, 1000, 1000, 1.05, 4.46032},
    {"Fisher1000_1000At11", Fisher, 1000, 1000, 1.1, 1.84256},
};

class PlotDensityTest : public testing::TestWithParam<DensityCase> {};

TEST_P(PlotDensityTest, DocumentWhereItHoldsTrueDensityWhereItOverflows) {
    const DensityCase& c = GetParam();
    const Criterion& criterion = *FindCriterion(c.kind);
    const double norm = criterion.prepare(c.f1, c.f2);
    const double document = criterion.density(c.x, c.f1, c.f2, norm);
    const double drawn = PlotDensity(criterion, c.x, c.f1, c.f2, norm);
    if (c.truth == 0) {
        EXPECT_EQ(std::memcmp(&drawn, &document, sizeof drawn), 0) << drawn << " " << document;
        return;
    }
    EXPECT_NEAR(drawn, c.truth, c.truth * 1e-5);
    EXPECT_FALSE(std::abs(document - c.truth) < c.truth * 1e-5) << "the case shows no overflow";
}

INSTANTIATE_TEST_SUITE_P(Cases, PlotDensityTest, testing::ValuesIn(kDensityCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct PeakCase {
    const char* name;
    CriterionKind kind;
    int f1;
    int f2;
    double height;
    double mode;
};

// The case's name, so that a test's name reads the same at every run (not its bytes).
void PrintTo(const PeakCase& c, std::ostream* os) {
    *os << c.name;
}

const PeakCase kPeakCases[] = {
    // Unbounded at 0: the document's substitute height stays.
    {"ChiSquare1", ChiSquare, 1, 1, 10.0, 0},
    {"Fisher1_10", Fisher, 1, 10, 10.0, 0},
    {"ChiSquare3", ChiSquare, 3, 1, 0.24197072451916, 1},
    {"ChiSquare280", ChiSquare, 280, 1, 0.0169088, 278},
    {"ChiSquare343", ChiSquare, 343, 1, 0.0152688, 341},
    {"Fisher500_10", Fisher, 500, 10, 0.95615, 0.83},
    {"Fisher1000_1000", Fisher, 1000, 1000, 6.31888, 998.0 / 1002},
};

class PlotPeakTest : public testing::TestWithParam<PeakCase> {};

TEST_P(PlotPeakTest, HeightIsTheDensityAtTheMode) {
    const PeakCase& c = GetParam();
    double height = 0;
    double mode = 0;
    PlotPeak(*FindCriterion(c.kind), c.f1, c.f2, height, mode);
    EXPECT_NEAR(mode, c.mode, 1e-12);
    EXPECT_NEAR(height, c.height, c.height * 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlotPeakTest, testing::ValuesIn(kPeakCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

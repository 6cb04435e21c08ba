// Exact values against a reference made at 60 digits by scripts/make-exact-reference
// (mpmath): every quantile and every probability to 1e-14 relative, for each test and tail,
// the edges among them (tails beside 0, lopsided degrees of freedom, subnormal numbers).

#include "core/math/ExactQuantile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

namespace {

// About 45 times the spacing of doubles at 1 (2.2e-16), which leaves a few dozen rounding steps
// for a whole quantile.
constexpr double kTolerance = 1e-14;

// Ties the words used in the reference file to the kind and tail passed to the functions. Each
// group becomes one test that reads the whole file and keeps its own lines.
struct Group {
    const char* name;
    const char* test; // the reference's name
    const char* tail;
    CriterionKind kind;
    Tail tailValue;
    int minCells = 150; // fewer in the reference means it lost lines
};

const Group kGroups[] = {
    {"student_two_sided", "student", "two-sided", Student, Tail::TwoSided},
    {"student_lower", "student", "lower", Student, Tail::Lower},
    {"student_upper", "student", "upper", Student, Tail::Upper},
    {"chi_square_lower", "chi-square", "lower", ChiSquare, Tail::Lower},
    {"chi_square_upper", "chi-square", "upper", ChiSquare, Tail::Upper},
    {"fisher_lower", "fisher", "lower", Fisher, Tail::Lower},
    {"fisher_upper", "fisher", "upper", Fisher, Tail::Upper},
    // No degrees of freedom: one cell per probability.
    {"normal_two_sided", "normal", "two-sided", Normal, Tail::TwoSided, 18},
    {"normal_lower", "normal", "lower", Normal, Tail::Lower, 17},
    {"normal_upper", "normal", "upper", Normal, Tail::Upper, 17},
};

// GoogleTest finds this overload by argument-dependent lookup and uses it for the parameter in its
// messages; otherwise it would dump the bytes of the struct.
void PrintTo(const Group& group, std::ostream* os) {
    *os << group.name;
}

// The relative error; below the smallest normal double, where a double holds fewer digits, the
// error in units of the smallest subnormal scaled so that one such unit counts as kTolerance:
// a subnormal value passes when it is the nearest or the next double.
double Relative(double value, double reference) {
    if (value == reference)
        return 0;
    const double error = std::fabs(value - reference);
    if (std::fabs(reference) < std::numeric_limits<double>::min())
        return error / std::numeric_limits<double>::denorm_min() * kTolerance;
    return error / std::fabs(reference);
}

class ExactReference : public testing::TestWithParam<Group> {};

TEST_P(ExactReference, QuantilesAndProbabilitiesToTheLastDigits) {
    const Group& group = GetParam();
    std::ifstream in(ZAVRILON_TEST_DATA "/exact-reference.txt");
    ASSERT_TRUE(in) << "tests/data/exact-reference.txt";
    std::string line;
    int cells = 0;
    double worstQuantile = 0;
    double worstProbability = 0;
    std::string worstQuantileCell;
    std::string worstProbabilityCell;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        // The numbers are read as text so that a failure can quote them with the digits the file
        // has.
        std::string test, tail, p, x, px;
        int f1 = 0, f2 = 0;
        // A line that does not yield all seven fields is skipped without a message, which is why
        // the cells are counted and checked after the loop.
        if (line.empty() || line[0] == '#' || !(fields >> test >> tail >> f1 >> f2 >> p >> x >> px))
            continue;
        if (test != group.test || tail != group.tail)
            continue;
        ++cells;
        // strtod reads each as the double nearest to it, as the script's float() did.
        const double P = std::strtod(p.c_str(), nullptr);
        const double value = std::strtod(x.c_str(), nullptr);
        const double probability = std::strtod(px.c_str(), nullptr);
        const std::string cell =
            test + " " + tail + " " + std::to_string(f1) + " " + std::to_string(f2) + " " + p;
        const double q = Relative(ExactQuantile(group.kind, f1, f2, P, group.tailValue), value);
        if (!(q <= worstQuantile)) {
            worstQuantile = q;
            worstQuantileCell = cell;
        }
        // Starts from the reference's x and not from the quantile computed above, so an error in
        // one function cannot hide or cause an error in the other.
        const double r =
            Relative(ExactProbability(group.kind, f1, f2, value, group.tailValue), probability);
        if (!(r <= worstProbability)) {
            worstProbability = r;
            worstProbabilityCell = cell + " at x = " + x;
        }
    }
    // Without this check a file with no matching line would pass, since both worst errors would
    // still be 0.
    EXPECT_GE(cells, group.minCells);
    EXPECT_LE(worstQuantile, kTolerance) << worstQuantileCell;
    EXPECT_LE(worstProbability, kTolerance) << worstProbabilityCell;
    // The figure the accuracy report states.
    EXPECT_LE(worstQuantile, kExactReferenceError) << worstQuantileCell;
    // Keeps the published constant honest: if a change makes the functions less accurate than
    // kExactReferenceError, the constant has to be raised deliberately.
    EXPECT_LE(worstProbability, kExactReferenceError) << worstProbabilityCell;
    // Printed on success too, so the margin left below the tolerance can be read from the test
    // log.
    std::printf("%s: %d cells, quantiles within %.2g, probabilities within %.2g\n", group.name,
                cells, worstQuantile, worstProbability);
}

// Counts the data lines of all tests and tails together, so adding or removing reference lines
// requires kExactReferenceCells to change with them.
TEST(ExactReferenceFile, HoldsTheCellsTheReportCounts) {
    std::ifstream in(ZAVRILON_TEST_DATA "/exact-reference.txt");
    std::string line;
    int cells = 0;
    while (std::getline(in, line))
        cells += !line.empty() && line[0] != '#';
    EXPECT_EQ(cells, kExactReferenceCells);
}

INSTANTIATE_TEST_SUITE_P(Reference, ExactReference, testing::ValuesIn(kGroups),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// The noncentral t, chi-square and F against a reference made at 40 digits by
// scripts/make-noncentral-reference (mpmath, by other roads than Boost.Math's series): the
// density and both tails to 1e-12 relative, and the quantile of each tail back to x; a
// noncentrality of 0 gives the central values bit for bit.

#include "core/math/CriterionRegistry.h"
#include "core/math/CriterionRequest.h"
#include "core/math/ExactQuantile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

namespace {

struct Group {
    const char* name;
    const char* test; // the reference's name
    CriterionKind kind;
    int minCells; // fewer in the reference means it lost lines
};

const Group kGroups[] = {
    {"student", "student", Student, 200},
    {"chi_square", "chi-square", ChiSquare, 200},
    {"fisher", "fisher", Fisher, 200},
};

void PrintTo(const Group& group, std::ostream* os) {
    *os << group.name;
}

double Relative(double value, double reference) {
    if (value == reference)
        return 0;
    return std::fabs(value - reference) / std::fabs(reference);
}

class NoncentralReference : public testing::TestWithParam<Group> {};

TEST_P(NoncentralReference, DensityTailsAndQuantilesToTwelveDigits) {
    const Group& group = GetParam();
    const Criterion& c = *FindCriterion(group.kind);
    ASSERT_NE(c.noncentral, nullptr);
    std::ifstream in(ZAVRILON_TEST_DATA "/noncentral-reference.txt");
    ASSERT_TRUE(in) << "tests/data/noncentral-reference.txt";
    std::string line;
    int cells = 0;
    double worst = 0;
    std::string worstCell;
    const auto measure = [&](double value, double reference, double slack, const char* what,
                             const std::string& cell) {
        const double error = std::max(0.0, Relative(value, reference) - slack);
        if (error > worst) {
            worst = error;
            worstCell = std::string(what) + " " + cell;
        }
    };
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string test;
        double f1 = 0, f2 = 0, ncp = 0, x = 0;
        std::string density, lower, upper;
        if (line.empty() || line[0] == '#' ||
            !(fields >> test >> f1 >> f2 >> ncp >> x >> density >> lower >> upper))
            continue;
        if (test != group.test)
            continue;
        ++cells;
        const double d = std::strtod(density.c_str(), nullptr);
        const double pl = std::strtod(lower.c_str(), nullptr);
        const double pu = std::strtod(upper.c_str(), nullptr);
        const NoncentralForm& form = *c.noncentral;
        measure(form.density(f1, f2, ncp, x), d, 0, "density", line);
        measure(ExactProbability(group.kind, f1, f2, x, Tail::Lower, ncp), pl, 0, "lower", line);
        measure(ExactProbability(group.kind, f1, f2, x, Tail::Upper, ncp), pu, 0, "upper", line);
        // The quantile of the double nearest the tail: that rounding moves x by up to
        // P / (x density) units in the last place, relative. A tail near 1 holds too few
        // digits of the other to say where x is.
        for (const Tail tail : {Tail::Lower, Tail::Upper}) {
            const double P = tail == Tail::Lower ? pl : pu;
            if (P > 0.999)
                continue;
            const double slack = 2.3e-16 * P / std::fabs(x * d);
            measure(ExactQuantile(group.kind, f1, f2, P, tail, ncp), x, slack,
                    tail == Tail::Lower ? "lower quantile" : "upper quantile", line);
        }
    }
    EXPECT_GE(cells, group.minCells);
    EXPECT_LE(worst, kNoncentralReferenceError) << worstCell;
}

INSTANTIATE_TEST_SUITE_P(Noncentral, NoncentralReference, testing::ValuesIn(kGroups),
                         [](const testing::TestParamInfo<Group>& info) {
                             return std::string(info.param.name);
                         });

// At a noncentrality of 0 every tail is the central form's own value, bit for bit.
TEST(Noncentral, ZeroIsTheCentralValueExactly) {
    for (const Criterion* c : AllCriteria()) {
        for (const Tail tail : OfferedTails(*c)) {
            for (const double P : {1e-10, 0.05, 0.5, 0.95}) {
                EXPECT_EQ(ExactQuantile(c->kind, 7, 12, P, tail, 0),
                          ExactQuantile(c->kind, 7, 12, P, tail))
                    << c->option << " P=" << P;
                EXPECT_EQ(ExactProbability(c->kind, 7, 12, 1.5, tail, 0),
                          ExactProbability(c->kind, 7, 12, 1.5, tail))
                    << c->option;
            }
        }
    }
}

// The t's area between -x and x: the quantile reads back the probability, on either side of
// delta's sign, and a tail beyond the middle is negative.
TEST(Noncentral, StudentTwoSidedAndNegativeValuesReadBack) {
    for (const double delta : {-4.0, -0.5, 0.5, 2.0, 40.0}) {
        for (const double P : {0.01, 0.3, 0.6, 0.95, 1 - 1e-9}) {
            const double x = ExactQuantile(Student, 8, 0, P, Tail::TwoSided, delta);
            ASSERT_GT(x, 0) << delta << " " << P;
            EXPECT_NEAR(ExactProbability(Student, 8, 0, x, Tail::TwoSided, delta), P, 1e-13 * P)
                << delta << " " << P;
        }
    }
    // Prob(T < 0) = Phi(-delta): beside it the lower value changes sign.
    const double half = std::erfc(2 / std::sqrt(2.0)) / 2; // Phi(-2)
    EXPECT_LT(ExactQuantile(Student, 8, 0, half * 0.99, Tail::Lower, 2), 0);
    EXPECT_GT(ExactQuantile(Student, 8, 0, half * 1.01, Tail::Lower, 2), 0);
    EXPECT_NEAR(ExactProbability(Student, 8, 0, 0, Tail::Lower, 2), half, 1e-15);
    EXPECT_EQ(ExactQuantile(Student, 8, 0, 0, Tail::Upper, 2),
              std::numeric_limits<double>::infinity());
    EXPECT_EQ(ExactQuantile(Student, 8, 0, 1, Tail::Lower, 2),
              std::numeric_limits<double>::infinity());
}

// What no noncentral form takes is no number: the normal's, a noncentrality out of range,
// infinite degrees of freedom, a two-sided chi-square.
TEST(Noncentral, WhatNoFormTakesIsNoNumber) {
    EXPECT_TRUE(std::isnan(ExactQuantile(Normal, 0, 0, 0.9, Tail::Upper, 1)));
    EXPECT_TRUE(std::isnan(ExactQuantile(ChiSquare, 5, 0, 0.9, Tail::Upper, -1)));
    EXPECT_TRUE(std::isnan(ExactQuantile(ChiSquare, 5, 0, 0.9, Tail::Upper, 1001)));
    EXPECT_TRUE(std::isnan(ExactQuantile(Student, 5, 0, 0.9, Tail::Upper, -1001)));
    EXPECT_TRUE(std::isnan(ExactProbability(Student, INFINITY, 0, 1, Tail::Upper, 1)));
    EXPECT_TRUE(std::isnan(ExactProbability(Fisher, 3, INFINITY, 1, Tail::Upper, 1)));
    EXPECT_TRUE(std::isnan(ExactProbability(ChiSquare, 3, 0, 1, Tail::TwoSided, 1)));
    EXPECT_FALSE(NoncentralityFits(Normal, 0, 0, 1));
    EXPECT_TRUE(NoncentralityFits(Normal, 0, 0, 0));
    EXPECT_TRUE(NoncentralityFits(Student, 3, 0, -1000));
}

} // namespace

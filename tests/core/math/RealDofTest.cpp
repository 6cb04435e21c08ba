// Degrees of freedom as real numbers (Welch's t test gives 13.7) and infinity (the limits
// textbook tables print), through the exact functions and a request.

#include "core/math/Criterion.h"
#include "core/math/CriterionRegistry.h"
#include "core/math/CriterionRequest.h"
#include "core/math/ExactQuantile.h"
#include "core/math/PlotDensity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Fraction {
    const char* name;
    CriterionKind kind;
    double f1;
    double f2;
    double P;
    double value; // by mpmath at 40 digits for the decimal P, in the test's own tail
};

void PrintTo(const Fraction& c, std::ostream* os) {
    *os << c.name;
}

class FractionalDofs : public testing::TestWithParam<Fraction> {};

TEST_P(FractionalDofs, HaveTheExactValueAndItsProbability) {
    const Fraction& c = GetParam();
    const double v = ExactQuantile(c.kind, c.f1, c.f2, c.P);
    // The double nearest P is up to half a unit off the decimal: a few units of the value.
    EXPECT_NEAR(v, c.value, 1e-15 * c.value);
    EXPECT_NEAR(ExactProbability(c.kind, c.f1, c.f2, v), c.P, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(
    RealDof, FractionalDofs,
    testing::Values(Fraction{"student_13_7", Student, 13.7, 0, 0.95, 2.149201262229809362},
                    Fraction{"chisquare_2_5", ChiSquare, 2.5, 0, 0.95, 6.928076113452425140},
                    Fraction{"fisher_3_5_7_25", Fisher, 3.5, 7.25, 0.99, 7.866251346578051889}),
    [](const testing::TestParamInfo<Fraction>& info) { return std::string(info.param.name); });

// Between its whole neighbours, as a table's row would put it.
TEST(RealDof, AFractionLiesBetweenItsWholeNeighbours) {
    for (Tail tail : {Tail::TwoSided, Tail::Upper}) {
        const double t13 = ExactQuantile(Student, 13, 0, 0.05, tail);
        const double t137 = ExactQuantile(Student, 13.7, 0, 0.05, tail);
        const double t14 = ExactQuantile(Student, 14, 0, 0.05, tail);
        EXPECT_LT(t14, t137);
        EXPECT_LT(t137, t13);
    }
}

// At infinity each test takes its limit: t the normal distribution, bit for bit; F
// chi-square over its degrees of freedom; both infinite, the single point 1.
TEST(RealDof, InfinityIsTheLimit) {
    for (Tail tail : {Tail::TwoSided, Tail::Lower, Tail::Upper}) {
        for (double P : {1e-300, 0.05, 0.5, 0.95, 1 - 1e-12}) {
            EXPECT_EQ(ExactQuantile(Student, kInf, 0, P, tail),
                      ExactQuantile(Normal, 0, 0, P, tail))
                << P;
            EXPECT_EQ(ExactProbability(Student, kInf, 0, 1.5, tail),
                      ExactProbability(Normal, 0, 0, 1.5, tail));
        }
    }
    const double chi = ExactQuantile(ChiSquare, 5, 0, 0.05, Tail::Upper);
    EXPECT_NEAR(ExactQuantile(Fisher, 5, kInf, 0.05, Tail::Upper), chi / 5, 4e-16 * chi / 5);
    const double low = ExactQuantile(ChiSquare, 10, 0, 0.05, Tail::Lower);
    EXPECT_NEAR(ExactQuantile(Fisher, kInf, 10, 0.05, Tail::Upper), 10 / low, 4e-16 * 10 / low);
    EXPECT_EQ(ExactQuantile(Fisher, kInf, kInf, 0.95, Tail::Lower), 1);
    // Far out the finite test approaches its limit.
    EXPECT_NEAR(ExactQuantile(Fisher, 5, 1e9, 0.05, Tail::Upper), chi / 5, 1e-7);
    EXPECT_NEAR(ExactQuantile(Fisher, 1e9, 10, 0.05, Tail::Upper), 10 / low, 1e-6);
    EXPECT_NEAR(ExactProbability(Fisher, kInf, 10, 10 / low, Tail::Upper), 0.05, 1e-15);
    EXPECT_NEAR(ExactProbability(Fisher, 5, kInf, chi / 5, Tail::Lower), 0.95, 1e-15);
}

// Whole numbers go to the document's search; fractions and infinity have exact values only.
TEST(RealDof, OnlyWholeNumbersAreSearched) {
    const Criterion& t = *FindCriterion(Student);
    EXPECT_TRUE(WholeDofs(t, 13, 0.5)) << "f2 is not t's";
    EXPECT_FALSE(WholeDofs(t, 13.7, 0));
    EXPECT_FALSE(WholeDofs(t, kInf, 0));
    EXPECT_FALSE(WholeDofs(*FindCriterion(Fisher), 4, 2.5));
    double searchP = 0;
    EXPECT_TRUE(SearchProbability(MakeRequest(Student, 13, 0, 0.95), searchP));
    EXPECT_FALSE(SearchProbability(MakeRequest(Student, 13.7, 0, 0.95), searchP));
    EXPECT_FALSE(SearchProbability(MakeRequest(Fisher, 4, kInf, 0.95), searchP));
    CriterionRequest search = MakeRequest(Student, 13.7, 0, 0.95);
    search.method = Method::Search;
    EXPECT_EQ(ValuesMethod(search), Method::Exact);
    search.f1 = 13;
    EXPECT_EQ(ValuesMethod(search), Method::Search);
    EXPECT_EQ(ValuesMethod(MakeRequest(Student, 13.7, 0, 0.95)), Method::Default);
}

TEST(RealDof, TextsShowTheDegreesOfFreedomAsTyped) {
    EXPECT_EQ(DofText(4), "4");
    EXPECT_EQ(DofText(1000), "1000");
    EXPECT_EQ(DofText(13.7), "13.7");
    EXPECT_EQ(DofText(kInf), "inf");
    EXPECT_EQ(DofText(1.0 / 3), "0.3333333333333333");
}

// The plot draws a fraction from the exact density, peaked at its mode.
TEST(RealDof, ThePlotHasTheExactDensityAndMode) {
    const Criterion& f = *FindCriterion(Fisher);
    double height = 0;
    double x = 0;
    PlotPeak(f, 5.5, 10.5, height, x);
    EXPECT_NEAR(x, (3.5 / 5.5) * (10.5 / 12.5), 1e-15);
    EXPECT_DOUBLE_EQ(height, f.exactDensity(5.5, 10.5, x));
    EXPECT_LT(PlotDensity(f, x * 1.01, 5.5, 10.5, 0), height);
    EXPECT_LT(PlotDensity(f, x * 0.99, 5.5, 10.5, 0), height);
    const Criterion& chi = *FindCriterion(ChiSquare);
    PlotPeak(chi, 1.5, 0, height, x);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(height, 10) << "unbounded at 0: the document's substitute height";
}

} // namespace

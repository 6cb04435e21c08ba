// The normal distribution's own values: the z a user looks up, each tail, the density the
// plot draws, and the values a probability gives back.

#include "core/math/Criterion.h"
#include "core/math/CriterionRegistry.h"
#include "core/math/ExactQuantile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// The values a z table gives (the reference file holds them to the last digit).
struct Case {
    const char* name;
    Tail tail;
    double P;
    const char* z;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class NormalQuantile : public testing::TestWithParam<Case> {};

TEST_P(NormalQuantile, IsTheZATableGives) {
    const Case& c = GetParam();
    const double z = ExactQuantile(Normal, 0, 0, c.P, c.tail);
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", z);
    EXPECT_STREQ(text, c.z);
    // And back: the probability of that z in the same tail.
    EXPECT_NEAR(ExactProbability(Normal, 0, 0, z, c.tail), c.P, 1e-12 * c.P);
}

const Case kCases[] = {
    {"two_sided_95", Tail::TwoSided, 0.95, "1.960"},
    {"two_sided_99", Tail::TwoSided, 0.99, "2.576"},
    {"lower_95", Tail::Lower, 0.95, "1.645"},
    {"lower_5_is_negative", Tail::Lower, 0.05, "-1.645"},
    {"upper_half_percent", Tail::Upper, 0.005, "2.576"},
    {"upper_far", Tail::Upper, 1e-300, "37.047"},
};

INSTANTIATE_TEST_SUITE_P(Values, NormalQuantile, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Normal, EndsOfEachTail) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ExactQuantile(Normal, 0, 0, 0, Tail::TwoSided), 0);
    EXPECT_EQ(ExactQuantile(Normal, 0, 0, 1, Tail::TwoSided), inf);
    EXPECT_EQ(ExactQuantile(Normal, 0, 0, 1, Tail::Lower), inf);
    EXPECT_EQ(ExactQuantile(Normal, 0, 0, 0, Tail::Lower), -inf);
    EXPECT_EQ(ExactQuantile(Normal, 0, 0, 0.5, Tail::Upper), 0);
    EXPECT_FALSE(std::signbit(ExactQuantile(Normal, 0, 0, 0.5, Tail::Lower))) << "no -0";
    EXPECT_EQ(ExactProbability(Normal, 0, 0, -inf, Tail::Lower), 0);
    EXPECT_EQ(ExactProbability(Normal, 0, 0, -2, Tail::TwoSided),
              ExactProbability(Normal, 0, 0, 2, Tail::TwoSided));
    EXPECT_TRUE(std::isnan(ExactQuantile(Normal, 0, 0, 1.5, Tail::Upper)));
}

TEST(Normal, DensityAndPeakAreTheStandardNormals) {
    const Criterion& z = *FindCriterion(Normal);
    const double norm = z.prepare(0, 0);
    EXPECT_DOUBLE_EQ(z.density(0, 0, 0, norm), 0.3989422804014327);
    EXPECT_DOUBLE_EQ(z.density(1.959963984540054, 0, 0, norm), 0.05844506980503538);
    double peak = 0;
    double at = 1;
    z.peak(0, 0, peak, at);
    EXPECT_DOUBLE_EQ(peak, 0.3989422804014327);
    EXPECT_EQ(at, 0) << "the mode at 0, so the plot's range is Student's";
    EXPECT_FALSE(z.HasSearch()) << "exact values only";
}

} // namespace

#include "core/math/Criterion.h"
#include "core/math/CriterionRegistry.h"

#include "core/math/CriterionRequest.h"
#include "core/math/ExactQuantile.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(Criterion, EveryKindFindsItsOwnDescriptionInComboOrder) {
    const std::vector<const Criterion*> all = AllCriteria();
    ASSERT_EQ(all.size(), 4u);
    for (std::size_t k = 0; k < all.size(); ++k) {
        const CriterionKind kind = static_cast<CriterionKind>(k);
        ASSERT_EQ(FindCriterion(kind), all[k]);
        EXPECT_EQ(all[k]->kind, kind);
    }
    for (int kind : {-1, 4, 7, INT_MIN, INT_MAX}) {
        EXPECT_EQ(FindCriterion(static_cast<CriterionKind>(kind)), nullptr) << kind;
        EXPECT_EQ(MakeRequest(static_cast<CriterionKind>(kind)).test, nullptr) << kind;
    }
}

// Each test's names, where they are shown, are tested there: the result text, the pages,
// the batch tool, the plot's title and the accuracy report.
TEST(Criterion, EachDegreesOfFreedomHasANameAndARange) {
    for (const Criterion* c : AllCriteria()) {
        for (int i = 0; i < 2; ++i) {
            const DofRange& range = c->dofs[i];
            EXPECT_EQ(range.meaning != nullptr, i < c->dofCount) << c->option << " " << i;
            if (i < c->dofCount) {
                // The window's boxes have always taken 1 to 1000.
                EXPECT_EQ(range.minimum, 1) << c->option;
                EXPECT_EQ(range.maximum, 1000) << c->option;
                EXPECT_TRUE(InDofRange(*c, i, 13.7)) << c->option;
                EXPECT_FALSE(InDofRange(*c, i, 0.5)) << c->option;
                EXPECT_EQ(InDofRange(*c, i, INFINITY), range.infinite) << c->option;
            }
        }
        EXPECT_FALSE(InDofRange(*c, c->dofCount, 5)) << c->option << ": no such degrees of freedom";
    }
}

// A request starts with the tail that the test's P means, and with the checked default.
TEST(Criterion, RequestStartsWithTheTestsOwnTailAndTheDefaultMethod) {
    const struct {
        CriterionKind kind;
        Tail tail;
    } cases[] = {{Student, Tail::TwoSided},
                 {ChiSquare, Tail::Lower},
                 {Fisher, Tail::Lower},
                 {Normal, Tail::TwoSided}};
    for (const auto& c : cases) {
        const CriterionRequest request = MakeRequest(c.kind, 4, 5, 0.95);
        EXPECT_EQ(request.test, FindCriterion(c.kind)) << c.kind;
        EXPECT_EQ(request.tail, c.tail) << c.kind;
        EXPECT_EQ(request.method, Method::Default) << c.kind;
    }
}

// Every layer calls these without asking; only a test without a search leaves its three
// search functions out, all together.
TEST(Criterion, EveryDescriptionHasEveryFunction) {
    for (const Criterion* c : AllCriteria()) {
        SCOPED_TRACE(c->option);
        const bool present[] = {c->progressText != nullptr,
                                c->cellName != nullptr,
                                c->pageShowsValue != nullptr,
                                c->failureMeaning != nullptr,
                                c->prepare != nullptr,
                                c->density != nullptr,
                                c->peak != nullptr,
                                c->exactQuantile != nullptr,
                                c->exactProbability != nullptr,
                                c->exactDensity != nullptr};
        for (std::size_t i = 0; i < std::size(present); ++i)
            EXPECT_TRUE(present[i]) << i;
        EXPECT_EQ(c->quantiles != nullptr, c->HasSearch());
        EXPECT_EQ(c->estimatePanels != nullptr, c->HasSearch());
        for (const char* text : {c->resultName, c->plotName, c->option, c->optionHelp,
                                 c->reportName, c->pageTitle, c->pageHeading})
            EXPECT_NE(text, nullptr);
    }
}

TEST(Criterion, PercentIsTheTruncatedDoubleProduct) {
    // 97 * (100.0 / 194) is just below 50; an integer division would give 50.
    EXPECT_EQ(TablePercent(97, 194), 49);
    EXPECT_EQ(TablePercent(0, 1), 0);
    EXPECT_EQ(TablePercent(3, 4), 75);
}

TEST(Criterion, OnlyChiSquaresPageRefusesValuesOutsideZeroToThreeHundred) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Criterion& chi = *FindCriterion(ChiSquare);
    for (double v : {1e-9, 9.49, 299.9996})
        EXPECT_TRUE(chi.pageShowsValue(v)) << v;
    for (double v : {0.0, -0.0, -1.0, 300.0, 1000.0, inf, nan})
        EXPECT_FALSE(chi.pageShowsValue(v)) << v;
    for (CriterionKind kind : {Student, Fisher}) {
        for (double v : {0.0, -320000.0, 300.0, inf, nan})
            EXPECT_TRUE(FindCriterion(kind)->pageShowsValue(v)) << kind << " " << v;
    }
}

// What a caller gets from a description's functions: the test's density, its peak (the
// mode) and its critical value, against reference values of the distributions; a row of
// searches gives each cell bit for bit what the single search gives.
TEST(Criterion, FunctionsComputeTheTestsDistribution) {
    const struct {
        CriterionKind kind;
        int f1;
        int f2;
        double densityAt1_3;
        double peakX;
        double peakDensity;
        double value95; // the critical value at P = 0.95
    } cases[] = {
        {Student, 7, 0, 0.16209296, 0, 0.38499145, 2.3646243},
        {ChiSquare, 3, 0, 0.23745993, 1, 0.24197072, 7.8147279},
        {Fisher, 4, 9, 0.32798622, 0.40909091, 0.67522834, 3.6330885},
    };
    for (const auto& c : cases) {
        const Criterion& test = *FindCriterion(c.kind);
        SCOPED_TRACE(test.option);
        const double norm = test.prepare(c.f1, c.f2);
        EXPECT_NEAR(test.density(1.3, c.f1, c.f2, norm), c.densityAt1_3, 1e-8);
        double peakDensity = 0;
        double peakX = 0;
        test.peak(c.f1, c.f2, peakDensity, peakX);
        EXPECT_NEAR(peakX, c.peakX, 1e-8);
        EXPECT_NEAR(peakDensity, c.peakDensity, 1e-8);
        const double value = test.quantile(c.f1, c.f2, 0.95, norm, nullptr, nullptr);
        // The search is good to about the fifth digit here.
        EXPECT_NEAR(value, c.value95, 2e-5);
        const double P[] = {0.5, 0.95};
        double row[2] = {};
        test.quantiles(c.f1, c.f2, norm, P, 2, nullptr, row, {});
        EXPECT_TRUE(SameBits(row[1], value));
        EXPECT_TRUE(SameBits(row[0], test.quantile(c.f1, c.f2, 0.5, norm, nullptr, nullptr)));
    }
}

// A test reads only as many degrees of freedom as it has: a hidden box never changes a
// value, nor does a degrees of freedom the test lacks (0 or any other).
TEST(Criterion, DegreesOfFreedomBeyondTheTestsAreNotRead) {
    for (const Criterion* c : AllCriteria()) {
        SCOPED_TRACE(c->option);
        if (c->dofCount == 2)
            continue; // nothing it lacks
        // Two settings that differ only in the dofs the test does not have.
        const int a1 = c->dofCount >= 1 ? 5 : 1;
        const int b1 = c->dofCount >= 1 ? 5 : 0;
        const int a2 = 1;
        const int b2 = 1000;
        const double norm = c->prepare(a1, a2);
        EXPECT_TRUE(SameBits(norm, c->prepare(b1, b2)));
        EXPECT_TRUE(SameBits(c->density(1.5, a1, a2, norm), c->density(1.5, b1, b2, norm)));
        if (c->HasSearch()) {
            EXPECT_TRUE(SameBits(c->quantile(a1, a2, 0.9, norm, nullptr, nullptr),
                                 c->quantile(b1, b2, 0.9, norm, nullptr, nullptr)));
        }
        for (Tail tail : OfferedTails(*c))
            EXPECT_TRUE(SameBits(ExactQuantile(c->kind, a1, a2, 0.9, tail),
                                 ExactQuantile(c->kind, b1, b2, 0.9, tail)));
    }
}

} // namespace

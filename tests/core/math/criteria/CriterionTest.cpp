#include "core/math/Criterion.h"

#include "core/math/CriterionRequest.h"
#include "core/math/Distributions.h"
#include "core/math/ExactQuantile.h"
#include "core/math/Quantile.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

// What each test's description must say. No default: a new kind does not compile here until
// its row is written.
struct Expected {
    int dofCount;
    Tail defaultTail;
    bool mayBeUnboundedAtZero;
    const char* resultName;
    const char* plotName;
    const char* option;
    const char* pageTitle;
    int pageDecimals;
    const char* firstProgress; // cell 0 of 4 at P = 0.95, f1 = 4, f2 = 5
    const char* thirdProgress; // cell 2 of 4
    const char* cellName;
};

Expected ExpectedOf(CriterionKind kind) {
    switch (kind) {
    case Student:
        return {1,
                Tail::TwoSided,
                false,
                "Student",
                "1/2 Student",
                "student",
                "Student coefficients table",
                3,
                "t(0.95,4):  0%",
                "t(0.95,4):  50%",
                "t(4; 0.95)"};
    case ChiSquare:
        return {1,
                Tail::Lower,
                true,
                "X2",
                "X2",
                "chi-square",
                "Chi-square coefficients table",
                3,
                "X2(0.95,4):  0%",
                "X2(0.95,4):  50%",
                "X2(4; 0.95)"};
    case Fisher:
        // Fisher's percentage lags one cell behind.
        return {2,
                Tail::Lower,
                true,
                "Fisher",
                "Fisher",
                "fisher",
                "Fisher coefficients table",
                2,
                "F(0.95,4,5) - 0%",
                "F(0.95,4,5) - 25%",
                "F(4,5; 0.95)"};
    }
    return {};
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(Criterion, EveryKindFindsItsOwnDescriptionInComboOrder) {
    const std::vector<const Criterion*> all = AllCriteria();
    ASSERT_EQ(all.size(), 3u);
    for (std::size_t k = 0; k < all.size(); ++k) {
        const CriterionKind kind = static_cast<CriterionKind>(k);
        ASSERT_EQ(FindCriterion(kind), all[k]);
        EXPECT_EQ(all[k]->kind, kind);
    }
    for (int kind : {-1, 3, 7, INT_MIN, INT_MAX}) {
        EXPECT_EQ(FindCriterion(static_cast<CriterionKind>(kind)), nullptr) << kind;
        EXPECT_EQ(MakeRequest(static_cast<CriterionKind>(kind)).test, nullptr) << kind;
    }
}

TEST(Criterion, NamesAreTheProgramsTexts) {
    for (const Criterion* c : AllCriteria()) {
        const Expected e = ExpectedOf(c->kind);
        SCOPED_TRACE(e.option);
        EXPECT_EQ(c->dofCount, e.dofCount);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(c->dofNames[i] != nullptr, i < e.dofCount) << i;
        EXPECT_EQ(c->defaultTail, e.defaultTail);
        // A request for the test starts with its own tail and the search.
        const CriterionRequest request = MakeRequest(c->kind, 4, 5, 0.95);
        EXPECT_EQ(request.test, c);
        EXPECT_EQ(request.tail, e.defaultTail);
        EXPECT_EQ(request.method, Method::Search);
        EXPECT_EQ(c->mayBeUnboundedAtZero, e.mayBeUnboundedAtZero);
        EXPECT_STREQ(c->resultName, e.resultName);
        EXPECT_STREQ(c->plotName, e.plotName);
        EXPECT_STREQ(c->option, e.option);
        EXPECT_STREQ(c->pageTitle, e.pageTitle);
        EXPECT_EQ(c->pageDecimals, e.pageDecimals);
        EXPECT_EQ(c->progressText(0.95, 4, 5, 0, 4), e.firstProgress);
        EXPECT_EQ(c->progressText(0.95, 4, 5, 2, 4), e.thirdProgress);
        EXPECT_EQ(c->cellName(4, 5, 0.95), e.cellName);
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

// The description's functions are the test's own, bit for bit.
TEST(Criterion, FunctionsAreTheTestsOwn) {
    const Criterion& t = *FindCriterion(Student);
    const Criterion& c = *FindCriterion(ChiSquare);
    const Criterion& f = *FindCriterion(Fisher);
    const double nt = StudentPrepare(7);
    const double nc = ChiSquarePrepare(3);
    const double nf = FisherPrepare(4, 9);
    EXPECT_TRUE(SameBits(t.prepare(7, 99), nt));
    EXPECT_TRUE(SameBits(c.prepare(3, 99), nc));
    EXPECT_TRUE(SameBits(f.prepare(4, 9), nf));
    EXPECT_TRUE(SameBits(t.density(1.3, 7, 99, nt), StudentDensity(1.3, 7, nt)));
    EXPECT_TRUE(SameBits(c.density(1.3, 3, 99, nc), ChiSquareDensity(1.3, 3, nc)));
    EXPECT_TRUE(SameBits(f.density(1.3, 4, 9, nf), FisherDensity(1.3, 4, 9, nf)));
    EXPECT_TRUE(SameBits(t.quantile(7, 99, 0.95, nt, nullptr, nullptr),
                         StudentQuantile(7, 0.95, nt, nullptr)));
    EXPECT_TRUE(SameBits(c.quantile(3, 99, 0.95, nc, nullptr, nullptr),
                         ChiSquareQuantile(3, 0.95, nc, nullptr)));
    EXPECT_TRUE(SameBits(f.quantile(4, 9, 0.95, nf, nullptr, nullptr),
                         FisherQuantile(4, 9, 0.95, nf, nullptr)));
    double d1, x1, d2, x2;
    c.peak(3, 99, d1, x1);
    ChiSquarePeak(3, d2, x2);
    EXPECT_TRUE(SameBits(d1, d2) && SameBits(x1, x2));
    f.peak(4, 9, d1, x1);
    FisherPeak(4, 9, d2, x2);
    EXPECT_TRUE(SameBits(d1, d2) && SameBits(x1, x2));
}

// A test's f2 is read only where it has one: the hidden f2 box never changes a value.
TEST(Criterion, SecondDofIsReadOnlyWhereTheTestHasOne) {
    for (const Criterion* c : AllCriteria()) {
        if (c->HasSecondDof())
            continue;
        const double norm = c->prepare(5, 1);
        EXPECT_TRUE(SameBits(norm, c->prepare(5, 1000))) << c->option;
        EXPECT_TRUE(SameBits(c->quantile(5, 1, 0.9, norm, nullptr, nullptr),
                             c->quantile(5, 1000, 0.9, norm, nullptr, nullptr)))
            << c->option;
        EXPECT_TRUE(SameBits(ExactQuantile(c->kind, 5, 0, 0.9), ExactQuantile(c->kind, 5, 7, 0.9)))
            << c->option;
    }
}

} // namespace

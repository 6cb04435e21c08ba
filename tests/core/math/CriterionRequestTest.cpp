/*
 * Checks how a tail and its P turn into the P that a criterion's search takes, and which tails
 * each criterion offers. SearchProbability tells by its result whether an equivalent exists and
 * hands it back through its last argument, so that argument counts only after true.
 */
#include "core/math/CriterionRequest.h"
#include "core/math/CriterionRegistry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Which P of its own the search answers for P in a tail, and where it cannot.
TEST(CriterionRequest, SearchProbabilityIsTheOwnTailsEquivalent) {
    // NaN marks the refusals because 0 is a real answer here, the lower end of chi-square.
    constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    // Student's search is two-sided, so lower 0.95 leaves 0.05 above and 0.05 below, hence 0.9.
    // Upper 0.7 would give 1 - 1.4 = -0.4, no probability, and is refused.
    const struct {
        const char* name;
        CriterionKind kind;
        Tail tail;
        double P;
        double searchP; // kNone: no equivalent, the value is exact
    } cases[] = {
        {"own_two_sided", Student, Tail::TwoSided, 0.95, 0.95},
        {"own_tail_keeps_its_ends", ChiSquare, Tail::Lower, 0, 0},
        {"upper_alpha_is_lower_1_minus_alpha", ChiSquare, Tail::Upper, 0.05, 1 - 0.05},
        {"fisher_upper", Fisher, Tail::Upper, 0.99, 1 - 0.99},
        {"upper_end_is_infinite", Fisher, Tail::Upper, 0, kNone},
        {"no_two_sided_chi_square", ChiSquare, Tail::TwoSided, 0.95, kNone},
        {"student_lower_above_the_middle", Student, Tail::Lower, 0.95, 2 * 0.95 - 1},
        {"student_lower_below_the_middle", Student, Tail::Lower, 0.05, kNone},
        {"student_upper_alpha", Student, Tail::Upper, 0.05, 1 - 2 * 0.05},
        {"student_middle_is_0", Student, Tail::Upper, 0.5, kNone},
        {"student_upper_above_the_middle", Student, Tail::Upper, 0.7, kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No probability is -1, so a true result that wrote nothing fails the comparison.
        double searchP = -1;
        const bool searched = SearchProbability(*FindCriterion(c.kind), c.tail, c.P, searchP);
        EXPECT_EQ(searched, !std::isnan(c.searchP));
        if (searched) {
            EXPECT_EQ(searchP, c.searchP);
        }
    }
}

TEST(CriterionRequest, TestsOfferTheirTailsAndNameOnlyAnother) {
    EXPECT_EQ(OfferedTails(*FindCriterion(Student)),
              (std::vector<Tail>{Tail::TwoSided, Tail::Lower, Tail::Upper}));
    EXPECT_EQ(OfferedTails(*FindCriterion(Fisher)), (std::vector<Tail>{Tail::Lower, Tail::Upper}));
    // A new request has the criterion's own tail, which is not named; only the change to Upper
    // makes it so.
    CriterionRequest request = MakeRequest(ChiSquare, 4);
    EXPECT_FALSE(NamesTail(request));
    request.tail = Tail::Upper;
    EXPECT_TRUE(NamesTail(request));
    EXPECT_FALSE(NamesTail(MakeRequest(static_cast<CriterionKind>(-1))));
}

} // namespace

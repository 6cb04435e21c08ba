/*
 * Drives the quantile searches of Student, chi-square and Fisher through the Criterion interface
 * and checks their values, failure codes, panel counts and reaction to a cancel event. Most single
 * searches go through Solve, which finds the criterion, prepares its normaliser and hands both
 * degrees of freedom and normaliser to quantile. The row test calls quantiles once for a list of
 * P, then repeats the cells with quantile on the same normaliser and compares. Values from tables
 * are compared as text with three decimals, while two runs of the same search must agree exactly.
 */
#include "core/math/Quantile.h"
#include "core/math/Criterion.h"
#include "core/math/CriterionKind.h"
#include "core/math/CriterionRegistry.h"
#include "core/math/Distributions.h"
#include "platform/ManualResetEvent.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using zavrilon::ManualResetEvent;

// Arguments of one search. They are deliberately not limited to meaningful values: the tables
// below also pass zero or negative degrees of freedom and P = 2. Where the kind has no second
// degree of freedom, f2 is 0.
struct Search {
    const char* name;
    CriterionKind kind;
    int f1;
    int f2;
    double p;
};

// The normaliser belongs to one pair f1, f2, so it is prepared here from the same pair that
// quantile receives. Without an event the search cannot be cancelled, and without a counter the
// panel count is not asked for.
double Solve(const Search& s, const ManualResetEvent* cancel = nullptr,
             long long* panels = nullptr) {
    const Criterion& c = *FindCriterion(s.kind);
    return c.quantile(s.f1, s.f2, s.p, c.prepare(s.f1, s.f2), cancel, panels);
}

// Rounds as a printed table does: 2.2281 becomes "2.228". The sign of a zero survives in printf,
// so -0.0 would give "-0.000" and fail a row that expects "0.000".
std::string ThreeDecimals(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", v);
    return text;
}

struct Displayed {
    Search search;
    const char* shown;
};

// The case's name, so that a test's name reads the same at every run (not its bytes).
void PrintTo(const Displayed& c, std::ostream* os) {
    *os << c.search.name;
}

class QuantileDisplayed : public testing::TestWithParam<Displayed> {};

TEST_P(QuantileDisplayed, ShowsTheTableValue) {
    const Displayed& c = GetParam();
    EXPECT_EQ(ThreeDecimals(Solve(c.search)), c.shown);
}

// P is the two-sided area for Student and the lower tail for the other two: Student with f = 10 at
// 0.95 gives 2.228, not the one-sided 1.812. Closed forms can be checked by hand: chi-square with
// f = 2 gives -2 ln 0.05 = 5.991, and F(2, 10) gives 5 (0.05^-0.2 - 1) = 4.103. Chi-square with f
// = 10 shows 18.306 although the exact quantile rounds to 18.307, because the row pins what the
// search returns.
const Displayed kDisplayed[] = {
    {{"student_10_095", Student, 10, 0, 0.95}, "2.228"},
    {{"student_1_095", Student, 1, 0, 0.95}, "12.706"},
    {{"student_1_099", Student, 1, 0, 0.99}, "63.657"},
    {{"student_5_05", Student, 5, 0, 0.5}, "0.727"},
    {{"student_4_095", Student, 4, 0, 0.95}, "2.776"},
    {{"chi_1_095", ChiSquare, 1, 0, 0.95}, "3.841"},
    {{"chi_1_010", ChiSquare, 1, 0, 0.10}, "0.016"},
    {{"chi_2_095_closed_form", ChiSquare, 2, 0, 0.95}, "5.991"},
    {{"chi_3_095", ChiSquare, 3, 0, 0.95}, "7.815"},
    {{"chi_4_095", ChiSquare, 4, 0, 0.95}, "9.488"},
    {{"chi_10_095", ChiSquare, 10, 0, 0.95}, "18.306"},
    {{"fisher_5_10_095", Fisher, 5, 10, 0.95}, "3.326"},
    {{"fisher_1_10_095_simpson", Fisher, 1, 10, 0.95}, "4.965"},
    {{"fisher_1_2_095_simpson", Fisher, 1, 2, 0.95}, "18.513"},
    {{"fisher_1_1_095_closed_form", Fisher, 1, 1, 0.95}, "161.448"},
    {{"fisher_2_10_095_closed_form", Fisher, 2, 10, 0.95}, "4.103"},
    {{"fisher_3_5_099", Fisher, 3, 5, 0.99}, "12.060"},
    {{"fisher_10_10_05", Fisher, 10, 10, 0.5}, "1.000"},
    {{"fisher_4_5_095", Fisher, 4, 5, 0.95}, "5.192"},
    // P = 0: the area already equals P.
    {{"student_p0", Student, 3, 0, 0}, "0.000"},
    {{"chi_3_p0", ChiSquare, 3, 0, 0}, "0.000"},
    {{"fisher_3_4_p0", Fisher, 3, 4, 0}, "0.000"},
    {{"fisher_1_4_p0", Fisher, 1, 4, 0}, "0.000"},
    {{"fisher_2_4_p0", Fisher, 2, 4, 0}, "0.000"},
    {{"fisher_1_1_p0", Fisher, 1, 1, 0}, "0.000"},
    // Chi-square f = 1 starts with an area above 1e-6 and a width below the minimal step.
    {{"chi_1_p0_fails_at_once", ChiSquare, 1, 0, 0}, "-320000.001"},
};

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique
// within the suite, which binds the name field of each new row.
INSTANTIATE_TEST_SUITE_P(Quantile, QuantileDisplayed, testing::ValuesIn(kDisplayed),
                         [](const auto& info) { return std::string(info.param.search.name); });

// The event is set before the search begins, so the first poll already sees it. The panel count at
// the return therefore tells where that poll sits, and it must be the same for the different
// criteria and rules.
TEST(Quantile, PolledEventCancelsAtThe102ndPanel) {
    ManualResetEvent cancel;
    cancel.Set();
    for (const Search& s :
         {Search{"student", Student, 4, 0, 0.95}, Search{"chi", ChiSquare, 1, 0, 0.95},
          Search{"fisher", Fisher, 5, 10, 0.95}, Search{"fisher_simpson", Fisher, 1, 10, 0.95}}) {
        long long panels = 0;
        // The panel counter has to be filled in on the cancelled path too, since the next check
        // reads it.
        EXPECT_EQ(Solve(s, &cancel, &panels), kQuantileCancelled) << s.name;
        EXPECT_EQ(panels, 102) << s.name;
    }
}

TEST(Quantile, EventIsNotPolledBeforeThe102ndPanelNorByClosedForms) {
    ManualResetEvent cancel;
    cancel.Set();
    // Closed forms never poll.
    EXPECT_EQ(ThreeDecimals(Solve({"chi2", ChiSquare, 2, 0, 0.95}, &cancel)), "5.991");
    EXPECT_EQ(ThreeDecimals(Solve({"f2", Fisher, 2, 10, 0.95}, &cancel)), "4.103");
    EXPECT_EQ(ThreeDecimals(Solve({"f11", Fisher, 1, 1, 0.95}, &cancel)), "161.448");
    // A search that ends within 101 panels returns its value.
    long long panels = 0;
    const double p0 = Solve({"p0", Student, 4, 0, 0}, &cancel, &panels);
    EXPECT_EQ(p0, 0);
    // Shows why the set event had no effect: the search was over before the panel at which it
    // would have been polled.
    EXPECT_LT(panels, 102);
}

TEST(Quantile, UnsignalledEventChangesNothing) {
    ManualResetEvent cancel;
    const Search s{"fisher", Fisher, 5, 10, 0.95};
    long long withEvent = 0;
    long long without = 0;
    // Compared without tolerance, because polling must not alter a single step of the arithmetic.
    // Each call has its own counter, so the order in which the two arguments are evaluated does
    // not matter.
    EXPECT_EQ(Solve(s, &cancel, &withEvent), Solve(s, nullptr, &without));
    EXPECT_EQ(withEvent, without);
}

// The two searches differ in criterion, degrees of freedom and P, so working state shared between
// calls could show up as a changed value. The reference values are computed before either thread
// starts.
TEST(Quantile, TwoThreadsGiveTheSameResultsAsOneAfterTheOther) {
    const Search a{"student", Student, 7, 0, 0.99};
    const Search b{"fisher", Fisher, 6, 9, 0.9};
    const double aAlone = Solve(a);
    const double bAlone = Solve(b);
    double aThreaded = 0;
    double bThreaded = 0;
    std::thread ta([&] { aThreaded = Solve(a); });
    std::thread tb([&] { bThreaded = Solve(b); });
    // Each thread writes only its own result, and the joins order those writes before the reads
    // below.
    ta.join();
    tb.join();
    EXPECT_EQ(aThreaded, aAlone);
    EXPECT_EQ(bThreaded, bAlone);
}

// Searches that cannot reach P, or whose densities are not finite, still end, negatively.
// One row each, so that ctest -j spreads the long ones.
struct Hopeless {
    Search search;
    double expected; // 0: any negative value
};

// The case's name, so that a test's name reads the same at every run (not its bytes).
void PrintTo(const Hopeless& c, std::ostream* os) {
    *os << c.search.name;
}

class HopelessSearch : public testing::TestWithParam<Hopeless> {};

TEST_P(HopelessSearch, EndsWithAFailureValue) {
    const Hopeless& c = GetParam();
    const double v = Solve(c.search);
    // A failure value is negative, so 0 can never be one and is free to mean that the row names no
    // particular code.
    if (c.expected != 0) {
        EXPECT_EQ(v, c.expected);
    }
    // Also runs for the rows with a named code, so it checks that the code itself is negative:
    // callers can tell failure by the sign alone.
    EXPECT_LT(v, 0);
}

// With P = 1 a power tail leaves the area short for very long: for Student with f = 1 about 2 /
// (pi x) is still missing, 0.0006 at x = 1000. The extreme integers guard the arithmetic as well:
// INT_MIN + INT_MIN is -4294967296, which does not fit in an int, yet the search must end with its
// failure value.
const Hopeless kHopeless[] = {
    {{"student_1_p1_power_tail", Student, 1, 0, 1}, kQuantileExhausted},
    {{"fisher_3_1_p1_power_tail", Fisher, 3, 1, 1}, kQuantileExhausted},
    {{"student_f0", Student, 0, 0, 0.95}, kQuantileNotFinite},
    {{"student_negative", Student, -3, 0, 0.95}, kQuantileNotFinite},
    {{"chi_f0", ChiSquare, 0, 0, 0.95}, kQuantileNotFinite},
    {{"chi_1000_underflowed_normaliser", ChiSquare, 1000, 0, 0.95}, kQuantileNotFinite},
    {{"chi_int_max", ChiSquare, INT_MAX, 0, 0.95}, kQuantileNotFinite},
    {{"fisher_int_min", Fisher, INT_MIN, INT_MIN, 0.95}, kQuantileNotFinite},
    {{"fisher_1_0", Fisher, 1, 0, 0.95}, kQuantileNotFinite},
    {{"fisher_1_negative", Fisher, 1, -4, 0.95}, 0},
    // Chi-square's tail vanishes exactly: the cut-off ends it.
    {{"chi_3_p2", ChiSquare, 3, 0, 2}, 0},
};

INSTANTIATE_TEST_SUITE_P(Quantile, HopelessSearch, testing::ValuesIn(kHopeless),
                         [](const auto& info) { return std::string(info.param.search.name); });

TEST(Quantile, CutOffReturnsTheNegatedAbscissa) {
    const double v = Solve({"chi_3_p2", ChiSquare, 3, 0, 2});
    // The result carries the place where the search gave up, so a stop at x = 500 returns -500.
    // Only a range is checked, as the exact place depends on the steps taken.
    EXPECT_LT(v, -300);
    EXPECT_GT(v, -2000);
}

// At this size the t distribution is the normal one to far more than three decimals. INT_MAX + 1
// does not fit in an int, so the degrees of freedom must not be incremented as integers.
TEST(Quantile, HugeStudentDegreesOfFreedomGiveTheNormalQuantile) {
    EXPECT_EQ(ThreeDecimals(Solve({"student_int_max", Student, INT_MAX, 0, 0.95})), "1.960");
}

// One walk per row gives, for every P of the row, the very bits and panel count of the
// P's own search: unsorted, repeated, out-of-range and not-a-number P, closed forms,
// failure values, the cut-off, the panel bound, and a cancel that is already set. One test
// per row, so that ctest -j spreads them.
struct QuantileRowCase {
    const char* name;
    CriterionKind kind;
    int f1;
    int f2;
    std::vector<double> p;
};

// The case's name, so that a test's name reads the same at every run (not its bytes).
void PrintTo(const QuantileRowCase& c, std::ostream* os) {
    *os << c.name;
}

class QuantileRowCells : public testing::TestWithParam<QuantileRowCase> {};

TEST_P(QuantileRowCells, EveryCellIsItsOwnSearchBitForBit) {
    const QuantileRowCase& row = GetParam();
    ManualResetEvent set;
    set.Set();
    // The casts give both elements one type, without which the braced list has no deducible
    // element type.
    for (const ManualResetEvent* cancel : {static_cast<const ManualResetEvent*>(nullptr),
                                           static_cast<const ManualResetEvent*>(&set)}) {
        SCOPED_TRACE(cancel ? "cancelled" : "not cancelled");
        const Criterion& c = *FindCriterion(row.kind);
        const double norm = c.prepare(row.f1, row.f2);
        // The fill values mark untouched cells: a result that quantiles never wrote stays 12345,
        // and a count never reported stays -1, so neither passes for the outcome of a search.
        std::vector<double> results(row.p.size(), 12345);
        std::vector<long long> cellPanels(row.p.size(), -1);
        std::vector<std::size_t> order;
        c.quantiles(row.f1, row.f2, norm, row.p.data(), row.p.size(), cancel, results.data(),
                    [&](std::size_t i, long long panels) {
                        order.push_back(i);
                        cellPanels[i] = panels;
                        return true;
                    });
        // Must stop the test on failure, because the loop below indexes order by cell and would
        // read past its end if a cell had not been reported.
        ASSERT_EQ(order.size(), row.p.size());
        for (std::size_t i = 0; i < row.p.size(); ++i) {
            long long panels = 0;
            const double single = c.quantile(row.f1, row.f2, row.p[i], norm, cancel, &panels);
            // Bytes are compared because == would reject two equal NaN results and would accept
            // 0.0 for -0.0.
            EXPECT_EQ(std::memcmp(&results[i], &single, sizeof single), 0)
                << "P=" << row.p[i] << ": " << results[i] << " vs " << single;
            // A cell reports what its own search would have cost, not what the shared walk added
            // for it: a repeated 0.95 gives the same count twice, not 0 the second time.
            EXPECT_EQ(cellPanels[i], panels) << "P=" << row.p[i];
            EXPECT_EQ(order[i], i) << "cells finish in list order";
        }
    }
}

const double kNan = std::numeric_limits<double>::quiet_NaN();

// The lists are unsorted on purpose. NaN compares false with everything, so a plain < does not
// order a list that holds one. Unreachable P such as 2 and 3 stand before reachable ones to show
// that a failed cell leaves later cells intact, and 0.9 beside 0.9000001 must still match two
// separate searches.
const QuantileRowCase kQuantileRows[] = {
    {"student_1_panel_bound", Student, 1, 0, {0.99, 0.5, 1, 0.5, -0.1, 0, kNan, 0.95, 0.3}},
    {"student_10_unsorted", Student, 10, 0, {0.95, 0.95, 0, 0.5, 1e-9, 0.999, -0.0, 0.2}},
    {"student_nan_first", Student, 4, 0, {kNan, 0.1, 0.9, kNan, 0.9000001}},
    {"student_f0", Student, 0, 0, {0.5, 0.95}},
    {"chi_1_start_area", ChiSquare, 1, 0, {0, 8e-6, 7.9e-6, 0.1, 0.95, 0.99, 0.1}},
    {"chi_2_closed_form", ChiSquare, 2, 0, {0.95, 0.5, kNan, 1.5, -1}},
    {"chi_3_cut_off", ChiSquare, 3, 0, {2, 0.95, 0.5, 3, 1, 0.95}},
    {"chi_1000_overflow", ChiSquare, 1000, 0, {0.5, 0.95, 0.01}},
    {"chi_250_overflow", ChiSquare, 250, 0, {0.999, 0.5, 0.995}},
    {"fisher_5_10", Fisher, 5, 10, {0.99, 0.95, 0.9, 0.5, 0.1}},
    {"fisher_1_10_simpson", Fisher, 1, 10, {0.1, 0.95, 0.5, 0, 1.5e-6}},
    {"fisher_1_1000_narrow", Fisher, 1, 1000, {0.01, 0.5, 0.975, 0.25}},
    {"fisher_1_0", Fisher, 1, 0, {0.95, 0.5}},
    {"fisher_1_negative", Fisher, 1, -4, {0.95, 0.5}},
    {"fisher_2_10_closed_form", Fisher, 2, 10, {0.95, 0.1, 1}},
    {"fisher_1_1_closed_form", Fisher, 1, 1, {0.95, 0, 0.5}},
    {"fisher_1000_1000_overflow", Fisher, 1000, 1000, {0.5, 0.01, 0.1, 0.75, 0.25}},
    {"fisher_120_1_overflow", Fisher, 120, 1, {0.99, 0.5, 0.995}},
    {"fisher_300_5", Fisher, 300, 5, {0.9, 0.5, 0.999}},
    {"fisher_3_2", Fisher, 3, 2, {0.999, 0.5, 0.99, 1e-7}},
};

INSTANTIATE_TEST_SUITE_P(QuantileRow, QuantileRowCells, testing::ValuesIn(kQuantileRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuantileRow, FalseFromDoneStopsTheRow) {
    const std::vector<double> p = {0.1, 0.5, 0.9};
    std::vector<double> results(p.size(), 7);
    int calls = 0;
    const Criterion& c = *FindCriterion(Student);
    // The callback returns true for the first cell (1 < 2) and false for the second (2 < 2), so
    // the third cell must keep its fill value 7.
    c.quantiles(4, 0, c.prepare(4, 0), p.data(), p.size(), nullptr, results.data(),
                [&](std::size_t, long long) { return ++calls < 2; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(results[2], 7);
}

// Overflowing densities are overshoots like any other: the search steps back and refines.
TEST(Quantile, OverflowingDensityStillLandsWhereTheValueLiesBelowTheOverflow) {
    EXPECT_EQ(ThreeDecimals(Solve({"f_1000_1000_001", Fisher, 1000, 1000, 0.01})), "0.859");
    EXPECT_EQ(ThreeDecimals(Solve({"f_1000_1000_01", Fisher, 1000, 1000, 0.1})), "0.919");
    EXPECT_EQ(ThreeDecimals(Solve({"f_1000_1000_05", Fisher, 1000, 1000, 0.5})), "1.000");
    // In this density the power (1 + x)^1000 leaves the double range near x = 1.034. The three
    // quantiles above lie below that point, but the one for 0.75 is near 1.044, so stepping back
    // cannot reach it.
    EXPECT_EQ(Solve({"f_1000_1000_075", Fisher, 1000, 1000, 0.75}), kQuantileNotFinite);
}

} // namespace

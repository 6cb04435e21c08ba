#pragma once

#include "core/math/CriterionKind.h"
#include "core/math/Noncentral.h"
#include "core/math/PreciseForms.h"
#include "core/math/Quantile.h"
#include "core/math/Tail.h"

#include <cstddef>
#include <string>

namespace zavrilon {
class ManualResetEvent;
}

// One degrees of freedom of a test: what it is, for help and messages, and the values it
// takes. They are real numbers (Welch's t test gives 13.7); where the distribution has a
// limit, infinity too (the rows textbooks print last).
// How textbooks print a test's tables: their lists, title and rounding. The probabilities
// of a textbook table are upper-tail areas (alpha); lists may hold "inf", whose rows and
// columns are the limits.
struct TextbookConvention {
    // The lists a textbook prints: rows (f2 for a test with two), columns of f1 (a test
    // with two only, else empty) and the upper-tail areas.
    const char* dofList;
    const char* columnDofList;
    const char* alphaList;
    // The title of the page and of each table, and the variable its values are (UTF-8, a
    // variable between asterisks, as the tables' texts write them: "*t*", "χ²").
    const char* title;
    const char* variable;
    // Rounding: values of 1 and more with decimals decimals when it is 0 or more, all
    // others with significant significant digits (never in exponent form).
    int decimals;
    int significant;
    // Whether its lists may hold inf: only where the table prints a limit there.
    bool infinity;
    // Whether the table textbooks print first is of probabilities, not of critical values:
    // the normal's Phi(z) (core/tables/NormalTables.h); its critical values come second.
    bool probabilityTable = false;
};

struct DofRange {
    const char* meaning;
    double minimum;
    double maximum;
    bool infinite;
};

// The bound of Criterion::tightProbability's error, in units of long double's last place of
// the smaller tail.
constexpr long double kTightTailUlps = 64;

// Everything the program knows of one test: its names wherever they are shown, its
// parameters, its mathematics, its default lists and its textbook layout. Each test fills
// one in its own file, math/criteria/<Name>.cpp, as the function <Name>Criterion(), which
// the registry (CriterionRegistry.h) finds by the file's name; every layer asks the
// description instead of comparing kinds. Every function takes f1 and f2; a test reads
// only as many of them as it has degrees of freedom. The document's functions (its
// normaliser, density, peak and search) take whole numbers, as its arithmetic does; the
// exact ones real numbers and infinity.
struct Criterion {
    // Its place in the criterion menu, counted from 0 without a gap over all tests.
    CriterionKind kind;
    // How many degrees of freedom the test takes (0, 1 or 2: f1, then f2), and their ranges.
    int dofCount;
    DofRange dofs[2];
    // The area P means for the search and by default.
    Tail defaultTail;
    // The density can be unbounded at 0, so the plot cuts its samples.
    bool mayBeUnboundedAtZero;

    // Its item in the window's criterion menu.
    const char* menuName;
    // "The function is <resultName> criterion" in the result text.
    const char* resultName;
    // The plot's title, before " criterion".
    const char* plotName;
    // The value of the batch tool's --test and its line in the help.
    const char* option;
    const char* optionHelp;
    // The accuracy report's name of the test.
    const char* reportName;
    // How others write the distribution, for the line that says so beside an answer: R's
    // letters after q and p ("t": qt, pt), SciPy's name in scipy.stats ("t"), and the
    // spreadsheet's family ("T": T.INV, T.DIST; "NORM.S") with the forms it has beyond the
    // lower tail: X.INV.RT, X.DIST.RT, and the two-tailed X.INV.2T and X.DIST.2T.
    const char* rName;
    const char* scipyName;
    // SciPy's name of the noncentral form (R takes ncp = in the same functions); null where
    // the test has none.
    const char* scipyNoncentralName;
    const char* sheetName;
    bool sheetInverseRightTail;
    bool sheetRightTail;
    bool sheetTwoTailed;
    // The table page: its title, its heading (HTML), its table's attributes and the decimals
    // of its values.
    const char* pageTitle;
    const char* pageHeading;
    const char* pageTableAttributes;
    int pageDecimals;

    // The lists a table starts with (semicolons between the items), and how textbooks print
    // the test's tables (null: they print none of its own).
    const char* dofList;
    const char* probabilityList;
    const TextbookConvention* textbook;

    // The status line of the table job for cell k (from 0) of cells.
    std::string (*progressText)(double P, int f1, int f2, long long k, long long cells);
    // A cell's name in the accuracy report.
    std::string (*cellName)(int f1, int f2, double P);
    // Whether the table page shows v as a number; otherwise it shows "error".
    bool (*pageShowsValue)(double v);
    // What a failure value (negative) of the search says.
    const char* (*failureMeaning)(int f1, double v);

    // The functions of math/Distributions.h and math/Quantile.h.
    double (*prepare)(int f1, int f2);
    double (*density)(double x, int f1, int f2, double norm);
    void (*peak)(int f1, int f2, double& peakDensity, double& peakX);
    double (*quantile)(int f1, int f2, double P, double norm,
                       const zavrilon::ManualResetEvent* cancel, long long* panels);
    long long (*quantiles)(int f1, int f2, double norm, const double* P, std::size_t count,
                           const zavrilon::ManualResetEvent* cancel, double* results,
                           const QuantileCellDone& done);
    void (*estimatePanels)(int f1, int f2, double norm, const double* P, std::size_t count,
                           const zavrilon::ManualResetEvent* cancel, double* estimates);

    // Exact values (Boost.Math) for valid degrees of freedom and a tail the test offers
    // (OffersTail): the critical value whose tail holds P (0 <= P <= 1), and the
    // probability of that tail at x (not a number). The smaller tail is computed itself,
    // never as 1 minus the other.
    double (*exactQuantile)(double f1, double f2, double P, Tail tail);
    double (*exactProbability)(double f1, double f2, double x, Tail tail);
    // The same probability before its rounding to a double, at a long double x: the digits
    // past a double's that tell which double lies nearest the true value (math/Rounding.h).
    long double (*longProbability)(double f1, double f2, long double x, Tail tail);
    // Where it is not null and returns true, the same tail to within kTightTailUlps units of
    // long double's last place of the smaller tail (double-double sums): far fewer digits
    // are left in doubt than longProbability's.
    bool (*tightProbability)(double f1, double f2, long double x, Tail tail, long double& p);
    // The density at x >= 0 (Boost.Math), which holds where the document's arithmetic
    // overflows (large degrees of freedom), and the abscissa of its highest point.
    double (*exactDensity)(double f1, double f2, double x);
    double (*exactMode)(double f1, double f2);

    // Its noncentral form (math/Noncentral.h), null for a test that has none.
    const NoncentralForm* noncentral = nullptr;
    // Its values at 50 digits (math/PreciseForm.h), null for a test that has none.
    const PreciseForm* precise = nullptr;

    bool HasSecondDof() const { return dofCount == 2; }
    // A test without a search (quantile and its row functions null) has exact values only.
    bool HasSearch() const { return quantile != nullptr; }
};

// A two-sided P needs a density symmetric about 0, as the tests whose default is
// two-sided have; every test has both one-sided tails.
inline bool OffersTail(const Criterion& c, Tail tail) {
    return tail != Tail::TwoSided || c.defaultTail == Tail::TwoSided;
}

// Whether the degrees of freedom the test has are whole finite numbers, which the
// document's functions take (as ints); the others have exact values only.
bool WholeDofs(const Criterion& c, double f1, double f2);

// Whether dof is one of the test's k-th degrees of freedom (from 0).
bool InDofRange(const Criterion& c, int k, double dof);

// The percentage of the status line after k of cells cells, truncated toward zero.
int TablePercent(long long k, long long cells);

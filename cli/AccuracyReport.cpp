/*
 * Computes critical values twice, by the numeric search and by the exact method, compares the two
 * cell by cell and turns the differences into report text. MeasureAccuracy chooses the tests and
 * number lists and calls Measure once for each pairing; Measure fills both tables, has
 * MeasureExact check the exact one against 50-digit arithmetic, then tallies the search against
 * it. The Accuracy struct is all that passes from measuring to rendering. Rows turns it into plain
 * cells of text, and the Markdown and HTML renderers wrap the same cells in their own markup, so
 * one measurement can be printed both ways without computing again.
 */
#include "cli/AccuracyReport.h"

#include "cli/FiftyDigitCheck.h"

#include "core/math/Criterion.h"
#include "core/math/CriterionRegistry.h"
#include "core/math/ExactQuantile.h"
#include "core/tables/DefaultLists.h"
#include "core/tables/NumberLists.h"
#include "core/tables/TableEngine.h"
#include "core/tables/TableJob.h"
#include "core/tables/TableWorkers.h"
#include "platform/CText.h"

#include <algorithm>
#include <atomic>
#include <cmath>

using zavrilon::FormatC;

namespace {

// An upper limit: a region with fewer usable cells lists fewer, and failure values never enter the
// list.
constexpr int kWorstPerRegion = 3;

// The -3 is written out in the text, so it has to agree with kQuantileNotFinite, the value
// MeasureAccuracy looks for. The renderers add the closing colon.
constexpr const char* kOnsetTitle =
    "From which f the chi-square search gives -3 (its normaliser is no longer a finite number)";

// What the exact values' table measures, and the reference its test holds them to.
std::string ExactLine(const char* codeOpen, const char* codeClose) {
    // The four %s take the opening and closing mark in turn, twice, which lets both renderers
    // share one sentence: backticks for Markdown, code tags for HTML.
    return FormatC("Exact values (%s--method exact%s) on the same cells against a 50-digit "
                   "evaluation (Boost.Multiprecision's %scpp_bin_float_50%s through the same "
                   "Boost.Math distributions), as measured: the largest relative error of a "
                   "critical value, and of the probability computed at it.",
                   codeOpen, codeClose, codeOpen, codeClose);
}

// Both numbers come from the constants, so the sentence follows them when they change.
std::string ReferenceLine() {
    return FormatC("A test holds every quantile and probability of the 60-digit reference "
                   "(%d cells, its edges among them) within %.1e of the true value, relative.",
                   kExactReferenceCells, kExactReferenceError);
}

// The largest errors of the exact values of a region against 50 digits, on threads workers.
void MeasureExact(AccuracyRegion& region, const Criterion& test, const std::vector<int>& dofs,
                  const std::vector<double>& probabilities, const TableBlocks& exact, int threads) {
    const long long units = static_cast<long long>(TableUnits(test, dofs.size()));
    const long long m = static_cast<long long>(probabilities.size());
    // One slot per cell, allocated before the workers start. Each worker writes only to the slots
    // it has claimed, so the vector needs no lock.
    std::vector<FiftyDigitErrors> errors(static_cast<std::size_t>(units * m));
    std::atomic<long long> next{0};
    std::atomic<bool> stopped{false};
    // There are never more workers than cells. The lambda doesn't set stopped, so each worker goes
    // on until the cells run out.
    OnThreads(std::min<long long>(TableThreadCount(threads), units * m), stopped, [&] {
        // fetch_add hands each k to one worker. A cell number counts probabilities fastest: with m
        // = 16, k = 35 is unit 35 / 16 = 2 and probability 35 % 16 = 3. The table is indexed the
        // other way round, probability first, hence exact[3][2].
        for (long long k = next.fetch_add(1); k < units * m; k = next.fetch_add(1)) {
            const UnitDofs f = DofsOfUnit(test, dofs, k / m);
            const std::size_t j = static_cast<std::size_t>(k % m);
            const double x = exact[j][static_cast<std::size_t>(k / m)];
            // The probability is evaluated at the computed x, not at the true quantile. The listed
            // P, x and p then go into one call, which gives the cell's two errors.
            const double p = ExactProbability(test.kind, f.f1, f.f2, x, test.defaultTail);
            errors[static_cast<std::size_t>(k)] =
                MeasureFiftyDigitErrors(test.kind, f.f1, f.f2, probabilities[j], x, p);
        }
    });
    // The maxima are taken after the parallel part, in cell order. With the strict comparison the
    // earliest of several equal errors names the cell, whichever worker finished first.
    for (long long k = 0; k < units * m; ++k) {
        const FiftyDigitErrors& e = errors[static_cast<std::size_t>(k)];
        const UnitDofs f = DofsOfUnit(test, dofs, k / m);
        const double P = probabilities[static_cast<std::size_t>(k % m)];
        if (e.value > region.exactValueError) {
            region.exactValueError = e.value;
            region.exactValueCell = test.cellName(f.f1, f.f2, P);
        }
        if (e.probability > region.exactProbabilityError) {
            region.exactProbabilityError = e.probability;
            region.exactProbabilityCell = test.cellName(f.f1, f.f2, P);
        }
    }
}

// What a failure value of the search says: the three of every search (core/math/Quantile.h),
// then those of the test's own formulas.
std::string FailureMeaning(const Criterion& test, int f1, double v) {
    if (v == kQuantileCancelled)
        return "cancelled";
    if (v == kQuantileExhausted)
        return "gave up: the area never reached P";
    if (v == kQuantileNotFinite)
        return "the density or an area was not a finite number";
    // Reached only for values outside the three shared ones. f1 goes along, so a test can word the
    // same value differently for different degrees of freedom.
    return test.failureMeaning(f1, v);
}

// Expects a test that has a search; MeasureAccuracy filters for that. Both tables come from the
// same lists, so [j][u] means the same cell in each.
AccuracyRegion Measure(const std::string& name, const Criterion& test, const std::vector<int>& dofs,
                       const std::vector<double>& probabilities, int decimals, int threads) {
    TableBlocks search;
    TableBlocks exact;
    CriterionRequest request = MakeRequest(test.kind);
    // One request serves both runs with only its method changed, so the test and its other
    // settings can't differ between the two tables.
    request.method = Method::Search;
    ComputeTable(request, dofs, probabilities, nullptr, threads, {}, search);
    request.method = Method::Exact;
    ComputeExactTable(request, dofs, probabilities, nullptr, {}, exact, threads);

    AccuracyRegion region;
    region.name = name;
    region.decimals = decimals;
    MeasureExact(region, test, dofs, probabilities, exact, threads);
    std::vector<AccuracyCell> cells;
    const std::size_t n = dofs.size();
    const std::size_t units = TableUnits(test, n);
    for (std::size_t u = 0; u < units; ++u) {
        const auto [f1, f2] = DofsOfUnit(test, dofs, static_cast<long long>(u));
        for (std::size_t j = 0; j < probabilities.size(); ++j) {
            const double s = search[j][u];
            const double e = exact[j][u];
            const std::string cell = test.cellName(f1, f2, probabilities[j]);
            ++region.cells;
            // The checked default as the table job forms it, from the same two values.
            const double checked = CheckedValue(s, e);
            // The comparison's result adds 0 or 1. A cell counts only if the default differs from
            // the search's value, so one where both methods agree to the last bit is left out.
            region.checkedExact += checked != s;
            // The negated <= also counts a cell whose difference is NaN, which a plain > would
            // miss. The second condition exempts a default identical to the exact value, even
            // where the subtraction gives no number, as with two infinities.
            region.checkedOff += !(std::fabs(checked - e) <= kCheckedTolerance * e) && checked != e;
            // Negative values are failure codes, not critical values. They count as wrong in all
            // three tallies, so these include the failures.
            if (s < 0) {
                ++region.failures;
                ++region.shownDifferently;
                ++region.offByOneInAThousand;
                ++region.offByOneInAHundred;
                const std::string meaning = FailureMeaning(test, f1, s);
                // Grouped by meaning rather than by value, since one value can have several
                // meanings. The entry keeps the value and cell met first.
                auto known =
                    std::find_if(region.failureKinds.begin(), region.failureKinds.end(),
                                 [&](const AccuracyFailure& f) { return f.meaning == meaning; });
                if (known == region.failureKinds.end())
                    region.failureKinds.push_back({s, meaning, 1, cell});
                else
                    ++known->cells;
                // A code must not reach the list of worst cells: -3 against an exact 250 would
                // give a relative error of about 1.01 and push out real differences.
                continue;
            }
            const double relative = std::fabs(s - e) / e;
            // Compares the printed texts, so a tiny difference can count: at three decimals 3.8414
            // and 3.8416 print as 3.841 and 3.842, though they are only about 0.005 % apart.
            region.shownDifferently += FormatC("%.*f", decimals, s) != FormatC("%.*f", decimals, e);
            // The tallies overlap: 10.2 against 10 is off by 0.02 and counts in both.
            region.offByOneInAThousand += relative > 0.001;
            region.offByOneInAHundred += relative > 0.01;
            cells.push_back({cell, s, e});
        }
    }
    const auto larger = [](const AccuracyCell& a, const AccuracyCell& b) {
        return std::fabs(a.search - a.exact) / a.exact > std::fabs(b.search - b.exact) / b.exact;
    };
    // The stable sort keeps cells with equal errors in table order, so the same tables give the
    // same list.
    std::stable_sort(cells.begin(), cells.end(), larger);
    // The minimum keeps resize from padding a short list with blank cells.
    cells.resize(std::min<std::size_t>(cells.size(), kWorstPerRegion));
    region.worst = cells;
    return region;
}

// Signed, unlike the error used for sorting: a search value of 10.2 against 10 gives "+2 %", and a
// minus means the search came out too low.
std::string Percent(const AccuracyCell& cell) {
    return FormatC("%+.3g %%", (cell.search - cell.exact) / cell.exact * 100);
}

// The rows of the three tables, as cells of text; the renderers add the markup.
struct Tables {
    // The first row of each table is its header. Both renderers rely on that, and further rows
    // need as many cells as the header.
    std::vector<std::vector<std::string>> counts, exact, worst, failures, onset;
};

Tables Rows(const Accuracy& accuracy) {
    const std::vector<AccuracyRegion>& regions = accuracy.regions;
    Tables t;
    t.counts.push_back({"table", "cells", "decimals", "shown differently", "off by more than 0.1 %",
                        "off by more than 1 %", "failure values", "default: exact values taken",
                        "default: off by more than 0.1 %"});
    t.exact.push_back(
        {"table", "cells", "value: largest error", "cell", "probability: largest error", "cell"});
    t.worst.push_back({"table", "cell", "search", "exact", "search - exact"});
    t.failures.push_back({"table", "value", "meaning", "cells", "first cell"});
    for (const AccuracyRegion& r : regions) {
        t.counts.push_back({r.name, std::to_string(r.cells), std::to_string(r.decimals),
                            std::to_string(r.shownDifferently),
                            std::to_string(r.offByOneInAThousand),
                            std::to_string(r.offByOneInAHundred), std::to_string(r.failures),
                            std::to_string(r.checkedExact), std::to_string(r.checkedOff)});
        // An error of 0 never passed the strict comparison in MeasureExact, so no cell name was
        // stored; a dash fills its place.
        const auto error = [](double e, const std::string& cell) {
            return std::pair<std::string, std::string>(FormatC("%.2g", e), e > 0 ? cell : "-");
        };
        const auto value = error(r.exactValueError, r.exactValueCell);
        const auto probability = error(r.exactProbabilityError, r.exactProbabilityCell);
        t.exact.push_back({r.name, std::to_string(r.cells), value.first, value.second,
                           probability.first, probability.second});
        for (const AccuracyCell& c : r.worst)
            t.worst.push_back({r.name, c.name, FormatC("%.*f", r.decimals, c.search),
                               FormatC("%.*f", r.decimals, c.exact), Percent(c)});
        for (const AccuracyFailure& f : r.failureKinds)
            t.failures.push_back({r.name, FormatC("%.3f", f.value), f.meaning,
                                  std::to_string(f.cells), f.firstCell});
    }
    // This table lies on its side: the header row holds the probabilities and the second row the
    // answers. Each onset extends both rows, which keeps them equally long.
    t.onset.push_back({"P"});
    t.onset.push_back({"first f"});
    for (const AccuracyOnset& o : accuracy.chiSquareNotFinite) {
        t.onset[0].push_back(FormatC("%g", o.probability));
        t.onset[1].push_back(o.firstDof > 0 ? std::to_string(o.firstDof) : "none");
    }
    return t;
}

// The dashes after the first row are what makes Markdown read the lines as a table, one group per
// header cell: "| a | b |" is followed by "|---|---|".
std::string MarkdownTable(const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (const std::string& cell : rows[r])
            text += "| " + cell + " ";
        text += "|\n";
        if (r == 0) {
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                text += "|---";
            text += "|\n";
        }
    }
    return text;
}

std::string HtmlTable(const std::vector<std::vector<std::string>>& rows) {
    std::string text = "<table>\n";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const char* tag = r == 0 ? "th" : "td";
        text += "<tr>";
        for (const std::string& cell : rows[r])
            text += FormatC("<%s>%s</%s>", tag, cell.c_str(), tag);
        text += "</tr>\n";
    }
    return text + "</table>\n";
}

} // namespace

Accuracy MeasureAccuracy(int threads) {
    const std::vector<int> dofs = DefaultDofs();
    const std::vector<double> probabilities = DefaultProbabilities();
    const std::vector<int> wideDofs = {1,  2,  3,  4,  5,  6,  7,   8,   9,   10,  12,
                                       15, 20, 24, 30, 40, 60, 120, 250, 500, 1000};
    // Pairs multiply: these 14 values give up to 196 pairs, where the 21 of the list above would
    // give 441.
    const std::vector<int> widePairDofs = {1, 2, 3, 4, 5, 7, 10, 15, 20, 30, 60, 120, 300, 1000};
    const std::vector<double> wideProbabilities = {0.01,  0.025,  0.05,    0.1,     0.25, 0.5,
                                                   0.75,  0.9,    0.95,    0.975,   0.99, 0.995,
                                                   0.999, 0.9999, 0.99999, 0.999999};
    // Every searched test's default page at its decimals, then every searched test on the
    // wide grid (fewer degrees of freedom for pairs) at the window's three. A test without a
    // search has only exact values: nothing to measure.
    std::vector<const Criterion*> searched;
    for (const Criterion* test : AllCriteria()) {
        if (test->HasSearch())
            searched.push_back(test);
    }
    Accuracy accuracy;
    // Filled in report order, default lists before wide grids; Rows keeps that order in its
    // tables.
    std::vector<AccuracyRegion>& regions = accuracy.regions;
    for (const Criterion* test : searched)
        regions.push_back(Measure(std::string(test->reportName) + ", default lists", *test, dofs,
                                  probabilities, test->pageDecimals, threads));
    for (const Criterion* test : searched)
        regions.push_back(Measure(std::string(test->reportName) + ", wide grid", *test,
                                  test->HasSecondDof() ? widePairDofs : wideDofs, wideProbabilities,
                                  3, threads));

    // The chi-square search's normaliser no longer fits its arithmetic from some degrees of
    // freedom on, and where depends on P: the first -3 for each P of the wide grid.
    std::vector<int> around;
    for (int f = 200; f <= 300; ++f)
        around.push_back(f);
    CriterionRequest chi = MakeRequest(ChiSquare);
    chi.method = Method::Search;
    TableBlocks blocks;
    ComputeTable(chi, around, wideProbabilities, nullptr, threads, {}, blocks);
    for (std::size_t j = 0; j < wideProbabilities.size(); ++j) {
        // 0 stands for no such failure among the f tried, 200 to 300, and is printed as "none".
        // The list ascends, so the first match is the smallest, and it ends the loop.
        int first = 0;
        for (std::size_t i = 0; i < around.size() && first == 0; ++i) {
            if (blocks[j][i] == kQuantileNotFinite)
                first = around[i];
        }
        accuracy.chiSquareNotFinite.push_back({wideProbabilities[j], first});
    }
    return accuracy;
}

std::string AccuracyMarkdown(const Accuracy& accuracy) {
    const Tables t = Rows(accuracy);
    // The blank line after each table is needed: without it Markdown would take the following
    // sentence as another row.
    return MarkdownTable(t.counts) + "\n" + ExactLine("`", "`") + "\n\n" + MarkdownTable(t.exact) +
           "\n" + ReferenceLine() +
           "\n\nThe cells of the search alone furthest from the exact value:\n\n" +
           MarkdownTable(t.worst) + "\nThe failure values of the search alone:\n\n" +
           MarkdownTable(t.failures) + "\n" + kOnsetTitle + ":\n\n" + MarkdownTable(t.onset);
}

std::string AccuracyHtml(const Accuracy& accuracy) {
    const Tables t = Rows(accuracy);
    return HtmlTable(t.counts) + "<p>" + ExactLine("<code>", "</code>") + "</p>\n" +
           HtmlTable(t.exact) + "<p>" + ReferenceLine() + "</p>\n" +
           "<p>The cells of the search alone furthest from the exact value:</p>\n" +
           HtmlTable(t.worst) + "<p>The failure values of the search alone:</p>\n" +
           HtmlTable(t.failures) + "<p>" + kOnsetTitle + ":</p>\n" + HtmlTable(t.onset);
}

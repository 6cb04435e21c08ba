// Exact values against R on the same cells: per value, the quantiles and probabilities of each
// test on one thread, and a table's cost per cell (cells and the page written, start-up
// excluded) on one thread and on every core; then a million-cell table on one thread and on
// every core. R (Rscript, from `scripts/setup r`) is measured in the same run when it is there:
// its vectorised qt, qchisq, qf, pt, pchisq and pf over the same cells. Prints a Markdown table.

#include "core/math/Criterion.h"
#include "core/math/CriterionRegistry.h"
#include "core/math/ExactQuantile.h"
#include "core/tables/TableEngine.h"
#include "core/tables/TableJob.h"
#include "core/tables/TableLayout.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// The cells: every degrees of freedom of a row list by every probability; Fisher's rows are
// pairs of a shorter list, f1 first, as its tables hold them.
struct Cells {
    CriterionKind kind;
    const char* name;
    const char* rName; // t, chisq, f
    std::vector<int> dofs;
    std::vector<double> probabilities;
    std::vector<int> f1, f2;
    std::vector<double> p, x;
};

Cells MakeCells(CriterionKind kind, const char* name, const char* rName, int dofCount) {
    Cells c{kind, name, rName, {}, {}, {}, {}, {}, {}};
    for (int i = 1; i <= dofCount; ++i)
        c.dofs.push_back(kind == Fisher ? i * i : i);
    for (int j = 0; j < 100; ++j)
        c.probabilities.push_back(0.0005 + j * (0.999 / 99));
    const Criterion& test = *FindCriterion(kind);
    const long long units = static_cast<long long>(TableUnits(test, c.dofs.size()));
    for (long long u = 0; u < units; ++u) {
        const UnitDofs f = DofsOfUnit(test, c.dofs, u);
        for (double p : c.probabilities) {
            c.f1.push_back(f.f1);
            c.f2.push_back(f.f2);
            c.p.push_back(p);
        }
    }
    return c;
}

// Microseconds per value of the exact quantiles (their own tail: lower, two-sided for t) and
// then of the probabilities at them.
double QuantileCost(Cells& c) {
    c.x.assign(c.p.size(), 0);
    const Clock::time_point start = Clock::now();
    for (std::size_t i = 0; i < c.p.size(); ++i)
        c.x[i] = ExactQuantile(c.kind, c.f1[i], c.f2[i], c.p[i], Tail::Lower);
    return Seconds(start) / static_cast<double>(c.p.size()) * 1e6;
}

double ProbabilityCost(const Cells& c) {
    double sum = 0;
    const Clock::time_point start = Clock::now();
    for (std::size_t i = 0; i < c.p.size(); ++i)
        sum += ExactProbability(c.kind, c.f1[i], c.f2[i], c.x[i], Tail::Lower);
    const double cost = Seconds(start) / static_cast<double>(c.p.size()) * 1e6;
    if (sum < 0)
        std::printf("?");
    return cost;
}

// Microseconds per cell of the exact table of the lower tail with its page (the document's
// HTML into memory), cells and rows of the page on threads threads.
double TableCost(const Cells& c, int threads, const std::vector<int>& dofs) {
    CriterionRequest request = MakeRequest(c.kind);
    request.tail = Tail::Lower;
    request.method = Method::Exact;
    const Clock::time_point start = Clock::now();
    TableBlocks blocks;
    ComputeExactTable(request, dofs, c.probabilities, nullptr, {}, blocks, threads);
    const TableLayout layout(request, dofs, c.probabilities, blocks);
    std::size_t bytes = 0;
    TableWriteOptions options;
    options.threads = threads;
    WriteTable(
        TableFormat::Html, layout,
        [&bytes](const std::string& piece) {
            bytes += piece.size();
            return true;
        },
        options);
    const double cells = static_cast<double>(blocks.size() * blocks[0].size());
    return Seconds(start) / cells * 1e6 + (bytes == 0 ? 1 : 0);
}

// R's vectorised functions over the same cells, microseconds per value (best of 3), or
// nothing when Rscript cannot be run.
std::map<std::string, double> MeasureR(const std::vector<Cells>& all) {
    std::map<std::string, double> costs;
    if (std::system("Rscript --version >/dev/null 2>&1") != 0)
        return costs;
    char folder[] = "/tmp/exact-r-bench-XXXXXX";
    if (!mkdtemp(folder))
        return costs;
    const std::string dir = folder;
    std::string script =
        "best <- function(e) min(sapply(1:3, function(i) system.time(e())[[3]]))\n";
    for (const Cells& c : all) {
        const std::string file = dir + "/" + c.rName + ".txt";
        std::ofstream out(file);
        out.precision(17);
        for (std::size_t i = 0; i < c.p.size(); ++i)
            out << c.f1[i] << ' ' << c.f2[i] << ' ' << c.p[i] << '\n';
        out.close();
        const std::string q = std::string("q") + c.rName;
        const std::string p = std::string("p") + c.rName;
        const std::string dofArgs = c.kind == Fisher ? "d[[1]], d[[2]]" : "d[[1]]";
        script += "d <- read.table('" + file + "'); n <- nrow(d); P <- d[[3]]\n";
        script += "x <- " + q + "(P, " + dofArgs + ")\n";
        script +=
            "cat('" + q + "', best(function() " + q + "(P, " + dofArgs + ")) / n * 1e6, '\\n')\n";
        script +=
            "cat('" + p + "', best(function() " + p + "(x, " + dofArgs + ")) / n * 1e6, '\\n')\n";
    }
    const std::string scriptFile = dir + "/bench.R";
    std::ofstream(scriptFile) << script;
    const std::string resultFile = dir + "/result.txt";
    if (std::system(("Rscript " + scriptFile + " > " + resultFile).c_str()) == 0) {
        std::ifstream in(resultFile);
        std::string name;
        double cost = 0;
        while (in >> name >> cost)
            costs[name] = cost;
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return costs;
}

// The relative error, as the reference test counts it: below the smallest normal double in
// units of the smallest subnormal scaled so that one unit counts as 1e-14.
double Relative(double value, double reference) {
    if (value == reference)
        return 0;
    if (!(std::fabs(value - reference) >= 0))
        return 1; // not a number
    const double error = std::fabs(value - reference);
    if (std::fabs(reference) < std::numeric_limits<double>::min())
        return error / std::numeric_limits<double>::denorm_min() * 1e-14;
    return error / std::fabs(reference);
}

// Every cell of the 60-digit reference through R's q and p functions of the same tail (a
// two-sided P through the upper tail at (1 - P) / 2, as R offers it) and through ours: the
// largest relative error of each, and the cells where ours is further off than R's.
void CompareWithRAccuracy() {
    std::ifstream reference(ZAVRILON_REFERENCE_FILE);
    if (!reference || std::system("Rscript --version >/dev/null 2>&1") != 0)
        return;
    struct Line {
        std::string test, tail;
        int f1, f2;
        double P, x, px;
    };
    std::vector<Line> lines;
    std::string text;
    while (std::getline(reference, text)) {
        std::istringstream fields(text);
        Line l;
        std::string p, x, px;
        if (text.empty() || text[0] == '#' ||
            !(fields >> l.test >> l.tail >> l.f1 >> l.f2 >> p >> x >> px))
            continue;
        l.P = std::strtod(p.c_str(), nullptr);
        l.x = std::strtod(x.c_str(), nullptr);
        l.px = std::strtod(px.c_str(), nullptr);
        lines.push_back(l);
    }
    char folder[] = "/tmp/exact-r-accuracy-XXXXXX";
    if (!mkdtemp(folder))
        return;
    const std::string dir = folder;
    {
        std::ofstream out(dir + "/cells.txt");
        out.precision(17);
        for (const Line& l : lines)
            out << l.test << ' ' << l.tail << ' ' << l.f1 << ' ' << l.f2 << ' ' << l.P << ' ' << l.x
                << '\n';
    }
    std::ofstream(dir + "/accuracy.R")
        << "d <- read.table('" << dir << "/cells.txt', colClasses = c('character', 'character', "
        << "'numeric', 'numeric', 'numeric', 'numeric'))\n"
        << "one <- function(test, tail, f1, f2, P, x) {\n"
        << "  q <- function(p, lower) switch(test, student = qt(p, f1, lower.tail = lower),\n"
        << "    'chi-square' = qchisq(p, f1, lower.tail = lower), fisher = qf(p, f1, f2, "
        << "lower.tail = lower), normal = qnorm(p, lower.tail = lower))\n"
        << "  pr <- function(v, lower) switch(test, student = pt(v, f1, lower.tail = lower),\n"
        << "    'chi-square' = pchisq(v, f1, lower.tail = lower), fisher = pf(v, f1, f2, "
        << "lower.tail = lower), normal = pnorm(v, lower.tail = lower))\n"
        << "  if (tail == 'two-sided') c(q((1 - P) / 2, FALSE), pr(x, TRUE) - pr(-x, TRUE))\n"
        << "  else c(q(P, tail == 'lower'), pr(x, tail == 'lower'))\n"
        << "}\n"
        << "r <- t(mapply(one, d[[1]], d[[2]], d[[3]], d[[4]], d[[5]], d[[6]]))\n"
        << "write.table(format(r, digits = 17), '" << dir
        << "/r.txt', row.names = FALSE, col.names = FALSE, quote = FALSE)\n";
    if (std::system(("Rscript " + dir + "/accuracy.R >/dev/null 2>&1").c_str()) != 0)
        return;
    std::ifstream in(dir + "/r.txt");
    double worstOurs = 0, worstR = 0;
    std::string worstOursCell, worstRCell;
    int oursWorse = 0, rWorse = 0;
    std::string firstOursWorse;
    const std::map<std::string, CriterionKind> kinds = {
        {"student", Student}, {"chi-square", ChiSquare}, {"fisher", Fisher}, {"normal", Normal}};
    const std::map<std::string, Tail> tails = {
        {"two-sided", Tail::TwoSided}, {"lower", Tail::Lower}, {"upper", Tail::Upper}};
    for (const Line& l : lines) {
        std::string rq, rp;
        if (!(in >> rq >> rp))
            break;
        const CriterionKind kind = kinds.at(l.test);
        const Tail tail = tails.at(l.tail);
        const double ours = std::max(Relative(ExactQuantile(kind, l.f1, l.f2, l.P, tail), l.x),
                                     Relative(ExactProbability(kind, l.f1, l.f2, l.x, tail), l.px));
        const double r = std::max(Relative(std::strtod(rq.c_str(), nullptr), l.x),
                                  Relative(std::strtod(rp.c_str(), nullptr), l.px));
        char cell[128];
        std::snprintf(cell, sizeof cell, "%s %s %d %d %.17g", l.test.c_str(), l.tail.c_str(), l.f1,
                      l.f2, l.P);
        if (ours > worstOurs) {
            worstOurs = ours;
            worstOursCell = cell;
        }
        if (r > worstR) {
            worstR = r;
            worstRCell = cell;
        }
        if (ours > r) {
            if (oursWorse++ == 0)
                firstOursWorse = cell;
        }
        rWorse += r > ours;
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    std::printf("\nThe 60-digit reference (%zu cells), largest relative error of a quantile or "
                "probability: ours %.2g (%s), R's %.2g (%s); R further off on %d cells, ours on "
                "%d%s%s\n",
                lines.size(), worstOurs, worstOursCell.c_str(), worstR, worstRCell.c_str(), rWorse,
                oursWorse, oursWorse ? ", the first " : "", firstOursWorse.c_str());
}

} // namespace

int main() {
    std::vector<Cells> all = {MakeCells(Student, "Student", "t", 1000),
                              MakeCells(ChiSquare, "chi-square", "chisq", 1000),
                              MakeCells(Fisher, "Fisher", "f", 31)};
    const std::map<std::string, double> r = MeasureR(all);
    const int cores = TableThreadCount(0);
    std::printf("| test (cells) | quantile | R q | ratio | probability | R p | ratio | table, 1 "
                "thread | ratio to R q | table, %d threads | ratio to R q |\n",
                cores);
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (Cells& c : all) {
        const double q = QuantileCost(c);
        const double p = ProbabilityCost(c);
        const double one = TableCost(c, 1, c.dofs);
        const double many = TableCost(c, cores, c.dofs);
        const auto find = [&](const std::string& key) {
            const auto it = r.find(key);
            return it == r.end() ? 0.0 : it->second;
        };
        const double rq = find(std::string("q") + c.rName);
        const double rp = find(std::string("p") + c.rName);
        const auto ratio = [](double a, double b) {
            char text[32];
            std::snprintf(text, sizeof text, b > 0 ? "%.2f" : "-", a / b);
            return std::string(text);
        };
        std::printf("| %s (%zu) | %.3f | %.3f | %s | %.3f | %.3f | %s | %.3f | %s | %.3f | %s |\n",
                    c.name, c.p.size(), q, rq, ratio(q, rq).c_str(), p, rp, ratio(p, rp).c_str(),
                    one, ratio(one, rq).c_str(), many, ratio(many, rq).c_str());
    }
    // A million cells: Student, 1000 degrees of freedom by 1000 probabilities.
    Cells million = MakeCells(Student, "Student", "t", 0);
    for (int f = 1; f <= 1000; ++f)
        million.dofs.push_back(f);
    million.probabilities.clear();
    for (int j = 0; j < 1000; ++j)
        million.probabilities.push_back(0.0005 + j * (0.999 / 999));
    const double one = TableCost(million, 1, million.dofs);
    const double many = TableCost(million, cores, million.dofs);
    CompareWithRAccuracy();
    std::printf("\nA million-cell Student table with its page: %.2f s on 1 thread, %.2f s on %d "
                "threads (%.1fx)\n",
                one, many, cores, one / many);
    return 0;
}

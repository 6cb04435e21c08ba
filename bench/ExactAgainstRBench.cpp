// Exact values against R on the same cells: per value, the quantiles and probabilities of each
// test on one thread, and a table's cost per cell (cells and the page written, start-up
// excluded) on one thread and on every core; then a million-cell table on one thread and on
// every core. R (Rscript, from `scripts/setup r`) is measured in the same run when it is there:
// its vectorised qt, qchisq, qf, pt, pchisq and pf over the same cells. Prints a Markdown table.

#include "core/math/Criterion.h"
#include "core/math/CriterionRegistry.h"
#include "core/math/ExactQuantile.h"
#include "core/tables/ExactTable.h"
#include "core/tables/TableJob.h"
#include "core/tables/TableLayout.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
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
    std::printf("\nA million-cell Student table with its page: %.2f s on 1 thread, %.2f s on %d "
                "threads (%.1fx)\n",
                one, many, cores, one / many);
    return 0;
}

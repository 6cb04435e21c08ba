// Every table writer on a random layout: any test, either arrangement, any degrees of
// freedom and probabilities, any bits in the cells (NaN, infinities, failure values) and
// any number of decimals. No writer may crash, read outside the layout or stop by itself;
// a sink that stops stops the page; the classic page stays ASCII without a zero byte.

#include "core/math/Criterion.h"
#include "core/math/CriterionRegistry.h"
#include "core/math/CriterionRequest.h"
#include "core/tables/TableLayout.h"
#include "core/tables/TableWriters.h"
#include "fuzz/FuzzInput.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr TableFormat kFormats[] = {TableFormat::Html, TableFormat::Csv, TableFormat::Markdown,
                                    TableFormat::Latex, TableFormat::Html5};

int Dof(FuzzInput& in) {
    // Mostly the usual small ones; now and then anything an int holds.
    return in.Byte() < 224 ? static_cast<int>(in.Below(130)) - 2 : in.Raw<int>();
}

double Probability(FuzzInput& in) {
    return in.Byte() < 192 ? static_cast<double>(in.Below(101)) / 100 : in.Raw<double>();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const std::vector<const Criterion*> tests = AllCriteria();
    const Criterion& test = *tests[in.Below(tests.size())];
    CriterionRequest request = MakeRequest(test.kind);
    request.method = in.Byte() & 1 ? Method::Exact : Method::Search;
    const TableLayoutKind kind =
        in.Byte() & 1 ? TableLayoutKind::Textbook : TableLayoutKind::Classic;
    std::vector<int> rows(1 + in.Below(6));
    std::vector<int> columns(1 + in.Below(6));
    std::vector<double> probabilities(1 + in.Below(5));
    for (int& d : rows)
        d = Dof(in);
    for (int& d : columns)
        d = Dof(in);
    for (double& p : probabilities)
        p = Probability(in);
    if (kind == TableLayoutKind::Classic)
        columns = rows;
    const std::size_t units = test.HasSecondDof() ? rows.size() * columns.size() : rows.size();
    TableBlocks blocks(probabilities.size(), std::vector<double>(units));
    for (std::vector<double>& block : blocks) {
        for (double& v : block)
            v = in.Byte() < 128 ? static_cast<double>(in.Below(200)) / 7 : in.Raw<double>();
    }
    const TableMethodNote note{request.method, in.Byte() & 1 ? in.Raw<double>() : 0};
    const TableLayout layout(request, kind, rows, columns, probabilities, blocks, note);
    const int digits = static_cast<int>(in.Below(19)) - 1;
    const std::size_t stopAt = in.Below(8);

    for (TableFormat format : kFormats) {
        std::string page;
        std::size_t pieces = 0;
        const bool whole = WriteTable(
            format, layout,
            [&](const std::string& piece) {
                page += piece;
                return ++pieces != stopAt;
            },
            digits);
        if (whole != (stopAt == 0 || pieces < stopAt))
            std::abort();
        if (format == TableFormat::Html && kind == TableLayoutKind::Classic) {
            for (const char c : page) {
                if (c == 0 || static_cast<unsigned char>(c) >= 0x80)
                    std::abort();
            }
        }
    }
    return 0;
}

/*
 * Turns computed blocks into HTML pages, piece by piece through a sink. WriteTablePage picks the
 * layout by kind: Student and chi-square share WriteOneWay, with a row for each degrees of freedom
 * and a column for each probability, while Fisher gets a square grid for each probability. A sink
 * that returns false stops the page at once, and that false travels back to the caller. The
 * functions that return a string run the same writers with a sink that appends to it, so both ways
 * give the same text.
 */
#include "tables/TablePages.h"

#include "math/CriterionKind.h"
#include "platform/CText.h"

#include <climits>
#include <cmath>

using zavrilon::FormatC;

namespace {

// A page's head: the title and the heading carry suffix at their ends.
struct PageHead {
    // Plain text for the title element; heading goes into the body and may hold markup, as the
    // chi-square one does.
    const char* title;
    const char* heading;
    // Needs its own leading space when not empty, since Head puts it straight after border=1.
    const char* tableAttributes;
};
constexpr PageHead kStudentHead = {"Student coefficients table", "Student coefficients table", ""};
constexpr PageHead kChiSquareHead = {
    "Chi-square coefficients table",
    "<font face=\"symbol\">c</font><sup>2</sup> coefficients table", ""};
constexpr PageHead kFisherHead = {"Fisher coefficients table", "Fisher coefficients table",
                                  " align=center"};
constexpr const char* kExactSuffix = " (exact)";

std::string Head(const PageHead& head, bool exact) {
    const std::string suffix = exact ? kExactSuffix : "";
    return std::string("<html><head><title>") + head.title + suffix +
           "</title><meta http-equiv=\"Content-Type\" content=\"text/html; "
           "charset=windows-1251\"></head>\r\n<body><h2>" +
           head.heading + suffix + "</h2><table  border=1" + head.tableAttributes + ">";
}
constexpr const char* kTail = "</table></body></html>";

// The C library writes a NaN with the sign bit as "-nan"; the page should not depend on
// which NaN a computation produced.
std::string ValueCell(const char* format, double value) {
    // Handled before formatting, so every NaN gives the same cell whatever its sign or the format.
    if (std::isnan(value))
        return "<td>nan</td>";
    return FormatC(format, value);
}

// Sends the head with the column titles as one piece, then one piece for each row, then the tail,
// so no more than a row is held once the head is out.
bool WriteOneWay(const std::string& head, bool chiSquareRule, const std::vector<int>& dofs,
                 const std::vector<double>& probabilities, const TableBlocks& blocks,
                 const PageSink& sink) {
    std::string top = head;
    top += FormatC("<tr><th>Degrees of</th><th colspan=%zu>Probability</th>", probabilities.size());
    top += "<tr><th>Freedom</th>";
    for (double p : probabilities)
        top += FormatC("<th>%.3f</th>", p);
    top += "<tr>";
    if (!sink(top))
        return false;
    for (std::size_t i = 0; i < dofs.size(); ++i) {
        std::string row = FormatC("<tr><td>%d</td>", dofs[i]);
        for (std::size_t j = 0; j < probabilities.size(); ++j) {
            // Blocks are indexed by probability first, so a row reads the same slot i from each of
            // them.
            const double v = blocks[j][i];
            // Written as a negated range so that a NaN, which fails both comparisons, also becomes
            // "error" and not "nan". The bounds themselves are out: 299.9 is printed, 300 isn't.
            if (chiSquareRule && !(v > 0 && v < 300))
                row += "<td>error</td>";
            else
                row += ValueCell("<td>%.3f</td>", v);
        }
        row += "</tr>\r\n";
        if (!sink(row))
            return false;
    }
    return sink(kTail);
}

bool WriteFisher(const std::vector<int>& dofs, const std::vector<double>& probabilities,
                 const TableBlocks& blocks, bool exact, const PageSink& sink) {
    const std::size_t n = dofs.size();
    if (!sink(Head(kFisherHead, exact)))
        return false;
    for (std::size_t c = 0; c < probabilities.size(); ++c) {
        // Two columns more than there are degrees of freedom, because the DOF titles stand on both
        // sides: 3 values span 5 columns.
        std::string head = FormatC("<tr><th colspan=%zu>P=%g</th>", n + 2, probabilities[c]);
        head += "<tr><th align=center>DOF</th>";
        for (int d : dofs)
            head += FormatC("<th align=center>%d</th>", d);
        head += "<th>DOF</th><tr>";
        if (!sink(head))
            return false;
        for (std::size_t r = 0; r < n; ++r) {
            std::string row = FormatC("<tr align=center><td><b>%d<b></td>", dofs[r]);
            // The column q is f1 and the row r is f2. With n = 3, column 1 of row 2 reads slot 1 *
            // 3 + 2 = 5, the unit ComputeTable stored for dofs[1] and dofs[2]. Swapping the two
            // would transpose the table.
            for (std::size_t q = 0; q < n; ++q)
                row += ValueCell("<td>%.2f</td>", blocks[c][q * n + r]);
            row += FormatC("<td><b>%d<b></td></tr>\r\n", dofs[r]);
            if (!sink(row))
                return false;
        }
    }
    return sink(std::string(kTail) + "DOF &#150 Degrees of Freedom");
}

// The whole page as one text.
template <class Write> std::string Collect(Write write) {
    std::string page;
    // This sink never refuses a piece, so the writer's result can be ignored.
    write([&page](const std::string& piece) {
        page += piece;
        return true;
    });
    return page;
}

} // namespace

int TruncateDof(double value) {
    // A NaN would fail both bound tests below and reach the cast, which is undefined for it.
    if (std::isnan(value))
        return 0;
    // Both bounds are exact doubles; everything strictly between them truncates into range.
    if (value <= static_cast<double>(INT_MIN) - 1.0)
        return INT_MIN;
    if (value >= static_cast<double>(INT_MAX) + 1.0)
        return INT_MAX;
    // Drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2. A value such as 1e10 has
    // already been held at INT_MAX.
    return static_cast<int>(value);
}

std::string StudentPage(const std::vector<int>& dofs, const std::vector<double>& probabilities,
                        const TableBlocks& blocks, bool exact) {
    return Collect([&](const PageSink& sink) {
        return WriteOneWay(Head(kStudentHead, exact), false, dofs, probabilities, blocks, sink);
    });
}

std::string ChiSquarePage(const std::vector<int>& dofs, const std::vector<double>& probabilities,
                          const TableBlocks& blocks, bool exact) {
    return Collect([&](const PageSink& sink) {
        return WriteOneWay(Head(kChiSquareHead, exact), true, dofs, probabilities, blocks, sink);
    });
}

std::string FisherPage(const std::vector<int>& dofs, const std::vector<double>& probabilities,
                       const TableBlocks& blocks, bool exact) {
    return Collect([&](const PageSink& sink) {
        return WriteFisher(dofs, probabilities, blocks, exact, sink);
    });
}

// Returns false only when the sink refused a piece; what was sent before that stays with the sink.
bool WriteTablePage(int kind, const std::vector<int>& dofs,
                    const std::vector<double>& probabilities, const TableBlocks& blocks,
                    const PageSink& sink, bool exact) {
    switch (kind) {
    case Student:
        return WriteOneWay(Head(kStudentHead, exact), false, dofs, probabilities, blocks, sink);
    case ChiSquare:
        return WriteOneWay(Head(kChiSquareHead, exact), true, dofs, probabilities, blocks, sink);
    case Fisher:
        return WriteFisher(dofs, probabilities, blocks, exact, sink);
    default:
        // Another kind writes nothing and still counts as success, so TablePage gives an empty
        // string for it.
        return true;
    }
}

std::string TablePage(int kind, const std::vector<int>& dofs,
                      const std::vector<double>& probabilities, const TableBlocks& blocks,
                      bool exact) {
    // Holds the whole page in memory, unlike a direct WriteTablePage call with a sink that writes
    // to a file.
    return Collect([&](const PageSink& sink) {
        return WriteTablePage(kind, dofs, probabilities, blocks, sink, exact);
    });
}

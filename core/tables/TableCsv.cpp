#include "core/tables/TableCsv.h"

#include "core/tables/TableWorkers.h"
#include "platform/CText.h"

#include <cmath>

bool WriteCsvTable(const TableLayout& layout, const PageSink& sink, int digits, int threads) {
    if (layout.Grid()) {
        if (!sink("z,area\r\n"))
            return false;
        for (std::size_t b = 0; b < layout.Blocks(); ++b) {
            std::string records;
            for (std::size_t r = 0; r < layout.Rows(); ++r) {
                for (std::size_t c = 0; c < layout.Columns(); ++c) {
                    const TableCell cell = layout.Cell(b, r, c);
                    records += zavrilon::FormatC("%.2f", cell.zHundredths / 100.0) + "," +
                               TableNumber(cell.value, digits) + "\r\n";
                }
            }
            if (!sink(records))
                return false;
        }
        return true;
    }
    const int dofCount = layout.Test().dofCount;
    // A textbook's probabilities are upper-tail areas, and its degrees of freedom may be
    // infinite.
    const bool textbook = layout.Textbook();
    const std::string area = textbook ? "area" : "p";
    const std::string dofHeads = dofCount == 2 ? "df1,df2," : dofCount == 1 ? "df," : "";
    if (!sink(dofHeads + area + ",value,failure\r\n"))
        return false;
    const auto dof = [textbook](int f) {
        return textbook && f == kInfiniteDof ? std::string("inf") : zavrilon::FormatC("%d", f);
    };
    // Every field is a number or a plain word: nothing needs quotes.
    for (std::size_t b = 0; b < layout.Blocks(); ++b) {
        const auto row = [&](std::size_t r) {
            std::string records;
            for (std::size_t c = 0; c < layout.Columns(); ++c) {
                const TableCell cell = layout.Cell(b, r, c);
                std::string value;
                std::string failure;
                if (cell.state == CellState::NotANumber)
                    failure = "nan";
                else if (cell.state == CellState::Failure)
                    failure = TableNumber(cell.value, digits);
                else if (!cell.shown)
                    failure = "error";
                else if (std::isfinite(cell.value))
                    value = digits >= 0 ? RoundedFixed(TableCellTrueValue(layout, cell), digits)
                                        : NearestDoubleText(TableCellTrueValue(layout, cell));
                else
                    value = TableNumber(cell.value, digits);
                if (dofCount == 2)
                    records += dof(cell.f1) + "," + dof(cell.f2) + ",";
                else if (dofCount == 1)
                    records += dof(cell.f1) + ",";
                records += TableNumber(cell.probability, kTableDefaultDigits) + "," + value + "," +
                           failure + "\r\n";
            }
            return records;
        };
        // A shortest text can cost a 50-digit evaluation (a few tenths of a millisecond, where
        // the long double cannot tell the nearest double), a hundred times a fixed one's: the
        // workers pay from a hundred times fewer cells.
        const std::size_t weight = digits < 0 ? 100 : 1;
        if (!SinkRows(layout.Rows(), layout.Columns() * weight, threads, row, sink))
            return false;
    }
    return true;
}

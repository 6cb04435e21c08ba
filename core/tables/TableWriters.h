#pragma once

#include "core/tables/TableLayout.h"

#include <string>

// The writers by format: the caller of a layout picks its writer here, so that the layout
// knows none of the writers that read it.

// The formats a table can be written in.
enum class TableFormat {
    Html,     // the table generator's page, byte for byte
    Csv,      // RFC 4180, one record per cell
    Markdown, // a GitHub table per block
    Latex,    // a LaTeX fragment for \input (or a whole document): booktabs, longtable, siunitx
    Html5,    // a UTF-8 page with captions, header scopes, the tail sketched, a print sheet
};

// The table in format into sink; false when the sink stopped it.
bool WriteTable(TableFormat format, const TableLayout& layout, const PageSink& sink,
                const TableWriteOptions& options);
inline bool WriteTable(TableFormat format, const TableLayout& layout, const PageSink& sink,
                       int digits = kTableDefaultDigits) {
    TableWriteOptions options;
    options.digits = digits;
    return WriteTable(format, layout, sink, options);
}

/*
 * Hands a layout to the writer of the chosen format and passes back its answer; the page writer
 * for Html gets the thread count alone from the options.
 */
#include "core/tables/TableWriters.h"

#include "core/tables/TableCsv.h"
#include "core/tables/TableHtml5.h"
#include "core/tables/TableLatex.h"
#include "core/tables/TableMarkdown.h"
#include "core/tables/TablePages.h"

bool WriteTable(TableFormat format, const TableLayout& layout, const PageSink& sink,
                const TableWriteOptions& options) {
    switch (format) {
    case TableFormat::Html:
        return WriteHtmlPage(layout, sink, options.threads);
    case TableFormat::Csv:
        return WriteCsvTable(layout, sink, options.digits, options.threads);
    case TableFormat::Markdown:
        return WriteMarkdownTable(layout, sink, options);
    case TableFormat::Latex:
        return WriteLatexTable(layout, sink, options);
    case TableFormat::Html5:
        return WriteHtml5Page(layout, sink, options);
    }
    // Reached only by a value outside the listed formats: nothing is written.
    return true;
}

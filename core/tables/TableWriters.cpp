#include "core/tables/TableWriters.h"

#include "core/tables/TableCsv.h"
#include "core/tables/TableFormats.h"
#include "core/tables/TableHtml5.h"
#include "core/tables/TableLatex.h"
#include "core/tables/TableMarkdown.h"
#include "core/tables/TablePages.h"

bool WriteTable(TableFormat format, const TableLayout& layout, const PageSink& sink,
                const TableWriteOptions& options) {
    switch (format) {
    case TableFormat::Html:
        return WriteHtmlPage(layout, sink);
    case TableFormat::Csv:
        return WriteCsvTable(layout, sink, options.digits);
    case TableFormat::Markdown:
        return WriteMarkdownTable(layout, sink, options);
    case TableFormat::Latex:
        return WriteLatexTable(layout, sink, options);
    case TableFormat::Html5:
        return WriteHtml5Page(layout, sink, options);
    }
    return true;
}

TableFormat TableFormatForFile(const std::string& path, bool html5) {
    const std::size_t dot = path.find_last_of("./\\");
    std::string extension;
    if (dot != std::string::npos && path[dot] == '.')
        extension = path.substr(dot + 1);
    // .html, .htm and anything else: the classic page, or HTML5 where that was chosen.
    TableFormat format = TableFormat::Html;
    if (TableFormatOfExtension(extension, format))
        return format;
    return html5 ? TableFormat::Html5 : TableFormat::Html;
}

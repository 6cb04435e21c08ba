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
    if (dot != std::string::npos && path[dot] == '.') {
        for (char c : path.substr(dot + 1))
            extension += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (extension == "tex")
        return TableFormat::Latex;
    if (extension == "csv")
        return TableFormat::Csv;
    if (extension == "md")
        return TableFormat::Markdown;
    return html5 ? TableFormat::Html5 : TableFormat::Html;
}

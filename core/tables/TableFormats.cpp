/*
 * Keeps one fixed list of table formats and looks entries up by format, by extension or by file
 * path. The list is built on first use and handed out by reference. TableFormatForFile cuts the
 * extension out of a path and has TableFormatOfExtension match it against the list; where that
 * gives no single format, the html5 flag decides.
 */
#include "core/tables/TableFormats.h"

const std::vector<TableFormatEntry>& TableFormatEntries() {
    // html and html5 share .html: the file dialog's type or --format tells them apart.
    static const std::vector<TableFormatEntry> entries = {
        {TableFormat::Html, "html", "HTML page", "html", "text/html", true},
        {TableFormat::Html5, "html5", "Modern HTML page", "html", "text/html", false},
        {TableFormat::Latex, "latex", "LaTeX", "tex", "application/x-tex", false},
        {TableFormat::Csv, "csv", "CSV", "csv", "text/csv", false},
        {TableFormat::Markdown, "markdown", "Markdown", "md", "text/markdown", false},
    };
    return entries;
}

const TableFormatEntry& TableFormatEntryOf(TableFormat format) {
    for (const TableFormatEntry& entry : TableFormatEntries()) {
        if (entry.format == format)
            return entry;
    }
    // A format without an entry gets the first one, the classic page, so there is always an entry
    // to refer to.
    return TableFormatEntries().front();
}

std::string TableFormatNames() {
    const std::vector<TableFormatEntry>& all = TableFormatEntries();
    std::string names;
    for (std::size_t i = 0; i < all.size(); ++i)
        names += std::string(i == 0 ? "" : i + 1 == all.size() ? " or " : ", ") + all[i].name;
    return names;
}

bool TableFormatOfExtension(const std::string& extension, TableFormat& format) {
    std::string lower;
    for (char c : extension)
        lower += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    int found = 0;
    TableFormat picked = format;
    for (const TableFormatEntry& entry : TableFormatEntries()) {
        if (lower == entry.extension) {
            picked = entry.format;
            ++found;
        }
    }
    // A shared extension (.html) picks none: the caller's choice does.
    if (found != 1)
        return false;
    // format is written only here, so the caller's value survives a false return.
    format = picked;
    return true;
}

TableFormat TableFormatForFile(const std::string& path, bool html5) {
    // Slashes are searched for too, so that a dot in a folder name starts no extension: in
    // out.v2/table the last hit is the slash.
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

#include "core/tables/TableFormats.h"

const std::vector<TableFormatEntry>& TableFormatEntries() {
    // html and html5 share .html: the file dialog's type or --format tells them apart.
    static const std::vector<TableFormatEntry> entries = {
        {TableFormat::Html, "html", "html", true},        {TableFormat::Html5, "html5", "", false},
        {TableFormat::Latex, "latex", "tex", false},      {TableFormat::Csv, "csv", "csv", false},
        {TableFormat::Markdown, "markdown", "md", false},
    };
    return entries;
}

const TableFormatEntry& TableFormatEntryOf(TableFormat format) {
    for (const TableFormatEntry& entry : TableFormatEntries()) {
        if (entry.format == format)
            return entry;
    }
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
    for (const TableFormatEntry& entry : TableFormatEntries()) {
        if (*entry.extension && lower == entry.extension && !entry.classicPage) {
            format = entry.format;
            return true;
        }
    }
    return false;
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

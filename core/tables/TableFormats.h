#pragma once

#include "core/tables/TableWriters.h"

#include <string>
#include <vector>

// Every format a table is written in, once: its name (the batch tool's --format, the page's
// choice), its label in menus, the extension and MIME type of its files, and whether it is the
// classic page, which only the classic layout has.
struct TableFormatEntry {
    TableFormat format;
    const char* name;
    const char* label;
    const char* extension; // without the dot; it picks the format where no other shares it
    const char* mimeType;
    bool classicPage;
};

// In the order the help lists them.
const std::vector<TableFormatEntry>& TableFormatEntries();

// The entry of format; its name for a format that has one.
const TableFormatEntry& TableFormatEntryOf(TableFormat format);

// "html, html5, latex, csv or markdown".
std::string TableFormatNames();

// The format an extension (without the dot, any case) picks; false for none.
bool TableFormatOfExtension(const std::string& extension, TableFormat& format);

// The format a file's extension asks for (any case): .tex LaTeX, .csv CSV, .md Markdown;
// anything else, .html and .htm among them, the classic page, or Html5 when html5.
TableFormat TableFormatForFile(const std::string& path, bool html5);

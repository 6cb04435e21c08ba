#pragma once

#include "core/tables/TableLayout.h"

#include <string>

// What the table generator shows and gives back when its OK ends it: the lists and the path
// as typed, the layout, a textbook Fisher table's columns and the file type chosen. The
// main window keeps them between openings.
struct TableGenFields {
    std::string dofList;
    std::string probabilityList;
    std::string outputFile;
    TableLayoutKind layout = TableLayoutKind::Classic;
    std::string columnDofList;
    // The HTML5 type was chosen in Browse...: an .html file gets the modern page.
    bool html5 = false;
};

#pragma once

#include "platform/Wording.h"

#include <string>
#include <vector>

// Semicolon-separated lists of plain decimal numbers, as typed into the table generator.
// White space (blank, tab, LF, VT, FF, CR) around an item is ignored; the decimal separator
// is the full stop, or a comma where an item has no full stop ("0,95" reads as 0.95).

// Converts the whole text to a double. Leading white space is skipped; anything after the
// number fails the text; the empty text succeeds with 0.0. Only plain decimal numbers are
// accepted (sign, digits, decimal point, exponent): hexadecimal forms, infinities, NaN and
// numbers too large for a double are refused. A single comma in a text without a full
// stop is its decimal separator. value is written in every case.
bool ParseDouble(double& value, const std::string& text);

// text without the white space at its start and end, as a list item is read.
std::string TrimmedItem(const std::string& text);

// Whether an item may be "inf" (any case), read as +infinity: textbook lists.
enum class ListInfinity {
    Refused,
    Allowed,
};

// A number typed into a box or an option: ParseDouble, and where infinity is allowed also
// "inf" (any case) after optional leading white space, read as +infinity. The one place
// where the front ends turn a typed number into a double.
bool ParseTypedNumber(double& value, const std::string& text, ListInfinity infinity);

// -1 when every item is a number, with count set to the number of items; otherwise the
// zero-based position of the first empty or bad item, and count is left alone. An empty
// list is bad at position 0. A single semicolon at the very end closes the list.
int CountListItems(const std::string& list, int& count,
                   ListInfinity infinity = ListInfinity::Refused);

// Fills values with the items of a list that CountListItems accepted, in list order.
// Fails, leaving values empty, unless the list holds exactly count good items.
bool ParseList(const std::string& list, int count, std::vector<double>& values,
               ListInfinity infinity = ListInfinity::Refused);

// What a table's list holds: degrees of freedom from 1 to 1000 once truncated toward zero
// (or infinity, where the list allows it), probabilities from 0 to 1, or the areas of a
// textbook's columns, strictly between 0 and 1 (an area of 0 or 1 has no critical value).
enum class TableList { DegreesOfFreedom, Probabilities, Areas };

// CountListItems for a table's list: an item outside the list's range is a bad item too,
// as a word is.
int CountTableListItems(const std::string& list, TableList kind, int& count,
                        ListInfinity infinity = ListInfinity::Refused);

// Why the item at position (from 0) of a list that CountTableListItems refused is bad, for
// the user: "1.5 is not between 0 and 1", "x is not a number", "the item is empty".
std::string TableListProblem(const std::string& list, TableList kind, int position,
                             ListInfinity infinity, const zavrilon::Wording& words = {});

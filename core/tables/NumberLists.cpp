#include "core/tables/NumberLists.h"

#include "platform/CText.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// True when text, after leading white space, is exactly one plain decimal number:
// [sign] (digits [. digits] | . digits) [(e|E) [sign] digits].
bool IsPlainDecimal(const std::string& text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && IsSpace(text[i]))
        ++i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < n && IsDigit(text[i]))
        ++i, ++digits;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && IsDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        std::size_t exponentDigits = 0;
        while (i < n && IsDigit(text[i]))
            ++i, ++exponentDigits;
        if (exponentDigits == 0)
            return false;
    }
    return i == n;
}

// The list walk. Calls take(value) for each good item in order; take returns false to
// stop the walk as failed at that item. Returns -1 with count set on success, otherwise
// the position of the failing item. The remainder is a position in the list, never a copy,
// so the walk takes time in proportion to the list's length.
bool IsInfinityWord(const std::string& list, std::size_t first, std::size_t last) {
    if (last - first != 3)
        return false;
    const char* word = "inf";
    for (std::size_t i = 0; i < 3; ++i) {
        const char c = list[first + i];
        if (c != word[i] && c != word[i] - ('a' - 'A'))
            return false;
    }
    return true;
}

template <class Take>
int WalkList(const std::string& list, int& count, ListInfinity infinity, Take take) {
    const std::size_t end = list.size();
    std::size_t next = 0; // start of the remainder
    int position = 0;
    if (next == end)
        return position;
    for (;;) {
        while (next < end && IsSpace(list[next]))
            ++next;
        const std::size_t semicolon = list.find(';', next);
        std::size_t first = next;
        std::size_t last = semicolon == std::string::npos ? end : semicolon;
        next = semicolon == std::string::npos ? end : semicolon + 1;
        while (first < last && IsSpace(list[first]))
            ++first;
        while (last > first && IsSpace(list[last - 1]))
            --last;
        double value = 0;
        if (infinity == ListInfinity::Allowed && IsInfinityWord(list, first, last))
            value = std::numeric_limits<double>::infinity();
        else if (first == last || !ParseDouble(value, list.substr(first, last - first)))
            return position;
        if (!take(value))
            return position;
        if (position == INT_MAX)
            return position; // more items than an int can count
        ++position;
        if (next == end)
            break;
    }
    count = position;
    return -1;
}

// Truncation toward zero keeps 1 <= v < 1001 and only that within 1..1000; an infinity
// gets here only where the list allows one.
bool InRange(TableList kind, double v) {
    switch (kind) {
    case TableList::DegreesOfFreedom:
        return (v >= 1 && v < 1001) || v == std::numeric_limits<double>::infinity();
    case TableList::Probabilities:
        return v >= 0 && v <= 1;
    case TableList::Areas:
        return v > 0 && v < 1;
    }
    return false;
}

} // namespace

bool ParseDouble(double& value, const std::string& text) {
    if (text.empty()) {
        value = 0.0;
        return true;
    }
    // A decimal comma, as German, French or Russian users type it, reads as the full stop:
    // one comma and no full stop. More commas, or both signs, stay refused.
    const std::size_t comma = text.find(',');
    if (comma != std::string::npos && text.find(',', comma + 1) == std::string::npos &&
        text.find('.') == std::string::npos) {
        std::string stopped = text;
        stopped[comma] = '.';
        return ParseDouble(value, stopped);
    }
    std::size_t end = 0;
    value = zavrilon::StrtodC(text, end);
    return end == text.size() && IsPlainDecimal(text) && std::isfinite(value);
}

int CountListItems(const std::string& list, int& count, ListInfinity infinity) {
    return WalkList(list, count, infinity, [](double) { return true; });
}

bool ParseList(const std::string& list, int count, std::vector<double>& values,
               ListInfinity infinity) {
    values.clear();
    if (count < 0)
        return false;
    if (list.empty() && count == 0)
        return true;
    std::vector<double> parsed;
    // Every item takes at least one character and a separator, so this bounds the
    // reservation by the text even when count is nonsense.
    parsed.reserve(std::min<std::size_t>(static_cast<std::size_t>(count), list.size() / 2 + 1));
    int walked = 0;
    const int result = WalkList(list, walked, infinity, [&](double value) {
        if (parsed.size() >= static_cast<std::size_t>(count))
            return false;
        parsed.push_back(value);
        return true;
    });
    if (result != -1 || walked != count)
        return false;
    values.swap(parsed);
    return true;
}

int CountTableListItems(const std::string& list, TableList kind, int& count,
                        ListInfinity infinity) {
    int items = 0;
    const int bad = CountListItems(list, items, infinity);
    if (bad != -1)
        return bad;
    std::vector<double> values;
    ParseList(list, items, values, infinity);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double v = values[i];
        if (!InRange(kind, v))
            return static_cast<int>(i);
    }
    count = items;
    return -1;
}

bool ParseTypedNumber(double& value, const std::string& text, ListInfinity infinity) {
    if (infinity == ListInfinity::Allowed) {
        std::size_t first = 0;
        while (first < text.size() && IsSpace(text[first]))
            ++first;
        if (IsInfinityWord(text, first, text.size())) {
            value = std::numeric_limits<double>::infinity();
            return true;
        }
    }
    return ParseDouble(value, text);
}

std::string TableListProblem(const std::string& list, TableList kind, int position,
                             ListInfinity infinity, const zavrilon::Wording& words) {
    // The item's text, trimmed, as the walk sees it.
    std::size_t first = 0;
    for (int p = 0; p < position && first <= list.size(); ++p) {
        const std::size_t semicolon = list.find(';', first);
        first = semicolon == std::string::npos ? list.size() + 1 : semicolon + 1;
    }
    std::string item;
    if (first <= list.size()) {
        const std::size_t semicolon = list.find(';', first);
        item = list.substr(first,
                           semicolon == std::string::npos ? std::string::npos : semicolon - first);
    }
    std::size_t from = 0;
    std::size_t to = item.size();
    while (from < to && IsSpace(item[from]))
        ++from;
    while (to > from && IsSpace(item[to - 1]))
        --to;
    item = item.substr(from, to - from);
    if (item.empty())
        return words.Say("TableGenerator", "the item is empty");
    const bool infinite = IsInfinityWord(item, 0, item.size());
    double value = 0;
    if (infinite && infinity == ListInfinity::Refused)
        //: %1 is the item as typed ("inf").
        return zavrilon::FillIn(words.Say("TableGenerator", "%1 is not allowed in this table"),
                                {item});
    if (!infinite && !ParseDouble(value, item))
        //: %1 is the item as typed.
        return zavrilon::FillIn(words.Say("TableGenerator", "%1 is not a number"), {item});
    //: %1 is the item as typed, %2 and %3 the ends of the range.
    const char* range = TRANSLATABLE("TableGenerator", "%1 is not between %2 and %3");
    return kind == TableList::DegreesOfFreedom
               ? zavrilon::FillIn(words.Say("TableGenerator", range), {item, "1", "1000"})
               : zavrilon::FillIn(words.Say("TableGenerator", range), {item, "0", "1"});
}

std::string TrimmedItem(const std::string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsSpace(text[first]))
        ++first;
    while (last > first && IsSpace(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

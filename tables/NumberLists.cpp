#include "tables/NumberLists.h"

#include "platform/CText.h"

#include <algorithm>
#include <climits>
#include <cmath>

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

void TrimLeft(std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    text.erase(0, i);
}

void TrimRight(std::string& text) {
    std::size_t n = text.size();
    while (n > 0 && IsSpace(text[n - 1]))
        --n;
    text.resize(n);
}

// The list walk. Calls take(value) for each good item in order; take returns false to
// stop the walk as failed at that item. Returns -1 with count set on success, otherwise
// the position of the failing item.
template <class Take> int WalkList(const std::string& list, int& count, Take take) {
    std::string remainder = list;
    int position = 0;
    if (remainder.empty())
        return position;
    for (;;) {
        TrimLeft(remainder);
        std::string item;
        const std::size_t semicolon = remainder.find(';');
        if (semicolon == std::string::npos) {
            item.swap(remainder);
        } else {
            item = remainder.substr(0, semicolon);
            remainder.erase(0, semicolon + 1);
        }
        TrimLeft(item);
        TrimRight(item);
        double value = 0;
        if (item.empty() || !ParseDouble(value, item) || !take(value))
            return position;
        if (position == INT_MAX)
            return position; // more items than an int can count
        ++position;
        if (remainder.empty())
            break;
    }
    count = position;
    return -1;
}

} // namespace

bool ParseDouble(double& value, const std::string& text) {
    if (text.empty()) {
        value = 0.0;
        return true;
    }
    std::size_t end = 0;
    value = zavrilon::StrtodC(text, end);
    return end == text.size() && IsPlainDecimal(text) && std::isfinite(value);
}

int CountListItems(const std::string& list, int& count) {
    return WalkList(list, count, [](double) { return true; });
}

bool ParseList(const std::string& list, int count, std::vector<double>& values) {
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
    const int result = WalkList(list, walked, [&](double value) {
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

/*
 * Pins down how typed numbers and semicolon lists are read. A single number goes through
 * ParseDouble; a list is first counted, which also finds its first bad item, and then parsed with
 * that count. Tables add a range check on top of the counting. Outputs are preset to values no
 * case expects, so the tests can tell a written result from an untouched one.
 */
#include "core/tables/NumberLists.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>
#include <vector>

namespace {

TEST(ParseDouble, WholeTextMustBeOneNumber) {
    struct Case {
        const char* text;
        bool ok;
        double value; // checked when ok
    };
    // Blanks are accepted before a number but not after it. Empty text counts as 0, while text of
    // blanks alone is refused.
    const Case cases[] = {
        {"", true, 0.0},
        {"0.95", true, 0.95},
        {" 0.95", true, 0.95},
        {"\t\n\v\f\r 7", true, 7},
        {"9.5e-1", true, 0.95},
        {"-2", true, -2},
        {"+.5", true, 0.5},
        {"5.", true, 5},
        {"1E2", true, 100},
        {"1e-400", true, 0}, // underflow is still a number
        {"0.95 ", false, 0},
        // A decimal comma reads as the full stop, once and without a full stop beside it.
        {"0,95", true, 0.95},
        {" -1,5e-1", true, -0.15},
        {",5", true, 0.5},
        {"5,", true, 5},
        {"0,9,5", false, 0},
        {"1.000,5", false, 0},
        {"1,000.5", false, 0},
        {",", false, 0},
        {"0,95 ", false, 0},
        {" ", false, 0},
        {".", false, 0},
        {"-", false, 0},
        {"1e", false, 0},
        {"1e+", false, 0},
        {"abc", false, 0},
        {"1x", false, 0},
        // Only plain decimal numbers: a probability of "nan" would pass a 0..1 range check.
        {"nan", false, 0},
        {"NAN(1)", false, 0},
        {"inf", false, 0},
        {"-Infinity", false, 0},
        {"0x10", false, 0},
        {"0x1p-2", false, 0},
        {"1e999", false, 0},
    };
    for (const Case& c : cases) {
        // No case expects -99, so a call that reports success without writing a value is caught.
        // After a failure the value is not looked at.
        double value = -99;
        EXPECT_EQ(ParseDouble(value, c.text), c.ok) << "'" << c.text << "'";
        if (c.ok) {
            EXPECT_EQ(value, c.value) << "'" << c.text << "'";
        }
    }
    double value = 0;
    // The literal is split because "\02" would be read as one octal escape. The length 3 keeps the
    // text behind the NUL, which a plain C string would cut off to a valid "1".
    EXPECT_FALSE(ParseDouble(value, std::string("1\0"
                                                "2",
                                                3)))
        << "embedded NUL";
}

TEST(ParseDouble, IgnoresTheProcessLocale) {
    // setlocale returns null for a locale that is not installed, and || stops at the first that
    // takes effect. Without one the test would prove nothing, so it is skipped.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "ru_RU.UTF-8") &&
        !std::setlocale(LC_ALL, "German_Germany.1252"))
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    double value = 0;
    EXPECT_TRUE(ParseDouble(value, "0.95"));
    EXPECT_EQ(value, 0.95);
    EXPECT_TRUE(ParseDouble(value, "0,95"));
    EXPECT_EQ(value, 0.95);
    // The locale belongs to the whole process and would leak into later tests. The checks above
    // are EXPECT, not ASSERT, so a failed one still reaches this line.
    std::setlocale(LC_ALL, "C");
}

struct ListCase {
    const char* name;
    const char* list;
    // Positions count items from 0, not characters: in "1;x;3" the bad item is 1, although x is
    // character 2.
    int result; // -1 success, else position of the first bad item
    std::vector<double> values;
};

void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.name;
}

class NumberList : public testing::TestWithParam<ListCase> {};

TEST_P(NumberList, CountsAndParses) {
    const ListCase& c = GetParam();
    // Neither a count nor a position can be -7, so it shows whether the variable was touched.
    int count = -7;
    EXPECT_EQ(CountListItems(c.list, count), c.result);
    if (c.result != -1) {
        EXPECT_EQ(count, -7) << "count is written only on success";
        return;
    }
    EXPECT_EQ(count, static_cast<int>(c.values.size()));
    // The old element must be gone afterwards: ParseList replaces the contents and does not
    // append.
    std::vector<double> values = {42};
    ASSERT_TRUE(ParseList(c.list, count, values));
    EXPECT_EQ(values, c.values);
}

// One final semicolon closes the list, but a blank after it starts another item, so "1;2; " fails
// at item 2. An empty item is bad here although ParseDouble takes empty text as 0. A comma belongs
// to the number, so "1,5,2" is a single bad item.
const ListCase kLists[] = {
    {"empty", "", 0, {}},
    {"only_blanks", "   ", 0, {}},
    {"one", "1", -1, {1}},
    {"final_semicolon_ends_the_list", "1;", -1, {1}},
    {"blank_after_final_semicolon", "1;2; ", 2, {}},
    {"leading_semicolon", ";1", 0, {}},
    {"empty_middle_item", "1;;2", 1, {}},
    {"blanks_around_items", " 1 ; 2 ", -1, {1, 2}},
    {"decimal_comma_inside_an_item", "1,5", -1, {1.5}},
    {"decimal_commas_in_every_item", "0,99; 0,95;0.5", -1, {0.99, 0.95, 0.5}},
    {"comma_is_not_a_separator", "1,5,2", 0, {}},
    {"exponent_and_leading_point", "1e2;.5", -1, {100, 0.5}},
    {"trailing_point", "5.", -1, {5}},
    {"letters", "1;x;3", 1, {}},
    {"probabilities", "0.95;0.99;", -1, {0.95, 0.99}},
    {"unsorted_duplicates_negative_kept", "3;-1;3;0;2.5", -1, {3, -1, 3, 0, 2.5}},
    {"nan_item", "1;nan", 1, {}},
    {"tabs_and_newlines", "\t1\n;\r2\f", -1, {1, 2}},
};

INSTANTIATE_TEST_SUITE_P(Lists, NumberList, testing::ValuesIn(kLists),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParseList, RefusesACountThatDoesNotMatch) {
    // Starts with an element so that the check for empty below shows that a failed call clears the
    // vector.
    std::vector<double> values = {1};
    EXPECT_FALSE(ParseList("1;2;3", 2, values)); // more items than room
    EXPECT_TRUE(values.empty());
    EXPECT_FALSE(ParseList("1;2;3", 4, values));
    EXPECT_FALSE(ParseList("1;2;3", -1, values));
    // The largest int: the count must not be trusted for reserving memory before the items have
    // been seen.
    EXPECT_FALSE(ParseList("1;2;3", 2147483647, values)); // no huge allocation either
    // The count agrees with the number of items here, but the middle one is empty, so a matching
    // count is not enough.
    EXPECT_FALSE(ParseList("1;;3", 3, values));
    EXPECT_TRUE(values.empty());
    // The walk of an empty list succeeds only for a count of 0.
    EXPECT_TRUE(ParseList("", 0, values));
    EXPECT_TRUE(values.empty());
    EXPECT_FALSE(ParseList("", 1, values));
}

} // namespace

namespace {

// A table's list: numbers out of the list's range are bad items as words are, at their
// position; the count is written only when every item is good.
TEST(CountTableListItems, RefusesItemsOutOfRangeAtTheirPosition) {
    // Degrees of freedom are judged as if their fraction were dropped: 1000.9 still passes as
    // 1000, while 0.99 falls to 0 and is refused. 1e300 fits no int, so the range has to be
    // checked on the double. Probabilities include both 0 and 1, and even -1e-300 is below the
    // range.
    struct Case {
        const char* list;
        TableList kind;
        int result; // -1, or the position of the first bad item
        int count;  // when -1
    } const cases[] = {
        {"1;2.9;1000;1000.9", TableList::DegreesOfFreedom, -1, 4},
        {"1;0.99", TableList::DegreesOfFreedom, 1, 0},
        {"-0.5", TableList::DegreesOfFreedom, 0, 0},
        {"5;1001", TableList::DegreesOfFreedom, 1, 0},
        {"1e300", TableList::DegreesOfFreedom, 0, 0},
        {"x;1001", TableList::DegreesOfFreedom, 0, 0}, // a word first
        {"0;0.5;1", TableList::Probabilities, -1, 3},
        {"0.5;1.5", TableList::Probabilities, 1, 0},
        {"-1e-300", TableList::Probabilities, 0, 0},
        {"0.9;;2", TableList::Probabilities, 1, 0},
    };
    for (const Case& c : cases) {
        int count = -7;
        // The first bad item decides, whatever its fault: "0.9;;2" gives 1 for the empty item, not
        // 2 for the number above 1.
        EXPECT_EQ(CountTableListItems(c.list, c.kind, count), c.result) << c.list;
        EXPECT_EQ(count, c.result == -1 ? c.count : -7) << c.list;
    }
}

} // namespace

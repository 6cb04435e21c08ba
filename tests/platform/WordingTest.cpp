/*
 * Runs a table of patterns through FillIn and compares the filled texts, then calls Say on a
 * default-built Wording and on one built with a lookup function.
 */
#include "platform/Wording.h"

#include <gtest/gtest.h>

namespace {

using zavrilon::FillIn;

TEST(Wording, FillInReplacesEachPlaceOnceAndLeavesTheRest) {
    const struct {
        const char* name;
        const char* pattern;
        std::vector<std::string> args;
        const char* text;
    } cases[] = {
        {"inOrder", "P=%1;  f1=%2", {"0.95", "4"}, "P=0.95;  f1=4"},
        {"reordered", "%2 before %1", {"a", "b"}, "b before a"},
        {"repeated", "between -%1 and %1", {"2.776"}, "between -2.776 and 2.776"},
        // A file name with its own places is never read again.
        {"argumentHoldsPlaces",
         "Can't write %1: %2",
         {"\"%2%1.html\"", "full"},
         "Can't write \"%2%1.html\": full"},
        {"percentSign", "t(%1,%2):  %3%", {"0.95", "4", "12"}, "t(0.95,4):  12%"},
        {"placeWithoutArgument", "%1 and %3", {"x"}, "x and %3"},
        {"notAPlace", "%0 %a %", {"x"}, "%0 %a %"},
        {"utf8", "%1-Test", {"χ²"}, "χ²-Test"},
    };
    // EXPECT_EQ does not end the loop, so a failing row is reported by its name and the rows after
    // it still run.
    for (const auto& c : cases)
        EXPECT_EQ(FillIn(c.pattern, c.args), c.text) << c.name;
}

TEST(Wording, DefaultKeepsTheSourceAndALookupIsAsked) {
    EXPECT_EQ(zavrilon::Wording().Say("Result", "The criterion value = %1"),
              "The criterion value = %1");
    // This lookup joins both its arguments, so the result shows that context and source arrive
    // unchanged and that its answer is what Say returns.
    const zavrilon::Wording upper([](const char* context, const char* source) {
        return std::string(context) + ":" + source;
    });
    EXPECT_EQ(upper.Say("Plot", "f=%1"), "Plot:f=%1");
}

} // namespace

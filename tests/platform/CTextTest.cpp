/*
 * Checks that FormatC and StrtodC use the full stop as decimal separator, both in the locale the
 * tests start with and after the process switches to a decimal comma.
 */
#include "platform/CText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

using zavrilon::FormatC;
using zavrilon::StrtodC;

// The process locale as Qt leaves it on a German desktop; skipped where it is not there.
class CommaLocale : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name :
             {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8", "German_Germany.1252"}) {
            // setlocale returns null for a locale that is not installed and changes nothing, so
            // the next name is tried.
            if (std::setlocale(LC_ALL, name)) {
                m_found = true;
                return;
            }
        }
    }
    // The locale is process-wide, so later tests would otherwise inherit the comma.
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
    bool m_found = false;
};

TEST(CText, FormatsLikePrintfInTheCLocale) {
    EXPECT_EQ(FormatC("P=%g;  f1=%d", 0.9, 4), "P=0.9;  f1=4");
    EXPECT_EQ(FormatC("%.3f", -320000.000798), "-320000.001");
    EXPECT_EQ(FormatC("%s", std::string(1000, 'x').c_str()), std::string(1000, 'x'));
    std::size_t end = 0;
    EXPECT_EQ(StrtodC("0.95 ", end), 0.95);
    EXPECT_EQ(end, 4u);
}

TEST_F(CommaLocale, DecimalSeparatorIsAlwaysTheFullStop) {
    if (!m_found)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    EXPECT_EQ(FormatC("%g %.2f", 0.95, 1.5), "0.95 1.50");
    std::size_t end = 0;
    EXPECT_EQ(StrtodC("0.95", end), 0.95);
    EXPECT_EQ(end, 4u);
    StrtodC("0,95", end);
    // Parsing stops at the comma, so only the 0 is consumed.
    EXPECT_EQ(end, 1u);
    EXPECT_STREQ(std::localeconv()->decimal_point, ",") << "the thread keeps its own locale";
}

} // namespace

/*
 * Checks the conversion between windows-1251 bytes and UTF-8 in both directions, including input
 * that has no counterpart.
 */
#include "platform/Cp1251.h"

#include <gtest/gtest.h>

namespace {

using zavrilon::Cp1251ToUtf8;
using zavrilon::Utf8ToCp1251;

// The plot's message as the program stores it: 29 single bytes in windows-1251.
const std::string kMessage1251 =
    "\xcd\xe5 \xef\xf0\xe0\xe2\xe8\xeb\xfc\xed\xee \xe7\xe0\xe4\xe0\xed\xfb "
    "\xef\xe0\xf0\xe0\xec\xe5\xf2\xf0\xfb";

TEST(Cp1251, ConvertsBothWays) {
    ASSERT_EQ(kMessage1251.size(), 29u);
    EXPECT_EQ(Cp1251ToUtf8(kMessage1251), "Не правильно заданы параметры");
    EXPECT_EQ(Utf8ToCp1251("Не правильно заданы параметры"), kMessage1251);
    EXPECT_EQ(Cp1251ToUtf8("P=0.95;  f1=4"), "P=0.95;  f1=4");
    EXPECT_EQ(Cp1251ToUtf8("\xb9\x80\xa8"), "№ЂЁ");
    EXPECT_EQ(Cp1251ToUtf8("\x98"), "\xef\xbf\xbd") << "the one unassigned byte";
    // Each three-byte character gives one question mark, not three; the space passes through, and
    // 0xFF, never valid in UTF-8, gives the last.
    EXPECT_EQ(Utf8ToCp1251("日本 \xff"), "?? ?") << "missing characters and bad bytes";
}

} // namespace

/*
 * Checks how PickLanguage chooses among the available translations from a colon-separated language
 * list and a locale name. A table of named cases runs through one parameterised test with the same
 * six translations, and a last test offers none. An empty result stands for English, whether it
 * was asked for or nothing matched.
 */
#include "platform/language/Language.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using zavrilon::PickLanguage;

struct PickCase {
    const char* name;
    const char* languageList; // as LANGUAGE
    const char* locale;       // as LC_ALL, LC_MESSAGES or LANG
    const char* picked;
};

// The case's name, so that a test's name reads the same at every run (not its bytes).
void PrintTo(const PickCase& c, std::ostream* os) {
    *os << c.name;
}

class PickLanguageTest : public testing::TestWithParam<PickCase> {};

TEST_P(PickLanguageTest, PicksTheFirstAvailableAsked) {
    const std::vector<std::string> available = {"de", "es", "fr", "pt_BR", "ru", "zh_CN"};
    const PickCase& c = GetParam();
    EXPECT_EQ(PickLanguage(c.languageList, c.locale, available), c.picked);
}

// The list goes before the locale and is read in order: "nl:es:de" skips nl and gives es. English
// ends the search, so "en_GB:de" gives "" although de is available. A bare "pt" accepts pt_BR, but
// pt_PT does not.
const PickCase kPickCases[] = {
    {"LocaleWithCountryAndCharset", "", "de_DE.UTF-8", "de"},
    {"LocaleWithModifier", "", "fr_FR.UTF-8@euro", "fr"},
    {"LocaleOfAnotherRegion", "", "de_AT.UTF-8", "de"},
    {"RegionalTranslation", "", "pt_BR.UTF-8", "pt_BR"},
    {"LanguageAloneTakesItsOneRegion", "pt", "C", "pt_BR"},
    {"ChineseAlone", "zh", "", "zh_CN"},
    {"OtherRegionOfARegionalTranslation", "", "pt_PT.UTF-8", ""},
    {"TraditionalChineseIsNotSimplified", "", "zh_TW.UTF-8", ""},
    {"LanguageOverridesTheLocale", "ru", "de_DE.UTF-8", "ru"},
    {"FirstAvailableOfTheList", "nl:es:de", "C", "es"},
    {"ListWithoutAnyFallsBackToTheLocale", "nl:sv", "fr_CA.UTF-8", "fr"},
    {"EnglishInTheListStopsTheSearch", "en_GB:de", "ru_RU.UTF-8", ""},
    {"CLocale", "", "C", ""},
    {"PosixLocale", "", "POSIX", ""},
    {"NothingSet", "", "", ""},
    {"EmptyEntriesAreSkipped", "::de", "", "de"},
    {"Bcp47Spelling", "zh-CN", "", "zh_CN"},
};

INSTANTIATE_TEST_SUITE_P(Languages, PickLanguageTest, testing::ValuesIn(kPickCases),
                         [](const testing::TestParamInfo<PickCase>& info) {
                             // GoogleTest allows only letters, digits and underscores here, and
                             // each name must be unique.
                             return std::string(info.param.name);
                         });

TEST(Language, NothingAvailableIsEnglish) {
    EXPECT_EQ(PickLanguage("de", "de_DE.UTF-8", {}), "");
}

} // namespace

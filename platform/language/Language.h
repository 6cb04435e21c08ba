#pragma once

#include "platform/Wording.h"

#include <string>
#include <vector>

// The language of the windows: which translation is shown, and the lookup of a text in it.
// English is the source and the fallback. Numbers are never affected: they keep the full
// stop whatever the language.

namespace zavrilon {

// The text in the windows' language, UTF-8; the source itself where it has no translation.
std::string Translate(const char* context, const char* source);

// The windows' wording: every text looked up with Translate.
inline Wording WindowWording() {
    return Wording(&Translate);
}

// The language to show among those available (names as "de", "pt_BR"): the first entry
// of languageList (colon-separated, as LANGUAGE is) that has a translation, else the
// locale's (as "ru_RU.UTF-8"). An entry matches a translation of its own name, or of its
// language alone ("de_AT" takes "de"); a language alone takes its one regional
// translation ("pt" takes "pt_BR"). English, "C" and "POSIX" stop the search. Empty for
// English.
std::string PickLanguage(const std::string& languageList, const std::string& locale,
                         const std::vector<std::string>& available);

// The languages that folder holds a translation for, sorted.
std::vector<std::string> TranslationsIn(const std::string& folder);

// Where the program's translations are: beside the program (a build or a Windows
// installation), else in the installed data folder.
std::string TranslationFolder();

// Shows language ("" for English) from now on, with the toolkit's own texts (standard
// buttons, the file dialog) in it too where the system has them; replaces the language
// shown before. False, and English, when folder has no translation for it.
bool UseLanguage(const std::string& language, const std::string& folder = TranslationFolder());

// The language that LANGUAGE, then LC_ALL, LC_MESSAGES and LANG (or the system's locale)
// ask for, as PickLanguage picks it.
void UseSystemLanguage();

// The language shown, "" for English.
std::string CurrentLanguage();

} // namespace zavrilon

/*
 * Chooses a translation, loads it with Qt and installs it for the whole application. At start-up
 * the environment gives a list of wishes, TranslationsIn tells which files exist, PickLanguage
 * matches the two through Match, and UseLanguage installs the result. What is installed lives in
 * one static object, which UseLanguage replaces and CurrentLanguage reads. An empty language name
 * means English throughout, which needs no file because the source texts are English.
 */
#include "platform/language/Language.h"

#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace zavrilon {

namespace {

const char* const kFilePrefix = "zavrilon_";

// Owns the translators, because QCoreApplication keeps only plain pointers to them: they must live
// as long as they are installed.
struct Installed {
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> toolkit;
    std::string language;
};

Installed& Current() {
    static Installed installed;
    return installed;
}

// "de_DE.UTF-8@euro" as "de_DE"; "de-DE" as "de_DE".
std::string Normalised(std::string name) {
    // Without "." or "@" the search gives npos and substr keeps the whole name.
    name = name.substr(0, name.find_first_of(".@"));
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

bool IsEnglish(const std::string& name) {
    // rfind at position 0 is a prefix test: "en_GB" is English, "eng" is not.
    return name == "C" || name == "POSIX" || name == "en" || name.rfind("en_", 0) == 0;
}

// The translation for one entry, "" for none; english set when the entry asks for English.
std::string Match(const std::string& entry, const std::vector<std::string>& available,
                  bool& english) {
    const std::string name = Normalised(entry);
    english = false;
    if (name.empty())
        return {};
    if (IsEnglish(name)) {
        english = true;
        return {};
    }
    const auto has = [&](const std::string& n) {
        return std::find(available.begin(), available.end(), n) != available.end();
    };
    if (has(name))
        return name;
    const std::size_t underscore = name.find('_');
    // A region never takes another region: with only "pt_BR" available, "pt_PT" finds nothing,
    // while "de_AT" still finds "de".
    if (underscore != std::string::npos)
        return has(name.substr(0, underscore)) ? name.substr(0, underscore) : std::string();
    std::string regional;
    for (const std::string& a : available) {
        // The underscore keeps "de" from matching a longer code that merely begins with the same
        // letters.
        if (a.rfind(name + "_", 0) == 0) {
            if (!regional.empty())
                return {}; // several regions: none is the language as such
            regional = a;
        }
    }
    return regional;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::string Translate(const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toUtf8().toStdString();
}

std::string PickLanguage(const std::string& languageList, const std::string& locale,
                         const std::vector<std::string>& available) {
    bool english = false;
    std::size_t start = 0;
    // An empty list still makes one pass with an empty entry, which Match rejects, so the locale
    // decides. Empty entries between colons are passed over likewise.
    while (start <= languageList.size()) {
        const std::size_t end = std::min(languageList.find(':', start), languageList.size());
        const std::string found =
            Match(languageList.substr(start, end - start), available, english);
        // English ends the search with an empty result: "en:de" gives English even where "de" is
        // available.
        if (!found.empty() || english)
            return found;
        start = end + 1;
    }
    return Match(locale, available, english);
}

std::vector<std::string> TranslationsIn(const std::string& folder) {
    std::vector<std::string> languages;
    const QDir dir(QString::fromStdString(folder));
    const QString prefix = QString::fromLatin1(kFilePrefix);
    // Cuts the prefix and the three characters of ".qm", so "zavrilon_pt_BR.qm" gives "pt_BR".
    for (const QString& file : dir.entryList({prefix + QStringLiteral("*.qm")}, QDir::Files))
        languages.push_back(file.mid(prefix.size(), file.size() - prefix.size() - 3).toStdString());
    std::sort(languages.begin(), languages.end());
    return languages;
}

std::string TranslationFolder() {
    const std::string bin = ExecutableDirectory();
    if (bin.empty())
        return {};
    for (const std::string& folder :
         {bin + "/translations", bin + "/../share/zavrilon/translations"}) {
        // A folder counts only when it holds a translation; an empty one beside the program does
        // not hide the installed one.
        if (!TranslationsIn(folder).empty())
            return folder;
    }
    return bin + "/translations";
}

bool UseLanguage(const std::string& language, const std::string& folder) {
    Installed& installed = Current();
    // The old translators go before the new one is loaded, so a failed load leaves English, with
    // the recorded language empty to match.
    for (auto* t : {&installed.own, &installed.toolkit}) {
        if (*t) {
            QCoreApplication::removeTranslator(t->get());
            t->reset();
        }
    }
    installed.language.clear();
    if (language.empty())
        return true;
    auto own = std::make_unique<QTranslator>();
    if (!own->load(QString::fromLatin1(kFilePrefix) + QString::fromStdString(language),
                   QString::fromStdString(folder)))
        return false;
    QCoreApplication::installTranslator(own.get());
    // Moving the unique_ptr leaves the translator at the same address, so the pointer just
    // installed stays valid.
    installed.own = std::move(own);
    installed.language = language;
    // The toolkit's own words (OK, Cancel, the file dialog), where the system has them.
    auto toolkit = std::make_unique<QTranslator>();
    // Failure here is not an error: the program's own texts are translated and the toolkit's keep
    // their source wording.
    if (toolkit->load(QStringLiteral("qtbase_") + QString::fromStdString(language),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(toolkit.get());
        installed.toolkit = std::move(toolkit);
    }
    return true;
}

void UseSystemLanguage() {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable set to nothing counts as unset, and the next one is asked.
        locale = Environment(name);
        if (!locale.empty())
            break;
    }
    if (locale.empty())
        locale = QLocale::system().name().toStdString();
    const std::string folder = TranslationFolder();
    UseLanguage(PickLanguage(Environment("LANGUAGE"), locale, TranslationsIn(folder)), folder);
}

std::string CurrentLanguage() {
    return Current().language;
}

} // namespace zavrilon

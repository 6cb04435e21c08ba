// Every window in every language: the texts translated with the textbook terms, and what
// is data (pages, the batch tool's output) the same bytes whatever the language.

#include "GuiFixture.h"

#include "../ScratchFolder.h"
#include "cli/BatchTool.h"
#include "core/result/CriterionText.h"
#include "core/tables/DefaultLists.h"
#include "desktop/about/AboutDlg.h"
#include "desktop/mainwindow/MainDlg.h"
#include "desktop/power/PowerDlg.h"
#include "desktop/tablegen/TableGenDlg.h"
#include "platform/language/Language.h"
#include "res/Templates.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <tuple>
#include <utility>

namespace {

using namespace zavrilon;

// Opened as binary so that line ends are compared as they stand in the file. A file that cannot be
// opened reads as an empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string Golden(const std::string& name) {
    return ReadBytes(std::string(ZAVRILON_TEST_DATA) + "/" + name);
}

// Keeps the event loop turning while it waits, since results reach the window through events on
// this same thread. It gives up after 20 seconds and asks the condition once more at the end, so
// one that came true in the last round still counts. Callers assert the result before they read
// the window.
bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// The id must belong to a control of this dialog, because the item found is used at once. Callers
// cast the widget to its Qt class, so a template that changes a control's class breaks them too.
template <class D> QWidget* W(D& d, int id) {
    return d.GetDlgItem(id)->Widget();
}

// The expected words for one language. The group title, the first lines and the plot title are
// compared whole, while the critical value and the lower tail are looked for inside a longer text.
struct LanguageCase {
    const char* language;
    const char* degreesOfFreedom; // the group's title, the textbooks' term
    const char* criticalValue;    // in the result line
    // The tests and tails as the language's textbooks name them (translations/GLOSSARY.md).
    const char* studentTest; // the result's first line
    const char* chiSquareTest;
    const char* fisherTest;
    const char* lowerTail;
    const char* plotTitle; // Student's
};

// Shown by name in failure messages, not as bytes.
void PrintTo(const LanguageCase& c, std::ostream* out) {
    *out << c.language;
}

const LanguageCase kLanguages[] = {
    {"de", "Freiheitsgrade", "kritische Wert", "Die Funktion ist der t-Test",
     "Die Funktion ist der Chi-Quadrat-Test", "Die Funktion ist der F-Test", "linksseitig",
     "t-Test"},
    {"es", "Grados de libertad", "valor crítico", "La función es la prueba t de Student",
     "La función es la prueba ji-cuadrado", "La función es la prueba F", "unilateral izquierda",
     "Prueba t de Student"},
    {"fr", "Degrés de liberté", "valeur critique", "La fonction est le test de Student",
     "La fonction est le test du khi-deux", "La fonction est le test de Fisher-Snedecor",
     "unilatéral à gauche", "Test de Student"},
    {"pt_BR", "Graus de liberdade", "valor crítico", "A função é o teste t de Student",
     "A função é o teste qui-quadrado", "A função é o teste F", "unilateral à esquerda",
     "Teste t de Student"},
    {"ru", "Степени свободы", "Критическое значение", "Функция: t-критерий Стьюдента",
     "Функция: критерий хи-квадрат", "Функция: F-критерий Фишера", "левосторонний",
     "t-критерий Стьюдента"},
    {"zh_CN", "自由度", "临界值", "函数：t 检验", "函数：卡方检验", "函数：F 检验", "左侧",
     "t 检验"},
};

// Runs each test in one language. The language is set for the whole process, so TearDown goes back
// to the built-in English before the fixture closes; otherwise the next test would start in the
// language of this one. If the translation cannot be loaded, the assertion in SetUp keeps the test
// body from running.
class LanguagesTest : public GuiTest, public testing::WithParamInterface<LanguageCase> {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(UseLanguage(GetParam().language, ZAVRILON_TEST_TRANSLATIONS));
    }
    void TearDown() override {
        UseLanguage("");
        GuiTest::TearDown();
    }
};

TEST_P(LanguagesTest, MainWindowSpeaksTheLanguageWithFullStopNumbers) {
    const LanguageCase& c = GetParam();
    CMainDlg dialog;
    // The lambda works on the open dialog and ends it itself. An ASSERT inside it leaves the
    // lambda, not the whole test function.
    RunModal(dialog, [&] {
        const auto* group = dialog.Widget()->findChild<QGroupBox*>();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->title().toStdString(), c.degreesOfFreedom);
        EXPECT_NE(dialog.GetDlgItem(kResultText)->GetWindowText(),
                  "Enter value in Probability editbox and click Calc button");
        // The picture buttons keep their pictures, with the language's word drawn on them,
        // the language's tooltip and name, and a key.
        for (const auto& [id, english, tip] :
             {std::tuple{kCalcButton, "Calc", "Calculate the critical value"},
              std::tuple{kTableButton, "Table", "Make a table"},
              std::tuple{kPlotButton, "Show", "Draw the density"}}) {
            auto* button = qobject_cast<QPushButton*>(W(dialog, id));
            // The word may be the same as the English (French "Table").
            EXPECT_FALSE(button->accessibleName().isEmpty()) << english;
            // The name is what assistive tools read out, so the ampersand that marks a key in a
            // translated word must have been taken off.
            EXPECT_FALSE(button->accessibleName().contains(QLatin1Char('&'))) << english;
            EXPECT_NE(button->toolTip().toStdString(), tip);
            // Qt derives a key from the ampersand in a button's text. These buttons have no text,
            // so their shortcut has to be set separately, and it would be missing here if that
            // step were dropped.
            EXPECT_FALSE(button->shortcut().isEmpty()) << english;
            EXPECT_TRUE(button->text().isEmpty()) << "the word is on the picture";
            EXPECT_FALSE(button->icon().isNull());
        }
        // The button's picture and the plain icon are rendered at the same size and brought to the
        // same pixel format, so that a difference between them comes from the drawing and not from
        // how the images are stored.
        const QImage drawn = qobject_cast<QPushButton*>(W(dialog, kCalcButton))
                                 ->icon()
                                 .pixmap(QSize(32, 32))
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        const QImage own = QIcon(QStringLiteral(":/res/icons/calc.svg"))
                               .pixmap(QSize(32, 32))
                               .toImage()
                               .convertToFormat(QImage::Format_ARGB32);
        EXPECT_NE(drawn, own) << "the English word is still on the picture";
        // No field is filled in, so this calculates from the values the dialog opens with. The
        // expected 2.776 is Student's two-sided value for P=0.95 and 4 degrees of freedom.
        qobject_cast<QPushButton*>(W(dialog, kCalcButton))->click();
        // The click can return before the result is there, so the text is read only once m_busy is
        // clear.
        ASSERT_TRUE(WaitFor([&] { return !dialog.m_busy; }));
        const std::string text = dialog.GetDlgItem(kResultText)->GetWindowText();
        EXPECT_NE(text.find(c.criticalValue), std::string::npos) << text;
        // The full stop is required even where the language itself writes a decimal comma, as
        // German does.
        EXPECT_NE(text.find("2.776"), std::string::npos) << text;
        EXPECT_NE(text.find("P=0.95"), std::string::npos) << text;
        dialog.EndDialog(kIdOk);
    });
}

// The power window's answer and picture in the language: the design's name as the window's
// list names it, the numbers with the full stop.
TEST_P(LanguagesTest, PowerWindowAnswersInTheLanguage) {
    CPowerDlg dialog;
    RunModal(dialog, [&] {
        qobject_cast<QPushButton*>(W(dialog, kComputeButton))->click();
        // Both conditions are needed: the result text follows the calculation, while the scene's
        // texts, read further down, are awaited through the plot's first paint.
        ASSERT_TRUE(WaitFor([&] { return !dialog.m_busy && !dialog.m_plot.m_firstPaint; }));
        const std::string name =
            Translate("PowerDialog", "two-sample t test"); // the window's list item
        // Guards the checks that follow. With a missing translation, Translate would hand back the
        // English name, and an English answer would then pass as a translated one.
        EXPECT_NE(name, "two-sample t test");
        const std::string text = dialog.GetDlgItem(kPowerResultText)->GetWindowText();
        // rfind with position 0 can match only at the start, so a result of 0 means that the text
        // begins with the name.
        EXPECT_EQ(text.rfind(name, 0), 0u) << text;
        EXPECT_NE(text.find("0.8015"), std::string::npos) << text;
        EXPECT_EQ(text.find("per group"), std::string::npos) << text;
        bool named = false;
        for (const PlotText& t : dialog.m_plot.Scene().texts)
            named = named || t.text.find(name) != std::string::npos;
        EXPECT_TRUE(named) << "the picture's title names the design";
        // A refusal in the language, the part named as the parser names it.
        qobject_cast<QLineEdit*>(W(dialog, kSizeEdit))->setText(QStringLiteral("1"));
        // A size with the power left empty asks for the power, and a size of 1 is refused. The
        // message is read straight after the click, with no wait, because the input is turned down
        // before a calculation starts.
        qobject_cast<QLineEdit*>(W(dialog, kPowerEdit))->clear();
        qobject_cast<QPushButton*>(W(dialog, kComputeButton))->click();
        const std::string refused = dialog.GetDlgItem(kPowerMessage)->GetWindowText();
        EXPECT_NE(refused.rfind("n ", 0), std::string::npos) << refused;
        // The upper limit for n appears in the message as plain digits, without the language's
        // group separators.
        EXPECT_NE(refused.find("1000000000"), std::string::npos) << refused;
        EXPECT_EQ(refused.find("must be"), std::string::npos) << refused;
        // What no n reaches, too.
        qobject_cast<QLineEdit*>(W(dialog, kSizeEdit))->clear();
        qobject_cast<QLineEdit*>(W(dialog, kPowerEdit))->setText(QStringLiteral("0.8"));
        // The fields now ask for the n that reaches a power of 0.8 at an effect of 0. With no
        // effect the power equals alpha, 0.05, whatever n is, so no n can reach it and the message
        // has to give that 0.05.
        qobject_cast<QLineEdit*>(W(dialog, kEffectEdit))->setText(QStringLiteral("0"));
        qobject_cast<QPushButton*>(W(dialog, kComputeButton))->click();
        // Unlike the mistyped size, this refusal comes out of the calculation, so the test has to
        // wait for it.
        ASSERT_TRUE(WaitFor([&] { return !dialog.m_busy; }));
        const std::string why = dialog.GetDlgItem(kPowerMessage)->GetWindowText();
        EXPECT_NE(why.find("0.05"), std::string::npos) << why;
        EXPECT_EQ(why.find("no n reaches"), std::string::npos) << why;
        dialog.EndDialog(kIdCancel);
    });
}

// The power window's refusals in the language: the core parser's for a mistyped effect and
// the core solver's for a power no n reaches; names, symbols and the text as typed stay.
TEST_P(LanguagesTest, PowerWindowRefusesInTheLanguage) {
    const std::string language = GetParam().language;
    CPowerDlg dialog;
    std::string mistyped;
    std::string unreachable;
    std::string answer;
    // The three messages are collected while the dialog is open and judged after it has closed, so
    // a failed check cannot keep the dialog from being ended.
    RunModal(dialog, [&] {
        auto* effect = qobject_cast<QLineEdit*>(W(dialog, kEffectEdit));
        auto* compute = qobject_cast<QPushButton*>(W(dialog, kComputeButton));
        effect->setText("abc");
        compute->click();
        // Read without waiting, since text that is not a number is refused during parsing. The two
        // clicks after it start a calculation and are waited for.
        mistyped = dialog.GetDlgItem(kPowerMessage)->GetWindowText();
        effect->setText("0");
        compute->click();
        ASSERT_TRUE(WaitFor([&] { return !dialog.m_busy; }));
        unreachable = dialog.GetDlgItem(kPowerMessage)->GetWindowText();
        effect->setText("0.5");
        compute->click();
        ASSERT_TRUE(WaitFor([&] { return !dialog.m_busy; }));
        answer = dialog.GetDlgItem(kPowerResultText)->GetWindowText();
        dialog.EndDialog(kIdCancel);
    });
    EXPECT_EQ(mistyped.rfind("effect ", 0), 0u) << mistyped;
    EXPECT_NE(mistyped.find("abc"), std::string::npos) << mistyped;
    // The languages share this check: the English phrase must be gone. It shows that something was
    // translated, not that the wording is right, which is why German is also compared word for
    // word below.
    EXPECT_EQ(mistyped.find("must be"), std::string::npos) << mistyped;
    EXPECT_NE(unreachable.find("0.05"), std::string::npos) << unreachable;
    EXPECT_EQ(unreachable.find("no n reaches"), std::string::npos) << unreachable;
    EXPECT_EQ(answer.find("smallest"), std::string::npos) << answer;
    if (language == "de") {
        EXPECT_EQ(mistyped, "effect muss eine Zahl (ihr Vorzeichen ist die Seite des Effekts) "
                            "sein, die Effektstärke d, nicht „abc“");
        EXPECT_EQ(unreachable, "ein Effekt von 0 hat bei jedem n die Teststärke α = 0.05: kein "
                               "n erreicht die Teststärke 0.8");
        // For an effect of 0.5 and a power of 0.8 the smallest size is 64 in each of two groups,
        // and 2 * 64 = 128 altogether.
        EXPECT_NE(answer.find("n = 64 je Gruppe (128 insgesamt)"), std::string::npos) << answer;
        EXPECT_NE(answer.find("Teststärke 0.8"), std::string::npos) << answer;
    }
}

// A refusal speaks the language: the window's own prompt for an empty probability, and the
// core's message for a noncentrality, from the same translations the page uses.
TEST_P(LanguagesTest, RefusalsSpeakTheLanguage) {
    CMainDlg dialog;
    RunModal(dialog, [&] {
        qobject_cast<QComboBox*>(W(dialog, kProbabilityCombo))->setEditText("");
        // Emptied before each click, so that the count of one below covers that click alone. The
        // count is asserted first because messages[0] is read right after it.
        messages.clear();
        qobject_cast<QPushButton*>(W(dialog, kCalcButton))->click();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].find("Probability P is empty"), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find("0.95"), std::string::npos) << messages[0];
        // The probability is made valid again first; otherwise its own refusal could come up in
        // place of the one for the noncentrality.
        qobject_cast<QComboBox*>(W(dialog, kProbabilityCombo))->setEditText("0.95");
        qobject_cast<QLineEdit*>(W(dialog, kNcpEdit))->setText("abc");
        messages.clear();
        qobject_cast<QPushButton*>(W(dialog, kCalcButton))->click();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].rfind("\u03b4 ", 0), 0u) << "the symbol first: " << messages[0];
        EXPECT_EQ(messages[0].find("must be"), std::string::npos) << messages[0];
        // The lower limit keeps its plain digits and ordinary minus sign in each language.
        EXPECT_NE(messages[0].find("-1000"), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find("abc"), std::string::npos) << messages[0];
        dialog.EndDialog(kIdOk);
    });
}

TEST_P(LanguagesTest, TestsAndTailsHaveTheTextbookNames) {
    const LanguageCase& c = GetParam();
    // Returns the full text despite its name; head cuts it at the first carriage return. The
    // critical value of 1.0 is only a filler, since the words are what is checked here.
    const auto firstLine = [](CriterionKind kind, Tail tail) {
        CriterionRequest request = MakeRequest(kind, 4, 5, 0.95);
        request.tail = tail;
        const std::string text = CriterionText(request, 1.0, WindowWording());
        return text;
    };
    const auto head = [](const std::string& text) { return text.substr(0, text.find('\r')); };
    EXPECT_EQ(head(firstLine(Student, Tail::TwoSided)), c.studentTest);
    EXPECT_EQ(head(firstLine(ChiSquare, Tail::Lower)), c.chiSquareTest);
    EXPECT_EQ(head(firstLine(Fisher, Tail::Upper)), c.fisherTest);
    const std::string lower = firstLine(Student, Tail::Lower);
    EXPECT_NE(lower.find(c.lowerTail), std::string::npos) << lower;
    // The title is put together from two translations, the pattern and the name that goes into it,
    // so a language has to make the two fit. In German they must join to exactly "t-Test".
    EXPECT_EQ(FillIn(Translate("Plot", "%1 criterion"), {Translate("Result", "Student")}),
              c.plotTitle);
    // No test is named by half its curve, in the result or in the plot's title.
    for (const char* name :
         {"1/2 Student", "1/2 Normal", "Student", "X2", "Fisher", "chi-square", "normal"})
        EXPECT_EQ(Translate("Plot", name).find("1/2"), std::string::npos) << name;
    for (const char* name : {"Student", "X2", "Fisher", "Normal"})
        EXPECT_EQ(Translate("Result", name).find("1/2"), std::string::npos) << name;
    // The F test is never Fisher's exact test.
    EXPECT_EQ(firstLine(Fisher, Tail::Upper).find("Fisher-Test"), std::string::npos);
}

// Runs with a translation loaded, which is the point: output that other programs or stored pages
// depend on must not change with it. The batch tool and the table window are given the same test,
// method and lists, and both pages are compared with the same golden file.
TEST_P(LanguagesTest, DataStaysTheEnglishBytes) {
    // The result text for the batch tool and the web page.
    EXPECT_EQ(CriterionText(MakeRequest(Student, 4, 5, 0.95), 2.776),
              "The function is Student criterion\r\nP=0.95;  f1=4\r\nThe criterion value = 2.776");
    // The batch tool's page.
    const std::filesystem::path folder = MakeScratchFolder("zavrilon-languages-");
    // Asserted before use, because with an empty folder name the pages would be written to, and
    // removed from, a relative path.
    ASSERT_FALSE(folder.empty());
    const std::string cliPage = (folder / "cli.html").string();
    std::ostringstream out;
    std::ostringstream err;
    // The search alone writes the golden page, its two failure values included.
    EXPECT_EQ(RunBatchTool({"table", "--test", "fisher", "--method", "search", "--output", cliPage},
                           out, err),
              kBatchFailureValue);
    EXPECT_EQ(ReadBytes(cliPage), Golden("fisher-default.html"));
    // The table generator's page, written with the window's words.
    const std::string windowPage = (folder / "window.html").string();
    CTableGenDlg tables;
    tables.m_request = MakeRequest(Fisher);
    // Must match the "search" given to the batch tool above; another method could give other
    // digits and so another page than the golden one.
    tables.m_request.method = Method::Search;
    tables.m_fields.dofList = kDefaultDofList;
    tables.m_fields.probabilityList = kDefaultProbabilityList;
    tables.m_fields.outputFile = windowPage;
    // The click on OK has to end the dialog by itself, with kIdOk as its result, because the
    // lambda does not call EndDialog.
    EXPECT_EQ(
        RunModal(tables, [&] { qobject_cast<QPushButton*>(W(tables, kTableOkButton))->click(); }),
        kIdOk);
    EXPECT_EQ(ReadBytes(windowPage), Golden("fisher-default.html"));
    std::filesystem::remove_all(folder);
}

// Compares in both directions: a language built without a row fails, and so does a row whose
// translation was not built. Only the rows are sorted here, so TranslationsIn has to return its
// names in sorted order.
TEST(Translations, EveryLanguageBuiltHasItsRowHere) {
    const std::vector<std::string> built = TranslationsIn(ZAVRILON_TEST_TRANSLATIONS);
    std::vector<std::string> rows;
    for (const LanguageCase& c : kLanguages)
        rows.push_back(c.language);
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(built, rows) << "a new language needs its row in kLanguages";
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguagesTest, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<LanguageCase>& info) {
                             // Becomes the last part of the test's name, where GoogleTest accepts
                             // letters, digits and underscores and needs each name to be unique;
                             // "pt_BR" fits.
                             return std::string(info.param.language);
                         });

// Every control's text fits its rectangle, as the style draws it, in every language with
// the tests' fonts; every control stays inside the dialog, and no control covers another
// that it does not cover in English.
enum class DialogKind { Main, TableGenerator, About, Power };

// Holds bare pointers and owns nothing, so the strings must outlive the test run. LayoutCases
// keeps them in static storage for that reason.
struct LayoutCase {
    const char* name;
    const char* language;
    DialogKind window;
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

// Falls back on the class name for a control without an object name. Several controls can then
// share a description, which is why callers put the control's index in front.
std::string Describe(const QWidget* w) {
    const QString name = w->objectName().isEmpty()
                             ? QString::fromLatin1(w->metaObject()->className())
                             : w->objectName();
    return name.toStdString();
}

// The doubled ampersand stands for a real one and is set aside before the single ones are removed.
// "A && &B" becomes "A \x01 &B", then "A \x01 B" and at last "A & B"; with the removal first, the
// real one would be lost as well.
QString WithoutMnemonic(QString text) {
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Why the control's text does not fit, or empty when it does.
std::string Clipped(QWidget* w) {
    // Measures with the widget's own font, since controls may differ. The class of the widget
    // decides how its free space is found, and a class not handled below counts as fitting.
    const QFontMetrics fm = w->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        // A label that names a control shows its key underlined, not its ampersand.
        const QString text = label->buddy() ? WithoutMnemonic(label->text()) : label->text();
        if (text.isEmpty())
            return {};
        const QRect box = label->contentsRect();
        // No label is meant to wrap: one that wraps has run out of width, and its last
        // word stands alone on a line (or is cut, where the label holds one line).
        int oneLine = 0;
        // Line breaks written into the text are intended, so the widest single line is what has to
        // fit, not the sum of the lines.
        for (const QString& line : text.split(QLatin1Char('\n')))
            oneLine = std::max(oneLine, fm.horizontalAdvance(line));
        if (oneLine > box.width())
            return "the text needs " + std::to_string(oneLine) +
                   " pixels on one line, the label has " + std::to_string(box.width()) +
                   " and wraps it";
        if (label->wordWrap()) {
            for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")))) {
                if (fm.horizontalAdvance(word) > box.width())
                    return "the word \"" + word.toStdString() + "\" is wider than the label";
            }
            // The width is fixed to the label's and the height left practically open, so the
            // rectangle returned tells how tall the wrapped text really becomes.
            const QRect needed =
                fm.boundingRect(QRect(0, 0, box.width(), 100000), Qt::TextWordWrap, text);
            if (needed.height() > box.height())
                return "the wrapped text needs " + std::to_string(needed.height()) +
                       " pixels of height, the label has " + std::to_string(box.height());
            return {};
        }
        // Without wrapping both sides are left open. Flags of 0 still honour line breaks, so a
        // label of several lines is measured at its full height.
        const QRect needed = fm.boundingRect(QRect(0, 0, 100000, 100000), 0, text);
        if (needed.width() > box.width() || needed.height() > box.height())
            return "the text needs " + std::to_string(needed.width()) + "x" +
                   std::to_string(needed.height()) + ", the label has " +
                   std::to_string(box.width()) + "x" + std::to_string(box.height());
        return {};
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        // A button without text shows a picture instead, and there is nothing to measure.
        if (button->text().isEmpty())
            return {};
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // Asks the style for the area inside the button's border and padding, which is narrower
        // than the widget; measuring against the full width would miss text that runs into the
        // border.
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int needed = fm.horizontalAdvance(WithoutMnemonic(button->text()));
        if (needed > contents.width() || fm.height() > contents.height())
            return "the text needs " + std::to_string(needed) + " pixels, the button shows " +
                   std::to_string(contents.width());
        return {};
    }
    if (auto* group = qobject_cast<QGroupBox*>(w)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        // The style works out the title's place from the text, the alignment and the parts listed
        // here, so they are set before the question is put to it.
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.textAlignment = group->alignment();
        const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, group);
        // QRect::right() is the last column inside the rectangle. In a group 200 pixels wide the
        // columns end at 199, so a title whose right edge is 200 already reaches out.
        if (fm.horizontalAdvance(group->title()) > label.width() || label.right() >= group->width())
            return "the title does not fit the frame";
        return {};
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        // An editable box can have a different text area from a plain list, so the style has to be
        // told which of them it is.
        option.editable = combo->isEditable();
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        // The whole list is measured, not just the current item, since the user can choose any of
        // them. The field leaves out the arrow.
        for (int i = 0; i < combo->count(); ++i) {
            if (fm.horizontalAdvance(combo->itemText(i)) > field.width())
                return "the item \"" + combo->itemText(i).toStdString() +
                       "\" is wider than the box";
        }
        return {};
    }
    return {};
}

// The controls in the order the template made them, and which of them overlap.
std::vector<QWidget*> Controls(QWidget* dialog) {
    // Direct children only: the line edit inside an editable combo box belongs to that box, and
    // its position is relative to the box, so it cannot be compared with the others.
    const QList<QWidget*> children =
        dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    return std::vector<QWidget*>(children.begin(), children.end());
}

// Each pair is tested once, with the lower index first. The index and the name identify a control
// the same way in each language, which lets the test subtract the English overlaps from the
// translated ones. A control standing inside a sibling's frame counts here too and drops out in
// that subtraction.
std::set<std::pair<std::string, std::string>> Overlaps(QWidget* dialog) {
    std::set<std::pair<std::string, std::string>> pairs;
    const std::vector<QWidget*> controls = Controls(dialog);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            if (controls[i]->geometry().intersects(controls[j]->geometry()))
                pairs.insert({std::to_string(i) + " " + Describe(controls[i]),
                              std::to_string(j) + " " + Describe(controls[j])});
        }
    }
    return pairs;
}

// What one opening of a dialog showed, in words ready for a failure message. The tests read it
// after the dialog is gone, so it holds strings and no widgets.
struct Layout {
    // Each labelled control's key (Alt and a letter), by the control's name; empty for none.
    std::map<std::string, std::string> keys;
    std::vector<std::string> clipped;
    std::vector<std::string> outside;
    std::vector<std::string> offScreen;
    std::set<std::pair<std::string, std::string>> overlaps;
};

class LayoutFitTest : public GuiTest, public testing::WithParamInterface<LayoutCase> {
protected:
    // Opens the dialog, measures it while it is shown and closes it with Cancel. Findings are
    // gathered rather than asserted, so that one run reports each problem and English can serve as
    // the baseline.
    template <class D> Layout LayOut(D& dialog) {
        Layout layout;
        RunModal(dialog, [&] {
            QWidget* window = dialog.Widget();
            // The controls stand on the window's client, which scrolls where the screen is
            // smaller than even the smallest layout: whatever is on it is reached.
            QWidget* client = window->findChild<QWidget*>(QStringLiteral("zavrilonClient"));
            ASSERT_NE(client, nullptr);
            // The client's own rectangle starts at 0,0, and its children's geometry is relative to
            // it, so the two can be compared directly.
            const QRect inside = client->rect();
            const std::vector<QWidget*> controls = Controls(client);
            const QSize screen = window->screen()->availableGeometry().size();
            // The minimum size is checked besides the actual one, because a window whose minimum
            // exceeds the screen could not be made to fit by resizing it.
            if (window->width() > screen.width() || window->height() > screen.height() ||
                window->minimumWidth() > screen.width() ||
                window->minimumHeight() > screen.height())
                layout.offScreen.push_back(std::to_string(window->width()) + "x" +
                                           std::to_string(window->height()) + " on " +
                                           std::to_string(screen.width()) + "x" +
                                           std::to_string(screen.height()));
            for (std::size_t i = 0; i < controls.size(); ++i) {
                const std::string name = std::to_string(i) + " " + Describe(controls[i]);
                if (const std::string why = Clipped(controls[i]); !why.empty())
                    layout.clipped.push_back(name + ": " + why);
                if (!inside.contains(controls[i]->geometry()))
                    layout.outside.push_back(name);
                // A label gives its key to the control it is the buddy of. QKeySequence::mnemonic
                // turns "&Size" into Alt+S and gives an empty sequence for text without an
                // ampersand, which is stored as an empty key and reported later.
                if (auto* label = qobject_cast<QLabel*>(controls[i]); label && label->buddy())
                    layout.keys[name] =
                        QKeySequence::mnemonic(label->text()).toString().toStdString();
                if (auto* button = qobject_cast<QPushButton*>(controls[i])) {
                    // OK and Cancel answer Enter and Escape.
                    const QString id = button->objectName();
                    // These are recognised by the end of their object names, so renaming such a
                    // button would make the key test demand a key of it.
                    if (!id.endsWith(QLatin1String("OkButton")) &&
                        !id.endsWith(QLatin1String("CancelButton")))
                        layout.keys[name] =
                            (button->text().isEmpty() ? button->shortcut()
                                                      : QKeySequence::mnemonic(button->text()))
                                .toString()
                                .toStdString();
                }
            }
            layout.overlaps = Overlaps(client);
            dialog.EndDialog(kIdCancel);
        });
        return layout;
    }

    // Builds a new dialog of the wanted kind on each call, so its texts are made in the language
    // set at that moment. For a DialogKind this plain function is preferred to the template of the
    // same name, which takes the dialogs.
    Layout LayOut(DialogKind window) {
        switch (window) {
        case DialogKind::Main: {
            CMainDlg dialog;
            return LayOut(dialog);
        }
        case DialogKind::TableGenerator: {
            CTableGenDlg dialog;
            dialog.m_request = MakeRequest(Fisher);
            return LayOut(dialog);
        }
        case DialogKind::About: {
            CAboutDlg dialog;
            return LayOut(dialog);
        }
        case DialogKind::Power: {
            CPowerDlg dialog;
            return LayOut(dialog);
        }
        }
        return {};
    }

    // The tests here set the language themselves, so it is put back to English afterwards, also
    // when an assertion ended a test early.
    void TearDown() override {
        UseLanguage("");
        GuiTest::TearDown();
    }
};

TEST_P(LayoutFitTest, EveryTextFitsItsControlInsideTheDialog) {
    const LayoutCase& c = GetParam();
    ASSERT_TRUE(UseLanguage(""));
    // The English layout is taken first and used for its overlaps alone; text that does not fit is
    // judged in the shown language, English having cases of its own.
    const Layout english = LayOut(c.window);
    ASSERT_TRUE(UseLanguage(c.language, ZAVRILON_TEST_TRANSLATIONS));
    const Layout shown = LayOut(c.window);
    for (const std::string& clipped : shown.clipped)
        ADD_FAILURE() << c.language << ": " << clipped;
    for (const std::string& outside : shown.outside)
        ADD_FAILURE() << c.language << ": " << outside << " reaches out of the dialog";
    for (const std::string& size : shown.offScreen)
        ADD_FAILURE() << c.language << ": the window of " << size << " does not fit the screen";
    for (const auto& pair : shown.overlaps) {
        // Only an overlap that English lacks is a failure, such as a control pushed over its
        // neighbour by longer words.
        if (!english.overlaps.count(pair))
            ADD_FAILURE() << c.language << ": " << pair.first << " covers " << pair.second;
    }
}

TEST_P(LayoutFitTest, EveryLabelledControlHasAKeyOfItsOwn) {
    const LayoutCase& c = GetParam();
    ASSERT_TRUE(UseLanguage(c.language, ZAVRILON_TEST_TRANSLATIONS));
    const Layout shown = LayOut(c.window);
    // Maps each key to the first control that claimed it, so that a clash can name both controls.
    std::map<std::string, std::string> owner;
    for (const auto& [control, key] : shown.keys) {
        // Left out of the map, since two controls without keys would otherwise also be reported as
        // sharing one.
        if (key.empty()) {
            ADD_FAILURE() << c.name << ": " << control << " has no key";
            continue;
        }
        const QString folded = QString::fromStdString(key).toUpper();
        // emplace leaves an existing entry alone and returns it with false, so the earlier owner
        // is still there for the message.
        const auto [it, first] = owner.emplace(folded.toStdString(), control);
        if (!first)
            ADD_FAILURE() << c.name << ": " << control << " and " << it->second << " share " << key;
    }
}

// English and every language built, each with every dialog.
std::vector<LayoutCase> LayoutCases() {
    // Built once and then left unchanged, because the cases point into these strings. The empty
    // name put in front stands for English, which has no translation file to be found.
    static std::vector<std::string> languages = [] {
        std::vector<std::string> all = TranslationsIn(ZAVRILON_TEST_TRANSLATIONS);
        all.insert(all.begin(), "");
        return all;
    }();
    const std::pair<const char*, DialogKind> dialogs[] = {
        {"main", DialogKind::Main},
        {"tables", DialogKind::TableGenerator},
        {"about", DialogKind::About},
        {"power", DialogKind::Power},
    };
    // The names stay where the cases point, however often this is called.
    static std::deque<std::string> names;
    std::vector<LayoutCase> cases;
    for (const auto& [dialog, kind] : dialogs) {
        for (const std::string& language : languages) {
            // Gives names such as "main_de", with "en" for the empty language so that the name is
            // complete. Adding to the end of a deque does not move the strings already in it; a
            // vector could move them when it grows, and short strings keep their characters inside
            // the object, so earlier pointers would dangle.
            names.push_back(std::string(dialog) + "_" + (language.empty() ? "en" : language));
            cases.push_back({names.back().c_str(), language.c_str(), kind});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Languages, LayoutFitTest, testing::ValuesIn(LayoutCases()),
                         [](const testing::TestParamInfo<LayoutCase>& info) {
                             // LayoutCases has already made this unique, by joining one dialog
                             // with one language, and fit for a test name.
                             return std::string(info.param.name);
                         });

} // namespace

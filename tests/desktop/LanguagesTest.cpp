// Every window in every language: the texts translated with the textbook terms, and what
// is data (pages, the batch tool's output) the same bytes whatever the language.

#include "GuiFixture.h"

#include "../ScratchFolder.h"
#include "cli/BatchTool.h"
#include "core/result/CriterionText.h"
#include "desktop/about/AboutDlg.h"
#include "desktop/mainwindow/MainDlg.h"
#include "desktop/tablegen/TableGenDlg.h"
#include "platform/language/Language.h"
#include "res/Templates.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace zavrilon;

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string Golden(const std::string& name) {
    return ReadBytes(std::string(ZAVRILON_TEST_DATA) + "/" + name);
}

bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

template <class D> QWidget* W(D& d, int id) {
    return d.GetDlgItem(id)->Widget();
}

struct LanguageCase {
    const char* language;
    const char* degreesOfFreedom; // the group's title, the textbooks' term
    const char* criticalValue;    // in the result line
};

// Shown by name in failure messages, not as bytes.
void PrintTo(const LanguageCase& c, std::ostream* out) {
    *out << c.language;
}

const LanguageCase kLanguages[] = {
    {"de", "Freiheitsgrade", "kritische Wert"},
    {"es", "Grados de libertad", "valor crítico"},
    {"fr", "Degrés de liberté", "valeur critique"},
    {"pt_BR", "Graus de liberdade", "valor crítico"},
    {"ru", "Степени свободы", "Критическое значение"},
    {"zh_CN", "自由度", "临界值"},
};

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
    RunModal(dialog, [&] {
        const auto* group = dialog.Widget()->findChild<QGroupBox*>();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->title().toStdString(), c.degreesOfFreedom);
        EXPECT_NE(dialog.GetDlgItem(kResultText)->GetWindowText(),
                  "Enter value in Probability editbox and click Calc button");
        qobject_cast<QPushButton*>(W(dialog, kCalcButton))->click();
        ASSERT_TRUE(WaitFor([&] { return !dialog.m_busy; }));
        const std::string text = dialog.GetDlgItem(kResultText)->GetWindowText();
        EXPECT_NE(text.find(c.criticalValue), std::string::npos) << text;
        EXPECT_NE(text.find("2.776"), std::string::npos) << text;
        EXPECT_NE(text.find("P=0.95"), std::string::npos) << text;
        dialog.EndDialog(kIdOk);
    });
}

TEST_P(LanguagesTest, DataStaysTheEnglishBytes) {
    // The result text for the batch tool and the web page.
    EXPECT_EQ(CriterionText(MakeRequest(Student, 4, 5, 0.95), 2.776),
              "The function is Student criterion\r\nP=0.95;  f1=4\r\nThe criterion value = 2.776");
    // The batch tool's page.
    const std::filesystem::path folder = MakeScratchFolder("zavrilon-languages-");
    ASSERT_FALSE(folder.empty());
    const std::string cliPage = (folder / "cli.html").string();
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunBatchTool({"table", "--test", "student", "--dof", "2.9;1;-0.5;1;5", "--p",
                            "0.95;0.5;0.99", "--output", cliPage},
                           out, err),
              kBatchFailureValue);
    EXPECT_EQ(ReadBytes(cliPage), Golden("student-small.html"));
    // The table generator's page, written with the window's words.
    const std::string windowPage = (folder / "window.html").string();
    CTableGenDlg tables;
    tables.m_request = MakeRequest(ChiSquare);
    tables.m_fields.dofList = "2.9;1;-0.5;1;500";
    tables.m_fields.probabilityList = "0.95;0.5;0.99";
    tables.m_fields.outputFile = windowPage;
    EXPECT_EQ(
        RunModal(tables, [&] { qobject_cast<QPushButton*>(W(tables, kTableOkButton))->click(); }),
        kIdOk);
    EXPECT_EQ(ReadBytes(windowPage), Golden("chisquare-small.html"));
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguagesTest, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<LanguageCase>& info) {
                             return std::string(info.param.language);
                         });

} // namespace

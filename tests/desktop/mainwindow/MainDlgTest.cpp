/*
 * Drives the main dialog through its controls and checks what its members, texts and files hold
 * afterwards. A script handed to RunModal runs while the dialog is open and normally ends it with
 * EndDialog; it reaches controls through the accessors below, presses buttons or keys, and waits
 * on m_busy where a computation delivers its text later. Expected texts come partly from the
 * core's own functions and partly as literals. The fixture's lists messages and opened collect
 * refusals and opened URLs, so scripts clear them before a step they want to count. The locale,
 * current folder and environment belong to the whole process, so tests that change them reset
 * them.
 */
#include "GuiFixture.h"

#include "cli/BatchTool.h"
#include "core/result/AnswerText.h"
#include "core/result/CriterionText.h"
#include "desktop/mainwindow/MainDlg.h"
#include "res/Templates.h"

#include <QAccessible>
#include <QApplication>

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <clocale>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The result box after Calc: the value's text, then what it means and how others ask it.
std::string WindowValueText(const CriterionRequest& request) {
    // Both halves come from the core for one and the same request, so comparing the window with
    // this string shows that the right inputs reached the core. It does not pin the numbers
    // themselves; literals such as "= 2.776" further down do that.
    return CalculateCriterion(request) + "\r\n" + ExplainValue(request, CriterionValue(request));
}

using namespace zavrilon;

// The looked-up item is dereferenced at once, so id has to name a control that the dialog has.
QWidget* W(CMainDlg& d, int id) {
    return d.GetDlgItem(id)->Widget();
}
// qobject_cast gives null for a control of another class and the callers use the pointer
// unchecked, so id must belong to a line edit. Combo and Click depend on the control's class in
// the same way.
QLineEdit* Edit(CMainDlg& d, int id) {
    return qobject_cast<QLineEdit*>(W(d, id));
}
QComboBox* Combo(CMainDlg& d, int id) {
    return qobject_cast<QComboBox*>(W(d, id));
}
// click() runs the connected handlers before it returns, which is why scripts can look at m_busy
// or messages on the very next line. On a disabled button it does nothing. If a handler opens a
// modal window, the call comes back after that window has closed, so whatever has to act on the
// window must be queued beforehand.
void Click(CMainDlg& d, int id) {
    qobject_cast<QPushButton*>(W(d, id))->click();
}

// Lets queued deliveries arrive until done() or a generous time-out.
bool WaitFor(const std::function<bool()>& done) {
    // The condition is tested before the first round of events, so nothing is processed when it
    // already holds. Each round handles events for at most about 20 ms, and the whole wait gives
    // up after 20 s.
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more after the loop, because the last round of events may have fulfilled the
    // condition just as the time ran out.
    return done();
}

using MainWindowTest = GuiTest;

// m_probability passes through three states here: 0.95 from the constructor, 0 once the window is
// up, and 0.95 again after an explicit exchange has read the filled combo box. The script checks
// them in that order.
TEST_F(MainWindowTest, FirstStartShowsTheDefaults) {
    CMainDlg dialog;
    EXPECT_DOUBLE_EQ(dialog.m_probability, 0.95) << "constructor";
    RunModal(dialog, [&] {
        EXPECT_EQ(Combo(dialog, kCriterionCombo)->currentText(), "t (Student)");
        EXPECT_EQ(Edit(dialog, kF1Edit)->text(), "4");
        EXPECT_EQ(Edit(dialog, kF2Edit)->text(), "5") << "loaded although hidden";
        EXPECT_EQ(Combo(dialog, kProbabilityCombo)->currentIndex(), 1);
        EXPECT_EQ(Combo(dialog, kProbabilityCombo)->currentText(), "0.95");
        // Student has one degree of freedom, so the box, spin button and label of f2 are hidden,
        // although the box already holds "5".
        for (int id : {kF2Edit, kF2Spin, kF2Label})
            EXPECT_FALSE(dialog.GetDlgItem(id)->IsVisible()) << id;
        EXPECT_EQ(dialog.GetDlgItem(kResultText)->GetWindowText(),
                  "Enter value in Probability editbox and click Calc button");
        EXPECT_EQ(dialog.m_probability, 0.0) << "the loading exchange read the empty box";
        EXPECT_TRUE(messages.empty()) << "the start refuses nothing";
        // The plot stands where the hidden placeholder is.
        EXPECT_FALSE(dialog.GetDlgItem(kPlotFrame)->IsVisible());
        EXPECT_TRUE(dialog.m_plot.IsVisible());
        EXPECT_EQ(dialog.m_plot.Widget()->geometry(), W(dialog, kPlotFrame)->geometry());
        // UpdateData(true) copies the controls into the members. By now the combo box shows
        // "0.95", so the 0 left from loading is replaced.
        EXPECT_TRUE(dialog.UpdateData(true));
        EXPECT_DOUBLE_EQ(dialog.m_probability, 0.95);
        EXPECT_EQ(dialog.m_tableFields.dofList, "1;2;3;4;5;6;7;8;9;10;12;15;20;24;30;40;60;120");
        EXPECT_EQ(dialog.m_tableFields.probabilityList, "0.99;0.95;0.90;0.50;0.10");
        EXPECT_EQ(dialog.m_tableFields.outputFile, "default.html");
        dialog.EndDialog(kIdOk);
    });
}

// Each row fills the boxes, runs one exchange and states both its verdict and what the members
// hold afterwards. The second part matters because a refused exchange is not rolled back: fields
// handled before the refusal keep their new values.
TEST_F(MainWindowTest, ExchangeRefusalsAndWhatTheyLeave) {
    struct Case {
        const char* name;
        // Index in the criterion combo box, and also the value m_kind must take: 0 is Student, 1
        // chi-square, 2 Fisher.
        int kind;
        const char* f1;
        const char* f2;
        const char* p;
        bool ok;
        double f1After;
        double f2After;
        double pAfter; // the previous value 0.5 when refused before step 8
    };
    // A number that parses is stored before its range is checked: f1 "0" or "1001" ends up in m_f1
    // although the exchange is refused, whereas "x" does not parse and m_f1 keeps 4. The f2 box
    // counts for Fisher alone, so "abc" in it under chi-square passes and m_f2 stays 5. With
    // Fisher, f2 "9" and probability "abc", m_f2 becomes 9 and the probability keeps 0.5. One
    // comma serves as a decimal sign, two are refused; a blank may lead but not trail.
    const Case cases[] = {
        {"defaults", 0, "4", "5", "0.95", true, 4, 5, 0.95},
        // Left out is not 0: a value for P = 0 would answer a question never asked.
        {"empty_probability_refused", 0, "4", "5", "", false, 4, 5, 0.5},
        {"blank_probability_refused", 0, "4", "5", " ", false, 4, 5, 0.5},
        {"probability_0", 0, "4", "5", "0", true, 4, 5, 0.0},
        {"probability_1", 0, "4", "5", "1", true, 4, 5, 1.0},
        {"above_1", 0, "4", "5", "1.0001", false, 4, 5, 0.5},
        {"below_0", 0, "4", "5", "-0.1", false, 4, 5, 0.5},
        {"trailing_blank", 0, "4", "5", "0.95 ", false, 4, 5, 0.5},
        {"decimal_comma", 0, "4", "5", "0,95", true, 4, 5, 0.95},
        {"two_commas", 0, "4", "5", "0,9,5", false, 4, 5, 0.5},
        {"leading_blank", 0, "4", "5", " 0.95", true, 4, 5, 0.95},
        {"exponent", 0, "4", "5", "9.5e-1", true, 4, 5, 0.95},
        {"hidden_f2_zero_ignored", 0, "4", "0", "0.5", true, 4, 5, 0.5},
        {"hidden_f2_letters_ignored", 1, "4", "abc", "0.5", true, 4, 5, 0.5},
        {"hidden_f2_empty_ignored", 1, "4", "", "0.5", true, 4, 5, 0.5},
        {"fisher_f2_zero", 2, "4", "0", "0.5", false, 4, 0, 0.5},
        {"fisher_f2_1001", 2, "4", "1001", "0.5", false, 4, 1001, 0.5},
        {"f1_1", 0, "1", "5", "0.5", true, 1, 5, 0.5},
        {"f1_1000", 0, "1000", "5", "0.5", true, 1000, 5, 0.5},
        {"f1_0_stored_then_refused", 0, "0", "5", "0.5", false, 0, 5, 0.5},
        {"f1_1001", 0, "1001", "5", "0.5", false, 1001, 5, 0.5},
        {"f1_letters_left_alone", 0, "x", "5", "0.5", false, 4, 5, 0.5},
        {"fisher_f2_exchanged_before_bad_probability", 2, "4", "9", "abc", false, 4, 9, 0.5},
        // Real degrees of freedom, and inf where the test has that limit.
        {"student_f1_fraction", 0, "13.7", "5", "0.5", true, 13.7, 5, 0.5},
        {"dof_with_decimal_commas", 2, "13,7", "2,5", "0,5", true, 13.7, 2.5, 0.5},
        {"student_f1_inf", 0, "inf", "5", "0.5", true, INFINITY, 5, 0.5},
        {"chisquare_f1_inf_refused", 1, "inf", "5", "0.5", false, 4, 5, 0.5},
        {"fisher_f2_fraction_and_inf", 2, "INF", "2.5", "0.5", true, INFINITY, 2.5, 0.5},
        {"f1_below_1_refused", 0, "0.5", "5", "0.5", false, 0.5, 5, 0.5},
    };
    CMainDlg dialog;
    RunModal(dialog, [&] {
        for (const Case& c : cases) {
            // The members start from the same values in every row, so a field that the exchange
            // left alone shows 4, 5 or 0.5 and not a remainder of the row before.
            dialog.m_f1 = 4;
            dialog.m_f2 = 5;
            dialog.m_probability = 0.5;
            // setCurrentIndex does not emit activated, the signal of a user's pick, so here it is
            // the exchange that has to bring the test into m_kind.
            Combo(dialog, kCriterionCombo)->setCurrentIndex(c.kind);
            Edit(dialog, kF1Edit)->setText(c.f1);
            Edit(dialog, kF2Edit)->setText(c.f2);
            Combo(dialog, kProbabilityCombo)->setEditText(c.p);
            messages.clear();
            EXPECT_EQ(dialog.UpdateData(true), c.ok) << c.name;
            // A refusal shows exactly one message: the exchange stops at the first bad field
            // instead of complaining about the later ones too.
            EXPECT_EQ(messages.size(), c.ok ? 0u : 1u) << c.name;
            // Checked for refused rows as well, so the test is stored before any number can stop
            // the exchange.
            EXPECT_EQ(dialog.m_kind, c.kind) << c.name;
            EXPECT_EQ(dialog.m_f1, c.f1After) << c.name;
            EXPECT_EQ(dialog.m_f2, c.f2After) << c.name;
            EXPECT_DOUBLE_EQ(dialog.m_probability, c.pAfter) << c.name;
        }
        dialog.EndDialog(kIdOk);
    });
}

// The f1 box is filled with text that an exchange would refuse. If picking a test ran the full
// exchange, a message would appear and f2 might stay hidden; the empty message list shows that the
// pick updates the test and the visible boxes without reading the numbers.
TEST_F(MainWindowTest, PickingFisherShowsF2AtOnceWithoutValidation) {
    CMainDlg dialog;
    RunModal(dialog, [&] {
        Edit(dialog, kF1Edit)->setText("not a number");
        Combo(dialog, kCriterionCombo)->setFocus();
        // Real key presses are used because they make the combo box emit activated, which the
        // window reacts to. Two steps down lead from Student over chi-square to Fisher.
        Key(Combo(dialog, kCriterionCombo), Qt::Key_Down);
        Key(Combo(dialog, kCriterionCombo), Qt::Key_Down);
        EXPECT_EQ(dialog.m_kind, Fisher);
        for (int id : {kF2Edit, kF2Spin, kF2Label})
            EXPECT_TRUE(dialog.GetDlgItem(id)->IsVisible()) << id;
        EXPECT_TRUE(messages.empty());
        Key(Combo(dialog, kCriterionCombo), Qt::Key_Up);
        EXPECT_EQ(dialog.m_kind, ChiSquare);
        EXPECT_FALSE(dialog.GetDlgItem(kF2Edit)->IsVisible());
        dialog.EndDialog(kIdOk);
    });
}

// Enter in an edit box must act as the plot button and not as an OK button that closes the dialog.
// That m_f1 changes to 7 proves that the exchange ran.
TEST_F(MainWindowTest, EnterRedrawsThePlotAndTheWindowStaysOpen) {
    CMainDlg dialog;
    bool stillOpen = false;
    RunModal(dialog, [&] {
        Edit(dialog, kF1Edit)->setText("7");
        Edit(dialog, kF1Edit)->setFocus();
        Key(Edit(dialog, kF1Edit), Qt::Key_Return);
        EXPECT_EQ(dialog.m_f1, 7) << "the plot button ran the exchange";
        // Noted before EndDialog, since the window is closed by the time RunModal returns.
        stillOpen = dialog.Widget()->isVisible();
        dialog.EndDialog(kIdOk);
    });
    EXPECT_TRUE(stillOpen);
}

// Covers one computation from the click to its text. Calc and Close are disabled and m_busy is set
// for its duration, and its inputs are fixed at the click: the test is changed to chi-square while
// it runs, yet the text must be the one for Student with f1 = 4 and P = 0.95.
TEST_F(MainWindowTest, CalcDeliversTheTextAndEnablesTheButtonsAgain) {
    CMainDlg dialog;
    RunModal(dialog, [&] {
        Click(dialog, kCalcButton);
        EXPECT_FALSE(dialog.GetDlgItem(kCalcButton)->IsEnabled());
        EXPECT_FALSE(dialog.GetDlgItem(kCloseButton)->IsEnabled());
        EXPECT_TRUE(dialog.m_busy);
        // A change of test while it runs reaches neither the computation nor its text.
        Combo(dialog, kCriterionCombo)->setFocus();
        Key(Combo(dialog, kCriterionCombo), Qt::Key_Down);
        EXPECT_EQ(dialog.m_kind, ChiSquare);
        // The result arrives through the event loop, so the script has to process events until
        // m_busy falls before it reads the text.
        ASSERT_TRUE(WaitFor([&] { return !dialog.m_busy; }));
        EXPECT_EQ(dialog.GetDlgItem(kResultText)->GetWindowText(),
                  WindowValueText(MakeRequest(Student, 4, 5, 0.95)));
        // A literal beside the computed text: for P = 0.95 two-sided and 4 degrees of freedom the
        // Student value is 2.776. Without it, an error in the core would appear on both sides of
        // the comparison above and go unnoticed.
        EXPECT_NE(dialog.GetDlgItem(kResultText)->GetWindowText().find("= 2.776"),
                  std::string::npos);
        EXPECT_TRUE(dialog.GetDlgItem(kCalcButton)->IsEnabled());
        EXPECT_TRUE(dialog.GetDlgItem(kCloseButton)->IsEnabled());

        // A refused exchange starts nothing.
        Edit(dialog, kF1Edit)->setText("0");
        Click(dialog, kCalcButton);
        // With f1 = 0 the exchange is refused before anything starts, so m_busy stays false and
        // the button does not have to be enabled again.
        EXPECT_FALSE(dialog.m_busy);
        EXPECT_TRUE(dialog.GetDlgItem(kCalcButton)->IsEnabled());
        dialog.EndDialog(kIdOk);
    });
}

// Every row goes through a full cycle: a refused text, typing over it, and a successful
// computation. The next row therefore starts from an idle window with a valid probability.
TEST_F(MainWindowTest, RefusedProbabilityWithFisherTakesTheFocusAndF2IsLeftAlone) {
    // f2 is exchanged after the probability text; a refused probability must still put the
    // focus, with its text selected, on the probability box, so that typing replaces it.
    const struct {
        const char* p;
        const char* prompt;
    } cases[] = {
        {"1.5", "Please enter a number between 0 and 1."},
        {"-0.1", "Please enter a number between 0 and 1."},
        {"abc", "Please enter a number."},
        {"0,9,5", "Please enter a number."},
    };
    CMainDlg dialog;
    RunModal(dialog, [&] {
        // The test is picked by keyboard so that the window notices it and shows f2; the focus and
        // exchange checks below need the Fisher layout.
        Combo(dialog, kCriterionCombo)->setFocus();
        Key(Combo(dialog, kCriterionCombo), Qt::Key_Down);
        Key(Combo(dialog, kCriterionCombo), Qt::Key_Down);
        ASSERT_EQ(dialog.m_kind, Fisher);
        Edit(dialog, kF2Edit)->setText("7");
        for (const auto& c : cases) {
            messages.clear();
            Combo(dialog, kProbabilityCombo)->setEditText(c.p);
            // click() does not move the focus, whereas a mouse press does. Putting it on Calc
            // first makes the later check meaningful: the refusal must bring the focus from there
            // to the probability box.
            W(dialog, kCalcButton)->setFocus(Qt::MouseFocusReason);
            Click(dialog, kCalcButton);
            ASSERT_EQ(messages.size(), 1u) << c.p;
            // rfind with position 0 can match at the start only, so this tests for a prefix.
            // Whatever follows the prompt in the message is left open.
            EXPECT_EQ(messages[0].rfind(c.prompt, 0), 0u) << messages[0];
            EXPECT_FALSE(dialog.m_busy) << c.p;
            EXPECT_TRUE(dialog.GetDlgItem(kProbabilityCombo)->HasFocus()) << c.p;
            EXPECT_EQ(Combo(dialog, kProbabilityCombo)->lineEdit()->selectedText(), c.p);

            // Works because the refused text is selected: typing "0.9" over the selected "1.5"
            // gives "0.9", while a bare cursor would leave both texts in the box.
            TypeToFocus(dialog.Widget(), "0.9");
            EXPECT_EQ(Combo(dialog, kProbabilityCombo)->currentText(), "0.9") << c.p;
            EXPECT_EQ(Edit(dialog, kF2Edit)->text(), "7") << c.p;
            Click(dialog, kCalcButton);
            ASSERT_TRUE(WaitFor([&] { return !dialog.m_busy; }));
            // The request is expected with f2 = 7, which shows that the value typed before the
            // refusals survived them and was used.
            EXPECT_EQ(dialog.GetDlgItem(kResultText)->GetWindowText(),
                      WindowValueText(MakeRequest(Fisher, 4, 7, 0.9)))
                << c.p;
        }
        dialog.EndDialog(kIdOk);
    });
}

// Checks that Enter means Show wherever the focus is, first while a computation counts as running
// and then after one has finished. A stray Enter could otherwise start Calc again or open the
// table generator or the help.
TEST_F(MainWindowTest, ReturnPressesShowDuringAndAfterAComputation) {
    CMainDlg dialog;
    QWidget* window = nullptr;
    // Whatever opens a modal window over the main one here is a fault; close it again. The
    // check goes with the main window.
    const auto noModal = [&] {
        // A zero timer fires as soon as an event loop runs. If a key press opens a modal window,
        // that window's own loop runs the check, reports the failure and sends Escape, so the
        // script is not left hanging inside the key press. The pointer is copied into the inner
        // lambda because window is later set to the second dialog.
        QTimer::singleShot(0, window, [window] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window) {
                ADD_FAILURE() << "opened " << modal->windowTitle().toStdString();
                Key(modal, Qt::Key_Escape);
            }
        });
    };
    RunModal(dialog, [&] {
        window = dialog.Widget();
        // The result arrives through the event loop, which this script does not run: the
        // computation counts as running until the end of the script.
        W(dialog, kCalcButton)->setFocus(Qt::MouseFocusReason);
        Click(dialog, kCalcButton);
        ASSERT_TRUE(dialog.m_busy);
        // Disabling the focused Calc button makes the focus move on. If it landed on one of these
        // buttons, the next Space or Enter could press that one.
        for (int id : {kCalcButton, kTableButton, kCloseButton, kHelpButton})
            EXPECT_FALSE(dialog.GetDlgItem(id)->HasFocus()) << id;

        // Enter is Show: the exchange runs again (f1 is read) and nothing else opens.
        const struct {
            int key;
            const char* f1;
            int f1After;
        } keys[] = {{Qt::Key_Return, "3", 3}, {Qt::Key_Space, "8", 3}, {Qt::Key_Enter, "6", 6}};
        for (const auto& k : keys) {
            Edit(dialog, kF1Edit)->setText(k.f1);
            noModal();
            KeyToFocus(window, k.key);
            EXPECT_EQ(dialog.m_f1, k.f1After) << k.key;
            EXPECT_TRUE(dialog.m_busy);
        }
        dialog.EndDialog(kIdOk);
    });

    // A second dialog, since the first one stayed busy to the end of its script. This one
    // processes events until the result is in and so shows the idle state.
    CMainDlg quick;
    RunModal(quick, [&] {
        window = quick.Widget();
        W(quick, kCalcButton)->setFocus(Qt::MouseFocusReason);
        Click(quick, kCalcButton);
        ASSERT_TRUE(WaitFor([&] { return !quick.m_busy; }));
        EXPECT_TRUE(quick.GetDlgItem(kCalcButton)->HasFocus()) << "the focus is back on Calc";
        // Enter still means Show, even with the focus on Calc, Table or Help.
        for (int id : {kCalcButton, kTableButton, kHelpButton}) {
            W(quick, id)->setFocus(Qt::TabFocusReason);
            // Gives f1 a value derived from the button's id, so that a round does not pass on the
            // number left by the previous one. The result lies between 10 and 109, within the
            // accepted range; an id of 1234, for example, gives 44.
            Edit(quick, kF1Edit)->setText(QString::number(10 + id % 100));
            noModal();
            KeyToFocus(window, Qt::Key_Return);
            EXPECT_EQ(quick.m_f1, 10 + id % 100) << id;
            // Had Enter pressed the focused button, Calc would have set m_busy, Help would have
            // added to opened, and Table would have been caught by noModal.
            EXPECT_FALSE(quick.m_busy) << id;
            EXPECT_TRUE(opened.empty()) << id;
        }
        quick.EndDialog(kIdOk);
    });
}

// Checks what assistive software is told about the controls. Buttons with a picture must carry a
// name and a description of their own, while edits and combo boxes get their name from the label
// they are related to.
TEST_F(MainWindowTest, PictureButtonsAndEditsHaveNamesForScreenReaders) {
    const struct {
        int id;
        const char* name;
        bool tip; // a picture's button: the name is its word, the tooltip tells what it does
        const char* description = "";
    } cases[] = {
        {kPlotButton, "Show", true, "Draw the density"},
        {kCalcButton, "Calc", true, "Calculate the critical value"},
        {kTableButton, "Table", true, "Make a table"},
        {kCriterionCombo, "Criterion", false},
        {kF1Edit, "f1", false},
        {kF2Edit, "f2", false},
        {kProbabilityCombo, "Probability", false},
    };
    CMainDlg dialog;
    RunModal(dialog, [&] {
        for (const auto& c : cases) {
            QAccessibleInterface* item = QAccessible::queryAccessibleInterface(W(dialog, c.id));
            ASSERT_NE(item, nullptr) << c.id;
            // Also holds for the rows without a tooltip: their description defaults to an empty
            // string, so an edit or combo box must have none.
            EXPECT_EQ(W(dialog, c.id)->toolTip(), c.description) << c.id;
            if (c.tip) {
                EXPECT_EQ(item->text(QAccessible::Name), c.name) << c.id;
                EXPECT_EQ(item->text(QAccessible::Description), c.description) << c.id;
                continue;
            }
            // An edit or a combo is labelled by the text before it.
            const auto labels = item->relations(QAccessible::Label);
            // Exactly one label is demanded, because with two a screen reader could announce the
            // wrong word. Each entry pairs the related object with the kind of relation; the first
            // half is the label itself.
            ASSERT_EQ(labels.size(), 1) << c.id;
            EXPECT_EQ(labels[0].first->text(QAccessible::Name), c.name) << c.id;
        }
        dialog.EndDialog(kIdOk);
    });
}

// With a German locale the C library would read and print "0,9". The text must still be the one
// for 0.9 with a full stop, so neither reading the box nor writing the result may follow the
// process's locale.
TEST_F(MainWindowTest, NumbersUseTheFullStopWhateverTheLocale) {
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    CMainDlg dialog;
    RunModal(dialog, [&] {
        // Typed with the locale's decimal comma, shown with the full stop.
        Combo(dialog, kProbabilityCombo)->setEditText("0,9");
        Click(dialog, kCalcButton);
        ASSERT_TRUE(WaitFor([&] { return !dialog.m_busy; }));
        // The expected request has f2 = 0 while the window holds 5. The texts agree because
        // Student's does not depend on f2.
        EXPECT_EQ(dialog.GetDlgItem(kResultText)->GetWindowText(),
                  WindowValueText(MakeRequest(Student, 4, 0, 0.9)));
        dialog.EndDialog(kIdOk);
    });
    // setlocale acts on the whole process, so tests that run later would inherit the decimal comma
    // without this.
    std::setlocale(LC_ALL, "C");
}

// Escape ends the dialog with kIdOk in both states. While a computation runs, the dialog asks it
// to stop through m_stopRequested and waits for it before closing, so the worker does not outlive
// the window it reports to.
TEST_F(MainWindowTest, EscapeClosesWhileIdleAndWhileComputing) {
    {
        CMainDlg dialog;
        EXPECT_EQ(RunModal(dialog, [&] { Key(Edit(dialog, kF1Edit), Qt::Key_Escape); }), kIdOk);
    }
    {
        CMainDlg dialog;
        std::string textAtClose;
        QElapsedTimer clock;
        const int result = RunModal(dialog, [&] {
            Click(dialog, kCalcButton);
            // Started after the click and read after RunModal has returned, so it measures how
            // long the close took. At least 900 ms show that Escape did not simply drop the
            // running computation.
            clock.start();
            // Read before Escape: the prompt is still there, so the result had not arrived and the
            // dialog really was closed in the middle of a computation.
            textAtClose = dialog.GetDlgItem(kResultText)->GetWindowText();
            Key(Edit(dialog, kF1Edit), Qt::Key_Escape);
        });
        EXPECT_EQ(result, kIdOk);
        EXPECT_GE(clock.elapsed(), 900) << "the close waited for the computation";
        EXPECT_EQ(textAtClose, "Enter value in Probability editbox and click Calc button");
        EXPECT_TRUE(dialog.m_stopRequested);
        // Whatever the worker hands over now goes nowhere.
        QApplication::processEvents();
    }
}

// A private cache folder for one test, in place of the user's.
class CacheFolder {
public:
    // The old value is saved in the initializer list, before the body overwrites the variable. An
    // object therefore has to be created before the dialog is asked for help, and has to live
    // until the copy has been examined.
    CacheFolder() : m_old(qgetenv("XDG_CACHE_HOME")) {
        qputenv("XDG_CACHE_HOME", m_dir.path().toUtf8());
    }
    // The destructor's body runs before the members are destroyed, so the variable no longer
    // points to the folder when QTemporaryDir removes it.
    ~CacheFolder() { qputenv("XDG_CACHE_HOME", m_old); }
    // Copy and Folder just build paths. Nothing is created there until Help or a test does it,
    // which lets tests check that a copy does not exist.
    QString Copy() const { return m_dir.filePath("zavrilon/zavrilon-help.html"); }
    QString Folder() const { return m_dir.filePath("zavrilon"); }

private:
    QTemporaryDir m_dir;
    QByteArray m_old;
};

// WriteOnly empties an existing file, so a second call replaces the contents. The data is written
// out when the QFile goes out of scope at the end, before the caller goes on.
void PutFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// A file that cannot be opened yields an empty array, so a missing copy shows up as a failed
// comparison with the expected bytes.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Folders that the old way of opening left in the temporary folder, one per press.
QStringList OpeningFolders() {
    // The pattern asks for exactly six letters or digits after the hyphen, the suffix
    // QTemporaryDir generates. "zavrilon-aB3dE9" is listed; a folder such as "zavrilon-1000",
    // which ends in a user id, is not.
    return QDir::temp()
        .entryList(QDir::Dirs)
        .filter(QRegularExpression(QStringLiteral("^zavrilon-[A-Za-z0-9]{6}$")));
}

// Help is asked for four times, three by button and once by F1, with the help file changed before
// the last. All four must open the same URL, and the cache folder must end up with one file
// holding the new contents.
TEST_F(MainWindowTest, HelpOpensOneCopyOfTheHelpFileInTheUsersCache) {
    const CacheFolder cache;
    const QString start = QDir::currentPath();
    QTemporaryDir here;
    const QString help = here.filePath("zavrilon.hlp");
    PutFile(help, "<html>first</html>");
    // Help looks for zavrilon.hlp in the current folder, so this makes it find the one just
    // written.
    QDir::setCurrent(here.path());
    // The temporary folder is shared with other programs and may hold such folders already.
    // Comparing the lists before and after is what shows that Help added none.
    const QStringList before = OpeningFolders();
    CMainDlg dialog;
    RunModal(dialog, [&] {
        Click(dialog, kHelpButton);
        Click(dialog, kHelpButton);
        Key(dialog.Widget(), Qt::Key_F1);
        // A newer help file replaces the copy at the next press.
        PutFile(help, "<html>second, longer</html>");
        QFile(help).setFileTime(QDateTime::currentDateTime().addSecs(10),
                                QFileDevice::FileModificationTime);
        Click(dialog, kHelpButton);
        dialog.EndDialog(kIdOk);
    });
    // Has to happen before the temporary folder is removed at the end of the test, or the process
    // would be left in a folder that no longer exists.
    QDir::setCurrent(start);
    const std::string url = QUrl::fromLocalFile(cache.Copy()).toString().toStdString();
    EXPECT_EQ(opened, std::vector<std::string>(4, url));
    EXPECT_EQ(FileBytes(cache.Copy()), "<html>second, longer</html>");
    // Hidden files are listed too, so an intermediate file left over from writing the copy would
    // be noticed.
    EXPECT_EQ(QDir(cache.Folder()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"zavrilon-help.html"});
    // In Qt's permission flags the hexadecimal digits 0x0070 stand for the group and 0x0007 for
    // others. The mask therefore requires that neither may read, write or enter the folder.
    EXPECT_EQ(QFileInfo(cache.Folder()).permissions() & 0x0077, 0) << "the user's alone";
    EXPECT_EQ(OpeningFolders(), before);
}

// The cache folder is prepared in three ways in which Help must not use it, each with a link at
// the copy's place that points to a victim file. Help must leave the victim and the link as they
// are and still show the help, from a folder below TMPDIR.
TEST_F(MainWindowTest, HelpWritesNothingThroughALinkPlantedInACacheFolderOfOthers) {
    // Another user's folder (the superuser can stage one) or one that others may write:
    // a link planted there must not make Help replace the file it points to.
    const struct {
        const char* name;
        bool othersFolder;
        bool linkedFolder; // the folder itself another user's link to a folder of ours
    } cases[] = {{"a folder open to others", false, false},
                 {"another user's folder", true, false},
                 {"another user's link for the folder", true, true}};
    QTemporaryDir temporary;
    const QByteArray oldTmp = qgetenv("TMPDIR");
    // Set before the loop creates its folders, so Help's substitute copy lands below temporary and
    // is removed with it.
    qputenv("TMPDIR", temporary.path().toUtf8());
    for (const auto& c : cases) {
        // Giving files to another user is reserved to the superuser. For other users just these
        // rows are passed over; the row with the open folder still runs.
        if (c.othersFolder && geteuid() != 0) {
            std::cout << "[ SKIPPED  ] " << c.name << ": needs the superuser\n";
            continue;
        }
        const CacheFolder cache;
        QTemporaryDir here;
        const QString help = here.filePath("zavrilon.hlp");
        PutFile(help, "<html>help</html>");
        const QString victim = here.filePath("victim.txt");
        PutFile(victim, "precious");
        const std::string folder = cache.Folder().toStdString();
        const QString ours = here.filePath("ours");
        if (c.linkedFolder) {
            // The link takes the place of the cache folder itself. Its target is the user's own
            // and has mode 0700, so a look at the target alone would find nothing wrong; what
            // differs is the owner of the link, which lchown changes without touching the target.
            ASSERT_TRUE(QDir().mkpath(ours));
            ASSERT_EQ(chmod(ours.toLocal8Bit().constData(), 0700), 0);
            ASSERT_EQ(symlink(ours.toLocal8Bit().constData(), folder.c_str()), 0);
            ASSERT_EQ(lchown(folder.c_str(), 65534, 65534), 0);
        }
        // In the linked case the path already leads to a folder, so mkpath succeeds without
        // creating anything, and the link made next ends up in the folder called ours.
        ASSERT_TRUE(QDir().mkpath(cache.Folder()));
        ASSERT_TRUE(QFile::link(victim, cache.Copy()));
        if (c.linkedFolder) {
            ASSERT_EQ(lchown(cache.Copy().toLocal8Bit().constData(), 65534, 65534), 0);
        } else if (c.othersFolder) {
            ASSERT_EQ(lchown(cache.Copy().toLocal8Bit().constData(), 65534, 65534), 0);
            ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
        } else {
            // The mode is set explicitly because the umask would normally take write permission
            // for others away from a newly created folder.
            ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
        }
        const QString start = QDir::currentPath();
        QDir::setCurrent(here.path());
        CMainDlg dialog;
        RunModal(dialog, [&] {
            Click(dialog, 9);
            dialog.EndDialog(kIdOk);
        });
        QDir::setCurrent(start);
        // Writing through the link would have replaced these bytes with the help text.
        EXPECT_EQ(FileBytes(victim), "precious") << c.name;
        EXPECT_TRUE(QFileInfo(cache.Copy()).isSymLink()) << c.name;
        // opened is emptied at the end of every row, so one entry means one opening for this row.
        ASSERT_EQ(opened.size(), 1u) << c.name;
        // The copy went to a private folder instead, and opened from there.
        const QString shown = QUrl(QString::fromStdString(opened[0])).toLocalFile();
        EXPECT_TRUE(shown.startsWith(temporary.path())) << c.name << ": " << opened[0];
        // Tells the two places apart by content: opening the planted link would have shown
        // "precious", because it leads to the victim.
        EXPECT_EQ(FileBytes(shown), "<html>help</html>") << c.name;
        opened.clear();
    }
    qputenv("TMPDIR", oldTmp);
}

// (Where else it looks is PathsTest's: nothing is written beside the tests, where other
// tests running at the same time would find it.)
TEST_F(MainWindowTest, HelpLooksInTheCurrentFolderFirst) {
    // One cache serves both rounds. The copy made in the first is therefore still there in the
    // second, where the current folder holds no help file.
    const CacheFolder cache;
    const QString start = QDir::currentPath();
    QTemporaryDir here;
    QTemporaryDir empty;
    PutFile(here.filePath("zavrilon.hlp"), "here");
    std::vector<QByteArray> shown;
    for (const QString& folder : {here.path(), empty.path()}) {
        QDir::setCurrent(folder);
        CMainDlg dialog;
        RunModal(dialog, [&] {
            opened.clear();
            Click(dialog, kHelpButton);
            // The copy's bytes alone would not do: in the second round they would still be "here"
            // from the first. Whether anything was opened decides, and "nothing" is recorded if
            // not.
            shown.push_back(opened.empty() ? QByteArray("nothing") : FileBytes(cache.Copy()));
            dialog.EndDialog(kIdOk);
        });
    }
    QDir::setCurrent(start);
    EXPECT_EQ(shown, (std::vector<QByteArray>{"here", "nothing"}));
}

// The environment variable name set to value (unset when null) for the object's life.
class EnvironmentValue {
public:
    // A null value removes the variable for the object's life. The name is kept as a pointer and
    // used again in the destructor, so it must outlive the object; the string literals passed here
    // do.
    EnvironmentValue(const char* name, const QByteArray* value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name)) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    // m_had is needed because qgetenv gives an empty array both for an unset and for an empty
    // variable. Without it a variable that was unset would come back as an empty one.
    ~EnvironmentValue() {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    // A copy would restore the variable a second time, possibly while another object still relies
    // on its own value.
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// HOME names a folder that does not exist and no cache folder is given. Help must not create the
// missing path but put its copy into a private folder below TMPDIR, named after the user's id.
TEST_F(MainWindowTest, HelpCreatesNoHomeFolderAndCopiesToAPrivateOneInstead) {
    QTemporaryDir scratch;
    const QByteArray home = scratch.filePath("a/b/c").toUtf8();
    const QByteArray tmp = scratch.filePath("tmp").toUtf8();
    // Just the temporary folder is created. The folder a/b/c stays missing on purpose.
    ASSERT_TRUE(QDir().mkpath(QString::fromUtf8(tmp)));
    const EnvironmentValue noCache("XDG_CACHE_HOME", nullptr);
    const EnvironmentValue missingHome("HOME", &home);
    const EnvironmentValue temporary("TMPDIR", &tmp);
    QTemporaryDir here;
    PutFile(here.filePath("zavrilon.hlp"), "<html>help</html>");
    const QString start = QDir::currentPath();
    QDir::setCurrent(here.path());
    CMainDlg dialog;
    RunModal(dialog, [&] {
        Click(dialog, kHelpButton);
        dialog.EndDialog(kIdOk);
    });
    QDir::setCurrent(start);
    // Looks at the first part of the path: creating anything below a/b/c, such as a cache folder,
    // would have created "a" as well.
    EXPECT_FALSE(QFileInfo::exists(scratch.filePath("a")));
    ASSERT_EQ(opened.size(), 1u);
    const QString shown = QUrl(QString::fromStdString(opened[0])).toLocalFile();
    // The name is the same at every press, since it depends on the effective user id alone; user
    // 1000 gets "zavrilon-1000".
    const QString folder = QString::fromUtf8(tmp) + "/zavrilon-" + QString::number(geteuid());
    EXPECT_EQ(shown, folder + "/zavrilon-help.html");
    EXPECT_EQ(FileBytes(shown), "<html>help</html>");
    struct stat info {};
    ASSERT_EQ(stat(shown.toLocal8Bit().constData(), &info), 0);
    // The mask drops the file type and keeps the permission bits. The copy must be readable and
    // writable by its owner alone, and the folder, checked next, open to its owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(stat(folder.toLocal8Bit().constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// (No help file is installed beside the tests: a planted one passed over leaves none.)
TEST_F(MainWindowTest, HelpPassesOverAHelpFilePlantedInAFolderOthersWrite) {
    // Rows that belong to another user need lchown, which takes the superuser. Past this line
    // geteuid() is therefore 0, and the rows called the user's own belong to user 0.
    if (geteuid() != 0)
        GTEST_SKIP() << "needs the superuser, to stage another user's files";
    // Of the four rows one is accepted: a regular file owned by the user. A link is passed over
    // whoever owns it, and so is a file that belongs to somebody else.
    const struct {
        const char* name;
        bool link;
        uid_t owner;
        bool taken;
    } cases[] = {{"another user's link", true, 65534, false},
                 {"the user's own link", true, geteuid(), false},
                 {"another user's file", false, 65534, false},
                 {"the user's own file", false, geteuid(), true}};
    for (const auto& c : cases) {
        const CacheFolder cache;
        QTemporaryDir here;
        // Mode 01777 lets everybody create files here, as in the system's temporary folder. This
        // is what makes the owner and kind of the help file matter.
        ASSERT_EQ(chmod(here.path().toLocal8Bit().constData(), 01777), 0);
        const QString secret = here.filePath("secret.txt");
        PutFile(secret, "the other user's secret");
        ASSERT_EQ(chmod(secret.toLocal8Bit().constData(), 0600), 0);
        const QString help = here.filePath("zavrilon.hlp");
        if (c.link)
            ASSERT_TRUE(QFile::link(secret, help));
        else
            PutFile(help, "planted");
        // lchown changes the link itself. chown would follow it and change the owner of
        // secret.txt, and the row would no longer test what its name says.
        ASSERT_EQ(lchown(help.toLocal8Bit().constData(), c.owner, c.owner), 0);
        const QString start = QDir::currentPath();
        QDir::setCurrent(here.path());
        CMainDlg dialog;
        RunModal(dialog, [&] {
            opened.clear();
            Click(dialog, kHelpButton);
            dialog.EndDialog(kIdOk);
        });
        QDir::setCurrent(start);
        if (!c.taken) {
            // The streamed opened[0] is evaluated on failure alone, that is when the list has an
            // entry, so a passing row does not index an empty list.
            EXPECT_TRUE(opened.empty()) << c.name << ": " << opened[0];
            EXPECT_FALSE(QFileInfo::exists(cache.Copy())) << c.name;
            continue;
        }
        ASSERT_EQ(opened.size(), 1u) << c.name;
        EXPECT_EQ(FileBytes(cache.Copy()), "planted") << c.name;
        struct stat info {};
        ASSERT_EQ(stat(cache.Copy().toLocal8Bit().constData(), &info), 0);
        // The source file was created with the default mode, so 0600 shows that the copy gets its
        // own permissions and does not inherit them.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << c.name;
    }
}

// The menu and the About box each run their own event loop and hold up whatever opened them. Each
// step is therefore queued before the window it acts on appears: the outer timer works on the
// menu, the inner one on the box.
TEST_F(MainWindowTest, ContextMenuAboutOpensTheAboutBox) {
    CMainDlg dialog;
    QString aboutTitle;
    RunModal(dialog, [&] {
        QTimer::singleShot(0, qApp, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            QStringList texts;
            for (QAction* action : menu->actions()) {
                texts << action->text();
                // The entry is found by the number stored in its data, not by its text. Making it
                // the active action is what lets the Return key below choose it.
                if (action->data().toInt() == 16)
                    menu->setActiveAction(action);
            }
            EXPECT_TRUE(texts.contains("&About...")) << texts.join(",").toStdString();
            // Queued before Return is sent, because choosing the entry opens the box. Queued
            // afterwards, it would wait for a box that nobody closes.
            QTimer::singleShot(0, qApp, [&] {
                QWidget* about = QApplication::activeModalWidget();
                ASSERT_NE(about, nullptr);
                aboutTitle = about->windowTitle();
                Key(about, Qt::Key_Escape);
            });
            Key(menu, Qt::Key_Return);
        });
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                dialog.Widget()->mapToGlobal(QPoint(5, 5)));
        // sendEvent delivers the event at once, and the menu is handled within this call, so the
        // title has been recorded when the dialog ends.
        QApplication::sendEvent(dialog.Widget(), &event);
        dialog.EndDialog(kIdOk);
    });
    // Checked outside the script as well, so the test also fails if the timers did not run and the
    // title stayed empty.
    EXPECT_EQ(aboutTitle, "About");
}

// Chooses an item of the window menu as the user does (menu key, then Return on the
// item); whether it showed a tick before.
bool ChooseFromWindowMenu(CMainDlg& dialog, int id) {
    bool found = false;
    bool wasChecked = false;
    // Queued before the menu key is sent, because the open menu holds up that call. The lambda
    // refers to local variables, which are still alive since it runs before the Key call returns.
    QTimer::singleShot(0, qApp, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            if (action->data().toInt() != id)
                continue;
            found = true;
            EXPECT_TRUE(action->isCheckable());
            EXPECT_EQ(action->text(), "&Numerical search");
            // Read before Return is sent, since choosing the item changes the tick.
            wasChecked = action->isChecked();
            menu->setActiveAction(action);
        }
        // The menu has to go away in either case; left open, it would keep the Key call below from
        // returning.
        if (found)
            Key(menu, Qt::Key_Return);
        else
            menu->close();
    });
    Key(dialog.Widget(), Qt::Key_Menu);
    EXPECT_TRUE(found) << "no item " << id;
    return wasChecked;
}

// Read in binary so that line ends are compared as written. A missing file gives an empty string,
// which does not match a page.
std::string ReadFile(const QString& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Three rounds of two values and one table each, with the search off, on and off again. The values
// are compared with literals and the tables with what the batch tool writes for the same settings,
// so the window and the tool must agree in both modes.
TEST_F(MainWindowTest, NumericalSearchSwitchesCalcAndTheTablesAndStartsOff) {
    constexpr int kSearchValues = 32;
    QTemporaryDir folder;
    const QString page = folder.filePath("menu.html");
    CMainDlg dialog;
    // Set before the dialog runs. The table generator shows these fields, so its OK produces a
    // small page at a path of the test's own.
    dialog.m_tableFields.dofList = "1;20;120";
    dialog.m_tableFields.probabilityList = "0.99;0.95";
    dialog.m_tableFields.outputFile = page.toStdString();
    std::vector<std::string> values;
    std::vector<std::string> pages;
    RunModal(dialog, [&] {
        Combo(dialog, kCriterionCombo)->setCurrentIndex(Fisher);
        // f2 stays at its default of 5. F(4, 5; 0.95) is 5.192 in both modes, so the call that
        // tells them apart is F(60, 5; 0.99), with 9.202 against 9.075.
        const auto calc = [&](const char* f1, const char* p) {
            Edit(dialog, kF1Edit)->setText(f1);
            Combo(dialog, kProbabilityCombo)->setEditText(p);
            Click(dialog, kCalcButton);
            EXPECT_TRUE(WaitFor([&] { return !dialog.m_busy; }));
            const std::string text = dialog.GetDlgItem(kResultText)->GetWindowText();
            // The value's line, the third.
            const std::size_t third = text.find("\r\n", text.find("\r\n") + 2) + 2;
            // third is the offset just after the second line end, and the length runs to the next
            // one. From "The function is ...\r\nP=...\r\nThe criterion value = 5.192\r\n..." this
            // takes "The criterion value = 5.192".
            values.push_back(text.substr(third, text.find("\r\n", third) - third));
        };
        const auto table = [&] {
            // Queued first, because the click on the table button does not return until the
            // generator has been closed by its OK.
            Soon([&] {
                QWidget* generator = QApplication::activeModalWidget();
                ASSERT_NE(generator, nullptr);
                for (QPushButton* button : generator->findChildren<QPushButton*>()) {
                    if (button->text() == "OK")
                        button->click();
                }
            });
            Click(dialog, kTableButton);
            pages.push_back(ReadFile(page));
            // Without this a round that wrote nothing would read the previous round's page and
            // might still pass.
            QFile::remove(page);
        };
        EXPECT_FALSE(dialog.m_searchValues) << "off at every start";
        calc("4", "0.95");
        calc("60", "0.99");
        table();
        EXPECT_FALSE(ChooseFromWindowMenu(dialog, kSearchValues)) << "no tick at start";
        EXPECT_TRUE(dialog.m_searchValues);
        calc("4", "0.95");
        calc("60", "0.99");
        table();
        EXPECT_TRUE(ChooseFromWindowMenu(dialog, kSearchValues)) << "ticked while on";
        EXPECT_FALSE(dialog.m_searchValues);
        calc("4", "0.95");
        calc("60", "0.99");
        table();
        dialog.EndDialog(kIdOk);
    });
    EXPECT_EQ(values, (std::vector<std::string>{
                          // The default is exact; the search's 9.075 is 1.4 % off.
                          "The criterion value = 5.192", "The criterion value = 9.202",
                          "The criterion value = 5.192", "The criterion value = 9.075",
                          "The criterion value = 5.192", "The criterion value = 9.202"}));
    // The batch tool writes the same pages, with --method search for the search's.
    // F(20, 1; 0.99) is 6208.73 exactly and 6156.54 by the search alone, 0.8 % off.
    ASSERT_EQ(pages.size(), 3u);
    // pages[0] was made with the search off and pages[1] with it on, so the index follows the
    // flag. The batch page is written anew for each mode.
    for (bool search : {false, true}) {
        const QString batchPage = folder.filePath("batch.html");
        std::vector<std::string> args = {"table",     "--test",   "fisher",
                                         "--dof",     "1;20;120", "--p",
                                         "0.99;0.95", "--output", batchPage.toStdString()};
        if (search)
            args.insert(args.end(), {"--method", "search"});
        std::ostringstream out;
        std::ostringstream err;
        RunBatchTool(args, out, err);
        const std::string expected = ReadFile(batchPage);
        // Checks the reference itself: if the tool ignored --method, both of its pages would hold
        // the same number and comparing them with the window's would prove little.
        EXPECT_NE(expected.find(search ? "<td>6156.54</td>" : "<td>6208.73</td>"),
                  std::string::npos)
            << search;
        EXPECT_EQ(expected.find(" (exact)"), std::string::npos) << search;
        EXPECT_EQ(pages[search ? 1 : 0], expected) << search;
    }
    // Switching the search off again must restore the first page exactly, leaving no trace of the
    // setting.
    EXPECT_EQ(pages[2], pages[0]);
}

} // namespace

namespace {

// What the table generator gives back on OK is what it shows the next time it opens; a
// Cancel gives nothing back.
TEST_F(MainWindowTest, TheGeneratorsTextsAreKeptAfterOkNotAfterCancel) {
    // Four openings in a row, each noting the texts it finds before typing new ones. What an
    // opening left behind therefore shows in the next one, and the last serves just to reveal what
    // the third did.
    QTemporaryDir folder;
    const std::string page = folder.filePath("kept.html").toStdString();
    CMainDlg dialog;
    std::vector<std::string> shown;
    RunModal(dialog, [&] {
        // Opens the generator, notes what it shows, types the texts and ends with button.
        const auto open = [&](const std::string& dofs, const std::string& path,
                              const QString& button) {
            // dofs, path and button are copied into the queued step so that it does not depend on
            // the arguments of this call. It is queued before the click, which holds the script up
            // until the generator closes.
            Soon([&, dofs, path, button] {
                QWidget* generator = QApplication::activeModalWidget();
                ASSERT_NE(generator, nullptr);
                auto* dofList = generator->findChild<QLineEdit*>("kDofListEdit");
                auto* probabilityList = generator->findChild<QLineEdit*>("kProbabilityListEdit");
                auto* outputFile = generator->findChild<QLineEdit*>("kOutputFileEdit");
                ASSERT_TRUE(dofList && probabilityList && outputFile);
                // Has to come before the setText calls, or the list would record the texts of this
                // round instead of the ones handed in by the dialog.
                shown.push_back(
                    (dofList->text() + " | " + probabilityList->text() + " | " + outputFile->text())
                        .toStdString());
                dofList->setText(QString::fromStdString(dofs));
                probabilityList->setText("0.95");
                outputFile->setText(QString::fromStdString(path));
                for (QPushButton* b : generator->findChildren<QPushButton*>()) {
                    if (b->text() == button)
                        b->click();
                }
            });
            Click(dialog, kTableButton);
        };
        open("1;2", page, "Cancel");
        open("3;4", page, "OK");
        open("5", "elsewhere.html", "Cancel");
        open("6", page, "Cancel");
        dialog.EndDialog(kIdOk);
    });
    const std::string defaults =
        "1;2;3;4;5;6;7;8;9;10;12;15;20;24;30;40;60;120 | 0.99;0.95;0.90;0.50;0.10 | default.html";
    const std::string kept = "3;4 | 0.95 | " + page;
    // The first Cancel leaves the defaults, so the second opening still shows them. OK then stores
    // "3;4", "0.95" and the path, and the Cancel on "5" does not disturb them, so the third and
    // fourth openings agree.
    EXPECT_EQ(shown, (std::vector<std::string>{defaults, defaults, kept, kept}));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(page))) << "OK wrote the page";
}

// Keeps the order of the entries, which matters because tests pick a tail by its index.
std::vector<std::string> Items(QComboBox* combo) {
    std::vector<std::string> items;
    for (int i = 0; i < combo->count(); ++i)
        items.push_back(combo->itemText(i).toStdString());
    return items;
}

// The tail combo holds the chosen test's tails, starts at its own on every pick, and its
// choice reaches the request; the other settings keep the document's exchange.
TEST_F(MainWindowTest, TailComboOffersTheTestsTailsAndStartsAtItsOwn) {
    // The steps depend on their order. Upper is chosen for chi-square, picking Fisher resets the
    // tail to lower, upper is chosen for Student, and the last step keeps it because the test does
    // not change.
    CMainDlg dialog;
    RunModal(dialog, [&] {
        QComboBox* tail = Combo(dialog, kTailCombo);
        const std::vector<std::string> all = {"both", "lower", "upper"};
        const std::vector<std::string> oneSided = {"lower", "upper"};
        EXPECT_EQ(Items(tail), all);
        EXPECT_EQ(tail->currentIndex(), 0);
        // pick is an index in the tail combo box, or -1 to leave it alone. The index depends on
        // the test: upper is entry 1 where there are two tails and entry 2 where "both" comes
        // first.
        const struct {
            CriterionKind kind;
            std::vector<std::string> items;
            int pick;
            Tail expected;
        } steps[] = {
            {ChiSquare, oneSided, 1, Tail::Upper},
            {Fisher, oneSided, -1, Tail::Lower}, // a new pick starts at the test's own
            {Student, all, 2, Tail::Upper},
            {Student, all, -1, Tail::Upper}, // the same test again: no pick, no reset
        };
        for (const auto& s : steps) {
            SCOPED_TRACE(s.kind);
            Combo(dialog, kCriterionCombo)->setFocus();
            // Guards the last step: emitting activated again for the same test would count as a
            // new pick, which is not what the step is about.
            if (dialog.m_kind != s.kind) {
                Combo(dialog, kCriterionCombo)->setCurrentIndex(s.kind);
                dialog.GetDlgItem(kCriterionCombo)->Widget()->setFocus();
                // As a user's pick: the window hears of it.
                emit Combo(dialog, kCriterionCombo)->activated(s.kind);
            }
            EXPECT_EQ(Items(tail), s.items);
            if (s.pick >= 0)
                tail->setCurrentIndex(s.pick);
            ASSERT_TRUE(dialog.UpdateData(true));
            EXPECT_EQ(dialog.Request().tail, s.expected);
        }
        dialog.EndDialog(kIdOk);
    });
}

// Tab reads the window: the test, its degrees of freedom, the probability, its tail and
// statistic, the noncentrality, the buttons that compute, the result, the plot's button
// and the plot, Close, Help and Power, and round again.
TEST_F(MainWindowTest, TabFollowsTheReadingOrder) {
    // Fisher is chosen because its layout has the f2 box visible; with Student that box is hidden
    // and would not be a stop.
    CMainDlg dialog;
    RunModal(dialog, [&] {
        Combo(dialog, kCriterionCombo)->setCurrentIndex(Fisher);
        emit Combo(dialog, kCriterionCombo)->activated(Fisher);
        Combo(dialog, kCriterionCombo)->setFocus();
        std::vector<QWidget*> reached;
        // Seventeen presses for seventeen expected stops. The last one must be back at the
        // criterion combo box, where the focus began, which shows that the ring is closed.
        for (int i = 0; i < 17; ++i) {
            KeyToFocus(dialog.Widget(), Qt::Key_Tab);
            reached.push_back(dialog.Widget()->focusWidget());
        }
        const std::vector<QWidget*> expected = {W(dialog, kF1Edit),
                                                W(dialog, kF2Edit),
                                                W(dialog, kProbabilityCombo),
                                                W(dialog, kLevelCombo),
                                                W(dialog, kTailCombo),
                                                W(dialog, kStatisticEdit),
                                                W(dialog, kProbabilityButton),
                                                W(dialog, kNcpEdit),
                                                W(dialog, kCalcButton),
                                                W(dialog, kTableButton),
                                                W(dialog, kResultText),
                                                W(dialog, kPlotButton),
                                                dialog.m_plot.Widget(),
                                                W(dialog, kCloseButton),
                                                W(dialog, kHelpButton),
                                                W(dialog, kPowerButton),
                                                W(dialog, kCriterionCombo)};
        EXPECT_EQ(reached, expected);
        dialog.EndDialog(kIdOk);
    });
}

// Tab goes from the probability to P or alpha, the tail, the statistic and its button, then to Calc
// as before; the labels' letters reach the tail and the statistic, Alt+O the button.
TEST_F(MainWindowTest, TailAndPOfXFollowTheProbabilityByKeyboard) {
    // The Tab part runs under Student and starts at the probability box. The second part uses Alt
    // with a letter, which needs the window to be active.
    CMainDlg dialog;
    RunModal(dialog, [&] {
        Combo(dialog, kProbabilityCombo)->setFocus();
        for (int id :
             {kLevelCombo, kTailCombo, kStatisticEdit, kProbabilityButton, kNcpEdit, kCalcButton}) {
            KeyToFocus(dialog.Widget(), Qt::Key_Tab);
            EXPECT_TRUE(dialog.GetDlgItem(id)->HasFocus()) << id;
        }
        // Window shortcuts act in the active window only.
        dialog.Widget()->activateWindow();
        // Activation is granted asynchronously by the window system, so the script processes
        // events for up to 50 short rounds. It goes on after that even if the window is not
        // active, and the focus checks below then tell.
        for (int i = 0; i < 50 && QApplication::activeWindow() != dialog.Widget(); ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        Key(dialog.Widget()->focusWidget(), Qt::Key_T, Qt::AltModifier);
        EXPECT_TRUE(dialog.GetDlgItem(kTailCombo)->HasFocus());
        Key(dialog.Widget()->focusWidget(), Qt::Key_X, Qt::AltModifier);
        EXPECT_TRUE(dialog.GetDlgItem(kStatisticEdit)->HasFocus());
        TypeToFocus(dialog.Widget(), "2.776");
        // A button's letter presses it as a click would, a moment later.
        Key(dialog.Widget()->focusWidget(), Qt::Key_O, Qt::AltModifier);
        // P and p add up to 1: with x = 2.776 and 4 degrees of freedom 0.950 lies between -2.776
        // and 2.776, and 0.050 is left outside.
        const std::string expected =
            "The function is Student criterion\r\nx=2.776;  f1=4\r\nP = 0.950\r\n"
            "p = 0.050, two-sided\r\nR: 2*pt(-2.776, 4); spreadsheet: T.DIST.2T(2.776, 4); "
            "Python: 2*scipy.stats.t.sf(2.776, 4)";
        // Waits for the text and not for m_busy. The shortcut presses the button a moment later,
        // so m_busy would still be false here and such a wait would end before the computation had
        // begun.
        EXPECT_TRUE(
            WaitFor([&] { return dialog.GetDlgItem(kResultText)->GetWindowText() == expected; }));
        dialog.EndDialog(kIdOk);
    });
}

// P of x reads the statistic as the probability is read, refuses it the same way with the
// focus on its box, and never reads the probability, whose box may hold anything.
TEST_F(MainWindowTest, POfXIsValidatedLikeTheOtherEntries) {
    // The same tail index means different things: 1 is the lower tail for Student and the upper
    // tail for Fisher, as the expected texts show. An x of "2,2" is accepted and printed as 2.2,
    // while "2,2,2" is refused.
    const struct {
        const char* name;
        CriterionKind kind;
        const char* f1;
        const char* x;
        int tail;         // index in the tail combo
        const char* text; // null: refused
    } cases[] = {
        {"student", Student, "10", "2.228", 0,
         "The function is Student criterion\r\nx=2.228;  f1=10\r\nP = 0.950\r\n"
         "p = 0.050, two-sided"},
        {"student_negative_lower", Student, "10", "-1.812", 1,
         "The function is Student criterion\r\nx=-1.812;  f1=10;  lower tail\r\nP = 0.050\r\n"
         "p = 0.050, lower tail"},
        {"fisher_upper", Fisher, "5", "3.326", 1,
         "The function is Fisher criterion\r\nx=3.326;  f1=5;  f2=10;  upper tail\r\nP = 0.050\r\n"
         "p = 0.050, upper tail"},
        {"decimal_comma", Student, "10", "2,2", 0,
         "The function is Student criterion\r\nx=2.2;  f1=10\r\nP = 0.948\r\n"
         "p = 0.052, two-sided"},
        {"two_commas", Student, "10", "2,2,2", 0, nullptr},
        // Left out is not 0: P of 0 would be a believable answer to nothing asked.
        {"empty_refused", ChiSquare, "3", "", 0, nullptr},
        {"blank_refused", ChiSquare, "3", " ", 0, nullptr},
        {"f1_still_checked", Student, "0", "2", 0, nullptr},
    };
    CMainDlg dialog;
    RunModal(dialog, [&] {
        // Holds for all rows. If P of x read this box, even the valid rows would be refused with a
        // message.
        Combo(dialog, kProbabilityCombo)->setEditText("not a probability");
        Edit(dialog, kF2Edit)->setText("10");
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            Combo(dialog, kCriterionCombo)->setCurrentIndex(c.kind);
            emit Combo(dialog, kCriterionCombo)->activated(c.kind);
            // Has to follow the emitted pick, since picking another test sets the tail back to
            // that test's own.
            Combo(dialog, kTailCombo)->setCurrentIndex(c.tail);
            Edit(dialog, kF1Edit)->setText(c.f1);
            Edit(dialog, kStatisticEdit)->setText(c.x);
            const std::string before = dialog.GetDlgItem(kResultText)->GetWindowText();
            messages.clear();
            Click(dialog, kProbabilityButton);
            // A refused row must leave the earlier result in place, so a person does not take a
            // new text for an answer. The refusal comes within the click, so no waiting is needed.
            if (!c.text) {
                EXPECT_EQ(messages.size(), 1u);
                EXPECT_FALSE(dialog.m_busy);
                EXPECT_EQ(dialog.GetDlgItem(kResultText)->GetWindowText(), before);
                continue;
            }
            ASSERT_TRUE(WaitFor([&] { return !dialog.m_busy; }));
            EXPECT_TRUE(messages.empty());
            // The lines of P and the p-value, then how R and others ask it.
            const std::string text = dialog.GetDlgItem(kResultText)->GetWindowText();
            // Cuts off the last line, the one with the formulas for R and other programs; the next
            // check makes sure that this line begins with "R: ".
            EXPECT_EQ(text.substr(0, text.rfind("\r\n")), c.text);
            EXPECT_EQ(text.rfind("\r\nR: "), text.rfind("\r\n")) << text;
        }
        // A refused statistic takes the focus, as a refused probability does, and the
        // prompt says what is missing.
        Edit(dialog, kF1Edit)->setText("10");
        for (const auto& [x, prompt] :
             {std::pair{"abc", "Please enter a number."}, std::pair{"", "Statistic x is empty"}}) {
            SCOPED_TRACE(x);
            // The focus is put elsewhere first, so that finding it on the statistic's box
            // afterwards means the refusal moved it there.
            Edit(dialog, kF1Edit)->setFocus();
            Edit(dialog, kStatisticEdit)->setText(x);
            messages.clear();
            Click(dialog, kProbabilityButton);
            EXPECT_TRUE(dialog.GetDlgItem(kStatisticEdit)->HasFocus());
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].rfind(prompt, 0), 0u) << messages[0];
        }
        dialog.EndDialog(kIdOk);
    });
}

} // namespace

namespace {

// The normal test has no degrees of freedom: its boxes are hidden and not read, its value
// is exact, and its plot starts from its peak at 0 as Student's does.
// alpha beside P: the level where the test rejects, and the tail follows the choice.
// An empty probability box is refused by every button that reads it, with a prompt that
// says what is missing (P or the level alpha) and the cursor back in the box; nothing is
// computed or drawn.
TEST_F(MainWindowTest, EmptyProbabilityIsRefusedAndNamed) {
    // The prompt depends on the level combo box and not on the button: with P chosen, Calc and the
    // plot button give the same prompt, and with alpha chosen Calc names the level instead.
    const struct {
        const char* name;
        int button;
        int level; // 0: P, 1: alpha
        const char* prompt;
    } cases[] = {
        {"calc", kCalcButton, 0, "Probability P is empty: type the probability"},
        {"plot", kPlotButton, 0, "Probability P is empty: type the probability"},
        {"calc_alpha", kCalcButton, 1, "Level \u03b1 is empty: type the level of the test"},
    };
    CMainDlg dialog;
    RunModal(dialog, [&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            Combo(dialog, kLevelCombo)->setCurrentIndex(c.level);
            emit Combo(dialog, kLevelCombo)->activated(c.level);
            Combo(dialog, kProbabilityCombo)->setEditText("");
            Edit(dialog, kF1Edit)->setFocus();
            // A marker that no row types. It must still be there after the refusal, which shows
            // that an empty box is not stored as 0.
            dialog.m_probability = 0.5;
            const std::string before = dialog.GetDlgItem(kResultText)->GetWindowText();
            messages.clear();
            Click(dialog, c.button);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].rfind(c.prompt, 0), 0u) << messages[0];
            EXPECT_TRUE(dialog.GetDlgItem(kProbabilityCombo)->HasFocus());
            EXPECT_FALSE(dialog.m_busy) << "nothing computed";
            EXPECT_EQ(dialog.m_probability, 0.5);
            EXPECT_EQ(dialog.GetDlgItem(kResultText)->GetWindowText(), before);
        }
        // Typed again, it is read.
        Combo(dialog, kProbabilityCombo)->setEditText("0.05");
        messages.clear();
        Click(dialog, kCalcButton);
        EXPECT_TRUE(WaitFor([&] { return !dialog.m_busy; }));
        EXPECT_TRUE(messages.empty());
        // The level combo box is still at alpha from the last row, so 0.05 is read as a level. The
        // member holds the number as typed and not 1 - 0.05.
        EXPECT_EQ(dialog.m_probability, 0.05);
        dialog.EndDialog(kIdOk);
    });
}

// The level combo box decides how the typed number is read and which tail a test starts with.
// Under alpha chi-square starts at the upper tail, under P at the lower one; Student starts at
// "both" under alpha.
TEST_F(MainWindowTest, AlphaBesideProbabilityIsTheLevelOfTheTest) {
    CMainDlg dialog;
    RunModal(dialog, [&] {
        // Both calls are needed: the first changes the index, the second tells the window about it
        // as a user's pick would.
        const auto pick = [&](int id, int index) {
            Combo(dialog, id)->setCurrentIndex(index);
            emit Combo(dialog, id)->activated(index);
        };
        const auto calc = [&] {
            Click(dialog, kCalcButton);
            EXPECT_TRUE(WaitFor([&] { return !dialog.m_busy; }));
            return dialog.GetDlgItem(kResultText)->GetWindowText();
        };
        EXPECT_EQ(Items(Combo(dialog, kLevelCombo)), (std::vector<std::string>{"P", "\u03b1"}));
        EXPECT_EQ(Combo(dialog, kLevelCombo)->currentIndex(), 0) << "P at first";
        pick(kCriterionCombo, ChiSquare);
        pick(kLevelCombo, 1);
        EXPECT_EQ(Combo(dialog, kTailCombo)->currentText(), "upper");
        Combo(dialog, kProbabilityCombo)->setEditText("0.05");
        // With 4 degrees of freedom and alpha = 0.05 in the upper tail, the value is the one with
        // 0.95 below it, 9.488.
        EXPECT_NE(calc().find("The criterion value = 9.488"), std::string::npos);
        pick(kCriterionCombo, Student);
        EXPECT_EQ(Combo(dialog, kTailCombo)->currentText(), "both");
        Edit(dialog, kF1Edit)->setText("10");
        const std::string t = calc();
        EXPECT_NE(t.find("The criterion value = 2.228"), std::string::npos) << t;
        EXPECT_NE(t.find("(two-sided \u03b1 = 0.05)"), std::string::npos) << t;
        // Back to P: each test's own tail again, and 0.05 is P.
        pick(kLevelCombo, 0);
        pick(kCriterionCombo, ChiSquare);
        EXPECT_EQ(Combo(dialog, kTailCombo)->currentText(), "lower");
        // The box still says 0.05, now read as P: the value with 0.05 below it for 10 degrees of
        // freedom is 3.940. Were it still taken as an upper alpha, the answer would be 18.307.
        EXPECT_NE(calc().find("The criterion value = 3.940"), std::string::npos) << "f1 = 10";
        dialog.EndDialog(kIdOk);
    });
}

// The hidden boxes are filled with "0" and "x", which the other tests would refuse. Both the plot
// and the computation must go through without a message.
TEST_F(MainWindowTest, NormalTestHidesTheDegreesOfFreedomAndIgnoresThem) {
    CMainDlg dialog;
    RunModal(dialog, [&] {
        Combo(dialog, kCriterionCombo)->setCurrentIndex(Normal);
        emit Combo(dialog, kCriterionCombo)->activated(Normal);
        for (int id : {kDofGroup, kF1Label, kF1Edit, kF1Spin, kF2Label, kF2Edit, kF2Spin})
            EXPECT_FALSE(dialog.GetDlgItem(id)->IsVisible()) << id;
        EXPECT_EQ(Items(Combo(dialog, kTailCombo)),
                  (std::vector<std::string>{"both", "lower", "upper"}));
        Edit(dialog, kF1Edit)->setText("0");
        Edit(dialog, kF2Edit)->setText("x");
        Click(dialog, kPlotButton);
        EXPECT_TRUE(messages.empty()) << "hidden boxes are not checked";
        // The plotted range must be symmetric about 0, where the density has its peak.
        EXPECT_EQ(dialog.m_plot.m_xMin, -dialog.m_plot.m_xMax);
        EXPECT_EQ(dialog.m_plot.Description().rfind("normal density; x from \u22122.", 0), 0u)
            << dialog.m_plot.Description();
        Click(dialog, kCalcButton);
        ASSERT_TRUE(WaitFor([&] { return !dialog.m_busy; }));
        // Two-sided P = 0.95 leaves 0.05 outside, 0.025 on either side, so the limit is the 0.975
        // quantile, 1.960. That is why the formulas ask for 0.975 while the window shows 0.95.
        EXPECT_EQ(dialog.GetDlgItem(kResultText)->GetWindowText(),
                  "The function is Normal criterion\r\nP=0.95\r\nThe criterion value = 1.960\r\n"
                  "P = 0.95 between \u22121.960 and 1.960 (two-sided \u03b1 = 0.05); R: "
                  "qnorm(0.975); spreadsheet: NORM.S.INV(0.975); Python: "
                  "scipy.stats.norm.ppf(0.975)");
        Combo(dialog, kCriterionCombo)->setCurrentIndex(Student);
        emit Combo(dialog, kCriterionCombo)->activated(Student);
        // Leaving the normal test has to bring the boxes back; otherwise the next test's f1 could
        // not be edited.
        for (int id : {kDofGroup, kF1Label, kF1Edit, kF1Spin})
            EXPECT_TRUE(dialog.GetDlgItem(id)->IsVisible()) << id;
        dialog.EndDialog(kIdOk);
    });
}

} // namespace

namespace {

// The window is resized as a user drags its corner: the plot takes what the window gains or
// loses, the controls keep their size, and the row under the plot follows its edge.
TEST_F(MainWindowTest, ResizingGivesThePlotTheSpaceAndKeepsTheControls) {
    // All positions are noted at the starting size, and each later size is compared with them and
    // not with the one before. The script grows the window, shrinks it to its minimum and returns
    // to the start.
    CMainDlg dialog;
    RunModal(dialog, [&] {
        QWidget* window = dialog.Widget();
        const QSize start = window->size();
        const QRect plot = dialog.m_plot.Widget()->geometry();
        const QRect close = W(dialog, kCloseButton)->geometry();
        const QRect table = W(dialog, kTableButton)->geometry();
        const QRect tail = W(dialog, kTailCombo)->geometry();
        window->resize(start + QSize(100, 80));
        // 100 wider and 80 higher goes to the plot in full. Close, below it, moves down by 80, the
        // table button moves right by 100, and the tail combo box does not move at all.
        EXPECT_EQ(dialog.m_plot.Widget()->size(), plot.size() + QSize(100, 80));
        EXPECT_EQ(dialog.m_plot.Widget()->pos(), plot.topLeft());
        EXPECT_EQ(W(dialog, kCloseButton)->geometry(), close.translated(0, 80));
        EXPECT_EQ(W(dialog, kTableButton)->geometry(), table.translated(100, 0));
        EXPECT_EQ(W(dialog, kTailCombo)->geometry(), tail);
        // As small as the window goes: the plot is smaller, nothing overlaps the column
        // beside it or the row under it.
        window->resize(window->minimumSize());
        const QRect small = dialog.m_plot.Widget()->geometry();
        EXPECT_LT(small.height(), plot.height());
        // The minimum size of the window has to leave the plot at least half of its original
        // height.
        EXPECT_GE(small.height(), plot.height() / 2);
        EXPECT_GT(W(dialog, kCloseButton)->geometry().top(),
                  W(dialog, kProbabilityButton)->geometry().bottom());
        EXPECT_GT(W(dialog, kCloseButton)->geometry().top(), small.bottom());
        EXPECT_EQ(W(dialog, kTailCombo)->geometry(), tail);
        // Back at the template's size, the template's arrangement.
        window->resize(start);
        // Returning to the first size must give the first geometry exactly, so rounding must not
        // add up over several resizes.
        EXPECT_EQ(dialog.m_plot.Widget()->geometry(), plot);
        EXPECT_EQ(W(dialog, kCloseButton)->geometry(), close);
        dialog.EndDialog(kIdOk);
    });
}

} // namespace

namespace {

// The request is taken by value, so the one passed in stays as it was. It adds the one setting
// that the MakeRequest calls here do not cover, which lets the table below be written in single
// expressions.
CriterionRequest WithNcp(CriterionRequest request, double ncp) {
    request.ncp = ncp;
    return request;
}

// The noncentrality reaches Calc, P of x and the plot, as --ncp reaches the batch tool's
// value, probability and plot.
TEST_F(MainWindowTest, NoncentralityReachesTheValueTheProbabilityAndThePlot) {
    const struct {
        const char* name;
        CriterionKind kind;
        const char* ncp;
        CriterionRequest expected;
    } cases[] = {
        {"student", Student, "2", WithNcp(MakeRequest(Student, 4, 5, 0.95), 2)},
        {"student_negative", Student, "-1.5", WithNcp(MakeRequest(Student, 4, 5, 0.95), -1.5)},
        {"chi_square", ChiSquare, "3", WithNcp(MakeRequest(ChiSquare, 4, 5, 0.95), 3)},
        {"fisher", Fisher, "5", WithNcp(MakeRequest(Fisher, 4, 5, 0.95), 5)},
        {"empty_is_central", Student, "", MakeRequest(Student, 4, 5, 0.95)},
    };
    for (const auto& c : cases) {
        // A new dialog for each row, so no noncentrality, statistic or result text is carried over
        // from the row before.
        CMainDlg dialog;
        RunModal(dialog, [&] {
            Combo(dialog, kCriterionCombo)->setCurrentIndex(c.kind);
            emit Combo(dialog, kCriterionCombo)->activated(c.kind);
            EXPECT_TRUE(W(dialog, kNcpEdit)->isVisibleTo(dialog.Widget())) << c.name;
            Edit(dialog, kNcpEdit)->setText(c.ncp);
            Click(dialog, kCalcButton);
            ASSERT_TRUE(WaitFor([&] { return !dialog.m_busy; }));
            EXPECT_EQ(dialog.GetDlgItem(kResultText)->GetWindowText(), WindowValueText(c.expected))
                << c.name;
            // The plot is checked through its settings and not through its picture. For the row
            // with the empty box this must be the central request's own ncp.
            EXPECT_EQ(dialog.GetPlotSettings().ncp, c.expected.ncp) << c.name;

            Edit(dialog, kStatisticEdit)->setText("2");
            Click(dialog, kProbabilityButton);
            ASSERT_TRUE(WaitFor([&] { return !dialog.m_busy; }));
            // P of x is asked with the same inputs, noncentrality included, so the expected
            // request is the row's own with x = 2 added.
            CriterionRequest ofTwo = c.expected;
            ofTwo.statistic = 2;
            EXPECT_EQ(dialog.GetDlgItem(kResultText)->GetWindowText(),
                      ProbabilityText(ofTwo, CriterionProbability(ofTwo)) + "\r\n" +
                          PValuePeers(ofTwo))
                << c.name;
            dialog.EndDialog(kIdOk);
        });
    }
}

// The normal has no noncentral form: the box is hidden and what it holds is not read.
TEST_F(MainWindowTest, NormalTestHidesTheNoncentralityAndIgnoresIt) {
    // "abc" is typed while the box is still visible under Student, and would be refused there.
    // After the change to the normal test the request carries 0 and the text stays in its box,
    // ready for a test that uses it.
    CMainDlg dialog;
    RunModal(dialog, [&] {
        Edit(dialog, kNcpEdit)->setText("abc");
        Combo(dialog, kCriterionCombo)->setCurrentIndex(Normal);
        emit Combo(dialog, kCriterionCombo)->activated(Normal);
        EXPECT_FALSE(W(dialog, kNcpEdit)->isVisibleTo(dialog.Widget()));
        EXPECT_FALSE(W(dialog, kNcpLabel)->isVisibleTo(dialog.Widget()));
        Click(dialog, kCalcButton);
        ASSERT_TRUE(WaitFor([&] { return !dialog.m_busy; }));
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(dialog.Request().ncp, 0);
        EXPECT_EQ(Edit(dialog, kNcpEdit)->text(), "abc");
        dialog.EndDialog(kIdOk);
    });
}

// A noncentrality the core refuses: its message, the focus in the box, nothing computed.
TEST_F(MainWindowTest, RefusedNoncentralitySaysTheCoresMessage) {
    // The allowed range depends on the test: δ of Student may be negative, from -1000 to 1000,
    // while λ of chi-square starts at 0. In the last row f1 = inf and δ = 2 are each acceptable
    // alone, and it is the combination that is refused.
    const struct {
        const char* name;
        CriterionKind kind;
        const char* f1;
        const char* ncp;
        const char* message;
    } cases[] = {
        {"not_a_number", Student, "4", "abc", "δ must be a number from -1000 to 1000, not 'abc'"},
        {"beyond_the_range", Student, "4", "1001",
         "δ must be a number from -1000 to 1000, not '1001'"},
        {"negative_lambda", ChiSquare, "4", "-1", "λ must be a number from 0 to 1000, not '-1'"},
        {"infinite_dof", Student, "inf", "2",
         "δ needs finite degrees of freedom: the noncentral student has no limit at inf"},
    };
    for (const auto& c : cases) {
        CMainDlg dialog;
        RunModal(dialog, [&] {
            messages.clear();
            Combo(dialog, kCriterionCombo)->setCurrentIndex(c.kind);
            emit Combo(dialog, kCriterionCombo)->activated(c.kind);
            Edit(dialog, kF1Edit)->setText(c.f1);
            Edit(dialog, kNcpEdit)->setText(c.ncp);
            Click(dialog, kCalcButton);
            EXPECT_FALSE(dialog.m_busy) << c.name;
            ASSERT_EQ(messages.size(), 1u) << c.name;
            // Compared as a whole and not by its beginning, since the window is to pass the core's
            // message on unchanged.
            EXPECT_EQ(messages[0], c.message) << c.name;
            // Also holds for the row with infinite degrees of freedom, where the focus goes to the
            // noncentrality and not to f1.
            EXPECT_TRUE(dialog.GetDlgItem(kNcpEdit)->HasFocus()) << c.name;
            dialog.EndDialog(kIdOk);
        });
    }
}

} // namespace

/*
 * Drives the power window through its own widgets and checks what it shows against the core and
 * the batch tool. A test hands RunModal a script that fills boxes, clicks and reads texts; the
 * script itself must close the window, by EndDialog or Escape, for the test to go on. Answers and
 * curves are computed by workers, so a script pumps events through WaitFor until m_busy or
 * m_curveBusy falls before it reads them. Refusals and conversions are settled within the click
 * and are read at once. Many tests lean on the window's starting values, a two-sample design with
 * alpha 0.05, power 0.8, effect 0.5 and n empty, whose answer is 64 per group.
 */
#include "GuiFixture.h"
#include "tests/ScratchFolder.h"

#include "cli/BatchTool.h"
#include "core/power/Power.h"
#include "desktop/mainwindow/MainDlg.h"
#include "desktop/power/PowerDlg.h"
#include "res/Templates.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

using namespace zavrilon;

// The item is used unchecked, so the id must belong to a control of this dialog.
QWidget* W(Dialog& d, int id) {
    return d.GetDlgItem(id)->Widget();
}
// The cast gives null for any other widget class and is not checked, so the id must name a line
// edit.
void SetText(Dialog& d, int id, const char* text) {
    qobject_cast<QLineEdit*>(W(d, id))->setText(QString::fromUtf8(text));
}
std::string Text(Dialog& d, int id) {
    return d.GetDlgItem(id)->GetWindowText();
}
// Qt emits activated only for a user's choice, not for setCurrentIndex, so it is emitted by hand
// to make this count as one. It goes out even when the index was already the current one.
void Choose(Dialog& d, int id, int index) {
    auto* combo = qobject_cast<QComboBox*>(W(d, id));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}
// A disabled button ignores click(), so a test that clicks one sees no change at all.
void Click(Dialog& d, int id) {
    qobject_cast<QPushButton*>(W(d, id))->click();
}

// Pumps events instead of sleeping, since what a worker posts is delivered by this thread's event
// loop. It gives up after 20 seconds, and the condition is asked once more at the end, so the
// return value tells whether it was met. Callers that drop the value rely on their later
// expectations to fail.
bool WaitFor(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 20000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// The place in PowerDesigns() is used as the index in the design combo, so both must keep the same
// order. An unknown option gives -1.
int DesignIndex(const char* option) {
    const std::vector<PowerDesignInfo>& designs = PowerDesigns();
    for (std::size_t i = 0; i < designs.size(); ++i) {
        if (std::string(designs[i].option) == option)
            return static_cast<int>(i);
    }
    return -1;
}

// The batch tool's words for the same question, with the window's line ends.
std::string BatchText(const std::vector<std::string>& args) {
    // The first word picks the tool's command and the options follow it. The return value and the
    // error text are dropped: a question the tool refuses shows up as a mismatch with the window's
    // text.
    std::vector<std::string> all = {"power"};
    all.insert(all.end(), args.begin(), args.end());
    std::ostringstream out;
    std::ostringstream err;
    RunBatchTool(all, out, err);
    // The tool ends its output with a line end and the window's text has none, so the last two
    // characters go: "a\nb\n" becomes "a\r\nb\r\n" and then "a\r\nb". With no output the
    // subtraction wraps round, and substr still gives an empty string.
    std::string lines;
    for (char c : out.str())
        lines += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return lines.substr(0, lines.size() - 2);
}

// What the window's boxes hold, by the batch tool's options ("" leaves a box empty).
struct Question {
    // Ends up in the test's name, so it must be unique and hold only letters, digits and
    // underscores, as GoogleTest demands.
    const char* name;
    // The batch tool's word for the design, which DesignIndex looks up; an exact match is needed.
    const char* design;
    const char* tail; // an item of the tail box, or nullptr for the design's own
    // Control id and text, filled in this order. A box not listed keeps the window's own value, so
    // an option left out below must have the same default in the tool: the anova question names
    // alpha on neither side.
    std::vector<std::pair<int, const char*>> boxes;
    // Must put the same question as the design, tail and boxes above; nothing derives one from the
    // other.
    std::vector<std::string> options;
    // The window and the tool are compared with each other, so a mistake they share would pass;
    // this piece ties the answer to a value written down here.
    const char* says; // a piece of the answer: the published value
};

// GoogleTest finds this overload by the argument's namespace and prints the name for a failing
// case rather than the raw bytes of the struct.
void PrintTo(const Question& q, std::ostream* os) {
    *os << q.name;
}

class PowerWindowAnswers : public GuiTest, public testing::WithParamInterface<Question> {};

// The published values of power analysis, and every unknown: the window gives the batch
// tool's answer word for word.
const Question kQuestions[] = {
    {"two_samples_64_per_group",
     "two-sample",
     nullptr,
     {{kAlphaEdit, "0.05"}, {kPowerEdit, "0.8"}, {kEffectEdit, "0.5"}, {kSizeEdit, ""}},
     {"--design", "two-sample", "--effect", "0.5", "--alpha", "0.05", "--power", "0.8"},
     "n = 64 per group (128 in all)"},
    {"anova_4_groups_45_per_group",
     "anova",
     nullptr,
     {{kPowerEdit, "0.8"}, {kEffectEdit, "0.25"}, {kGroupsEdit, "4"}},
     {"--design", "anova", "--effect", "0.25", "--power", "0.8", "--groups", "4"},
     "n = 45 per group"},
    {"chi_square_88_in_all",
     "goodness-of-fit",
     nullptr,
     {{kPowerEdit, "0.8"}, {kEffectEdit, "0.3"}, {kPowerDofEdit, "1"}},
     {"--design", "goodness-of-fit", "--effect", "0.3", "--power", "0.8", "--dof", "1"},
     "N = 88 in all"},
    {"large_effect_2_per_group",
     "two-sample",
     nullptr,
     {{kPowerEdit, "0.8"}, {kEffectEdit, "7"}},
     {"--design", "two-sample", "--effect", "7", "--power", "0.8"},
     "n = 2 per group"},
    {"power_from_n_upper_tail",
     "one-sample",
     "upper tail",
     {{kPowerEdit, ""}, {kEffectEdit, "0.5"}, {kSizeEdit, "20"}},
     {"--design", "one-sample", "--effect", "0.5", "--n", "20", "--tail", "upper"},
     "Power = "},
    {"smallest_effect",
     "regression",
     nullptr,
     {{kPowerEdit, "0.8"}, {kEffectEdit, ""}, {kSizeEdit, "77"}, {kPredictorsEdit, "3"}},
     {"--design", "regression", "--power", "0.8", "--n", "77", "--predictors", "3"},
     "The smallest effect that reaches power 0.8"},
    {"alpha_from_the_other_three",
     "paired",
     nullptr,
     {{kAlphaEdit, ""}, {kPowerEdit, "0.9"}, {kEffectEdit, "0.5"}, {kSizeEdit, "40"}},
     {"--design", "paired", "--effect", "0.5", "--power", "0.9", "--n", "40"},
     "the level at which"},
    {"unequal_groups_with_a_ratio",
     "two-proportions",
     nullptr,
     {{kPowerEdit, "0.8"}, {kEffectEdit, "0.3"}, {kRatioEdit, "2"}},
     {"--design", "two-proportions", "--effect", "0.3", "--power", "0.8", "--ratio", "2"},
     "n1 = "},
};

// The texts are copied out while the window is open and compared after it has closed.
TEST_P(PowerWindowAnswers, SayWhatTheBatchToolSays) {
    const Question& q = GetParam();
    CPowerDlg dialog;
    std::string result;
    // Starts as a text the window should not show, so a script that never ran fails the check for
    // an empty message.
    std::string message = "not run";
    RunModal(dialog, [&] {
        // The design goes first because it decides which tails the tail combo lists; an index
        // found before that could point into another design's list.
        Choose(dialog, kDesignCombo, DesignIndex(q.design));
        if (q.tail) {
            auto* tails = qobject_cast<QComboBox*>(W(dialog, kPowerTailCombo));
            // findText gives -1 when the design does not offer the tail, which would leave the
            // combo without a choice.
            Choose(dialog, kPowerTailCombo, tails->findText(q.tail));
        }
        for (const auto& [id, text] : q.boxes)
            SetText(dialog, id, text);
        Click(dialog, kComputeButton);
        // The click only starts the worker; the result is there once its post has been handled in
        // this loop.
        WaitFor([&] { return !dialog.m_busy; });
        result = Text(dialog, kPowerResultText);
        message = Text(dialog, kPowerMessage);
        dialog.EndDialog(kIdCancel);
    });
    EXPECT_EQ(message, "");
    EXPECT_EQ(result, BatchText(q.options));
    EXPECT_NE(result.find(q.says), std::string::npos) << result;
}

INSTANTIATE_TEST_SUITE_P(Power, PowerWindowAnswers, testing::ValuesIn(kQuestions),
                         [](const testing::TestParamInfo<Question>& info) {
                             return std::string(info.param.name);
                         });

using PowerWindowTest = GuiTest;

// A refused entry: the core's message beside the entries, the focus in the refused box,
// nothing computed and the last answer gone.
TEST_F(PowerWindowTest, RefusedEntriesSayTheCoresMessageAndComputeNothing) {
    // Each case changes only what it needs from the starting values. For "all_four_given" it is
    // enough to fill n with 30, since alpha, power and effect already hold text.
    const struct {
        const char* name;
        const char* design;
        std::vector<std::pair<int, const char*>> boxes;
        // The box that must get the focus. When the fault lies in several boxes at once, as with
        // all four given, it is the first of them, alpha.
        int focus;
        // A null message means the exact words are not pinned; the text then only has to mention
        // alpha.
        const char* message;
    } cases[] = {
        {"effect_not_a_number",
         "two-sample",
         {{kEffectEdit, "abc"}},
         kEffectEdit,
         "effect must be a number (its sign is the side of the effect), the effect size d, not "
         "'abc'"},
        {"n_below_the_smallest",
         "paired",
         {{kPowerEdit, ""}, {kSizeEdit, "1"}},
         kSizeEdit,
         "n must be a whole number from 2 (pairs) to 1000000000, not '1'"},
        {"alpha_above_1", "two-sample", {{kAlphaEdit, "1.5"}}, kAlphaEdit, nullptr},
        {"groups_missing",
         "anova",
         {{kGroupsEdit, ""}},
         kGroupsEdit,
         "groups is required for the anova design: the number of groups k, a whole number from "
         "2"},
        {"all_four_given",
         "two-sample",
         {{kSizeEdit, "30"}},
         kAlphaEdit,
         "alpha, power, effect and n are all given: leave out the one to find"},
        {"neither_power_nor_n",
         "two-sample",
         {{kPowerEdit, ""}},
         kPowerEdit,
         "give n to find the power, or power to find the sample size"},
    };
    for (const auto& c : cases) {
        // A fresh window for each case, so no text or answer carries over from the one before.
        CPowerDlg dialog;
        std::string message;
        std::string result = "untouched";
        bool focused = false;
        RunModal(dialog, [&] {
            Choose(dialog, kDesignCombo, DesignIndex(c.design));
            // An answer first, which a refusal takes away.
            Click(dialog, kComputeButton);
            WaitFor([&] { return !dialog.m_busy; });
            for (const auto& [id, text] : c.boxes)
                SetText(dialog, id, text);
            Click(dialog, kComputeButton);
            // There is no wait after the second click: a refusal is complete when click() returns.
            // Had the entry been accepted, a worker would have been started and m_busy would be
            // true here.
            focused = dialog.GetDlgItem(c.focus)->HasFocus();
            EXPECT_FALSE(dialog.m_busy) << c.name;
            message = Text(dialog, kPowerMessage);
            result = Text(dialog, kPowerResultText);
            dialog.EndDialog(kIdCancel);
        });
        if (c.message)
            EXPECT_EQ(message, c.message) << c.name;
        else
            EXPECT_NE(message.find("alpha"), std::string::npos) << c.name << ": " << message;
        EXPECT_TRUE(focused) << c.name;
        EXPECT_EQ(result, "") << c.name;
    }
}

// What no n reaches is said plainly, where the refusals are.
TEST_F(PowerWindowTest, AQuestionWithoutAnswerSaysWhy) {
    // With no effect the chance to reject is alpha itself, 0.05, whatever n is, so 0.8 stays out
    // of reach. The entry is valid, so unlike a refusal the message is read after the wait.
    CPowerDlg dialog;
    std::string message;
    RunModal(dialog, [&] {
        SetText(dialog, kEffectEdit, "0");
        Click(dialog, kComputeButton);
        WaitFor([&] { return !dialog.m_busy; });
        message = Text(dialog, kPowerMessage);
        dialog.EndDialog(kIdCancel);
    });
    EXPECT_EQ(message, "an effect of 0 has power alpha = 0.05 at every n: no n reaches power 0.8");
}

// Each design offers the boxes it takes and its tails; the converter is for d alone.
TEST_F(PowerWindowTest, TheDesignChoosesItsBoxesTailsAndEffectSymbol) {
    // The lists are samples of each design's boxes, not the full set; a box in neither list is not
    // checked.
    const struct {
        const char* design;
        std::vector<int> enabled;
        std::vector<int> disabled;
        int tails;
        const char* symbol;
    } cases[] = {
        {"one-sample",
         {kMean1Edit, kConvertButton},
         {kGroupsEdit, kPowerDofEdit, kRatioEdit},
         3,
         "d"},
        {"two-sample", {kRatioEdit, kN2Edit}, {kGroupsEdit, kPredictorsEdit}, 3, "d"},
        {"anova", {kGroupsEdit}, {kRatioEdit, kMean1Edit, kConvertButton}, 1, "f"},
        {"regression", {kPredictorsEdit}, {kGroupsEdit, kSd2Edit}, 1, "f²"},
        {"contingency", {kPowerDofEdit}, {kPredictorsEdit, kConvertButton}, 1, "w"},
        {"one-proportion", {kSizeEdit}, {kRatioEdit, kPowerDofEdit, kMean2Edit}, 3, "h"},
    };
    // One window serves all the cases, so each choice must also undo the last one: the ratio box
    // that two-sample enables has to be off again for anova, and the groups box of anova off for
    // regression.
    CPowerDlg dialog;
    RunModal(dialog, [&] {
        for (const auto& c : cases) {
            Choose(dialog, kDesignCombo, DesignIndex(c.design));
            for (int id : c.enabled)
                EXPECT_TRUE(W(dialog, id)->isEnabled()) << c.design << " " << id;
            for (int id : c.disabled)
                EXPECT_FALSE(W(dialog, id)->isEnabled()) << c.design << " " << id;
            auto* tails = qobject_cast<QComboBox*>(W(dialog, kPowerTailCombo));
            EXPECT_EQ(tails->count(), c.tails) << c.design;
            // With a single tail there is nothing to choose, so the combo must be disabled.
            EXPECT_EQ(tails->isEnabled(), c.tails > 1) << c.design;
            EXPECT_EQ(Text(dialog, kEffectSymbol), c.symbol) << c.design;
        }
        dialog.EndDialog(kIdCancel);
    });
}

// A box the design does not take is not read: its text stays, and it does not refuse.
TEST_F(PowerWindowTest, ABoxTheDesignDoesNotTakeIsLeftAlone) {
    // The groups box still holds "4" when the design goes back to two-sample. The effect box is
    // shared by both designs, so its 0.25 has to be replaced by 0.5 for the answer to be 64 per
    // group.
    CPowerDlg dialog;
    std::string result;
    RunModal(dialog, [&] {
        Choose(dialog, kDesignCombo, DesignIndex("anova"));
        SetText(dialog, kGroupsEdit, "4");
        SetText(dialog, kEffectEdit, "0.25");
        Choose(dialog, kDesignCombo, DesignIndex("two-sample"));
        SetText(dialog, kEffectEdit, "0.5");
        Click(dialog, kComputeButton);
        WaitFor([&] { return !dialog.m_busy; });
        result = Text(dialog, kPowerResultText);
        EXPECT_EQ(Text(dialog, kGroupsEdit), "4");
        dialog.EndDialog(kIdCancel);
    });
    EXPECT_NE(result.find("n = 64 per group"), std::string::npos) << result;
}

// Means and SDs give d into the effect size box, which Compute then uses.
TEST_F(PowerWindowTest, ConverterPutsDFromMeansAndSdsIntoTheEffectSize) {
    // Equal SDs of 20 pool to 20, so d = (110 - 100) / 20 = 0.5. It is written with four decimals
    // and read back by Compute as the same 0.5, which gives the familiar 64 per group.
    CPowerDlg dialog;
    std::string converted;
    std::string effect;
    std::string result;
    RunModal(dialog, [&] {
        SetText(dialog, kMean1Edit, "110");
        SetText(dialog, kMean2Edit, "100");
        SetText(dialog, kSd1Edit, "20");
        SetText(dialog, kSd2Edit, "20");
        Click(dialog, kConvertButton);
        converted = Text(dialog, kConverterText);
        effect = Text(dialog, kEffectEdit);
        Click(dialog, kComputeButton);
        WaitFor([&] { return !dialog.m_busy; });
        result = Text(dialog, kPowerResultText);
        dialog.EndDialog(kIdCancel);
    });
    EXPECT_EQ(converted, "pooled SD = 20, d = 0.5000");
    EXPECT_EQ(effect, "0.5000");
    EXPECT_NE(result.find("n = 64 per group"), std::string::npos) << result;
}

// An SD of 0 is refused. The message takes the place of the converter's result, the effect box
// keeps its starting 0.5 and the focus goes to the second SD, the box at fault.
TEST_F(PowerWindowTest, ConverterRefusesWithTheCoresMessageAndLeavesTheEffect) {
    CPowerDlg dialog;
    std::string converted;
    std::string effect;
    bool focused = false;
    RunModal(dialog, [&] {
        SetText(dialog, kMean1Edit, "110");
        SetText(dialog, kMean2Edit, "100");
        SetText(dialog, kSd1Edit, "20");
        SetText(dialog, kSd2Edit, "0");
        Click(dialog, kConvertButton);
        converted = Text(dialog, kConverterText);
        effect = Text(dialog, kEffectEdit);
        focused = dialog.GetDlgItem(kSd2Edit)->HasFocus();
        dialog.EndDialog(kIdCancel);
    });
    EXPECT_EQ(converted, "sd2 must be above 0, not '0'");
    EXPECT_EQ(effect, "0.5");
    EXPECT_TRUE(focused);
}

// Enter computes; Escape closes.
TEST_F(PowerWindowTest, EnterComputesAndEscapeCloses) {
    CPowerDlg dialog;
    std::string result;
    // No EndDialog here: Escape itself has to close the window, and RunModal's return value shows
    // that it counts as Cancel.
    const int code = RunModal(dialog, [&] {
        W(dialog, kEffectEdit)->setFocus();
        Key(W(dialog, kEffectEdit), Qt::Key_Return);
        // m_busy alone is also false before the key has been acted on, so the wait asks for a
        // result text as well.
        WaitFor([&] { return !dialog.m_busy && !Text(dialog, kPowerResultText).empty(); });
        result = Text(dialog, kPowerResultText);
        Key(W(dialog, kEffectEdit), Qt::Key_Escape);
    });
    EXPECT_EQ(code, kIdCancel);
    EXPECT_NE(result.find("n = 64 per group"), std::string::npos) << result;
}

// Closed while a worker computes an answer or a curve: the window goes at once, and what
// the worker posts later finds no window to touch.
TEST_F(PowerWindowTest, ClosesWhileAWorkerComputes) {
    // Picture 0 closes during the search for an answer, picture 2 during the curve against the
    // effect, which can only start once an answer is there.
    for (const int picture : {0, 2}) {
        // Held by pointer so that the window can be destroyed before the events below are pumped.
        auto dialog = std::make_unique<CPowerDlg>();
        bool busyAtClose = false;
        RunModal(*dialog, [&] {
            if (picture == 0) {
                // No n up to the largest reaches it: about a second of searching.
                SetText(*dialog, kEffectEdit, "0.000001");
                Click(*dialog, kComputeButton);
                // Read straight after the click, before any event is pumped, so that it shows the
                // worker was still running when Escape came.
                busyAtClose = dialog->m_busy;
            } else {
                Click(*dialog, kComputeButton);
                WaitFor([&] { return !dialog->m_busy; });
                Choose(*dialog, kPictureCombo, picture);
                busyAtClose = dialog->m_curveBusy;
            }
            Key(W(*dialog, kEffectEdit), Qt::Key_Escape);
        });
        // Destroyed before the loop below, not at the end of the round: a late post that still
        // reached for the window would then touch freed memory instead of passing unnoticed.
        dialog.reset();
        EXPECT_TRUE(busyAtClose) << picture;
        // The workers' late posts arrive meanwhile.
        QElapsedTimer clock;
        // Pumps for 2.5 seconds, longer than the search of about a second, so that its post
        // arrives within this test and not in a later one.
        clock.start();
        while (clock.elapsed() < 2500)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// Once a modal window other than main opens: its title, and Escape closes it.
void CloseTheNextWindow(CMainDlg& main, QStringList& titles) {
    // A timer is needed because the modal window runs its own event loop while the caller waits in
    // it. The timer belongs to the application and holds references, so main and titles must live
    // until it has fired for a window.
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [&main, &titles, poll] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == main.Widget())
            return;
        // Stopped before the key is sent, so that it cannot fire again for the same window;
        // deleteLater because this code runs inside the timer's own signal.
        poll->stop();
        poll->deleteLater();
        // The title is taken first, since the window may be gone once Escape has been handled.
        titles << modal->windowTitle();
        Key(modal, Qt::Key_Escape);
    });
    poll->start(20);
}

// The main window opens it by its button's key (Alt+W) and by its window menu.
TEST_F(PowerWindowTest, MainWindowOpensItByButtonKeyAndMenu) {
    CMainDlg main;
    QStringList titles;
    RunModal(main, [&] {
        // Window shortcuts act in the active window only.
        main.Widget()->activateWindow();
        // Activation is up to the window system and comes by events, so it gets up to 50 short
        // rounds.
        for (int i = 0; i < 50 && QApplication::activeWindow() != main.Widget(); ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        // Set before the key is sent: once the window is open, the key call may not return until
        // that window closes.
        CloseTheNextWindow(main, titles);
        Key(main.Widget()->focusWidget(), Qt::Key_W, Qt::AltModifier);
        WaitFor([&] { return titles.size() == 1; });
        // Queued ahead of the context menu event, because it has to run while the menu is open and
        // the event's own call is still waiting on it.
        Soon([&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions()) {
                // The text is compared with its mnemonic mark, as the action stores it. Making the
                // action active is what lets the Return key trigger it.
                if (action->text() == "&Power and sample size...")
                    menu->setActiveAction(action);
            }
            CloseTheNextWindow(main, titles);
            Key(menu, Qt::Key_Return);
        });
        // Sent as a keyboard request, with both the local point and its place on the screen.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                main.Widget()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(main.Widget(), &event);
        WaitFor([&] { return titles.size() == 2; });
        main.EndDialog(kIdOk);
    });
    // One joined string checks the number of windows and their titles together.
    EXPECT_EQ(titles.join(";").toStdString(), "Power and sample size;Power and sample size");
}

bool HasArea(const PlotScene& scene, PlotAreaKind kind) {
    for (const PlotArea& area : scene.areas) {
        if (area.kind == kind)
            return true;
    }
    return false;
}

// The answer drawn: both densities, alpha and beta shaded; a refusal leaves it blank.
TEST_F(PowerWindowTest, ThePictureShowsTheAnswerAndARefusalBlanksIt) {
    CPowerDlg dialog;
    RunModal(dialog, [&] {
        // Before any answer the picture is blank.
        WaitFor([&] { return !dialog.m_plot.m_firstPaint; });
        EXPECT_FALSE(dialog.m_plot.HasPower());
        EXPECT_TRUE(dialog.m_plot.Scene().curve.empty());
        Click(dialog, kComputeButton);
        WaitFor([&] { return !dialog.m_busy; });
        ASSERT_TRUE(dialog.m_plot.HasPower());
        const PlotScene& scene = dialog.m_plot.Scene();
        EXPECT_FALSE(scene.curve.empty());
        EXPECT_FALSE(scene.alternative.empty());
        EXPECT_TRUE(HasArea(scene, PlotAreaKind::Alpha));
        EXPECT_TRUE(HasArea(scene, PlotAreaKind::Beta));
        // The starting question's answer: d 0.5, alpha 0.05 and power 0.8 need 64 per group.
        EXPECT_EQ(dialog.m_plot.m_power.point.n, 64);

        // The refusal must clear the scene within the click, so the checks follow without a wait.
        SetText(dialog, kEffectEdit, "abc");
        Click(dialog, kComputeButton);
        EXPECT_TRUE(dialog.m_plot.Scene().alternative.empty());
        EXPECT_TRUE(dialog.m_plot.Scene().areas.empty());
        dialog.EndDialog(kIdCancel);
    });
}

// Copy and save as the plot window does: the picture at twice its pixels, PNG or SVG.
TEST_F(PowerWindowTest, ThePictureIsCopiedAndSavedLikeThePlot) {
    const std::filesystem::path folder = MakeScratchFolder("zavrilon-power-picture-");
    ASSERT_FALSE(folder.empty());
    CPowerDlg dialog;
    RunModal(dialog, [&] {
        Click(dialog, kComputeButton);
        WaitFor([&] { return !dialog.m_busy && !dialog.m_plot.m_firstPaint; });
        // Emptied first, so that the image read back can only come from this copy.
        QGuiApplication::clipboard()->clear();
        ASSERT_TRUE(dialog.m_plot.CopyPicture());
        const QImage copied = QGuiApplication::clipboard()->image();
        EXPECT_EQ(copied.size(), QSize(2 * dialog.m_plot.m_width, 2 * dialog.m_plot.m_height));

        // The fixture answers the save request with this path. The window proposes power.png, and
        // the .svg ending is what makes the file an SVG.
        savePath = (folder / "power.svg").string();
        dialog.m_plot.SavePicture();
        ASSERT_EQ(saveRequests.size(), 1u);
        EXPECT_EQ(saveRequests[0].initialName, "power.png");
        QFile svg(QString::fromStdString(savePath));
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        const QByteArray text = svg.readAll();
        EXPECT_TRUE(text.contains("Power and sample size")) << "the title";
        // The two-sided 5% point of t with 64 + 64 - 2 = 126 degrees of freedom, as drawn in the
        // picture's text.
        EXPECT_TRUE(text.contains("1.979")) << "the critical value";
        dialog.EndDialog(kIdCancel);
    });
    EXPECT_TRUE(messages.empty());
    std::filesystem::remove_all(folder);
}

// The picture choice: the power curve against n or the effect through the answer, in the
// picture's place; its points as CSV are the core's, byte for byte.
TEST_F(PowerWindowTest, ThePowerCurveReplacesThePictureAndSavesItsPointsAsCsv) {
    const std::filesystem::path folder = MakeScratchFolder("zavrilon-power-curve-");
    ASSERT_FALSE(folder.empty());
    CPowerDlg dialog;
    RunModal(dialog, [&] {
        // A chi-square design: its curve takes milliseconds (the noncentral t's, seconds).
        Choose(dialog, kDesignCombo, DesignIndex("goodness-of-fit"));
        SetText(dialog, kEffectEdit, "0.3");
        SetText(dialog, kPowerDofEdit, "1");
        Click(dialog, kComputeButton);
        WaitFor([&] { return !dialog.m_busy; });
        // The same question put straight to the core, without the window. Alpha is not set, so the
        // request's default must agree with the window's starting value.
        PowerRequest request;
        request.design = PowerDesign::GoodnessOfFit;
        request.tail = Tail::Upper;
        request.dof = 1;
        request.effect = 0.3;
        request.power = 0.8;
        const PowerAnswer answer = SolvePower(request, PowerUnknown::SampleSize);
        // The combo's items: 0 is the densities, 1 the curve against n, 2 the curve against the
        // effect.
        for (const auto& [item, axis] :
             {std::pair{1, PowerCurveAxis::SampleSize}, std::pair{2, PowerCurveAxis::Effect}}) {
            Choose(dialog, kPictureCombo, item);
            // Asserted, since the checks below would otherwise read a curve that is not finished.
            ASSERT_TRUE(WaitFor([&] { return !dialog.m_curveBusy; }));
            // isVisibleTo asks whether the widget would show if the dialog does, so the result
            // does not hang on the state of the window itself.
            EXPECT_TRUE(dialog.m_curve.Widget()->isVisibleTo(dialog.Widget())) << item;
            EXPECT_FALSE(dialog.m_plot.Widget()->isVisibleTo(dialog.Widget())) << item;
            EXPECT_EQ(dialog.m_curve.m_curve.axis, axis);
            EXPECT_FALSE(dialog.m_curve.Scene().curve.empty()) << item;

            savePath = (folder / ("curve" + std::to_string(item) + ".csv")).string();
            dialog.m_curve.SaveCsv();
            // Opened as binary so that line ends are compared as written, with no translation.
            std::ifstream in(savePath, std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            EXPECT_EQ(bytes.str(), PowerCurveCsv(MakePowerCurve(answer, axis))) << item;
        }
        // Back to the densities, which show the answer still.
        Choose(dialog, kPictureCombo, 0);
        EXPECT_TRUE(dialog.m_plot.Widget()->isVisibleTo(dialog.Widget()));
        EXPECT_FALSE(dialog.m_curve.Widget()->isVisibleTo(dialog.Widget()));
        EXPECT_TRUE(dialog.m_plot.HasPower());

        // A refusal leaves the curve blank, and there is nothing to save.
        Choose(dialog, kPictureCombo, 1);
        // Choosing the curve just above may have started a worker, so the refusal also has to drop
        // work under way and clear m_curveBusy at once.
        SetText(dialog, kEffectEdit, "abc");
        Click(dialog, kComputeButton);
        EXPECT_FALSE(dialog.m_curveBusy);
        // The curve begun before the refusal does not come back.
        QElapsedTimer clock;
        clock.start();
        // Gives a late post 300 ms to arrive; without this the blank scene would be checked too
        // early to catch a curve coming back.
        while (clock.elapsed() < 300)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_TRUE(dialog.m_curve.Scene().curve.empty());
        // The two saves above are already counted, so the check is that the number does not grow,
        // not that it is zero.
        const std::size_t asked = saveRequests.size();
        dialog.m_curve.SaveCsv();
        EXPECT_EQ(saveRequests.size(), asked);
        dialog.EndDialog(kIdCancel);
    });
    EXPECT_TRUE(messages.empty());
    std::filesystem::remove_all(folder);
}

} // namespace

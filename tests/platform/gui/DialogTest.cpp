/*
 * Runs modal dialogs built from templates and drives them with scripted edits, keys and events.
 * TestDialog moves data between its members and the controls in DoDataExchange, and its
 * OnInitDialog posts the test's script so that it runs inside the modal loop. The script checks
 * the controls and ends the dialog, after which the test checks the result of DoModal and the
 * members. Prompts land in messages, where the scripts read them. The last test takes the
 * program's own templates and compares the controls' places with the control map file.
 */
#include "GuiFixture.h"

#include "core/tables/NumberLists.h"
#include "platform/gui/Dialog.h"
#include "res/Templates.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

#include <map>
#include <optional>
#include <set>
#include <thread>

namespace {

using namespace zavrilon;

// Shared by the template, the exchange and the scripts. The two buttons are missing here: the
// template gives them 1 and 2, and the scripts use kIdOk and kIdCancel.
enum TestControl : int {
    kKindCombo = 1000,
    kNumberEdit = 1002,
    kNumberSpin = 1004,
    kUnplacedButton = 1006, // has a handler but no control
    kPlaceholder = 1008,
    kTextBox = 1009,
    kProbabilityBox = 1010,
    // Must stay out of the template, as a lookup of it is expected to give null.
    kNoSuchControl = 4242,
};

const DialogTemplate kTemplate = {
    "Test dialog",
    "MS Sans Serif",
    8,
    200,
    120,
    kDialogSystemMenu,
    {
        {-1, ControlKind::Static, "Label", kStyleNone, 7, 5, 40, 9},
        {kKindCombo,
         ControlKind::ComboDropList,
         "",
         kStyleTabStop,
         7,
         16,
         60,
         60,
         {"t (Student)", "X-square", "Fisher"}},
        {kNumberEdit, ControlKind::Edit, "", kStyleBorder | kStyleTabStop, 7, 34, 35, 13},
        {kNumberSpin, ControlKind::UpDown, "Spin1", kStyleNone, 35, 34, 11, 13},
        {kProbabilityBox,
         ControlKind::ComboDropDown,
         "",
         kStyleTabStop,
         80,
         16,
         60,
         60,
         {"0.99", "0.95", "0.90"}},
        {kPlaceholder, ControlKind::Static, "", kStyleHidden | kStyleSunken, 80, 40, 100, 40},
        {kTextBox, ControlKind::MultiLineEdit, "", kStyleReadOnly | kStyleTabStop, 80, 82, 100, 20},
        {1, ControlKind::PushButton, "OK", kStyleDefaultButton | kStyleTabStop, 40, 104, 50, 14},
        {2, ControlKind::PushButton, "Cancel", kStyleTabStop, 110, 104, 50, 14},
    },
};

// A dialog whose exchange follows the main window's pattern: combo index, an integer with
// a range, a combo text parsed as a probability.
class TestDialog : public Dialog {
public:
    TestDialog() : Dialog(kTemplate) {
        // No control has this id, so building and running the dialog has to cope with a handler
        // that nothing can call.
        OnClicked(kUnplacedButton, [this] { ++clicks; });
        OnSelChange(kKindCombo, [this] { selected = GetDlgItem(kKindCombo)->GetCurSel(); });
    }

    // The members are the other end of the exchange: the first load shows f1 as "4" in the edit
    // box and selects row 0 of the list.
    int kind = 0;
    int f1 = 4;
    std::string probabilityText;
    double probability = 0.95;
    int clicks = 0;
    // Stays -1 until the selection handler runs, which lets a test tell a user's choice from a
    // selection made by the program.
    int selected = -1;
    int sysCommand = 0;
    // Has to end the dialog itself; otherwise DoModal returns only when the watchdog fires.
    std::function<void()> script;
    bool initDone = false;

    using Dialog::OnCancel;

protected:
    // The base call comes first because it runs the loading exchange; the script relies on filled
    // controls.
    bool OnInitDialog() override {
        Dialog::OnInitDialog();
        initDone = true;
        // Posted with a zero timer instead of being called here, so the script starts only when
        // the event loop runs and finds the initialisation complete.
        if (script)
            QTimer::singleShot(0, qApp, script);
        // A watchdog: no test may hang in the modal loop.
        QTimer::singleShot(20000, Widget(), [this] {
            // The timer is tied to the widget, so this does not run once the widget has been
            // destroyed.
            ADD_FAILURE() << "dialog still open";
            EndDialog(-99);
        });
        return true;
    }

    // One routine serves both directions: UpdateData(false) fills the controls from the members,
    // UpdateData(true) reads them back. On saving, DDX_Text stores f1 before DDV_MinMaxInt tests
    // it, so the order of these two calls must stay as it is.
    void DoDataExchange(DataExchange& dx) override {
        DDX_CBIndex(dx, kKindCombo, kind);
        DDX_Text(dx, kNumberEdit, f1);
        DDV_MinMaxInt(dx, f1, 1, 1000);
        DDX_CBString(dx, kProbabilityBox, probabilityText);
        // After a refused integer the probability is not looked at, so the user gets one prompt
        // and the focus stays on the first wrong control.
        if (dx.Failed())
            return;
        // The number goes into a local and reaches probability only after both checks. A refused
        // text therefore leaves probability as it was, although probabilityText already holds the
        // new text.
        double value = 0;
        // An empty text passes here: the step with "12" and "" is expected to succeed without a
        // prompt.
        if (!ParseDouble(value, probabilityText)) {
            MessageBoxPrompt(kPromptNotANumber);
            dx.Fail();
            return;
        }
        if (!DDV_MinMaxDouble(dx, value, 0.0, 1.0))
            return;
        probability = value;
    }

    void OnSysCommand(int id, long param) override {
        // Recorded before the base class acts on the command, since that may close the dialog.
        sysCommand = id;
        Dialog::OnSysCommand(id, param);
    }
};

// The id must exist, as the result of GetDlgItem is used unchecked. The cast gives null for other
// kinds of control; the edit inside a combo is reached through Combo(d, id)->lineEdit().
QLineEdit* Edit(Dialog& d, int id) {
    return qobject_cast<QLineEdit*>(d.GetDlgItem(id)->Widget());
}
QComboBox* Combo(Dialog& d, int id) {
    return qobject_cast<QComboBox*>(d.GetDlgItem(id)->Widget());
}

using DialogTest = GuiTest;

TEST_F(DialogTest, ControlsStandAtTheirConvertedPositions) {
    TestDialog dialog;
    dialog.script = [&] {
        const QFontMetrics metrics(dialog.Widget()->font());
        // The horizontal base unit is the average width of the 52 letters; adding 26, half of 52,
        // rounds it to the nearest pixel.
        const int baseX = (metrics.horizontalAdvance(QStringLiteral(
                               "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) +
                           26) /
                          52;
        const int baseY = metrics.height();
        // A dialog unit is a quarter of the base width or an eighth of the base height, and the
        // added 2 or 4 rounds to the nearest pixel. With baseX = 7, px(50) = (350 + 2) / 4 = 88.
        const auto px = [&](int dlu) { return (dlu * baseX + 2) / 4; };
        const auto py = [&](int dlu) { return (dlu * baseY + 4) / 8; };
        EXPECT_EQ(dialog.Widget()->size(), QSize(px(200), py(120)));
        EXPECT_EQ(dialog.GetDlgItem(kPlaceholder)->Widget()->geometry(),
                  QRect(px(80), py(40), px(100), py(40)));
        EXPECT_EQ(dialog.GetDlgItem(kIdOk)->Widget()->geometry(),
                  QRect(px(40), py(104), px(50), py(14)));
        // The up-down sits at its buddy's right edge and takes its width from the buddy.
        const QRect edit = dialog.GetDlgItem(kNumberEdit)->Widget()->geometry();
        const QRect spin = dialog.GetDlgItem(kNumberSpin)->Widget()->geometry();
        // The edit box gives up the spin's 11 units from its own 35, so the pair fills the width
        // planned for the edit box alone. The spin's left position in the template plays no part.
        EXPECT_EQ(edit.width(), px(35) - px(11));
        EXPECT_EQ(spin.left(), edit.right() + 1);
        EXPECT_EQ(spin.height(), edit.height());
        EXPECT_EQ(dialog.GetDlgItem(kNoSuchControl), nullptr);
        EXPECT_FALSE(dialog.GetDlgItem(kPlaceholder)->IsVisible());
        EXPECT_EQ(dialog.GetWindowText(), "Test dialog");
        // Items in template order, none selected until the exchange selects one.
        ASSERT_EQ(dialog.GetDlgItem(kProbabilityBox)->GetCount(), 3);
        EXPECT_EQ(dialog.GetDlgItem(kProbabilityBox)->GetItemText(2), "0.90");
        dialog.EndDialog(kIdCancel);
    };
    EXPECT_EQ(dialog.DoModal(), kIdCancel);
    EXPECT_FALSE(dialog.IsCreated());
}

TEST_F(DialogTest, ExchangeLoadsThenSavesAndRefusesWithPromptAndFocus) {
    TestDialog dialog;
    dialog.script = [&] {
        // The loading exchange ran before the initialisation went on.
        EXPECT_EQ(Edit(dialog, kNumberEdit)->text(), "4");
        EXPECT_EQ(Combo(dialog, kKindCombo)->currentIndex(), 0);
        EXPECT_EQ(Combo(dialog, kProbabilityBox)->currentText(), "");

        // prompt and focus are read for refused steps only.
        struct Step {
            const char* f1;
            const char* probability;
            bool ok;
            const char* prompt;
            int focus;
        };
        // The steps run in order on one dialog, so the members checked after the loop come from
        // the last row. 0 and 1001 lie just outside the range, 1000 on its edge. Blanks around an
        // integer are accepted, but the blank after "0.95 " is refused.
        const Step steps[] = {
            {"abc", "0.5", false, "Please enter an integer.", kNumberEdit},
            {"0", "0.5", false, "Please enter an integer between 1 and 1000.", kNumberEdit},
            {"1001", "0.5", false, "Please enter an integer between 1 and 1000.", kNumberEdit},
            {" 12 ", "0.95 ", false,
             "Please enter a number.\n(The decimal separator is the full stop, as in 0.95.)",
             kProbabilityBox},
            {"12", "1.0001", false,
             "Please enter a number between 0 and 1.\n(The decimal separator is the full stop, "
             "as in 0.95.)",
             kProbabilityBox},
            {"12", "", true, nullptr, 0},
            {"1000", "9.5e-1", true, nullptr, 0},
        };
        for (const Step& s : steps) {
            // Emptied for each step, so that a prompt from the step before cannot be counted.
            messages.clear();
            Edit(dialog, kNumberEdit)->setText(QString::fromUtf8(s.f1));
            Combo(dialog, kProbabilityBox)->setEditText(QString::fromUtf8(s.probability));
            EXPECT_EQ(dialog.UpdateData(true), s.ok) << s.f1 << " / " << s.probability;
            if (s.ok) {
                EXPECT_TRUE(messages.empty());
            } else {
                // A failed ASSERT leaves the script before EndDialog, and the watchdog then closes
                // the dialog.
                ASSERT_EQ(messages.size(), 1u) << "one prompt, then the exchange stops";
                EXPECT_EQ(messages[0], s.prompt);
                EXPECT_TRUE(dialog.GetDlgItem(s.focus)->HasFocus()) << s.prompt;
            }
        }
        EXPECT_EQ(dialog.f1, 1000);
        EXPECT_DOUBLE_EQ(dialog.probability, 0.95);
        EXPECT_EQ(dialog.probabilityText, "9.5e-1");

        // A refused integer leaves the member; a refused range has stored it already.
        Edit(dialog, kNumberEdit)->setText("x");
        dialog.UpdateData(true);
        EXPECT_EQ(dialog.f1, 1000);
        Edit(dialog, kNumberEdit)->setText("0");
        dialog.UpdateData(true);
        EXPECT_EQ(dialog.f1, 0);

        // Loading puts the members back into the controls.
        dialog.kind = 2;
        dialog.f1 = 7;
        dialog.probabilityText = "0.90";
        // Row 2 is the third item of the template's list, "Fisher".
        EXPECT_TRUE(dialog.UpdateData(false));
        EXPECT_EQ(Combo(dialog, kKindCombo)->currentText(), "Fisher");
        EXPECT_EQ(Edit(dialog, kNumberEdit)->text(), "7");
        EXPECT_EQ(Combo(dialog, kProbabilityBox)->currentText(), "0.90");
        dialog.EndDialog(kIdCancel);
    };
    dialog.DoModal();
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonAndEscapeCancels) {
    {
        TestDialog dialog;
        dialog.script = [&] {
            Edit(dialog, kNumberEdit)->setText("9");
            Combo(dialog, kProbabilityBox)->setEditText("0.5");
            Edit(dialog, kNumberEdit)->setFocus();
            // The key goes to the edit box, as it would from a user typing there, and has to find
            // its way to the default button. That button's exchange stores 9 in f1, which can
            // still be read after the window is gone.
            Key(Edit(dialog, kNumberEdit), Qt::Key_Return);
        };
        EXPECT_EQ(dialog.DoModal(), kIdOk);
        EXPECT_EQ(dialog.f1, 9);
    }
    {
        // Enter in the editable combo also reaches the default button, and adds no item.
        TestDialog dialog;
        dialog.script = [&] {
            Combo(dialog, kProbabilityBox)->setEditText("0.5");
            Combo(dialog, kProbabilityBox)->setFocus();
            Key(Combo(dialog, kProbabilityBox)->lineEdit(), Qt::Key_Return);
            // By default an editable QComboBox adds the typed text as a new item on Return; 3 is
            // the template's own count.
            EXPECT_EQ(Combo(dialog, kProbabilityBox)->count(), 3);
        };
        EXPECT_EQ(dialog.DoModal(), kIdOk);
    }
    {
        // A refused exchange keeps the dialog open.
        TestDialog dialog;
        dialog.script = [&] {
            Edit(dialog, kNumberEdit)->setText("0");
            Key(Edit(dialog, kNumberEdit), Qt::Key_Return);
            EXPECT_EQ(messages.size(), 1u);
            // The refused exchange has not ended the dialog, so it is this key that ends it and
            // gives kIdCancel.
            Key(Edit(dialog, kNumberEdit), Qt::Key_Escape);
        };
        EXPECT_EQ(dialog.DoModal(), kIdCancel);
    }
    {
        TestDialog dialog;
        dialog.script = [&] { dialog.Widget()->close(); };
        EXPECT_EQ(dialog.DoModal(), kIdCancel) << "the close box reaches the cancel routine";
    }
}

TEST_F(DialogTest, EndDialogFromAWorkerThreadIsCarriedOutOnTheUiThread) {
    TestDialog dialog;
    std::thread worker;
    // The thread object lives outside the script so that it can be joined after DoModal. Joining
    // it in the script could block the UI thread, which has to carry out the ending; not joining
    // it at all would terminate the program in its destructor.
    dialog.script = [&] { worker = std::thread([&] { dialog.EndDialog(7); }); };
    EXPECT_EQ(dialog.DoModal(), 7);
    worker.join();

    // Ended during the initialisation: the loop never runs.
    class EndsAtOnce : public TestDialog {
        // Leaves out the base routine, so there is no script and no watchdog here. The code 3 must
        // still reach the caller of DoModal.
        bool OnInitDialog() override {
            EndDialog(3);
            return true;
        }
    } early;
    EXPECT_EQ(early.DoModal(), 3);
}

TEST_F(DialogTest, ClicksSelectionsSpinAndSystemMenuReachTheirHandlers) {
    TestDialog dialog;
    dialog.script = [&] {
        // Programmatic selection is not a user's choice; the user's is.
        dialog.GetDlgItem(kKindCombo)->SetCurSel(1);
        EXPECT_EQ(dialog.selected, -1);
        // Row 1 was selected by the program, so one step down gives row 2, and a key counts as the
        // user's choice.
        Key(Combo(dialog, kKindCombo), Qt::Key_Down);
        EXPECT_EQ(dialog.selected, 2);

        Edit(dialog, kNumberEdit)->setText("4");
        // The up and down keys in the edit box work the spin beside it: 4 goes to 5, then two
        // steps down give 3.
        Key(Edit(dialog, kNumberEdit), Qt::Key_Up);
        EXPECT_EQ(Edit(dialog, kNumberEdit)->text(), "5");
        Key(Edit(dialog, kNumberEdit), Qt::Key_Down);
        Key(Edit(dialog, kNumberEdit), Qt::Key_Down);
        EXPECT_EQ(Edit(dialog, kNumberEdit)->text(), "3");

        // Window text uses CR LF line ends while Qt's editor holds LF alone, so the text is
        // converted on the way in and back on the way out.
        dialog.GetDlgItem(kTextBox)->SetWindowText("one\r\ntwo");
        EXPECT_EQ(
            qobject_cast<QPlainTextEdit*>(dialog.GetDlgItem(kTextBox)->Widget())->toPlainText(),
            "one\ntwo");
        EXPECT_EQ(dialog.GetDlgItem(kTextBox)->GetWindowText(), "one\r\ntwo");

        dialog.GetSystemMenu()->AppendSeparator();
        dialog.GetSystemMenu()->AppendItem(16, "&About...");
        // Posted before the event is sent, because the system menu runs its own loop and sendEvent
        // returns only when the menu has closed. Posted afterwards, the choice would never be
        // made.
        QTimer::singleShot(0, qApp, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions()) {
                // Each action carries its command id in data(), which is how item 16 is found
                // whatever its place in the menu.
                if (action->data().toInt() == 16)
                    menu->setActiveAction(action);
            }
            Key(menu, Qt::Key_Return);
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                dialog.Widget()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(dialog.Widget(), &event);
        EXPECT_EQ(dialog.sysCommand, 16);

        // The menu key on a control without a menu of its own opens the same menu.
        dialog.sysCommand = 0;
        QTimer::singleShot(0, qApp, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            // The first entry is the one that closes the dialog, so Return on it must report
            // kScClose. sysCommand was set to 0 before, so the 16 from the first menu cannot be
            // mistaken for an answer.
            menu->setActiveAction(menu->actions().front());
            Key(menu, Qt::Key_Return);
        });
        Combo(dialog, kKindCombo)->setFocus();
        Key(Combo(dialog, kKindCombo), Qt::Key_Menu);
        EXPECT_EQ(dialog.sysCommand, kScClose);
        dialog.EndDialog(kIdOk);
    };
    dialog.DoModal();
}

TEST_F(DialogTest, AltSpaceOpensTheSystemMenuAnywhereAndEditsKeepTheirOwnMenu) {
    const struct {
        const char* name;
        int id;
        bool altSpace; // else the menu key
        bool systemMenu;
    } cases[] = {
        {"alt_space_in_edit", kNumberEdit, true, true},
        {"alt_space_in_typed_combo", kProbabilityBox, true, true},
        {"alt_space_in_list", kKindCombo, true, true},
        {"alt_space_in_result", kTextBox, true, true},
        {"menu_key_in_edit", kNumberEdit, false, false},
        {"menu_key_in_typed_combo", kProbabilityBox, false, false},
        {"menu_key_in_list", kKindCombo, false, true},
        {"menu_key_in_result", kTextBox, false, false},
    };
    TestDialog dialog;
    dialog.script = [&] {
        for (const auto& c : cases) {
            // Window shortcuts act in the active window only; a closed menu hands the
            // activation back later.
            dialog.Widget()->activateWindow();
            // Waits for the activation in at most 50 turns of up to 10 ms each, so a desktop that
            // never grants it cannot hang the test.
            for (int i = 0; i < 50 && QApplication::activeWindow() != dialog.Widget(); ++i)
                QApplication::processEvents(QEventLoop::AllEvents, 10);
            Edit(dialog, kNumberEdit)->setText("12");
            Combo(dialog, kProbabilityBox)->setEditText("0.5");
            // Three states: empty when no menu opened, false for a menu without a close command,
            // true for the system menu.
            std::optional<bool> system;
            QTimer::singleShot(0, qApp, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu)
                    return;
                system = false;
                for (QAction* action : menu->actions())
                    system = *system || action->data().toInt() == kScClose;
                // Ends the menu's own loop if it has one, so that the sendEvent below can return.
                menu->close();
            });
            QWidget* target = dialog.GetDlgItem(c.id)->Widget();
            target->setFocus();
            // Typed keys go to the widget that holds the focus, which need not be the target
            // itself.
            QWidget* focus = dialog.Widget()->focusWidget();
            // The event carries a blank as its text, so a control that took Alt+Space for typing
            // would change its content and fail the two text checks at the end.
            QKeyEvent press(QEvent::KeyPress, c.altSpace ? Qt::Key_Space : Qt::Key_Menu,
                            c.altSpace ? Qt::AltModifier : Qt::NoModifier,
                            c.altSpace ? QStringLiteral(" ") : QString());
            QApplication::sendEvent(focus, &press);
            // An edit's own menu does not block; let the check above run.
            for (int i = 0; i < 50 && !system; ++i)
                QApplication::processEvents(QEventLoop::AllEvents, 10);
            ASSERT_TRUE(system.has_value()) << c.name << ": no menu";
            EXPECT_EQ(*system, c.systemMenu) << c.name;
            EXPECT_EQ(Edit(dialog, kNumberEdit)->text(), "12") << c.name;
            EXPECT_EQ(Combo(dialog, kProbabilityBox)->currentText(), "0.5") << c.name;
        }
        dialog.EndDialog(kIdOk);
    };
    dialog.DoModal();
}

// Scripts that drive the real window find the program's controls by name in the map the
// dialogs write when the variable names a file: every control with an id, at its place.
TEST_F(DialogTest, TheProgramsControlsAreFoundByNameInTheControlMap) {
    const struct {
        const char* name;
        const DialogTemplate& layout;
    } dialogs[] = {
        {"main", MainDialogTemplate()},
        {"table_generator", TableGeneratorTemplate()},
        {"about", AboutDialogTemplate()},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Shared by the three dialogs, because a script finds a control by name alone and a name must
    // not occur in two of them.
    std::set<QString> allNames;
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.name);
        const QString mapPath = dir.filePath(QString::fromUtf8(d.name) + ".txt");
        // Set before the dialog is built and cleared once it has run, so that each dialog gets a
        // file of its own and later tests write none.
        qputenv("ZAVRILON_CONTROL_MAP", mapPath.toUtf8());
        Dialog dialog(d.layout);
        std::map<QString, QRect> expected;
        RunModal(dialog, [&] {
            for (const ControlTemplate& c : d.layout.controls) {
                // -1 is shared by controls without an id, such as plain labels, so they cannot be
                // looked up and are not expected in the map.
                if (c.id == -1)
                    continue;
                const QWidget* w = dialog.GetDlgItem(c.id)->Widget();
                // Read while the dialog is open, as its widgets are needed. mapTo gives the place
                // relative to the dialog even for a control nested in another widget.
                expected[w->objectName()] = QRect(w->mapTo(dialog.Widget(), QPoint()), w->size());
            }
            dialog.EndDialog(kIdOk);
        });
        qunsetenv("ZAVRILON_CONTROL_MAP");

        std::map<QString, QRect> found;
        QFile map(mapPath);
        ASSERT_TRUE(map.open(QIODevice::ReadOnly | QIODevice::Text));
        while (!map.atEnd()) {
            // One line for each control: name, x, y, width and height with single blanks between
            // them. A blank within a name would give a sixth field and fail the check.
            const QList<QByteArray> f = map.readLine().trimmed().split(' ');
            ASSERT_EQ(f.size(), 5) << f.join(' ').toStdString();
            found[QString::fromUtf8(f[0])] =
                QRect(f[1].toInt(), f[2].toInt(), f[3].toInt(), f[4].toInt());
        }
        // Comparing whole maps catches both a control missing from the file and a line for a
        // control that was not expected.
        EXPECT_EQ(found, expected);
        for (const auto& [name, rect] : expected) {
            EXPECT_TRUE(name.startsWith('k')) << name.toStdString();
            EXPECT_TRUE(allNames.insert(name).second) << "twice: " << name.toStdString();
        }
    }
}

} // namespace

// The plot by keyboard and for screen readers, inside the real main window, offscreen: its
// place in the tab order, its zoom keys, its menu with Copy picture and Save picture, the
// result box's Copy value, and what QAccessible reads of it.

#include "../../ScratchFolder.h"
#include "GuiFixture.h"

#include "desktop/mainwindow/MainDlg.h"
#include "res/Templates.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

namespace {

using namespace zavrilon;

// Drives the plot inside a running main window with key presses, and checks the outcome in pixels,
// zoom ranges, menu texts, clipboard contents, written files and accessible text. Each test passes
// its steps as a body to WithDialog, which opens the window, fixes the plot's size and closes the
// window again. The helpers reach the plot through the shared dlg pointer, so they work only while
// such a body runs. Menus are read from a timer set before the key, and computed values are
// awaited by pumping events.
constexpr int kWidth = 300;
constexpr int kHeight = 200;

class PlotKeyboardTest : public GuiTest {
protected:
    // An ASSERT that fails in body returns from body alone, so EndDialog still runs and the modal
    // loop ends instead of hanging the test.
    void WithDialog(const std::function<void(CMainDlg&)>& body) {
        CMainDlg dialog;
        dlg = &dialog;
        RunModal(dialog, [&] {
            // The frame takes one pixel on each side, so 302 by 202 outside leaves a client area
            // of 300 by 200.
            plot().MoveWindow(0, 0, kWidth + 2, kHeight + 2);
            plot().Widget()->grab();
            body(dialog);
            dialog.EndDialog(1);
        });
        // dialog is a local of this method, so the pointer is cleared before it could outlive the
        // window.
        dlg = nullptr;
    }
    CGView& plot() const { return dlg->m_plot; }
    QWidget* Window() const { return dlg->Widget(); }
    // Arrives by a real Tab from the button before the plot rather than by SetFocus, so each test
    // that calls this also depends on the tab order.
    void FocusPlot() {
        Window()->activateWindow();
        QApplication::setActiveWindow(Window());
        dlg->GetDlgItem(kPlotButton)->SetFocus();
        KeyToFocus(Window(), Qt::Key_Tab);
    }
    // The texts of the menu that key opens on the focused control, closed again.
    QStringList MenuOf(int key, Qt::KeyboardModifiers modifiers) {
        QStringList texts;
        // Queued before the key is sent, because an open menu runs its own event loop: the timer
        // fires in there, fills texts and closes the menu, which lets Key return. With no menu
        // open, texts stays empty.
        QTimer::singleShot(0, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* action : menu->actions())
                    texts << action->text();
                menu->close();
            }
        });
        Key(Window()->focusWidget(), key, modifiers);
        return texts;
    }
    // Handles events while waiting, so that the answer can be delivered to the window. Gives up
    // after 20 seconds and then returns false.
    bool WaitForValue(CMainDlg& dialog) {
        QElapsedTimer clock;
        clock.start();
        while (dialog.m_busy && clock.elapsed() < 20000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        return !dialog.m_busy;
    }

    CMainDlg* dlg = nullptr;
};

TEST_F(PlotKeyboardTest, TabReachesThePlotAfterShowAndMarksIt) {
    WithDialog([&](CMainDlg&) {
        const QImage before = plot().Widget()->grab().toImage();
        FocusPlot();
        EXPECT_EQ(Window()->focusWidget(), plot().Widget());
        const QImage after = plot().Widget()->grab().toImage();
        // A dotted mark along the inside of the frame.
        int marked = 0;
        // Row 2 lies just inside the one-pixel frame. A dotted mark changes only some of the 298
        // pixels compared, so more than 75 is enough.
        for (int x = 2; x < kWidth; ++x)
            marked += before.pixelColor(x, 2) != after.pixelColor(x, 2) ? 1 : 0;
        EXPECT_GT(marked, kWidth / 4);
        // The next Tab goes on to the control after Show in the template.
        KeyToFocus(Window(), Qt::Key_Tab);
        EXPECT_NE(Window()->focusWidget(), plot().Widget());
    });
}

struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    // Signed change of the whole x span, in multiples of m_xStep; yStep does the same for the top
    // of the y range. Right has 1 and 0: the span grows by one step and the height must stay.
    double xStep;
    double yStep;
};

// The case's name, so that a test's name reads the same at every run (not its bytes).
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

// Steps in units of the zoom's steps (1 and 0.2 for t(4)).
const KeyCase kKeys[] = {
    {"Right", Qt::Key_Right, Qt::NoModifier, 1, 0},
    {"Left", Qt::Key_Left, Qt::NoModifier, -1, 0},
    {"Plus", Qt::Key_Plus, Qt::ShiftModifier, 1, 0},
    {"KeypadMinus", Qt::Key_Minus, Qt::KeypadModifier, -1, 0},
    {"Up", Qt::Key_Up, Qt::NoModifier, 0, 1},
    {"Down", Qt::Key_Down, Qt::NoModifier, 0, -1},
};

class PlotZoomKeyTest : public PlotKeyboardTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(PlotZoomKeyTest, KeysZoomAsTheStripsClicksDoAndHomeRestores) {
    const KeyCase& c = GetParam();
    WithDialog([&](CMainDlg&) {
        FocusPlot();
        const auto span = [this] { return plot().m_xMax - plot().m_xMin; };
        // Taken before the key, as both the step and the return by Home are measured against this
        // view.
        const double x = span();
        const double y = plot().m_yMax;
        Key(plot().Widget(), c.key, c.modifiers);
        EXPECT_DOUBLE_EQ(span(), x + c.xStep * plot().m_xStep);
        EXPECT_NEAR(plot().m_yMax, y + c.yStep * plot().m_yStep, 1e-12);
        Key(plot().Widget(), Qt::Key_Home);
        EXPECT_DOUBLE_EQ(span(), x);
        EXPECT_DOUBLE_EQ(plot().m_yMax, y);
    });
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, PlotZoomKeyTest, testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlotKeyboardTest, MenuKeyAndShiftF10OpenThePlotsMenuOnItAndTheWindowMenuElsewhere) {
    WithDialog([&](CMainDlg&) {
        FocusPlot();
        // The plot is focused once for both passes, so the second also needs the focus to be back
        // on the plot after the first menu closes.
        for (const auto& [key, modifiers] :
             {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
            const QStringList texts = MenuOf(key, modifiers);
            EXPECT_TRUE(texts.contains("&Copy picture")) << texts.join(",").toStdString();
            EXPECT_TRUE(texts.contains("&Save picture...")) << texts.join(",").toStdString();
        }
        // The same key on a button must open the other menu, which shows that the choice follows
        // the focus.
        dlg->GetDlgItem(kPlotButton)->SetFocus();
        const QStringList window = MenuOf(Qt::Key_F10, Qt::ShiftModifier);
        EXPECT_TRUE(window.contains("&Close")) << window.join(",").toStdString();
    });
}

TEST_F(PlotKeyboardTest, CopyPicturePutsTheWindowsPictureAtTwiceItsPixelsOnTheClipboard) {
    WithDialog([&](CMainDlg&) {
        // Emptied first, so that an image found later can only come from this copy.
        QGuiApplication::clipboard()->clear();
        FocusPlot();
        // Through the shortcut map, as a key from the keyboard goes.
        QTest::keyClick(plot().Widget(), Qt::Key_C, Qt::ControlModifier);
        const QImage image = QGuiApplication::clipboard()->image();
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(2 * kWidth, 2 * kHeight));
        // The scene is laid out in window pixels and the image has two for each, so the column is
        // doubled. Half the height is row 200 of 400, where the axis must be black.
        const int axis = 2 * static_cast<int>(plot().Scene().origin.x);
        EXPECT_EQ(image.pixelColor(axis, image.height() / 2), QColor(Qt::black)) << "the y axis";
    });
}

TEST_F(PlotKeyboardTest, SavePictureWritesPngAndSvgByTheExtension) {
    const std::filesystem::path folder = MakeScratchFolder("zavrilon-picture-");
    ASSERT_FALSE(folder.empty());
    WithDialog([&](CMainDlg&) {
        // Sets the result directly, without a calculation, so that the number looked for in the
        // SVG is known.
        plot().ShowResult({MakeRequest(Student, 4, 5, 0.95), 2.776, false, false});
        Window()->activateWindow();
        QApplication::setActiveWindow(Window());
        savePath = (folder / "t.png").string();
        // The focus is on a button and not on the plot, so Ctrl+S has to work from elsewhere in
        // the window.
        dlg->GetDlgItem(kCalcButton)->SetFocus();
        QTest::keyClick(Window()->focusWidget(), Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(saveRequests.size(), 1u);
        const QImage png(QString::fromStdString(savePath));
        EXPECT_EQ(png.size(), QSize(2 * kWidth, 2 * kHeight));

        savePath = (folder / "t.svg").string();
        plot().SavePicture();
        QFile svg(QString::fromStdString(savePath));
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        const QByteArray text = svg.readAll();
        EXPECT_TRUE(text.contains(">2.776<"));
        EXPECT_TRUE(text.contains("<path"));

        // A folder that is not there, and a name that is no picture's: a message each,
        // nothing written.
        savePath = (folder / "missing" / "t.png").string();
        plot().SavePicture();
        savePath = (folder / "t.txt").string();
        plot().SavePicture();
        // Must hold before the two messages are indexed; they stand in the order of the calls, the
        // missing folder first.
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_NE(messages[0].find("Can't write the picture"), std::string::npos);
        EXPECT_NE(messages[1].find(".png or .svg"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(folder / "t.txt"));
        // An unknown extension must not be completed to .png either.
        EXPECT_FALSE(std::filesystem::exists(folder / "t.txt.png"));
    });
    // Reached even when an ASSERT in the body fails, since that leaves only the lambda.
    std::filesystem::remove_all(folder);
}

TEST_F(PlotKeyboardTest, ScreenReadersReadTheNameAndWhatIsDrawn) {
    WithDialog([&](CMainDlg& dialog) {
        // The same interface is asked before and after the calculation, so its description has to
        // follow the plot's current state.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(plot().Widget());
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), "Density plot");
        EXPECT_TRUE(a->text(QAccessible::Description)
                        .startsWith(QString::fromUtf8("Student density, f = 4; x from \u2212")))
            << a->text(QAccessible::Description).toStdString();
        qobject_cast<QPushButton*>(dialog.GetDlgItem(kCalcButton)->Widget())->click();
        ASSERT_TRUE(WaitForValue(dialog));
        EXPECT_TRUE(a->text(QAccessible::Description)
                        .endsWith(QString::fromUtf8(
                            "shaded (two-sided): P = 0.95 between \u22122.776 and 2.776")))
            << a->text(QAccessible::Description).toStdString();
    });
}

TEST_F(PlotKeyboardTest, CopyValuePutsTheNumberAloneOnTheClipboard) {
    WithDialog([&](CMainDlg& dialog) {
        qobject_cast<QPushButton*>(dialog.GetDlgItem(kCalcButton)->Widget())->click();
        ASSERT_TRUE(WaitForValue(dialog));
        // Cleared after the calculation, so the text can only come from the menu action.
        QGuiApplication::clipboard()->clear();
        QWidget* result = dialog.GetDlgItem(kResultText)->Widget();
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions()) {
                if (action->text() == "Copy &value")
                    action->trigger();
            }
            // Triggering an action from code does not close its menu, so it is closed here to let
            // the Key call below return.
            menu->close();
        });
        result->setFocus();
        Key(Window(), Qt::Key_Menu);
        // Compares the whole text, so a label or a unit beside the number would fail.
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "2.776");
    });
}

} // namespace

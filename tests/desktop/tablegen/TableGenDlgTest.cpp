/*
 * Drives the table generator dialog through its own controls and checks what reaches the user and
 * the disk: messages, focus, opened pages and file bytes. A test fills the dialog's members, hands
 * it to Run, and acts on it from a script that executes inside the modal loop. OK starts a job on
 * a worker whose results come back through that same loop, so a script either returns after the
 * click or pumps events before it checks them. Messages, opened targets and save requests are
 * recorded in vectors instead of reaching the desktop. Expected pages come from the table job run
 * directly, from a golden page, or from the batch tool.
 */
#include "desktop/tablegen/TableGenDlg.h"

#include "../../core/tables/TableTestSupport.h"
#include "GuiFixture.h"
#include "cli/BatchTool.h"
#include "core/tables/DefaultLists.h"
#include "core/tables/NumberLists.h"
#include "core/tables/TableJob.h"
#include "core/tables/Textbook.h"
#include "platform/ByteSink.h"
#include "platform/gui/Shell.h"
#include "res/Templates.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QUrl>

#include <chrono>
#include <functional>
#include <sstream>
#include <sys/stat.h>

namespace {

using namespace zavrilon;

// Helpers shared by the tests below. They work on the real child widgets, by control id, so the
// dialog's handlers run as they would for a user; nothing here calls a handler directly.
class TableGenTest : public GuiTest {
protected:
    // Runs the dialog with script inside its modal loop; a watchdog ends a dialog that
    // would otherwise hang the test.
    int Run(CTableGenDlg& dialog, std::function<void()> script) {
        // Stays false if the loop ends before script returns. An ASSERT that fails inside script
        // returns from script alone: the flag is still set, but the clicks after the ASSERT are
        // skipped, so a Cancel written there never happens.
        bool finished = false;
        const int result = RunModal(dialog, [&] {
            script();
            finished = true;
        });
        EXPECT_TRUE(finished) << "the script ran to its end";
        return result;
    }

    // The id must belong to a line edit: qobject_cast gives null for another widget class, and the
    // callers use the result unchecked.
    static QLineEdit* Edit(CTableGenDlg& d, int id) {
        return qobject_cast<QLineEdit*>(d.GetDlgItem(id)->Widget());
    }
    // Replaces the whole text at once and leaves the focus where it is. The dialog's m_fields keep
    // their old values until OK takes the edits over.
    static void Type(CTableGenDlg& d, int id, const std::string& text) {
        Edit(d, id)->setText(QString::fromStdString(text));
    }
    // QPushButton's click() runs the handler before it returns, but does nothing on a disabled
    // button and does not move the focus as a mouse click can. Tests that depend on the focus
    // therefore set it themselves first.
    static void Click(CTableGenDlg& d, int id) {
        qobject_cast<QPushButton*>(d.GetDlgItem(id)->Widget())->click();
    }
    // Lets the dialog's loop run until done() holds or the deadline passes.
    static bool SpinUntil(const std::function<bool()>& done) {
        // A steady clock keeps the limit at 20 seconds even if the system time is changed during
        // the test.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            // Handles pending events for at most 10 ms a round, which is how the worker's status
            // and failure reports get delivered while a script is still on the stack. The short
            // sleep after it keeps the wait from using a whole core. done() is tested first, so a
            // condition that already holds returns without handling any event.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(1);
        }
        return true;
    }

    // What the desktop is handed for a page: the file's URL.
    static std::string FileUrl(const std::string& absolutePath) {
        return QUrl::fromLocalFile(QString::fromStdString(absolutePath)).toString().toStdString();
    }

    // The page the table job writes for request and the lists, as the batch tool would.
    std::string JobPage(const CriterionRequest& request, const std::string& dofs,
                        const std::string& probabilities) {
        // Builds the input straight from the list text, past the dialog's own checks, so the
        // caller must pass lists the dialog would accept. The request has to be the dialog's own:
        // a different method or tail could write different bytes.
        TableJobInput input;
        input.request = request;
        // One counter serves both lists. Each CountListItems call must come right before its
        // ParseList, which takes the count just found.
        int count = 0;
        CountListItems(dofs, count);
        ParseList(dofs, count, input.dofValues);
        CountListItems(probabilities, count);
        ParseList(probabilities, count, input.probabilityValues);
        zavrilon::StringSink page;
        EXPECT_EQ(RunTableJob(input, page, {}, nullptr), TableJobOutcome::Completed);
        return page.Bytes();
    }

    // GoogleTest makes a new fixture for each test, so every test has its own folder object.
    // Dialogs are locals of the test bodies and are destroyed before it, which matters while a
    // worker may still hold a path inside.
    ScratchFolder folder;
};

TEST_F(TableGenTest, TemplateHasItsControlsInTabOrderAndLoadsTheMembers) {
    CTableGenDlg dialog;
    dialog.m_fields.dofList = "1;2";
    dialog.m_fields.probabilityList = "0.95";
    dialog.m_fields.outputFile = "out.html";
    EXPECT_EQ(Run(dialog,
                  [&] {
                      EXPECT_EQ(dialog.GetWindowText(), "Table generator");
                      // The document's 212 by 164, and a band below for the layout and what
                      // the table will be.
                      const Point size = dialog.DialogUnitsToPixels(212, 234);
                      EXPECT_EQ(dialog.Widget()->size(), QSize(size.x, size.y));
                      const Point status = dialog.DialogUnitsToPixels(7, 110);
                      const Point statusSize = dialog.DialogUnitsToPixels(197, 26);
                      EXPECT_EQ(dialog.GetDlgItem(kStatusText)->Widget()->geometry(),
                                QRect(status.x, status.y, statusSize.x, statusSize.y));
                      EXPECT_EQ(dialog.GetDlgItem(kStatusText)->GetWindowText(), "");
                      EXPECT_EQ(dialog.GetDlgItem(kBrowseButton)->GetWindowText(), "&Browse...");
                      // Loaded by the initial exchange; the first edit has the focus.
                      EXPECT_EQ(Edit(dialog, kDofListEdit)->text(), "1;2");
                      EXPECT_EQ(Edit(dialog, kProbabilityListEdit)->text(), "0.95");
                      EXPECT_EQ(Edit(dialog, kOutputFileEdit)->text(), "out.html");
                      EXPECT_TRUE(dialog.GetDlgItem(kDofListEdit)->HasFocus());
                      // The focus chain is a ring that also passes through widgets the Tab key
                      // skips, such as labels, so those are filtered out by their policy. Stopping
                      // at eight ends the walk; with fewer tab stops it would come round to the
                      // first edit again and differ from the expected list. The policy does not
                      // depend on the enabled state, so a disabled edit still counts.
                      std::vector<QWidget*> chain;
                      for (QWidget* w = Edit(dialog, kDofListEdit); chain.size() < 8;
                           w = w->nextInFocusChain()) {
                          if (w->focusPolicy() & Qt::TabFocus)
                              chain.push_back(w);
                      }
                      const std::vector<QWidget*> expected = {
                          Edit(dialog, kDofListEdit),
                          Edit(dialog, kProbabilityListEdit),
                          Edit(dialog, kOutputFileEdit),
                          dialog.GetDlgItem(kBrowseButton)->Widget(),
                          dialog.GetDlgItem(kTableOkButton)->Widget(),
                          dialog.GetDlgItem(kTableCancelButton)->Widget(),
                          dialog.GetDlgItem(kLayoutCombo)->Widget(),
                          Edit(dialog, kColumnDofListEdit)};
                      EXPECT_EQ(chain, expected);
                      // Each edit is named by the label above it.
                      const std::pair<int, const char*> labels[] = {
                          {kDofListEdit, "Degrees of freedom (splited by semicolons)"},
                          {kProbabilityListEdit, "Probabilities P (splited by semicolons)"},
                          {kOutputFileEdit, "Output file"}};
                      for (const auto& [id, label] : labels) {
                          QAccessibleInterface* item =
                              QAccessible::queryAccessibleInterface(Edit(dialog, id));
                          ASSERT_NE(item, nullptr);
                          // The accessible name comes without the mnemonic mark: the probability
                          // label's own text begins with "&Probabilities", as the layout test
                          // reads it, while the name begins with "Probabilities".
                          EXPECT_EQ(item->text(QAccessible::Name), label);
                      }
                      Click(dialog, kTableCancelButton);
                  }),
              kIdCancel);
    // The event exists only once OK has started a job, so other tests use a null pointer here as
    // the sign that none was started.
    EXPECT_EQ(dialog.m_cancelEvent, nullptr) << "Cancel before OK ends at once";
}

TEST_F(TableGenTest, OkChecksTheListsThenThePathAndFocusesTheFirstBadEntry) {
    // Item numbers in the messages count from 1, and an empty list has one empty item. A single
    // closing semicolon adds no item, so "1;2;" passes, while "1;2; " has a blank third one.
    // Degrees of freedom are cut to whole numbers before the range check: 2.9 counts as 2 and
    // 1000.5 as 1000, both accepted, but -0.5 becomes 0 and is refused. The message still quotes
    // the item as typed.
    const struct {
        const char* dofs;
        const char* probabilities;
        const char* path;
        const char* message;
        // The control that must have the focus after OK. Where several entries are bad, as in
        // "1;x;3" with "0.95;;" and no path, it is the first in checking order: degrees of
        // freedom, probabilities, path.
        int focus;
    } cases[] = {
        {"", "", "", "Error in 1 value: degrees of freedom, the item is empty", kDofListEdit},
        {"1;x;3", "0.95;;", "", "Error in 2 value: degrees of freedom, x is not a number",
         kDofListEdit},
        {"1;2; ", "0.95", "p.html", "Error in 3 value: degrees of freedom, the item is empty",
         kDofListEdit},
        {"1;2", " ", "p.html", "Error in 1 value: probabilities, the item is empty",
         kProbabilityListEdit},
        {"1;2", "0.95;0,5,1", "", "Error in 2 value: probabilities, 0,5,1 is not a number",
         kProbabilityListEdit},
        // A decimal comma inside an item is the full stop: the list passes.
        {"1;2", "0.95;0,5", "", "Parameter is empty", kOutputFileEdit},
        // Out of range as the main window's entries are: dof 1 to 1000 once truncated,
        // P 0 to 1.
        {"2.9;1;-0.5", "0.95", "p.html",
         "Error in 3 value: degrees of freedom, -0.5 is not between 1 and 1000", kDofListEdit},
        {"1001", "0.95", "p.html",
         "Error in 1 value: degrees of freedom, 1001 is not between 1 and 1000", kDofListEdit},
        {"1;1000.5", "0;1;1.5", "p.html",
         "Error in 3 value: probabilities, 1.5 is not between 0 and 1", kProbabilityListEdit},
        {"1;2;", "0.95;0.99;", "", "Parameter is empty", kOutputFileEdit},
    };
    CTableGenDlg dialog;
    dialog.m_request = MakeRequest(Student);
    EXPECT_EQ(Run(dialog,
                  [&] {
                      for (const auto& c : cases) {
                          // All cases share one dialog and one recorder, so the list is emptied to
                          // make messages[0] this case's own. Sharing the dialog also shows that a
                          // refused OK leaves it ready for another try.
                          messages.clear();
                          Type(dialog, kDofListEdit, c.dofs);
                          Type(dialog, kProbabilityListEdit, c.probabilities);
                          Type(dialog, kOutputFileEdit, c.path);
                          // Parks the focus on a button that no case expects. Otherwise the edit
                          // focused by the previous case could still have it, and the check below
                          // would pass without the handler doing anything.
                          dialog.GetDlgItem(kBrowseButton)->SetFocus();
                          Click(dialog, kTableOkButton);
                          ASSERT_EQ(messages.size(), 1u) << c.dofs << " / " << c.probabilities;
                          EXPECT_EQ(messages[0], c.message);
                          EXPECT_TRUE(dialog.GetDlgItem(c.focus)->HasFocus()) << c.message;
                          EXPECT_TRUE(dialog.GetDlgItem(kTableOkButton)->IsEnabled());
                          // A refused list stays exactly as typed, so the user can correct the one
                          // bad item in place.
                          EXPECT_EQ(Edit(dialog, kDofListEdit)->text().toStdString(), c.dofs);
                          EXPECT_EQ(dialog.m_cancelEvent, nullptr) << "no job started";
                      }
                      Click(dialog, kTableCancelButton);
                  }),
              kIdCancel);
}

TEST_F(TableGenTest, BrowseOffersTheAcceptedPathAndFillsTheEdit) {
    CTableGenDlg dialog;
    dialog.m_fields.outputFile = "start.html";
    EXPECT_EQ(Run(dialog,
                  [&] {
                      Type(dialog, kOutputFileEdit, "typed.html");
                      Click(dialog, kBrowseButton); // the recorder cancels: savePath is empty
                      ASSERT_EQ(saveRequests.size(), 1u);
                      const SaveFileRequest& request = saveRequests[0];
                      EXPECT_EQ(request.defaultExtension, "*.html");
                      EXPECT_EQ(request.initialName, "start.html")
                          << "the exchanged member, not the typed text";
                      EXPECT_EQ(request.flags, 0x80006u);
                      // Pairs of description and pattern, split by bars and closed by two. The
                      // order of the pairs matters beyond the display: the chosen index helps to
                      // pick the format. In the batch comparison below, index 1 with a .html name
                      // gives the HTML5 page and index 0 with .htm the plain one, so moving an
                      // entry would change what gets written.
                      EXPECT_EQ(request.filter,
                                "HTML Files (*.html, *.htm)|*.html; *.htm|HTML5 Pages, printable "
                                "(*.html)|*.html|LaTeX Documents (*.tex)|*.tex|CSV Files "
                                "(*.csv)|*.csv|Markdown Files (*.md)|*.md|All Files (*.*)|*.*||");
                      EXPECT_EQ(request.initialFilter, 0);
                      // A cancelled Browse must leave the typed text alone, even though the save
                      // dialog was offered the older member value.
                      EXPECT_EQ(Edit(dialog, kOutputFileEdit)->text(), "typed.html");

                      // The recorder now answers with this path, as if the user had chosen it, and
                      // the edit takes it in place of the typed name.
                      savePath = "/somewhere/chosen.html";
                      Click(dialog, kBrowseButton);
                      EXPECT_EQ(Edit(dialog, kOutputFileEdit)->text(), "/somewhere/chosen.html");
                      Click(dialog, kTableCancelButton);
                  }),
              kIdCancel);
    EXPECT_EQ(dialog.m_fields.outputFile, "start.html") << "Cancel takes nothing from the edits";
}

TEST_F(TableGenTest, CompletedJobWritesOpensAndEndsWithOk) {
    const std::string path = folder.File("chi.html");
    CTableGenDlg dialog;
    dialog.m_request = MakeRequest(ChiSquare);
    // A decoy: the script types the real path over it, so a page found at that path proves that OK
    // reads the edits and not the members loaded at the start.
    dialog.m_fields.outputFile = "unused.html";
    EXPECT_EQ(Run(dialog,
                  [&] {
                      Type(dialog, kDofListEdit, "2.9;1;1;500");
                      Type(dialog, kProbabilityListEdit, "0.95;0.5;0.99");
                      Type(dialog, kOutputFileEdit, path);
                      Click(dialog, kTableOkButton);
                      // The job ends the dialog only through the loop, after this script:
                      // until then OK and Browse are off, the rest on.
                      EXPECT_FALSE(dialog.GetDlgItem(kTableOkButton)->IsEnabled());
                      EXPECT_FALSE(dialog.GetDlgItem(kBrowseButton)->IsEnabled());
                      EXPECT_TRUE(dialog.GetDlgItem(kTableCancelButton)->IsEnabled());
                      EXPECT_TRUE(dialog.GetDlgItem(kOutputFileEdit)->IsEnabled());
                  }),
              kIdOk);
    const std::string page = ReadBytes(path);
    // Rows and columns keep the typed order, neither sorted nor merged. In the row checked below,
    // 553.127 belongs to 0.95, 499.333 to 0.5 and 576.493 to 0.99, just as the list has them.
    EXPECT_EQ(page, JobPage(dialog.m_request, "2.9;1;1;500", "0.95;0.5;0.99"));
    // Where the search alone fails (f = 500), the checked default has the value.
    EXPECT_NE(page.find("<tr><td>500</td><td>553.127</td><td>499.333</td><td>576.493</td>"),
              std::string::npos);
    EXPECT_EQ(opened, std::vector<std::string>{FileUrl(path)});
    EXPECT_TRUE(messages.empty());
    // The worker ends the dialog before its last act, setting the done event.
    ASSERT_NE(dialog.m_doneEvent, nullptr);
    EXPECT_TRUE(dialog.m_doneEvent->Wait(20000));
    // What OK accepted, for the main window to take back.
    EXPECT_EQ(dialog.m_fields.dofList, "2.9;1;1;500");
    EXPECT_EQ(dialog.m_fields.probabilityList, "0.95;0.5;0.99");
    EXPECT_EQ(dialog.m_fields.outputFile, path);
    // Counts the items as typed, so the repeated 1 in "2.9;1;1;500" makes four and not three.
    EXPECT_EQ(dialog.m_dofCount, 4);
    EXPECT_EQ(dialog.m_probabilityValues, (std::vector<double>{0.95, 0.5, 0.99}));
}

// The window's method travels with its request: the search alone writes the document's
// page byte for byte.
TEST_F(TableGenTest, TheSearchAloneWritesTheGoldenPage) {
    const std::string path = folder.File("fisher.html");
    CTableGenDlg dialog;
    dialog.m_request = MakeRequest(Fisher);
    dialog.m_request.method = Method::Search;
    dialog.m_fields.dofList = kDefaultDofList;
    dialog.m_fields.probabilityList = kDefaultProbabilityList;
    dialog.m_fields.outputFile = path;
    // Nothing needs typing, since the initial exchange has already put the members into the edits.
    // The script returns right after the click and so frees the loop, through which the finished
    // job ends the dialog with OK.
    EXPECT_EQ(Run(dialog, [&] { Click(dialog, kTableOkButton); }), kIdOk);
    EXPECT_EQ(ReadBytes(path), GoldenPage("fisher-default.html"));
}

TEST_F(TableGenTest, EnterAfterOkNeverCancelsTheJob) {
    // Disabling the focused OK must not hand Enter to Cancel: wherever the focus goes while
    // the job runs, Enter presses the (disabled) default button, and the table is written.
    const std::string path = folder.File("enter.html");
    CTableGenDlg dialog;
    dialog.m_request = MakeRequest(Student);
    dialog.m_fields.dofList = "2.9;1;5";
    dialog.m_fields.probabilityList = "0.95;0.5;0.99";
    dialog.m_fields.outputFile = path;
    EXPECT_EQ(Run(dialog,
                  [&] {
                      QWidget* window = dialog.Widget();
                      dialog.GetDlgItem(kTableOkButton)->SetFocus(); // as a mouse click leaves it
                      Click(dialog, kTableOkButton);
                      // Disabling a focused widget makes Qt move the focus on. If it landed on
                      // Cancel, the next Enter could press that button and stop the job.
                      EXPECT_FALSE(dialog.GetDlgItem(kTableCancelButton)->HasFocus());
                      KeyToFocus(window, Qt::Key_Return);
                      // Tries the hardest place first, Cancel itself, then an ordinary edit. Both
                      // keys are sent because Qt reports the main Return key and the keypad's
                      // Enter as different codes.
                      for (int id : {kTableCancelButton, kOutputFileEdit}) {
                          dialog.GetDlgItem(id)->SetFocus();
                          KeyToFocus(window, Qt::Key_Return);
                          KeyToFocus(window, Qt::Key_Enter);
                      }
                      // Read before the script returns, while the dialog is still open. The event
                      // was created by the OK click, so the pointer is valid here, and an unset
                      // event means that none of the keys reached Cancel.
                      EXPECT_FALSE(dialog.m_cancelEvent->IsSet());
                  }),
              kIdOk);
    EXPECT_EQ(ReadBytes(path), JobPage(dialog.m_request, "2.9;1;5", "0.95;0.5;0.99"));
    EXPECT_EQ(opened, std::vector<std::string>{FileUrl(path)});
}

TEST_F(TableGenTest, CancelDuringTheJobStopsItAndLeavesTheFileAlone) {
    const std::string path = folder.File("existing.html");
    // Existing content that must survive: a cancelled job may not empty or replace the file it was
    // going to write.
    WriteBytes(path, "old page");
    CTableGenDlg dialog;
    dialog.m_request = MakeRequest(Student);
    dialog.m_request.method = Method::Search;
    // P = 1 is never reached: the searches run until they are cancelled (or give up
    // after 10^8 steps).
    dialog.m_fields.dofList = "1;2";
    dialog.m_fields.probabilityList = "1;1";
    dialog.m_fields.outputFile = path;
    EXPECT_EQ(Run(dialog,
                  [&] {
                      Click(dialog, kTableOkButton);
                      // Waits for the first progress text, which proves that the worker is inside
                      // a cell before Cancel is clicked. Without this the click could come before
                      // any search had begun, and stopping a search midway would go untested.
                      ASSERT_TRUE(SpinUntil(
                          [&] { return dialog.GetDlgItem(kStatusText)->GetWindowText() != ""; }));
                      // rfind with position 0 can match only at the very start, so this asks
                      // whether the text begins with "t(1,", the first degree of freedom in the
                      // list.
                      EXPECT_EQ(dialog.GetDlgItem(kStatusText)->GetWindowText().rfind("t(1,", 0),
                                0u);
                      Click(dialog, kTableCancelButton);
                      // No events are pumped between the click and this check, so the event can be
                      // set only if the Cancel handler itself waited for the worker to stop.
                      EXPECT_TRUE(dialog.m_doneEvent->IsSet()) << "Cancel waited for the worker";
                  }),
              kIdCancel);
    EXPECT_EQ(ReadBytes(path), "old page");
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(TableGenTest, DialogEndedUnderARunningJobWaitsForItsWorker) {
    // The owner may end and destroy the dialog while the job still runs; the object must
    // outlive its worker (the sanitizers see a use after free otherwise).
    const std::string path = folder.File("never.html");
    {
        // The inner scope destroys the dialog before the checks after it. As the destruction has
        // to wait for the worker, nothing can still write the file or open a page when they are
        // made.
        CTableGenDlg dialog;
        dialog.m_request = MakeRequest(Fisher);
        // The search at P = 1 runs until it is cancelled; the exact value would be there
        // at once, before the dialog ends.
        dialog.m_request.method = Method::Search;
        dialog.m_fields.dofList = "5;6;7";
        dialog.m_fields.probabilityList = "1";
        dialog.m_fields.outputFile = path;
        EXPECT_EQ(Run(dialog,
                      [&] {
                          Click(dialog, kTableOkButton);
                          // Ends the dialog directly and not through the Cancel button, so the
                          // waiting done by the Cancel handler is not what protects the object
                          // here.
                          dialog.EndDialog(kIdCancel);
                      }),
                  kIdCancel);
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(opened.empty());
}

TEST_F(TableGenTest, WriteFailureIsToldAndAnotherPathCanBeTried) {
    // The folder is never created, so opening the file fails with the system's "No such file or
    // directory", whose text the message must carry.
    const std::string bad = folder.File("missing-folder/page.html");
    const std::string good = folder.File("page.html");
    CTableGenDlg dialog;
    dialog.m_request = MakeRequest(Student);
    dialog.m_fields.dofList = "2.9;1;5";
    dialog.m_fields.probabilityList = "0.95;0.5;0.99";
    dialog.m_fields.outputFile = bad;
    EXPECT_EQ(Run(dialog,
                  [&] {
                      Click(dialog, kTableOkButton);
                      // The failure is found on the worker and told through the loop, so it cannot
                      // be there yet when the click returns. The script has to pump events for it.
                      ASSERT_TRUE(SpinUntil([&] { return !messages.empty(); }));
                      ASSERT_EQ(messages.size(), 1u);
                      EXPECT_NE(messages[0].find("\"" + bad + "\""), std::string::npos);
                      EXPECT_NE(messages[0].find("No such file or directory"), std::string::npos)
                          << messages[0];
                      EXPECT_TRUE(dialog.GetDlgItem(kTableOkButton)->IsEnabled());
                      EXPECT_TRUE(dialog.GetDlgItem(kBrowseButton)->IsEnabled());
                      // The path is the entry to correct, so it gets the focus; the lists keep
                      // their text and the second OK works from them unchanged.
                      EXPECT_TRUE(dialog.GetDlgItem(kOutputFileEdit)->HasFocus());
                      EXPECT_EQ(Edit(dialog, kDofListEdit)->text(), "2.9;1;5");
                      Type(dialog, kOutputFileEdit, good);
                      Click(dialog, kTableOkButton);
                  }),
              kIdOk);
    EXPECT_EQ(ReadBytes(good), JobPage(dialog.m_request, "2.9;1;5", "0.95;0.5;0.99"));
    EXPECT_EQ(opened, std::vector<std::string>{FileUrl(good)});
    // Still the one message from the failed attempt: the second job had nothing to report.
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(dialog.m_fields.outputFile, good);
}

TEST_F(TableGenTest, APageNothingCouldShowIsToldWithItsFullPathBeforeTheEnd) {
    const std::string path = folder.File("shown-nowhere.html");
    // Replaces the fixture's recorders for this test with an opener that notes its target and then
    // reports failure. The two callbacks set here are the ones this script needs, as it never
    // clicks Browse.
    zavrilon::ShellRecorders recorders;
    recorders.messageBox = [this](const std::string& text) { messages.push_back(text); };
    recorders.open = [this](const std::string& target) {
        opened.push_back(target);
        return false; // no browser, or an opener that fails
    };
    zavrilon::SetShellRecorders(recorders);
    CTableGenDlg dialog;
    dialog.m_request = MakeRequest(Student);
    dialog.m_fields.dofList = "2.9;1;5";
    dialog.m_fields.probabilityList = "0.95;0.5;0.99";
    dialog.m_fields.outputFile = path;
    // The dialog still ends with OK, because the page has been written; failing to show it is told
    // to the user but does not undo the job.
    EXPECT_EQ(Run(dialog, [&] { Click(dialog, kTableOkButton); }), kIdOk);
    EXPECT_EQ(ReadBytes(path), JobPage(dialog.m_request, "2.9;1;5", "0.95;0.5;0.99"));
    EXPECT_EQ(opened, std::vector<std::string>{FileUrl(path)});
    ASSERT_EQ(messages.size(), 1u);
    // The path must stand on a line of its own, whole, so the user can find the page by hand.
    EXPECT_NE(messages[0].find("\n" + path + "\n"), std::string::npos) << messages[0];
}

TEST_F(TableGenTest, CancelEndsTheWaitForAPipesReader) {
    // A pipe is waited for as a shell's ">" waits, before any cell; Cancel still ends it.
    const std::string pipe = folder.File("pipe");
    // Opening a named pipe for writing blocks until someone opens it for reading, and nobody does
    // here. The worker would wait without end unless Cancel can break into it.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    CTableGenDlg dialog;
    dialog.m_request = MakeRequest(Student);
    dialog.m_fields.dofList = "5";
    dialog.m_fields.probabilityList = "0.95";
    dialog.m_fields.outputFile = pipe;
    EXPECT_EQ(Run(dialog,
                  [&] {
                      Click(dialog, kTableOkButton);
                      Click(dialog, kTableCancelButton);
                      EXPECT_TRUE(dialog.m_doneEvent->IsSet()) << "Cancel waited for the worker";
                      // Delivers whatever the worker may have posted before it stopped. Without
                      // this, an empty status could merely mean that a progress text was still in
                      // the queue.
                      QCoreApplication::processEvents();
                      EXPECT_EQ(dialog.GetDlgItem(kStatusText)->GetWindowText(), "")
                          << "no cell was computed";
                  }),
              kIdCancel);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(TableGenTest, TableTooLargeForMemoryIsRefusedAtOk) {
    // Starts with one item and appends 49 999 more, which makes 50 000. Each item is valid by
    // itself, so the refusal can come only from the size of the table.
    std::string dofs = "1";
    for (int i = 1; i < 50'000; ++i)
        dofs += ";1";
    CTableGenDlg dialog;
    dialog.m_request = MakeRequest(Fisher);
    dialog.m_fields.dofList = dofs;
    dialog.m_fields.probabilityList = "0.99;0.95;0.90;0.50;0.10";
    dialog.m_fields.outputFile = folder.File("huge.html");
    EXPECT_EQ(Run(dialog,
                  [&] {
                      // Puts the focus elsewhere first, so that finding it on the degrees of
                      // freedom afterwards shows the refusal moved it to the list that has to be
                      // shortened.
                      dialog.GetDlgItem(kOutputFileEdit)->SetFocus();
                      Click(dialog, kTableOkButton);
                      ASSERT_EQ(messages.size(), 1u);
                      EXPECT_EQ(messages[0].rfind("The table is too large", 0), 0u) << messages[0];
                      EXPECT_TRUE(dialog.GetDlgItem(kDofListEdit)->HasFocus());
                      EXPECT_TRUE(dialog.GetDlgItem(kTableOkButton)->IsEnabled());
                      EXPECT_EQ(dialog.m_cancelEvent, nullptr);
                      Click(dialog, kTableCancelButton);
                  }),
              kIdCancel);
    EXPECT_FALSE(std::filesystem::exists(folder.File("huge.html")));
}

TEST_F(TableGenTest, AListLongerThanAnEditsDefaultLimitReachesTheJobWhole) {
    // 7000 degrees of freedom in 42 000 characters; the last one is told apart.
    std::string dofs;
    // Each item takes six characters, so 6999 of them and the final 7 make 41 995. QLineEdit keeps
    // 32 767 characters by default, which would cut this list after 5461 whole items and lose the
    // 7. The count of 7000 and the row for 7 checked below would both fail then.
    for (int i = 0; i < 6999; ++i)
        dofs += "2.000;";
    dofs += "7";
    const std::string path = folder.File("long.html");
    CTableGenDlg dialog;
    dialog.m_request = MakeRequest(ChiSquare);
    dialog.m_fields.dofList = dofs;
    dialog.m_fields.probabilityList = "0.5";
    dialog.m_fields.outputFile = path;
    EXPECT_EQ(Run(dialog, [&] { Click(dialog, kTableOkButton); }), kIdOk);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(dialog.m_dofCount, 7000);
    const std::string page = ReadBytes(path);
    EXPECT_NE(page.find("<tr><td>7</td>"), std::string::npos);
}

TEST_F(TableGenTest, ColonNamesAndADashAreFilesOpenedAsFileUrls) {
    const std::string start = std::filesystem::current_path().string();
    // The names below are relative, so they must resolve inside the scratch folder. The current
    // directory belongs to the whole process, which is why the old one is kept and put back after
    // the loop.
    std::filesystem::current_path(folder.File(""));
    // Each name could be taken for something else: the first two look like a URL with a scheme
    // before the colon, and a dash often stands for standard output. All three must end up as
    // regular files.
    for (const char* name : {"notes:v1.html", "https:x.html", "-"}) {
        CTableGenDlg dialog;
        dialog.m_request = MakeRequest(Student);
        dialog.m_fields.dofList = "1";
        dialog.m_fields.probabilityList = "0.95";
        dialog.m_fields.outputFile = name;
        EXPECT_EQ(Run(dialog, [&] { Click(dialog, kTableOkButton); }), kIdOk) << name;
        const std::string absolute = folder.File(name);
        EXPECT_TRUE(std::filesystem::is_regular_file(absolute)) << name;
        ASSERT_FALSE(opened.empty());
        // The opener gets a full file URL and never the bare name, which it might read as a web
        // address in the case of "https:x.html".
        EXPECT_EQ(opened.back(), FileUrl(absolute));
        EXPECT_EQ(opened.back().rfind("file:///", 0), 0u) << opened.back();
    }
    std::filesystem::current_path(start);
    EXPECT_EQ(opened.size(), 3u);
}

// The window names the probability list for the layout and says what OK will write; the
// normal test's textbook table is Phi(z), which reads neither list; an area of 1.5 is
// refused with its list and the reason.
TEST_F(TableGenTest, NamesItsListsAndTheTableForTheLayout) {
    // The texts are compared in full, mnemonic marks and line breaks included. The classic layout
    // calls the list probabilities, the textbook one upper-tail areas; listsRead tells whether the
    // probability edit is enabled for the chosen table.
    const struct {
        const char* name;
        CriterionKind kind;
        Tail tail;
        bool textbook;
        const char* label;
        const char* summary;
        bool listsRead;
    } cases[] = {
        {"student document", Student, Tail::TwoSided, false,
         "&Probabilities P (splited by semicolons)",
         "Table of t (Student):\ncritical values, P between −x and x", true},
        {"chi-square upper tail", ChiSquare, Tail::Upper, false,
         "&Probabilities P (splited by semicolons)",
         "Table of X-square:\ncritical values, P above x (upper tail)", true},
        {"fisher textbook", Fisher, Tail::Lower, true, "&Upper-tail areas (splited by semicolons)",
         "Table of Fisher:\ncritical values for upper-tail areas", true},
        {"normal textbook", Normal, Tail::TwoSided, true,
         "&Upper-tail areas (splited by semicolons)",
         "Table of z (normal):\nΦ(z), the area below z", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTableGenDlg dialog;
        dialog.m_request = MakeRequest(c.kind);
        dialog.m_request.tail = c.tail;
        dialog.m_fields.dofList = "4;5";
        dialog.m_fields.probabilityList = "0.95";
        dialog.m_fields.outputFile = folder.File("t.html");
        // The recorder lives as long as the fixture, so a message from an earlier case would
        // otherwise be compared as this one's.
        messages.clear();
        EXPECT_EQ(
            Run(dialog,
                [&] {
                    if (c.textbook) {
                        // A key goes to the focused widget, so the combo needs the focus first.
                        // One Down moves it from the classic layout, where the dialog starts, to
                        // the textbook layout.
                        dialog.GetDlgItem(kLayoutCombo)->SetFocus();
                        KeyToFocus(dialog.Widget(), Qt::Key_Down);
                    }
                    EXPECT_EQ(dialog.GetDlgItem(kProbabilityListLabel)->GetWindowText(), c.label);
                    EXPECT_EQ(dialog.GetDlgItem(kTableSummaryText)->GetWindowText(), c.summary);
                    EXPECT_EQ(dialog.GetDlgItem(kProbabilityListEdit)->IsEnabled(), c.listsRead);
                    if (c.textbook && c.listsRead) {
                        Type(dialog, kProbabilityListEdit, "1.5");
                        Click(dialog, kTableOkButton);
                        // The message says "areas" where the classic layout says "probabilities",
                        // so the error names the list as its label does at that moment.
                        EXPECT_EQ(messages,
                                  std::vector<std::string>{"Error in 1 value: areas, 1.5 is not "
                                                           "between 0 and 1"});
                        EXPECT_TRUE(dialog.GetDlgItem(kProbabilityListEdit)->HasFocus());
                    }
                    Click(dialog, kTableCancelButton);
                }),
            kIdCancel);
    }
}

// The textbook preset is one key after Cancel: it fills the lists, opens the numerator's
// list for Fisher alone, and the classic layout gives the typed lists back.
TEST_F(TableGenTest, TextbookPresetByKeyboardFillsTheListsAndGivesThemBack) {
    for (const CriterionKind kind : {Student, Fisher}) {
        SCOPED_TRACE(kind);
        // Dereferenced at once, so both kinds in the loop must have a textbook convention. The
        // expected texts are read from it and not repeated here, so a changed preset needs no
        // change in this test.
        const TextbookConvention& textbook = *FindTextbook(kind);
        CTableGenDlg dialog;
        dialog.m_request = MakeRequest(kind);
        dialog.m_fields.dofList = "4;5";
        dialog.m_fields.probabilityList = "0.95";
        dialog.m_fields.outputFile = folder.File("t.html");
        messages.clear();
        EXPECT_EQ(
            Run(dialog,
                [&] {
                    EXPECT_FALSE(dialog.GetDlgItem(kColumnDofListEdit)->IsEnabled());
                    dialog.GetDlgItem(kTableCancelButton)->SetFocus();
                    KeyToFocus(dialog.Widget(), Qt::Key_Tab);
                    ASSERT_TRUE(dialog.GetDlgItem(kLayoutCombo)->HasFocus());
                    KeyToFocus(dialog.Widget(), Qt::Key_Down);
                    EXPECT_EQ(Edit(dialog, kDofListEdit)->text(), textbook.dofList);
                    EXPECT_EQ(Edit(dialog, kProbabilityListEdit)->text(), textbook.alphaList);
                    EXPECT_EQ(dialog.GetDlgItem(kColumnDofListEdit)->IsEnabled(), kind == Fisher);
                    if (kind == Fisher) {
                        // The numerator's list is checked after the probabilities.
                        Type(dialog, kColumnDofListEdit, "1;x");
                        Click(dialog, kTableOkButton);
                        ASSERT_EQ(messages, std::vector<std::string>{
                                                "Error in 2 value: numerator degrees of freedom, x "
                                                "is not a number"});
                        EXPECT_TRUE(dialog.GetDlgItem(kColumnDofListEdit)->HasFocus());
                        // The refused OK has moved the focus to the numerator's list. The Up key
                        // below would go there and leave the layout as it is, so the combo must
                        // get the focus back.
                        dialog.GetDlgItem(kLayoutCombo)->SetFocus();
                    }
                    KeyToFocus(dialog.Widget(), Qt::Key_Up);
                    // The lists typed before the preset come back, not the preset's: the dialog
                    // has to keep them while the textbook layout is chosen.
                    EXPECT_EQ(Edit(dialog, kDofListEdit)->text(), "4;5");
                    EXPECT_EQ(Edit(dialog, kProbabilityListEdit)->text(), "0.95");
                    EXPECT_FALSE(dialog.GetDlgItem(kColumnDofListEdit)->IsEnabled());
                    // The document's lists know no infinity.
                    Type(dialog, kDofListEdit, "4;inf");
                    // Fisher's run has already left the message about x, and only the one about
                    // infinity is wanted. That one says "not allowed" and not "not a number", so
                    // inf is understood as a value and then refused for this layout.
                    messages.clear();
                    Click(dialog, kTableOkButton);
                    EXPECT_EQ(messages, std::vector<std::string>{
                                            "Error in 2 value: degrees of freedom, inf is "
                                            "not allowed in this table"});
                    Click(dialog, kTableCancelButton);
                }),
            kIdCancel);
    }
}

// The window's generator and the batch tool give the same bytes for the same lists, layout
// and format, the format picked from the file's extension and the type chosen in Browse.
TEST_F(TableGenTest, WindowAndBatchToolWriteTheSameBytes) {
    const struct {
        const char* name;
        CriterionKind kind;
        bool textbook;
        const char* dofs; // null: the preset's
        const char* probabilities;
        const char* file;
        // Otherwise the index of the save dialog's filter. The two HTML formats share their
        // extension, so "t.html" needs index 1 to become HTML5, while a typed "x.MD" is settled by
        // its extension in either case of letters.
        int chosenType; // -1: typed, not browsed
        std::vector<std::string> args;
    } cases[] = {
        {"textbook fisher latex",
         Fisher,
         true,
         nullptr,
         nullptr,
         "f.tex",
         -1,
         {"--test", "fisher", "--layout", "textbook", "--format", "latex"}},
        {"textbook student html5",
         Student,
         true,
         nullptr,
         nullptr,
         "t.html",
         1,
         {"--test", "student", "--layout", "textbook", "--format", "html5"}},
        {"textbook chi-square markdown",
         ChiSquare,
         true,
         "1;100",
         "0.5;0.001",
         "x.MD",
         -1,
         {"--test", "chi-square", "--layout", "textbook", "--format", "markdown", "--dof", "1;100",
          "--p", "0.5;0.001"}},
        {"document chi-square csv",
         ChiSquare,
         false,
         "1;2",
         "0.95;0.5",
         "x.csv",
         -1,
         {"--test", "chi-square", "--format", "csv", "--dof", "1;2", "--p", "0.95;0.5"}},
        {"document fisher html5",
         Fisher,
         false,
         "4;5",
         "0.95",
         "f5.html",
         1,
         {"--test", "fisher", "--format", "html5", "--dof", "4;5", "--p", "0.95"}},
        {"document student page",
         Student,
         false,
         "4;5",
         "0.95",
         "s.htm",
         0,
         {"--test", "student", "--dof", "4;5", "--p", "0.95"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both programs write into the same folder, so a prefix keeps their files apart while the
        // ending, which decides the format, stays the same.
        const std::string path = folder.File(std::string("window-") + c.file);
        CTableGenDlg dialog;
        dialog.m_request = MakeRequest(c.kind);
        // Where the case has no list of its own, these short values are replaced by the preset
        // once the layout is chosen. If the preset failed to fill the edits, the page would be
        // made from them and differ from the batch tool's.
        dialog.m_fields.dofList = c.dofs ? c.dofs : "1";
        dialog.m_fields.probabilityList = c.probabilities ? c.probabilities : "0.5";
        dialog.m_fields.outputFile = "unused.html";
        EXPECT_EQ(Run(dialog,
                      [&] {
                          // The layout has to come before the typing: choosing the textbook fills
                          // the list edits and would overwrite anything typed earlier, such as the
                          // "1;100" of the chi-square case.
                          if (c.textbook) {
                              dialog.GetDlgItem(kLayoutCombo)->SetFocus();
                              KeyToFocus(dialog.Widget(), Qt::Key_Down);
                          }
                          if (c.dofs)
                              Type(dialog, kDofListEdit, c.dofs);
                          if (c.probabilities)
                              Type(dialog, kProbabilityListEdit, c.probabilities);
                          if (c.chosenType >= 0) {
                              // The recorder reads both values during the click, so they must be
                              // set first. The click then fills the path edit, and the chosen type
                              // is kept for the job that OK starts.
                              savePath = path;
                              chosenFilter = c.chosenType;
                              Click(dialog, kBrowseButton);
                          } else {
                              Type(dialog, kOutputFileEdit, path);
                          }
                          Click(dialog, kTableOkButton);
                      }),
                  kIdOk);
        // The dialog can end just before the worker's last step. Waiting for the event makes sure
        // that the worker is finished before its file is read and the dialog leaves this turn of
        // the loop.
        ASSERT_TRUE(dialog.m_doneEvent && dialog.m_doneEvent->Wait(20000));
        const std::string batchPath = folder.File(std::string("batch-") + c.file);
        std::vector<std::string> args = {"table", "--output", batchPath};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunBatchTool(args, out, err), 0) << err.str();
        const std::string page = ReadBytes(path);
        // Two empty results would compare equal and hide a failure of both, so the window's page
        // is first shown to have content.
        EXPECT_FALSE(page.empty());
        EXPECT_EQ(page, ReadBytes(batchPath));
    }
}

} // namespace

/*
 * Checks the GUI shell in two modes. With the fixture's recorders in place, message boxes, save
 * requests and opened addresses land in lists that the tests compare; after ClearShellRecorders
 * the real Qt dialogs run. A real dialog blocks its caller, so a test first queues a zero-delay
 * timer whose lambda, run by the dialog's own event loop, reads the active modal widget into
 * captured locals and closes it; the checks follow once the call returns. Further tests look up
 * resources by id, post calls from a worker thread and start an Application.
 */
#include "GuiFixture.h"

#include "platform/gui/Application.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/QtAccess.h"
#include "platform/gui/Resources.h"
#include "platform/gui/Shell.h"
#include "platform/gui/Window.h"
#include "res/ResourceIds.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <atomic>
#include <iterator>
#include <thread>

namespace {

using namespace zavrilon;

using ShellTest = GuiTest;

TEST_F(ShellTest, RecordersSeeTextsRequestsAndPaths) {
    MessageBox("Error in 3 value");
    MessageBoxPrompt(kPromptNotANumber);
    EXPECT_EQ(
        messages,
        (std::vector<std::string>{
            "Error in 3 value",
            "Please enter a number.\n(The decimal separator is the full stop, as in 0.95.)"}));

    SaveFileRequest request;
    request.defaultExtension = "*.html";
    request.initialName = "default.html";
    request.flags = kOfnHideReadOnly | kOfnOverwritePrompt | kOfnExplorer;
    request.filter = "HTML Files (*.html, *.htm)|*.html; *.htm|All Files (*.*)|*.*||";
    std::string path = "unchanged";
    // Until savePath is set the recorder answers as a cancelled dialog would: false, with path
    // left as it was.
    EXPECT_FALSE(SaveFileDialog(request, nullptr, path));
    EXPECT_EQ(path, "unchanged");
    savePath = "/tmp/t.html";
    EXPECT_TRUE(SaveFileDialog(request, nullptr, path));
    EXPECT_EQ(path, "/tmp/t.html");
    // The cancelled request is recorded too, hence two. An ASSERT, because the next lines index
    // the list.
    ASSERT_EQ(saveRequests.size(), 2u);
    EXPECT_EQ(saveRequests[0].initialName, "default.html");
    EXPECT_EQ(saveRequests[0].flags, 0x80006u);

    // Only what a URL cannot hold is escaped: the space becomes %20, while the semicolon stays.
    EXPECT_TRUE(ShellOpenAddress("https://example.org/a b;c"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/a%20b;c"}));
}

TEST_F(ShellTest, FilesGoToTheDesktopAsFileUrlsWhateverTheirNames) {
    QTemporaryDir folder;
    const QString start = QDir::currentPath();
    // The names are passed without a folder, so they resolve against the current one. With a full
    // path in front, "https:x.html" would no longer begin like a URL scheme and the case would
    // test nothing.
    QDir::setCurrent(folder.path());
    // Each name but page.hlp would go wrong if parsed as a URL: "notes:" and "https:" read as
    // schemes, and an unescaped # or ? would cut the path short at a fragment or query.
    const char* names[] = {"notes:v1.html", "https:x.html", "page.hlp", "a b#c?.html"};
    for (const char* name : names) {
        QFile file(QString::fromUtf8(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(ShellOpenFile(name)) << name;
    }
    // Only files: not a folder, not what is missing.
    EXPECT_FALSE(ShellOpenFile(folder.path().toStdString()));
    EXPECT_FALSE(ShellOpenFile("missing.html"));
    QDir::setCurrent(start);
    // Four entries, so the two refused calls above recorded nothing.
    ASSERT_EQ(opened.size(), std::size(names));
    for (std::size_t i = 0; i < std::size(names); ++i) {
        // StrictMode takes no badly escaped URL, and toLocalFile undoes the escapes, so the full
        // path returns only if # and ? were escaped.
        const QUrl url(QString::fromStdString(opened[i]), QUrl::StrictMode);
        EXPECT_EQ(url.scheme(), "file") << opened[i];
        EXPECT_EQ(url.toLocalFile(), folder.filePath(QString::fromUtf8(names[i]))) << opened[i];
    }
}

TEST_F(ShellTest, MessageBoxesShowTheirTextAsPlainText) {
    ClearShellRecorders();
    // Holds a tag and an entity, which Qt would interpret if it took the text for rich text; as
    // plain text it must come back letter for letter.
    const QString text = QStringLiteral("Can't write the table to \"<h1>x</h1>&amp;.html\"");
    // Starts at the wrong answer, so the check fails if the lambda never reached the box.
    Qt::TextFormat format = Qt::RichText;
    QString shown;
    // Must be queued before MessageBox, which does not return until the box is closed.
    QTimer::singleShot(0, qApp, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        format = box->textFormat();
        shown = box->text();
        box->done(QMessageBox::Ok);
    });
    MessageBox(text.toStdString());
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, text);
}

TEST_F(ShellTest, TheRealSaveDialogGetsTheFilterInTheToolkitsForm) {
    ClearShellRecorders();
    SaveFileRequest request{"*.html", "default.html", kOfnOverwritePrompt,
                            "HTML Files (*.html, *.htm)|*.html; *.htm|All Files (*.*)|*.*||"};
    QStringList filters;
    QString suffix;
    bool confirms = false;
    QTimer::singleShot(0, qApp, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        suffix = dialog->defaultSuffix();
        confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        dialog->reject();
    });
    std::string path;
    EXPECT_FALSE(SaveFileDialog(request, nullptr, path));
    // The request separates labels and patterns by bars. Qt wants the patterns in the label's
    // parentheses with spaces between, so "*.html; *.htm" becomes "(*.html *.htm)" and "*.*"
    // becomes "(*)".
    EXPECT_EQ(filters, (QStringList{"HTML Files (*.html *.htm)", "All Files (*)"}));
    // The request's "*.html" loses its "*." because Qt's default suffix is the bare extension.
    EXPECT_EQ(suffix, "html");
    EXPECT_TRUE(confirms);
}

// The type chosen in the dialog comes back, and a name typed without extension takes the
// type's own.
TEST_F(ShellTest, TheRealSaveDialogGivesTheChosenTypeAndItsExtension) {
    ClearShellRecorders();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The closing 1 is the type selected at first, counted from 0: the HTML5 entry. It has the
    // same pattern as entry 0, so only the label can tell the two apart.
    SaveFileRequest request{"*.html", "", kOfnOverwritePrompt,
                            "HTML Files (*.html)|*.html|HTML5 Pages (*.html)|*.html|LaTeX "
                            "(*.tex)|*.tex|All Files (*.*)|*.*||",
                            1};
    QString first;
    QString afterLatex;
    QString afterAll;
    QTimer::singleShot(0, qApp, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        first = dialog->selectedNameFilter();
        // The name of the type box inside Qt's own file dialog; a native dialog would have no such
        // child.
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        // As the user picks a type, by keyboard: LaTeX, every file, LaTeX again.
        Key(types, Qt::Key_Down);
        // The suffix follows the selected type, so it is read after each key: entry 1 to 2 gives
        // tex, 2 to 3 gives the request's html, and Up returns to 2.
        afterLatex = dialog->defaultSuffix();
        Key(types, Qt::Key_Down);
        afterAll = dialog->defaultSuffix();
        Key(types, Qt::Key_Up);
        dialog->selectFile(folder.filePath(QStringLiteral("table")));
        // QFileDialog declares accept as protected, so it is called by name through the
        // meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    std::string path;
    int chosen = -1;
    ASSERT_TRUE(SaveFileDialog(request, nullptr, path, &chosen));
    EXPECT_EQ(first, "HTML5 Pages (*.html)");
    EXPECT_EQ(afterLatex, "tex");
    EXPECT_EQ(afterAll, "html") << "every file: the request's extension";
    // Counted from 0 like the initial type: LaTeX is entry 2, and its suffix turns "table" into
    // "table.tex".
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(QString::fromStdString(path), folder.filePath(QStringLiteral("table.tex")));
}

// Qt's own dialog asks for more height than a laptop screen has at scale 2 (run again on
// such a screen): it opens inside the screen, the picture's size row on it.
TEST_F(ShellTest, TheSaveDialogFitsTheScreen) {
    ClearShellRecorders();
    PictureSizeChoice size{400, 300, 200, 8000};
    SaveFileRequest request{"png", "density.png", kOfnOverwritePrompt,
                            "PNG picture (*.png)|*.png||"};
    // The request holds only a pointer, so size has to outlive the SaveFileDialog call.
    request.pictureSize = &size;
    QSize room;
    // Hides the recorder's list of the same name within this test.
    QSize opened;
    QRect row;
    QTimer::singleShot(0, qApp, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        room = dialog->screen()->availableGeometry().size();
        opened = dialog->size();
        // Without a spin box row stays null, and QRect::contains is false for a null rectangle, so
        // a missing size row fails the test too.
        if (auto* box = dialog->findChild<QSpinBox*>())
            row = QRect(box->mapTo(dialog, QPoint()), box->size());
        dialog->reject();
    });
    std::string path;
    EXPECT_FALSE(SaveFileDialog(request, nullptr, path));
    EXPECT_LE(opened.width(), room.width());
    EXPECT_LE(opened.height(), room.height());
    EXPECT_TRUE(QRect(QPoint(), opened).contains(row)) << "the size row is off the dialog";
}

// No timer waits to close a dialog here, so the refusal has to come without one.
TEST_F(ShellTest, OpeningAMissingFileAsksNothing) {
    ClearShellRecorders();
    EXPECT_FALSE(ShellOpenFile("/nonexistent/zavrilon.hlp"));
}

TEST_F(ShellTest, ResourcesAreFoundById) {
    // Every id the program names is in the index.
    for (int id : {kAppIcon, kPlotIcon, kCalcIcon, kTableIcon}) {
        EXPECT_FALSE(LoadIcon(id).IsNull()) << id;
        EXPECT_FALSE(QtIcon(LoadIcon(id)).pixmap(32, 32).isNull()) << id;
    }
    EXPECT_FALSE(LoadCursor(kHandCursor).IsNull());
    EXPECT_FALSE(LoadBitmap(kAboutBitmap).IsNull());
    EXPECT_FALSE(LoadString(kAboutMenuString).empty());
    // An unknown id gives a null handle or an empty text, not a failure.
    EXPECT_TRUE(LoadIcon(99999).IsNull());
    EXPECT_TRUE(LoadCursor(99999).IsNull());
    EXPECT_FALSE(ArrowCursor().IsNull());
    EXPECT_EQ(LoadString(99999), "");
}

// Drop deletes the widget while the Window object lives on, which is the state a poster still held
// elsewhere has to notice.
class Plain : public Window {
public:
    Plain() { Attach(new QWidget, true); }
    void Drop() { delete Widget(); }
};

TEST_F(ShellTest, PostedCallsRunOnTheUiThreadUntilTheWindowIsGone) {
    Plain window;
    const UiPoster poster = window.Poster();
    std::atomic<bool> ranOnUi{false};
    std::atomic<int> runs{0};
    std::thread worker([&] {
        EXPECT_FALSE(IsUiThread());
        EXPECT_TRUE(poster.Post([&] {
            ranOnUi = IsUiThread();
            ++runs;
        }));
    });
    // After the join Post has surely returned, so a count still at 0 shows that the call was only
    // queued; processEvents then runs it on this thread.
    worker.join();
    EXPECT_EQ(runs, 0) << "never inside Post";
    QApplication::processEvents();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(ranOnUi);

    // Queued before the window went: dropped with it. Posted after: refused.
    EXPECT_TRUE(poster.Post([&] { ++runs; }));
    window.Drop();
    EXPECT_FALSE(poster.Post([&] { ++runs; }));
    // Gives the call queued before Drop its chance to run; the count staying at 1 shows it was
    // discarded.
    QApplication::processEvents();
    EXPECT_EQ(runs, 1);
    // A default-made poster belongs to no window and refuses at once.
    EXPECT_FALSE(UiPoster().Post([] {}));
}

} // namespace

namespace {

// Returning false from InitInstance makes Run come back instead of waiting for events, so the test
// can end.
class CountingApp : public zavrilon::Application {
public:
    int starts = 0;
    bool InitInstance() override {
        ++starts;
        return false;
    }
};

TEST(ApplicationTest, StartUpRunsOnceAndFalseEndsTheProgram) {
    CountingApp app;
    EXPECT_EQ(zavrilon::Application::Instance(), &app);
    int argc = 1;
    char name[] = "zavrilon";
    char* argv[] = {name, nullptr};
    // A false InitInstance is an ordinary end, not an error: the exit code is 0.
    EXPECT_EQ(app.Run(argc, argv), 0);
    EXPECT_EQ(app.starts, 1);
}

} // namespace

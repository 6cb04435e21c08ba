/*
 * Shows message boxes and the save-file dialog, and hands files and addresses to the desktop. Each
 * of these looks first in one shared set of recorders; a function set there takes the call, and no
 * box opens and no program starts. Files and addresses meet in OpenUrl, so one recorder sees both
 * as URLs. Texts pass in and out as UTF-8 strings and become QString inside.
 */
#include "platform/gui/Shell.h"

#include "platform/gui/Dialog.h"
#include "platform/gui/Internal.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace zavrilon {

namespace {

// Built at the first call and returned by reference, so setting, clearing and reading all work on
// the same object.
ShellRecorders& Recorders() {
    static ShellRecorders recorders;
    return recorders;
}

// "Name (*.a, *.b)|*.a; *.b|All Files (*.*)|*.*||" to the toolkit's "Name (*.a *.b)" list.
QStringList NameFilters(const std::string& filter) {
    const QStringList parts = ToQt(filter).split(QLatin1Char('|'));
    QStringList result;
    // Takes the parts in pairs and stops at the first empty name, which the closing bars produce:
    // "A|*.a||" splits into "A", "*.a" and two empty parts, giving one filter.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i].trimmed();
        if (name.isEmpty())
            break;
        QStringList patterns;
        for (QString pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            pattern = pattern.trimmed();
            // Every file, with or without an extension.
            patterns << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
        }
        // The toolkit reads patterns from the name's last parentheses; give it ours.
        name.remove(QRegularExpression(QStringLiteral("\\s*\\([^()]*\\)\\s*$")));
        // One entry for each pair, in the same order: SaveFileDialog uses positions in this list
        // as the file type numbers of the request.
        result << QStringLiteral("%1 (%2)").arg(name, patterns.join(QLatin1Char(' ')));
    }
    return result;
}

bool OpenUrl(const QUrl& url) {
    if (Recorders().open)
        return Recorders().open(FromQt(url.toString(QUrl::FullyEncoded)));
    return QDesktopServices::openUrl(url);
}

// A modal window goes before the active one, so that a box opened from a modal dialog has that
// dialog as its parent. Null when the application has neither.
QWidget* ActiveWindow() {
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                             : QApplication::activeWindow();
}

} // namespace

// Replaces the whole set; a member left empty lets its call through to the real box, dialog or
// desktop.
void SetShellRecorders(ShellRecorders recorders) {
    Recorders() = std::move(recorders);
}

void ClearShellRecorders() {
    Recorders() = {};
}

std::string PromptText(int promptId) {
    switch (promptId) {
    case kPromptNotANumber:
        // The second line is ours: a decimal comma is the usual reason for this prompt.
        return FromQt(QCoreApplication::translate(
            "Dialog",
            "Please enter a number.\n(The decimal separator is the full stop, as in 0.95.)"));
    default:
        return FromQt(QCoreApplication::translate("Dialog", "Invalid value."));
    }
}

void MessageBox(const std::string& text) {
    if (Recorders().messageBox) {
        Recorders().messageBox(text);
        return;
    }
    // Looked up before the box runs, because the box itself is the active modal window while it is
    // open.
    QWidget* under = ActiveWindow();
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), ToQt(text),
                    QMessageBox::Ok, under);
    // A path or a list the user typed is shown as typed, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // The window the box covered shows what changed meanwhile, as when it is uncovered.
    if (under) {
        under->update();
        for (QWidget* child : under->findChildren<QWidget*>())
            child->update();
    }
}

void MessageBoxPrompt(int promptId) {
    MessageBox(PromptText(promptId));
}

// The real dialog writes path, chosenFilter and the picture's size after the user accepts, so
// cancelling leaves the caller's values as they were.
bool SaveFileDialog(const SaveFileRequest& request, Window* parent, std::string& path,
                    int* chosenFilter) {
    if (Recorders().saveFile) {
        if (!Recorders().saveFile(request, path))
            return false;
        if (chosenFilter)
            *chosenFilter = Recorders().chosenFilter ? Recorders().chosenFilter(request)
                                                     : request.initialFilter;
        return true;
    }
    QFileDialog dialog(parent ? parent->Widget() : ActiveWindow());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList filters = NameFilters(request.filter);
    // A type's first pattern ("*.tex") gives a name typed without extension its extension.
    const auto suffixOf = [](const QString& text) {
        // For "TeX (*.tex *.ltx)" the text after the last parenthesis is cut at the first space to
        // "*.tex", then stripped to "tex". "All Files (*)" leaves "*", which is no extension, so
        // the result is empty.
        QString suffix = text;
        const qsizetype open = suffix.lastIndexOf(QLatin1Char('('));
        if (open >= 0)
            suffix = suffix.mid(open + 1).section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(')'));
        suffix.remove(QRegularExpression(QStringLiteral("^\\*?\\.")));
        return suffix.contains(QLatin1Char('*')) ? QString() : suffix;
    };
    QString suffix = ToQt(request.defaultExtension);
    suffix.remove(QRegularExpression(QStringLiteral("^\\*?\\.")));
    dialog.setNameFilters(filters);
    // Type 0 needs no call, since setNameFilters already selects the first one, and the request's
    // own extension stands. A number outside the list is ignored.
    if (request.initialFilter > 0 && request.initialFilter < filters.size()) {
        dialog.selectNameFilter(filters[request.initialFilter]);
        if (!suffixOf(filters[request.initialFilter]).isEmpty())
            suffix = suffixOf(filters[request.initialFilter]);
    }
    dialog.setDefaultSuffix(suffix);
    // The handler holds a copy of suffix, so it is connected after the initial type has had its
    // say. Changing from a "tex" type to one without an extension of its own goes back to that
    // copy.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, suffixOf, suffix](const QString& filter) {
                         const QString own = suffixOf(filter);
                         dialog.setDefaultSuffix(own.isEmpty() ? suffix : own);
                     });
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.flags & kOfnOverwritePrompt));
    if (!request.initialName.empty())
        dialog.selectFile(ToQt(request.initialName));
    QSpinBox* width = nullptr;
    QSpinBox* height = nullptr;
    if (PictureSizeChoice* size = request.pictureSize) {
        // Qt's own dialog, which takes a row of our own: the picture's size.
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        // The grid belongs to Qt's own dialog, so the option above has to be set first. Without a
        // grid both boxes stay null and the size is left unchanged.
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
            const auto spin = [size](int value) {
                auto* box = new QSpinBox;
                // The range comes before the value: a new spin box ends at 99 and would cut 640
                // down to that.
                box->setRange(size->minimum, size->maximum);
                box->setValue(value);
                return box;
            };
            width = spin(size->width);
            height = spin(size->height);
            auto* row = new QHBoxLayout;
            row->addWidget(width);
            row->addWidget(new QLabel(QStringLiteral("\u00d7")));
            row->addWidget(height);
            row->addStretch();
            auto* label =
                new QLabel(QCoreApplication::translate("Dialog", "Picture size in pixels:"));
            label->setBuddy(width);
            // The row count is the first free row, below what the dialog already has. Adding the
            // label and the boxes to the grid also makes the dialog their owner.
            const int at = grid->rowCount();
            grid->addWidget(label, at, 0);
            grid->addLayout(row, at, 1);
        }
    }
    // Qt's own dialog opens at its preferred size, which at scale 2 is taller than a laptop
    // screen; its lists shrink, so it opens no larger than the screen holds.
    if (const QSize room = ScreenRoom(dialog.parentWidget()); !room.isEmpty())
        dialog.resize(dialog.size().expandedTo(dialog.minimumSizeHint()).boundedTo(room));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    if (width && height) {
        request.pictureSize->width = width->value();
        request.pictureSize->height = height->value();
    }
    path = FromQt(QFileInfo(dialog.selectedFiles().first()).absoluteFilePath());
    // indexOf gives -1 when the selected filter is not in the list; the caller then gets type 0.
    if (chosenFilter)
        *chosenFilter = std::max(0, static_cast<int>(filters.indexOf(dialog.selectedNameFilter())));
    return true;
}

bool ShellOpenFile(const std::string& path) {
    const QFileInfo file(ToQt(path));
    // A folder or a missing path ends here, before a recorder or the desktop is asked.
    if (!file.isFile())
        return false;
    // fromLocalFile takes the text as a path, so a "#" in a file name stays part of the name and
    // does not start a fragment.
    return OpenUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

// Works on the text of the path, so the file need not exist. Separators become the platform's own,
// unlike the path SaveFileDialog returns, which keeps forward slashes.
std::string AbsoluteFilePath(const std::string& path) {
    return FromQt(QDir::toNativeSeparators(QFileInfo(ToQt(path)).absoluteFilePath()));
}

bool ShellOpenAddress(const std::string& address) {
    // Tolerant parsing mends small slips such as a space, which it encodes. An empty or unparsable
    // address is invalid and goes no further.
    const QUrl url(ToQt(address), QUrl::TolerantMode);
    return url.isValid() && OpenUrl(url);
}

} // namespace zavrilon

#include "platform/gui/Shell.h"

#include "platform/gui/Dialog.h"
#include "platform/gui/Internal.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

namespace zavrilon {

namespace {

ShellRecorders& Recorders() {
    static ShellRecorders recorders;
    return recorders;
}

// "Name (*.a, *.b)|*.a; *.b|All Files (*.*)|*.*||" to the toolkit's "Name (*.a *.b)" list.
QStringList NameFilters(const std::string& filter) {
    const QStringList parts = ToQt(filter).split(QLatin1Char('|'));
    QStringList result;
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
        result << QStringLiteral("%1 (%2)").arg(name, patterns.join(QLatin1Char(' ')));
    }
    return result;
}

// A copy of an HTML file under a name ending in .html, in a folder of our own.
QString HtmlCopy(const QFileInfo& file) {
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/zavrilon-XXXXXX"));
    if (!folder.isValid())
        return {};
    // The folder outlives the program: the browser may read the page after we have gone.
    folder.setAutoRemove(false);
    const QString copy = folder.filePath(file.completeBaseName() + QStringLiteral(".html"));
    QFile::remove(copy);
    return QFile::copy(file.absoluteFilePath(), copy) ? copy : QString();
}

QWidget* ActiveWindow() {
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                             : QApplication::activeWindow();
}

} // namespace

void SetShellRecorders(ShellRecorders recorders) {
    Recorders() = std::move(recorders);
}

void ClearShellRecorders() {
    Recorders() = {};
}

std::string PromptText(int promptId) {
    switch (promptId) {
    case kPromptNotANumber:
        return "Please enter a number.";
    default:
        return "Invalid value.";
    }
}

void MessageBox(const std::string& text) {
    if (Recorders().messageBox) {
        Recorders().messageBox(text);
        return;
    }
    QWidget* under = ActiveWindow();
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), ToQt(text),
                    QMessageBox::Ok, under);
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

bool SaveFileDialog(const SaveFileRequest& request, Window* parent, std::string& path) {
    if (Recorders().saveFile)
        return Recorders().saveFile(request, path);
    QFileDialog dialog(parent ? parent->Widget() : ActiveWindow());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QString suffix = ToQt(request.defaultExtension);
    suffix.remove(QRegularExpression(QStringLiteral("^\\*?\\.")));
    dialog.setDefaultSuffix(suffix);
    dialog.setNameFilters(NameFilters(request.filter));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.flags & kOfnOverwritePrompt));
    if (!request.initialName.empty())
        dialog.selectFile(ToQt(request.initialName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    path = FromQt(QFileInfo(dialog.selectedFiles().first()).absoluteFilePath());
    return true;
}

bool ShellOpen(const std::string& fileOrAddress) {
    if (Recorders().open)
        return Recorders().open(fileOrAddress);
    const QString target = ToQt(fileOrAddress);
    // An address has a scheme of two or more letters; anything else is a path.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(target).hasMatch())
        return QDesktopServices::openUrl(QUrl(target, QUrl::StrictMode));
    const QFileInfo file(target);
    if (!file.exists())
        return false;
    // Desktops choose the program by the name's ending. An HTML page under another ending
    // (the help file's is registered for an old help format on many desktops) goes to the
    // browser as a copy with the right ending.
    const QMimeDatabase types;
    const QMimeType byContent = types.mimeTypeForFile(file, QMimeDatabase::MatchContent);
    const QMimeType byName = types.mimeTypeForFile(file, QMimeDatabase::MatchExtension);
    if (byContent.inherits(QStringLiteral("text/html")) &&
        !byName.inherits(QStringLiteral("text/html"))) {
        const QString copy = HtmlCopy(file);
        if (!copy.isEmpty())
            return QDesktopServices::openUrl(QUrl::fromLocalFile(copy));
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

} // namespace zavrilon

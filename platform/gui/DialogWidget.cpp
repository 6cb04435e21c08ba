/*
 * Turns the window's events into calls on the shared m_impl, which passes them to the program's
 * dialog. Escape and the close box both end in Cancel, so the program decides whether the dialog
 * goes away. The menu keys and a context-menu event open the system menu, whose choice goes out
 * through SysCommand. On a resize or a paint QDialog does its part first, then the layout or the
 * program's own painting follows.
 */
#include "platform/gui/DialogWidget.h"

#include "platform/gui/Internal.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace zavrilon {

void DialogWidget::reject() {
    m_impl.Cancel();
}

void DialogWidget::closeEvent(QCloseEvent* event) {
    // The dialog closes only through EndDialog; the close box asks the program.
    event->ignore();
    m_impl.Cancel();
}

void DialogWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        m_impl.Help();
        return;
    }
    // The menu key: an edit shows its own menu (cut, copy, paste) at its cursor; under any
    // other control the system menu opens.
    // Shift+F10 is the Menu key of keyboards without one.
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if (event->key() == Qt::Key_Menu || shiftF10) {
        // With no focused child the dialog itself stands in, and the system menu opens at its
        // centre.
        QWidget* focus = focusWidget() ? focusWidget() : this;
        QWidget* edit = nullptr;
        // A combo without typing has no line edit, so edit stays null and the system menu opens.
        if (auto* combo = qobject_cast<QComboBox*>(focus))
            edit = combo->lineEdit();
        else if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus))
            edit = focus;
        if (edit) {
            const QPoint at = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
            QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, edit->mapToGlobal(at));
            QApplication::sendEvent(edit, &menuEvent);
        } else {
            ShowSystemMenu(focus->mapToGlobal(focus->rect().center()));
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

void DialogWidget::contextMenuEvent(QContextMenuEvent* event) {
    ShowSystemMenu(event->globalPos());
}

void DialogWidget::ShowSystemMenu(const QPoint& globalPos) {
    if (!(m_impl.layout.style & kDialogSystemMenu))
        return;
    QMenu menu(this);
    menu.addAction(QCoreApplication::translate("Dialog", "&Close"))->setData(kScClose);
    for (const SystemMenu::Item& item : m_impl.systemMenu.Items()) {
        // Id 0 marks a separator, so a command of the program needs another id.
        if (item.id == 0)
            menu.addSeparator();
        else {
            QAction* action = menu.addAction(ToQt(item.text));
            action->setData(item.id);
            action->setCheckable(item.checkable);
            action->setChecked(item.checked);
        }
    }
    // exec blocks until the menu closes and returns null when it is dismissed; then no command
    // goes out.
    if (QAction* chosen = menu.exec(globalPos))
        m_impl.SysCommand(chosen->data().toInt());
}

void DialogWidget::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    m_impl.LayOut(size());
}

void DialogWidget::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    m_impl.Paint();
}

} // namespace zavrilon

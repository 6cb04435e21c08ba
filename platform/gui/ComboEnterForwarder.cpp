/*
 * Hands Return and keypad Enter to the dialog as a new key event and consumes the original, so the
 * combo does not act on it too.
 */
#include "platform/gui/ComboEnterForwarder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>

namespace zavrilon {

ComboEnterForwarder::ComboEnterForwarder(QComboBox* combo, QWidget* dialog)
    : QObject(combo), m_combo(combo), m_dialog(dialog) {}

bool ComboEnterForwarder::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // With the list open, Enter stays with the combo; once the dialog is destroyed, m_dialog
        // is null.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_dialog &&
            !m_combo->view()->isVisible()) {
            QKeyEvent copy(QEvent::KeyPress, key, static_cast<QKeyEvent*>(event)->modifiers());
            QApplication::sendEvent(m_dialog, &copy);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zavrilon

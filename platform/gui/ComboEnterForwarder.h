#pragma once

// Enter in an editable combo of a dialog: for the layer's sources only.

#include <QComboBox>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace zavrilon {

// Enter in a combo's edit field belongs to the dialog (its default button), as in a plain
// edit; the combo would otherwise swallow it.
class ComboEnterForwarder : public QObject {
public:
    ComboEnterForwarder(QComboBox* combo, QWidget* dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* m_combo;
    QPointer<QWidget> m_dialog;
};

} // namespace zavrilon

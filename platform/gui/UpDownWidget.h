#pragma once

// The up-down control of a dialog: for the layer's sources only.

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

namespace zavrilon {

// The arrows of an up-down control. It steps the integer in its buddy edit; the arrow
// keys in the edit step it too.
class UpDownWidget : public QWidget {
public:
    UpDownWidget(QWidget* parent, QLineEdit* buddy);

    // The platform's default range; the program sets none.
    static constexpr int kMinimum = 0;
    static constexpr int kMaximum = 32767;

    void Step(int delta);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QLineEdit> m_buddy;
    const QObject* m_buddyObject;
    int m_position = 0;
    int m_pressed = -1;
};

} // namespace zavrilon

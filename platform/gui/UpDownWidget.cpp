/*
 * Draws two arrow buttons, one above the other, and steps the integer in a line edit. Mouse
 * presses here and arrow keys caught by an event filter on the edit both end in Step. The edit's
 * text is the current value; m_position only stands in when that text is no integer. m_pressed
 * carries the held half from the mouse handlers to the painting: 0 upper, 1 lower, -1 none.
 */
#include "platform/gui/UpDownWidget.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace zavrilon {

UpDownWidget::UpDownWidget(QWidget* parent, QLineEdit* buddy)
    : QWidget(parent), m_buddy(buddy), m_buddyObject(buddy) {
    // A click on the arrows leaves the focus where it is, normally in the edit.
    setFocusPolicy(Qt::NoFocus);
    if (m_buddy)
        m_buddy->installEventFilter(this);
}

void UpDownWidget::Step(int delta) {
    if (!m_buddy || !isEnabled())
        return;
    bool ok = false;
    int value = m_buddy->text().trimmed().toInt(&ok);
    if (!ok)
        value = m_position;
    // Typed text may lie outside the range: "50000" stepped down gives 32767, not 49999. With
    // "abc" in the edit and 5 as the last stepped value, a step up gives 6.
    value = std::clamp(value + delta, kMinimum, kMaximum);
    m_position = value;
    m_buddy->setText(QString::number(value));
}

void UpDownWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int half = height() / 2;
    for (int part = 0; part < 2; ++part) {
        QStyleOptionButton option;
        option.initFrom(this);
        // The lower half takes the odd pixel: a height of 21 is drawn as 10 and 11, the same split
        // that mousePressEvent tests.
        option.rect = QRect(0, part * half, width(), part == 0 ? half : height() - half);
        option.state |= (m_pressed == part) ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
        QStyleOption arrow = option;
        arrow.rect = option.rect.adjusted(2, 2, -2, -2);
        style()->drawPrimitive(part == 0 ? QStyle::PE_IndicatorArrowUp
                                         : QStyle::PE_IndicatorArrowDown,
                               &arrow, &painter, this);
    }
}

void UpDownWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = event->position().y() < height() / 2 ? 0 : 1;
    Step(m_pressed == 0 ? 1 : -1);
    update();
}

void UpDownWidget::mouseReleaseEvent(QMouseEvent*) {
    m_pressed = -1;
    update();
}

bool UpDownWidget::eventFilter(QObject* watched, QEvent* event) {
    // Compared as a plain object: the filter also sees the buddy's own destruction.
    if (watched == m_buddyObject && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            // Consumed even when Step changes nothing, so the edit never handles these two keys
            // itself.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zavrilon

#include "platform/gui/TextFit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <climits>

namespace zavrilon {

namespace {

// A button's text as drawn: the mnemonic's ampersand is not shown.
QString Drawn(QString text) {
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int WidestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The width the control needs to show its text on as few lines as its kind allows; 0 when
// it shows no text.
int NeededWidth(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (label->text().isEmpty())
            return 0;
        // A few pixels more: the layout measures in fractions that the metrics round.
        const int chrome = label->width() - label->contentsRect().width() + 3;
        const QString text = label->buddy() ? Drawn(label->text()) : label->text();
        return chrome + WidestLine(label->fontMetrics(), text);
    }
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        if (button->text().isEmpty())
            return 0;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // The style's own padding inside the contents, as its size hint counts it.
        const int padding =
            2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button) / 2;
        return button->width() - contents.width() + padding +
               button->fontMetrics().horizontalAdvance(Drawn(button->text()));
    }
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i)
            widest = std::max(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
        if (widest == 0)
            return 0;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        return combo->width() - field.width() + widest + 4;
    }
    return 0;
}

// The height a label that wraps needs at its width; 0 for anything else.
int NeededHeight(QWidget* control) {
    auto* label = qobject_cast<QLabel*>(control);
    if (!label || !label->wordWrap() || label->text().isEmpty())
        return 0;
    return label->heightForWidth(label->width());
}

bool Overlap(int a0, int a1, int b0, int b1) {
    return a0 < b1 && b0 < a1;
}

struct Room {
    int left;
    int right;
    int bottom;
};

// How far the control may reach: up to its neighbours less the gap, inside the group box
// that holds it, and margin from the dialog's edges.
Room RoomOf(QWidget* control, const std::vector<QWidget*>& controls, const QSize& dialog,
            int margin, int gap, QWidget* yielding) {
    const QRect r = control->geometry();
    Room room{margin, dialog.width() - margin, dialog.height() - margin};
    for (QWidget* other : controls) {
        if (other == control)
            continue;
        if (other == yielding) {
            // Beside it, a control may take up to half of it.
            const QRect o = other->geometry();
            if (Overlap(r.top(), r.bottom() + 1, o.top(), o.bottom() + 1) &&
                o.left() >= r.right() + 1)
                room.right = std::min(room.right, o.left() + o.width() / 2 - gap);
            continue;
        }
        const QRect o = other->geometry();
        if (o.contains(r) && qobject_cast<QGroupBox*>(other)) {
            room.left = std::max(room.left, o.left() + gap);
            room.right = std::min(room.right, o.right() + 1 - gap);
            room.bottom = std::min(room.bottom, o.bottom() + 1 - gap);
            continue;
        }
        if (r.contains(o))
            continue; // the group's own controls
        if (Overlap(r.top(), r.bottom() + 1, o.top(), o.bottom() + 1)) {
            if (o.left() >= r.right() + 1)
                room.right = std::min(room.right, o.left() - gap);
            else if (o.right() + 1 <= r.left())
                room.left = std::max(room.left, o.right() + 1 + gap);
        }
        if (Overlap(r.left(), r.right() + 1, o.left(), o.right() + 1) && o.top() >= r.bottom() + 1)
            room.bottom = std::min(room.bottom, o.top() - gap);
    }
    return room;
}

// The yielding control gives up its left part to r, and the column left of it that reached
// its side follows r's new right edge.
void Yield(QWidget* yielding, const QRect& r, const std::vector<QWidget*>& controls,
           const std::vector<QRect>& before, int gap) {
    QRect y = yielding->geometry();
    if (!Overlap(r.top(), r.bottom() + 1, y.top(), y.bottom() + 1) || r.right() + gap < y.left())
        return;
    const int oldLeft = y.left();
    y.setLeft(r.right() + 1 + gap);
    yielding->setGeometry(y);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        QWidget* other = controls[i];
        const QRect o = other->geometry();
        if (other == yielding || !Overlap(o.top(), o.bottom() + 1, y.top(), y.bottom() + 1) ||
            before[i].right() + 1 < oldLeft - 3 * gap || before[i].right() >= oldLeft)
            continue;
        if (o.right() + 1 < y.left() - gap)
            other->setGeometry(o.adjusted(0, 0, y.left() - gap - o.right() - 1, 0));
    }
}

} // namespace

void FitTexts(const std::vector<QWidget*>& controls, const QSize& dialog, int margin, int gap,
              QWidget* yielding) {
    std::vector<QRect> before;
    for (QWidget* control : controls)
        before.push_back(control->geometry());
    for (QWidget* control : controls) {
        if (control == yielding)
            continue;
        QRect r = control->geometry();
        const int width = NeededWidth(control);
        if (width > r.width()) {
            const Room room = RoomOf(control, controls, dialog, margin, gap, yielding);
            const bool button = qobject_cast<QPushButton*>(control) != nullptr;
            int extra = width - r.width();
            // A button grows both ways, so that it stays where it was as far as it can.
            const int leftward =
                button ? std::min(extra / 2, std::max(0, r.left() - room.left)) : 0;
            const int rightward =
                std::min(extra - leftward, std::max(0, room.right - r.right() - 1));
            extra -= leftward + rightward;
            const int moreLeft =
                button ? std::min(extra, std::max(0, r.left() - leftward - room.left)) : 0;
            r.setLeft(r.left() - leftward - moreLeft);
            r.setRight(r.right() + rightward);
            control->setGeometry(r);
            if (yielding)
                Yield(yielding, r, controls, before, gap);
        }
        const int height = NeededHeight(control);
        if (height > r.height()) {
            const Room room = RoomOf(control, controls, dialog, margin, gap, yielding);
            r.setBottom(std::min(r.top() + height - 1, std::max(r.bottom(), room.bottom - 1)));
            control->setGeometry(r);
        }
    }
}

} // namespace zavrilon

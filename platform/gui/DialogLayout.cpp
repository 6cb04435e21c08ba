// The dialog on the screen: a window with a stretching control (the plot) may be resized,
// and the controls follow it, keeping the template's arrangement at the template's size;
// where the screen is smaller, the stretching control gives up room first, and what is
// still too large scrolls.

#include "platform/gui/DialogWidget.h"
#include "platform/gui/Internal.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace zavrilon {

namespace {

// Room the desktop's frame and title bar take around a window's client area.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 48;

bool Overlap(int a0, int a1, int b0, int b1) {
    return a0 < b1 && b0 < a1;
}

// Text boxes and frames widen with the window; labels, buttons and pictures keep their
// size and move.
bool Widens(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QGroupBox*>(w);
}

bool Heightens(const QWidget* w) {
    return qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QGroupBox*>(w);
}

Anchor Horizontal(const QRect& c, const QRect& s, const QWidget* w) {
    if (c.left() > s.right())
        return Anchor::Move;
    if (c.right() >= s.right()) {
        if (Widens(w))
            return Anchor::Grow;
        // A button on the right keeps to the right edge; a label that spans the row stays.
        return c.left() > s.center().x() ? Anchor::Move : Anchor::Stay;
    }
    // A text box reaching past the middle of the stretching control is a row's own box.
    if (qobject_cast<const QLineEdit*>(w) && c.right() >= s.center().x() && c.left() < s.left() + 4)
        return Anchor::Grow;
    return Anchor::Stay;
}

Anchor Vertical(const QRect& c, const QRect& s, const QWidget* w) {
    if (c.top() > s.bottom())
        return Anchor::Move;
    if (c.bottom() >= s.bottom() && c.top() >= s.top())
        return Heightens(w) ? Anchor::Grow : Anchor::Stay;
    return Anchor::Stay;
}

int ScrollBarWidth(const QWidget* w) {
    return w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
}

QRect Follow(const PlacedControl& c, int dx, int dy) {
    QRect r = c.design;
    switch (c.horizontal) {
    case Anchor::Stay:
        break;
    case Anchor::Move:
        r.translate(dx, 0);
        break;
    case Anchor::Grow:
        r.setWidth(std::max(1, r.width() + dx));
        break;
    }
    switch (c.vertical) {
    case Anchor::Stay:
        break;
    case Anchor::Move:
        r.translate(0, dy);
        break;
    case Anchor::Grow:
        r.setHeight(std::max(1, r.height() + dy));
        break;
    }
    return r;
}

} // namespace

QSize ScreenRoom(const QWidget* near) {
    QScreen* screen = near ? near->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QSize();
    const QRect available = screen->availableGeometry();
    return QSize(std::max(1, available.width() - kFrameWidth),
                 std::max(1, available.height() - kFrameHeight));
}

void DialogImpl::PlanLayout() {
    placed.clear();
    QWidget* stretch = nullptr;
    if (const auto it = controls.find(layout.stretchId);
        layout.stretchId != 0 && it != controls.end())
        stretch = it->second->Widget();
    const QRect s = stretch ? stretch->geometry() : QRect();
    for (QWidget* w : client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        PlacedControl c{w, w->geometry(), Anchor::Stay, Anchor::Stay};
        if (w == stretch) {
            c.horizontal = Anchor::Grow;
            c.vertical = Anchor::Grow;
        } else if (stretch) {
            c.horizontal = Horizontal(c.design, s, w);
            c.vertical = Vertical(c.design, s, w);
        }
        placed.push_back(c);
    }
    // The smallest layout: the stretching control keeps at least half its size, nothing
    // that moves comes nearer than a gap to what stays, nothing that widens narrower than
    // half of itself.
    int dx = 0;
    int dy = 0;
    if (stretch) {
        const int gap = owner.DialogUnitsToPixels(2, 2).x;
        dx = -s.width() / 2;
        dy = -s.height() / 2;
        for (const PlacedControl& m : placed) {
            if (m.horizontal == Anchor::Grow)
                dx = std::max(dx, -m.design.width() / 2);
            if (m.vertical == Anchor::Grow)
                dy = std::max(dy, -m.design.height() / 2);
            for (const PlacedControl& t : placed) {
                const QRect& a = m.design;
                const QRect& b = t.design;
                if (m.horizontal != Anchor::Stay && t.horizontal == Anchor::Stay &&
                    Overlap(a.top(), a.bottom() + 1, b.top(), b.bottom() + 1) &&
                    b.right() < a.left()) {
                    const int edge = m.horizontal == Anchor::Move ? a.left() : a.right();
                    dx = std::max(dx, b.right() + 1 + gap - edge);
                }
                if (m.vertical != Anchor::Stay && t.vertical == Anchor::Stay &&
                    b.bottom() < a.top()) {
                    const int edge = m.vertical == Anchor::Move ? a.top() : a.bottom();
                    dy = std::max(dy, b.bottom() + 1 + gap - edge);
                }
            }
        }
    }
    smallestSize =
        QSize(designSize.width() + std::min(0, dx), designSize.height() + std::min(0, dy));

    // The first size: the template's, or as much of it as the screen holds.
    QSize room = ScreenRoom(widget->parentWidget());
    if (room.isEmpty())
        room = designSize;
    QSize first = designSize.boundedTo(room);
    // Where the height must scroll, the window is wider by the scroll bar, so that the
    // width need not.
    if (first.height() < smallestSize.height())
        first.setWidth(std::min(room.width(), first.width() + ScrollBarWidth(widget)));
    if (stretch) {
        widget->setMinimumSize(smallestSize.boundedTo(room));
        widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        // Nothing to stretch: the template's size, or less where the screen is smaller.
        widget->setMinimumSize(first);
        widget->setMaximumSize(designSize);
    }
    widget->resize(first);
    LayOut(first);
}

void DialogImpl::LayOut(const QSize& size) {
    if (!scroll || !client || placed.empty())
        return;
    scroll->setGeometry(0, 0, size.width(), size.height());
    // The viewport takes its place now, not when first shown: placements before the window
    // shows measure through it.
    QResizeEvent resized(scroll->size(), QSize());
    QCoreApplication::sendEvent(scroll, &resized);
    QSize inner = size;
    if (size.height() < smallestSize.height())
        inner.setWidth(size.width() - ScrollBarWidth(widget));
    if (size.width() < smallestSize.width())
        inner.setHeight(size.height() - ScrollBarWidth(widget));
    const QSize content = inner.expandedTo(smallestSize);
    const int dx = content.width() - designSize.width();
    const int dy = content.height() - designSize.height();
    client->resize(content);
    for (const PlacedControl& c : placed) {
        if (c.widget)
            c.widget->setGeometry(Follow(c, dx, dy));
    }
    for (std::size_t i = 0; i < overlays.size(); ++i) {
        const auto& [child, placeholder] = overlays[i];
        if (child && placeholder)
            child->setGeometry(placeholder->geometry().translated(overlayOffsets[i]));
    }
}

} // namespace zavrilon

/*
 * Puts a Qt widget behind each created ChildWindow and turns Qt events into calls of its handlers.
 * RegisterWindowClass stores style, cursor and background under a name, which must happen before
 * Create looks that name up and builds a ChildWidget. Events then pass from the widget through
 * ChildImpl to the virtual On... methods, with points counted from inside the border. Widget and
 * owner may go in either order: the QPointer turns null when the widget is destroyed, and the
 * owner's destructor calls Orphan, so both sides test before they reach across.
 */
#include "platform/gui/ChildWindow.h"

#include "platform/CText.h"
#include "platform/gui/Internal.h"
#include "platform/gui/QtAccess.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QToolTip>

#include <map>

namespace zavrilon {

namespace {

// What a class name stands for. Each widget keeps its own copy, so a later change to the table
// does not touch windows that exist.
struct WindowClass {
    unsigned style;
    Cursor cursor;
    BackgroundBrush background;
};

// Built at the first call, so the table is ready however early a class is registered.
std::map<std::string, WindowClass>& Classes() {
    static std::map<std::string, WindowClass> classes;
    return classes;
}

bool g_failRegistration = false;

// Packs buttons and modifier keys into one number; a left press with Shift held gives 0x0001 |
// 0x0004 = 0x0005. The button that caused the event is added to those held down.
unsigned MouseFlags(const QMouseEvent* event) {
    unsigned flags = 0;
    const Qt::MouseButtons buttons = event->buttons() | event->button();
    if (buttons & Qt::LeftButton)
        flags |= 0x0001;
    if (buttons & Qt::RightButton)
        flags |= 0x0002;
    if (event->modifiers() & Qt::ShiftModifier)
        flags |= 0x0004;
    if (event->modifiers() & Qt::ControlModifier)
        flags |= 0x0008;
    if (buttons & Qt::MiddleButton)
        flags |= 0x0010;
    return flags;
}

} // namespace

// Lets tests take the path where a class cannot be registered.
void SetWindowClassRegistrationFailsForTesting(bool fail) {
    g_failRegistration = fail;
}

std::string RegisterWindowClass(unsigned classStyle, const Cursor& cursor,
                                BackgroundBrush background) {
    if (g_failRegistration)
        return {};
    // The name is made from the values themselves, so registering the same ones again yields the
    // same name and overwrites an equal entry.
    const std::string name = FormatC("Zavrilon:%x:%d:%d:%d", classStyle, cursor.id,
                                     cursor.arrow ? 1 : 0, static_cast<int>(background));
    Classes()[name] = {classStyle, cursor, background};
    return name;
}

// The Qt side of a ChildWindow. It draws the border, takes it off the coordinates and sizes it
// reports, and stays quiet towards the owner once orphaned.
class ChildWidget : public QWidget {
public:
    ChildWidget(QWidget* parent, ChildWindow* owner, const WindowClass& windowClass, bool border,
                bool tabStop)
        : QWidget(parent), m_owner(owner), m_class(windowClass), m_border(border) {
        // Without tracking, Qt reports moves only while a button is down.
        setMouseTracking(true);
        // Reached by Tab only: a click never takes the focus from the dialog's controls.
        setFocusPolicy(tabStop ? Qt::TabFocus : Qt::NoFocus);
        // Right clicks belong to the window, not to the dialog's context menu.
        setContextMenuPolicy(Qt::PreventContextMenu);
        if (m_class.background == BackgroundBrush::White) {
            QPalette p = palette();
            p.setColor(QPalette::Window, Qt::white);
            setPalette(p);
            setAutoFillBackground(true);
        }
        if (!m_class.cursor.IsNull())
            setCursor(QtCursor(m_class.cursor));
    }

    void Orphan() { m_owner = nullptr; }
    int Inset() const { return m_border ? 1 : 0; }
    int id = 0;
    // The area is in client coordinates, without the border; event() adds the inset again for Qt.
    struct Tip {
        Rect area;
        QString text;
    };
    std::map<int, Tip> tips;
    // The widget is the parent of these actions; SetContextMenu replaces the whole list.
    QList<QAction*> commands;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Gives the point relative to the client area and tells whether it lies inside. In a bordered
    // widget 100 wide the client width is 98: x = 1 becomes 0, while x = 99 becomes 98 and is
    // outside, so clicks on the border are not reported.
    bool ClientPoint(const QMouseEvent* event, Point& point) const {
        const QPoint p = event->position().toPoint() - QPoint(Inset(), Inset());
        point = {p.x(), p.y()};
        return p.x() >= 0 && p.y() >= 0 && p.x() < width() - 2 * Inset() &&
               p.y() < height() - 2 * Inset();
    }

    ChildWindow* m_owner;
    WindowClass m_class;
    bool m_border;

    friend struct ChildImpl;
};

// Any other widget, or a null pointer, has no border of this kind and gives 0.
int ClientInset(const QWidget* widget) {
    const auto* child = dynamic_cast<const ChildWidget*>(widget);
    return child ? child->Inset() : 0;
}

// One ChildWindow's link to its widget, together with the static functions through which
// ChildWidget reaches the handlers.
struct ChildImpl {
    QPointer<ChildWidget> widget;
    // -1 matches no real size, so the first report gets through even when it is 0 by 0.
    int lastWidth = -1;
    int lastHeight = -1;

    static void Paint(ChildWindow& w) { w.OnPaint(); }
    static void Sized(ChildWindow& w, int cx, int cy) { w.OnWidgetSized(cx, cy); }
    // Other buttons are dropped here without a call.
    static void Press(ChildWindow& w, Qt::MouseButton button, unsigned flags, Point p) {
        if (button == Qt::LeftButton)
            w.OnLButtonDown(flags, p);
        else if (button == Qt::RightButton)
            w.OnRButtonDown(flags, p);
    }
    static void DoubleClick(ChildWindow& w, unsigned flags, Point p) {
        w.OnLButtonDblClk(flags, p);
    }
    static void Move(ChildWindow& w, unsigned flags, Point p) { w.OnMouseMove(flags, p); }
    static bool Key(ChildWindow& w, unsigned key) { return w.OnKeyDown(key); }
    static void Focus(ChildWindow& w, bool in) { in ? w.OnSetFocus() : w.OnKillFocus(); }
    static bool WantsMenu(ChildWindow& w, Point p) { return w.OnContextMenu(p); }
    static void Command(ChildWindow& w, int id) { w.OnCommand(id); }
};

void ChildWidget::paintEvent(QPaintEvent*) {
    // The owner paints first, so the border lies over whatever it draws at the edge.
    if (m_owner)
        ChildImpl::Paint(*m_owner);
    if (m_border) {
        // Four strips one logical pixel wide: solid at any scale, where a one-pixel pen
        // could fall between device pixels.
        QPainter painter(this);
        const int w = width();
        const int h = height();
        for (const QRect& edge :
             {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 0, 1, h), QRect(w - 1, 0, 1, h)})
            painter.fillRect(edge, Qt::black);
    }
}

void ChildWidget::resizeEvent(QResizeEvent*) {
    if (m_owner)
        ChildImpl::Sized(*m_owner, std::max(0, width() - 2 * Inset()),
                         std::max(0, height() - 2 * Inset()));
}

void ChildWidget::mousePressEvent(QMouseEvent* event) {
    Point p;
    if (m_owner && ClientPoint(event, p))
        ChildImpl::Press(*m_owner, event->button(), MouseFlags(event), p);
}

void ChildWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // Without the class's double-click style the second click is a plain press.
    if (!(m_class.style & kCsDoubleClicks) || event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    Point p;
    if (m_owner && ClientPoint(event, p))
        ChildImpl::DoubleClick(*m_owner, MouseFlags(event), p);
}

void ChildWidget::mouseMoveEvent(QMouseEvent* event) {
    Point p;
    if (m_owner && ClientPoint(event, p))
        ChildImpl::Move(*m_owner, MouseFlags(event), p);
}

void ChildWidget::keyPressEvent(QKeyEvent* event) {
    // The window's own menu, not the dialog's; Shift+F10 is the Menu key of keyboards
    // without one.
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
    if ((menuKey || shiftF10) && !commands.isEmpty()) {
        const QPoint at = rect().center();
        // The keyboard reason makes contextMenuEvent skip the owner's OnContextMenu question,
        // which is about a mouse position. The menu opens at the widget's centre.
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, at, mapToGlobal(at));
        contextMenuEvent(&menuEvent);
        event->accept();
        return;
    }
    unsigned key = 0;
    // Keys on the numeric pad carry an extra modifier bit; without taking it off they would fail
    // the test for no modifiers. Combinations such as Ctrl+Left leave key at 0 and go on to Qt.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // + often needs Shift.
    if (modifiers == Qt::NoModifier ||
        (modifiers == Qt::ShiftModifier && event->key() == Qt::Key_Plus)) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            key = kVkReturn;
            break;
        case Qt::Key_Space:
            key = kVkSpace;
            break;
        case Qt::Key_Home:
            key = kVkHome;
            break;
        case Qt::Key_Left:
            key = kVkLeft;
            break;
        case Qt::Key_Up:
            key = kVkUp;
            break;
        case Qt::Key_Right:
            key = kVkRight;
            break;
        case Qt::Key_Down:
            key = kVkDown;
            break;
        // The equals key counts as plus, so that it works without Shift where both signs share a
        // key.
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            key = kVkAdd;
            break;
        case Qt::Key_Minus:
            key = kVkSubtract;
            break;
        default:
            break;
        }
    }
    // A key the owner does not use goes to the base class, which lets it travel on to the parent.
    if (m_owner && key != 0 && ChildImpl::Key(*m_owner, key))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void ChildWidget::contextMenuEvent(QContextMenuEvent* event) {
    if (commands.isEmpty() || !m_owner) {
        event->ignore();
        return;
    }
    if (event->reason() == QContextMenuEvent::Mouse) {
        const Point p{event->pos().x() - Inset(), event->pos().y() - Inset()};
        // When the owner declines, no menu appears, but the event is still accepted so that the
        // parent does not open its own.
        if (!ChildImpl::WantsMenu(*m_owner, p)) {
            event->accept();
            return;
        }
    }
    QMenu menu(this);
    menu.addActions(commands);
    // exec returns when the menu closes. A chosen action fires its triggered signal, which leads
    // to OnCommand through the connection made in SetContextMenu.
    menu.exec(event->globalPos());
    event->accept();
}

void ChildWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (m_owner)
        ChildImpl::Focus(*m_owner, true);
}

void ChildWidget::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    if (m_owner)
        ChildImpl::Focus(*m_owner, false);
}

bool ChildWidget::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const Point p{help->pos().x() - Inset(), help->pos().y() - Inset()};
    // The map is ordered by id, so where areas overlap the lowest id wins.
    for (const auto& [tipId, tip] : tips) {
        if (tip.area.Contains(p)) {
            const Rect& a = tip.area;
            // Shown until the pointer leaves the area.
            QToolTip::showText(help->globalPos(), tip.text, this,
                               QRect(a.left + Inset(), a.top + Inset(), a.Width(), a.Height()));
            return true;
        }
    }
    // Outside the areas an old tip is taken down; the event is marked ignored but does not reach
    // the base class.
    QToolTip::hideText();
    event->ignore();
    return true;
}

ChildWindow::ChildWindow() : m_child(std::make_unique<ChildImpl>()) {}

ChildWindow::~ChildWindow() {
    // The derived window is gone already: no handler may reach it any more.
    if (m_child->widget)
        m_child->widget->Orphan();
}

bool ChildWindow::Create(const std::string& className, const std::string& windowName,
                         unsigned style, const Rect& rect, Window* parent, int id) {
    const auto it = Classes().find(className);
    // Fails for an unregistered name, which includes the empty result of a failed registration,
    // for a parent that is missing or not yet created, and for a second Create on a live window.
    if (it == Classes().end() || !parent || !parent->IsCreated() || IsCreated())
        return false;
    auto* widget =
        new ChildWidget(parent->Widget(), this, it->second, style & kWsBorder, style & kWsTabStop);
    widget->id = id;
    widget->setProperty("zavrilonText", ToQt(windowName));
    widget->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    // Stored before the size report below, because an OnSize handler may call SetCursor or
    // SetToolTip, which do nothing while there is no widget.
    m_child->widget = widget;
    Attach(widget, true);
    // The creation's own size message.
    const int inset = widget->Inset();
    OnWidgetSized(std::max(0, rect.Width() - 2 * inset), std::max(0, rect.Height() - 2 * inset));
    widget->setVisible(style & kWsVisible);
    return true;
}

void ChildWindow::SetCursor(const Cursor& cursor) {
    if (m_child->widget)
        m_child->widget->setCursor(QtCursor(cursor));
}

void ChildWindow::SetToolTip(int id, const Rect& area, const std::string& text) {
    if (!m_child->widget)
        return;
    // Empty text removes the tip; a known id gets its area and text replaced.
    if (text.empty())
        m_child->widget->tips.erase(id);
    else
        m_child->widget->tips[id] = {area, ToQt(text)};
}

void ChildWindow::SetContextMenu(const std::vector<MenuCommand>& items) {
    ChildWidget* widget = m_child->widget;
    if (!widget)
        return;
    // Removing the old actions also ends their shortcuts, so an old command cannot fire beside a
    // new one.
    for (QAction* action : widget->commands) {
        widget->removeAction(action);
        delete action;
    }
    widget->commands.clear();
    for (const MenuCommand& item : items) {
        auto* action = new QAction(ToQt(item.text), widget);
        if (!item.shortcut.empty()) {
            action->setShortcut(QKeySequence(ToQt(item.shortcut)));
            // A dialog-wide shortcut works anywhere in the window; the other kind needs the focus
            // on this widget.
            action->setShortcutContext(item.dialogWide ? Qt::WindowShortcut : Qt::WidgetShortcut);
        }
        // Copied for the lambda, which runs long after item is gone.
        const int id = item.id;
        QObject::connect(action, &QAction::triggered, widget, [this, id] {
            if (m_child->widget)
                ChildImpl::Command(*this, id);
        });
        // Shortcuts work only for actions added to a widget; the menu itself is built anew from
        // commands each time it opens.
        widget->addAction(action);
        widget->commands.append(action);
    }
    // The default policy makes Qt call contextMenuEvent; with no items the right click stays
    // blocked, as after construction.
    widget->setContextMenuPolicy(items.empty() ? Qt::PreventContextMenu : Qt::DefaultContextMenu);
}

int ChildWindow::Id() const {
    return m_child->widget ? m_child->widget->id : 0;
}

// Reports a size once. Create calls this directly and Qt may send a resize event with the same
// numbers later, which is dropped here.
void ChildWindow::OnWidgetSized(int width, int height) {
    if (width == m_child->lastWidth && height == m_child->lastHeight)
        return;
    m_child->lastWidth = width;
    m_child->lastHeight = height;
    OnSize(0, width, height);
}

// The default handlers do nothing, so a derived window overrides just those it needs.
void ChildWindow::OnSize(int, int, int) {}
void ChildWindow::OnMouseMove(unsigned, Point) {}
void ChildWindow::OnLButtonDown(unsigned, Point) {}
void ChildWindow::OnRButtonDown(unsigned, Point) {}
void ChildWindow::OnLButtonDblClk(unsigned, Point) {}
bool ChildWindow::OnKeyDown(unsigned) {
    // False means not used, so the key goes on to the parent.
    return false;
}
void ChildWindow::OnSetFocus() {}
bool ChildWindow::OnContextMenu(Point) {
    // By default the menu may open at any point.
    return true;
}
void ChildWindow::OnCommand(int) {}
void ChildWindow::OnKillFocus() {}

} // namespace zavrilon

/*
 * Puts one toolkit widget behind a small window interface: a Window is bound to its widget by
 * Attach, loosed from it by Detach, and the calls in between look the widget up afresh and do
 * little or nothing when there is none. Text, focus and geometry calls translate between the
 * program's conventions (UTF-8, exclusive right and bottom edges, client sizes) and the toolkit's.
 * Beside the widget lives a PosterState, shared with the UiPosters handed out, through which other
 * threads queue work; its context pointer decides whether a post is accepted. Control adds the
 * calls that suit only combo boxes, push buttons or multi-line edits.
 */
#include "platform/gui/Internal.h"
#include "platform/gui/QtAccess.h"

#include "platform/gui/Resources.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>

#include <utility>

namespace zavrilon {

bool UiPoster::Post(std::function<void()> call) const {
    if (!m_state)
        return false;
    // Held across both the check and the queueing: Detach and the destroyed handler clear context
    // under the same mutex, so the object cannot go away between the two steps.
    std::lock_guard<std::mutex> lock(m_state->mutex);
    if (!m_state->context)
        return false;
    // Queued even when the caller is on the user-interface thread, so the call never runs while
    // the mutex is held. The toolkit drops a queued call whose context object is destroyed first,
    // so true means queued, not run.
    QMetaObject::invokeMethod(m_state->context, std::move(call), Qt::QueuedConnection);
    return true;
}

bool IsUiThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    // Without an application object there is no such thread, and the answer is false.
    return app && QThread::currentThread() == app->thread();
}

Window::Window() : m_impl(std::make_unique<WindowImpl>()) {}

Window::~Window() {
    // Read before Detach, which clears the pointer. Detaching first also makes the posters refuse
    // calls before the widget is deleted.
    QWidget* widget = m_impl->widget;
    Detach();
    if (widget && m_impl->owned)
        delete widget;
}

void Window::Attach(QWidget* widget, bool owned) {
    Detach();
    m_impl->widget = widget;
    m_impl->owned = owned;
    if (!widget)
        return;
    // Posts go to a small object owned by the widget; when the widget goes, the poster
    // forgets it first, so no call is queued for a dead window.
    auto* context = new QObject(widget);
    // The two mutexes are taken one after the other, never nested, here and in Detach, so no lock
    // order has to be kept between them.
    std::shared_ptr<PosterState> state;
    {
        std::lock_guard<std::mutex> lock(m_impl->posterMutex);
        state = m_impl->poster;
    }
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        state->context = context;
    }
    // Weak, so the connection does not keep the state alive. It names the state of this
    // attachment, so an old widget that dies after a new Attach cannot clear the new context.
    std::weak_ptr<PosterState> weak = state;
    // The widget itself is the context: the connection lasts exactly as long as the widget.
    QObject::connect(widget, &QObject::destroyed, widget, [weak] {
        if (auto state = weak.lock()) {
            std::lock_guard<std::mutex> lock(state->mutex);
            state->context = nullptr;
        }
    });
}

void Window::Detach() {
    // A new state, so that posters handed out for the old widget stay dead.
    std::shared_ptr<PosterState> old;
    {
        std::lock_guard<std::mutex> lock(m_impl->posterMutex);
        old = std::exchange(m_impl->poster, std::make_shared<PosterState>());
    }
    {
        std::lock_guard<std::mutex> lock(old->mutex);
        old->context = nullptr;
    }
    m_impl->widget = nullptr;
}

// Does nothing by default; a derived window overrides it to lay out its contents when MoveWindow
// reports a client size.
void Window::OnWidgetSized(int, int) {}

bool Window::IsCreated() const {
    return m_impl->widget != nullptr;
}

QWidget* Window::Widget() const {
    return m_impl->widget;
}

void Window::ShowWindow(int showCommand) {
    if (QWidget* w = Widget())
        w->setVisible(showCommand != kSwHide);
}

bool Window::IsVisible() const {
    QWidget* w = Widget();
    // Asks whether the window itself was hidden, not whether it is on screen: a control that is
    // not hidden counts as visible even while its dialog has yet to be shown.
    return w && !w->isHidden();
}

void Window::EnableWindow(bool enable) {
    QWidget* w = Widget();
    if (!w)
        return;
    QWidget* top = w->window();
    if (top == w) {
        w->setEnabled(enable);
        return;
    }
    if (!enable) {
        // The toolkit would hand the focus of a disabled control to the next one, where
        // Enter and Space press the wrong button. The dialog holds it meanwhile, so Enter
        // goes to its default button and keys reach no other control.
        QWidget* focus = top->focusWidget();
        // The focus may be in a part of the control, such as a combo's edit field; that inner
        // widget is what gets remembered. On a second disabling the dialog holds the focus, so the
        // remembered widget is not overwritten.
        if (focus && (focus == w || w->isAncestorOf(focus))) {
            m_impl->parkedFocus = focus;
            top->setFocus(Qt::OtherFocusReason);
        }
        w->setEnabled(false);
        return;
    }
    // Must come before the test of parked below, since a part of a disabled control counts as
    // disabled too.
    w->setEnabled(true);
    // Back where it was, unless the user has put the focus elsewhere meanwhile.
    const QPointer<QWidget> parked = std::exchange(m_impl->parkedFocus, nullptr);
    if (parked && top->focusWidget() == top && parked->isEnabled() && parked->isVisible())
        parked->setFocus(Qt::OtherFocusReason);
}

bool Window::IsEnabled() const {
    QWidget* w = Widget();
    return w && w->isEnabled();
}

void Window::SetWindowText(const std::string& text) {
    QWidget* w = Widget();
    if (!w)
        return;
    const QString q = ToQt(text);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(q);
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(w)) {
        QString plain = q;
        // The edit works with bare line feeds; GetWindowText turns them back into pairs, so "a\nb"
        // set here is read as "a\r\nb".
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        multi->setPlainText(plain);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // A combo that is not editable ignores the text; its selection is changed through
        // SetCurSel.
        if (combo->isEditable())
            combo->setEditText(q);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(q);
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        group->setTitle(q);
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        // An icon button keeps its caption without showing it.
        button->setProperty("zavrilonCaption", q);
        if (!button->property("zavrilonIconOnly").toBool())
            button->setText(q);
    } else if (w->isWindow()) {
        w->setWindowTitle(q);
    } else {
        w->setProperty("zavrilonText", q);
    }
}

std::string Window::GetWindowText() const {
    QWidget* w = Widget();
    if (!w)
        return {};
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return FromQt(edit->text());
    if (auto* multi = qobject_cast<QPlainTextEdit*>(w)) {
        QString text = multi->toPlainText();
        text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        return FromQt(text);
    }
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return FromQt(combo->currentText());
    if (auto* label = qobject_cast<QLabel*>(w))
        return FromQt(label->text());
    if (auto* group = qobject_cast<QGroupBox*>(w))
        return FromQt(group->title());
    // Read from the property that SetWindowText fills, because an icon button's own text does not
    // hold the caption.
    if (auto* button = qobject_cast<QPushButton*>(w))
        return FromQt(button->property("zavrilonCaption").toString());
    if (w->isWindow())
        return FromQt(w->windowTitle());
    return FromQt(w->property("zavrilonText").toString());
}

void Window::MoveWindow(int x, int y, int width, int height, bool repaint) {
    QWidget* w = Widget();
    if (!w)
        return;
    w->setGeometry(x, y, width, height);
    // Size handlers run now, as the move's own consequence, even while the window is
    // hidden (the toolkit would otherwise defer them until it is shown).
    const int inset = ClientInset(w);
    // Computed from the size asked for, less the inset on both sides: 200 by 100 with an inset of
    // 2 reports 196 by 96. A window smaller than its insets reports 0, not a negative size.
    OnWidgetSized(std::max(0, width - 2 * inset), std::max(0, height - 2 * inset));
    if (repaint)
        w->update();
}

void Window::SetFocus() {
    if (QWidget* w = Widget())
        w->setFocus(Qt::OtherFocusReason);
}

bool Window::HasFocus() const {
    QWidget* w = Widget();
    if (!w)
        return false;
    // The top-level window remembers its focus widget while another window is active, so this can
    // be true without the keyboard being here.
    QWidget* focus = w->window()->focusWidget();
    return focus && (focus == w || w->isAncestorOf(focus));
}

Rect Window::GetWindowRect() const {
    QWidget* w = Widget();
    if (!w)
        return {};
    if (w->isWindow()) {
        const QRect frame = w->frameGeometry();
        // Right and bottom are exclusive. QRect::right() is one less: for left 10 and width 100 it
        // gives 109, where this gives 110.
        return {frame.left(), frame.top(), frame.left() + frame.width(),
                frame.top() + frame.height()};
    }
    const QPoint topLeft = w->mapToGlobal(QPoint(0, 0));
    return {topLeft.x(), topLeft.y(), topLeft.x() + w->width(), topLeft.y() + w->height()};
}

Rect Window::GetClientRect() const {
    QWidget* w = Widget();
    if (!w)
        return {};
    const int inset = ClientInset(w);
    return {0, 0, std::max(0, w->width() - 2 * inset), std::max(0, w->height() - 2 * inset)};
}

int Window::CaptionHeight() const {
    QWidget* w = Widget();
    if (!w || !w->isWindow())
        return 0;
    const QRect frame = w->frameGeometry();
    const QRect client = w->geometry();
    // The side border's width is taken for the top border's as well, and subtracted to leave the
    // title bar alone. With the frame at (100, 100) and the client at (104, 130), side is 4 and
    // the caption 26.
    const int side = client.left() - frame.left();
    return std::max(0, client.top() - frame.top() - side);
}

void Window::Invalidate() {
    if (QWidget* w = Widget())
        w->update();
}

void Window::RedrawNow() {
    if (QWidget* w = Widget())
        w->repaint();
}

// Take the poster after Attach: attaching replaces the state, so one taken earlier refuses its
// calls. The lock lets another thread ask while the state is being exchanged.
UiPoster Window::Poster() const {
    std::lock_guard<std::mutex> lock(m_impl->posterMutex);
    return UiPoster(m_impl->poster);
}

Control::Control(QWidget* widget) {
    // Not owned: destroying the Control leaves the widget in its dialog.
    Attach(widget, false);
}

int Control::GetCurSel() const {
    auto* combo = qobject_cast<QComboBox*>(Widget());
    return combo ? combo->currentIndex() : -1;
}

void Control::SetCurSel(int index) {
    // An index out of range clears the selection: with three items, 3 becomes -1.
    if (auto* combo = qobject_cast<QComboBox*>(Widget()))
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
}

int Control::GetCount() const {
    auto* combo = qobject_cast<QComboBox*>(Widget());
    return combo ? combo->count() : 0;
}

std::string Control::GetItemText(int index) const {
    auto* combo = qobject_cast<QComboBox*>(Widget());
    return combo && index >= 0 && index < combo->count() ? FromQt(combo->itemText(index))
                                                         : std::string();
}

void Window::SetTabOrderAfter(const Window& previous) {
    if (Widget() && previous.Widget())
        QWidget::setTabOrder(previous.Widget(), Widget());
}

void Window::SetAccessibleText(const std::string& name, const std::string& description) {
    if (QWidget* widget = Widget()) {
        widget->setAccessibleName(ToQt(name));
        widget->setAccessibleDescription(ToQt(description));
    }
}

void Control::AddContextMenuItem(const std::string& text, std::function<void()> chosen) {
    auto* edit = qobject_cast<QPlainTextEdit*>(Widget());
    if (!edit)
        return;
    auto* action = new QAction(ToQt(text), edit);
    QObject::connect(action, &QAction::triggered, edit, [chosen = std::move(chosen)] { chosen(); });
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(edit, &QWidget::customContextMenuRequested, edit,
                     [edit, action](const QPoint& at) {
                         // The standard menu is built anew for each request and belongs to the
                         // caller, hence the unique_ptr. The action belongs to the edit, so it
                         // outlives each menu it is added to.
                         std::unique_ptr<QMenu> menu(edit->createStandardContextMenu(at));
                         menu->addSeparator();
                         menu->addAction(action);
                         menu->exec(edit->viewport()->mapToGlobal(at));
                     });
}

void Control::SetItems(const std::vector<std::string>& items) {
    auto* combo = qobject_cast<QComboBox*>(Widget());
    if (!combo)
        return;
    combo->clear();
    for (const std::string& item : items)
        combo->addItem(ToQt(item));
    // Adding the first item to an empty combo box selects it, so the selection is cleared last.
    combo->setCurrentIndex(-1);
}

void Control::SetIcon(const Icon& icon) {
    auto* button = qobject_cast<QPushButton*>(Widget());
    if (!button)
        return;
    button->setIcon(QtIcon(icon, button->property("zavrilonPictureWord").toString()));
    // The button's shorter side less 6, kept within 16 to 32: a 40 by 24 button gets 18, a 60 by
    // 60 one 32. The size is read now, so a later resize leaves the icon as it is.
    const int side = std::max(16, std::min(32, std::min(button->width(), button->height()) - 6));
    button->setIconSize(QSize(side, side));
}

} // namespace zavrilon

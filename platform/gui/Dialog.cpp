#include "platform/gui/Dialog.h"

#include "platform/CText.h"
#include "platform/gui/Application.h"
#include "platform/gui/Internal.h"
#include "platform/gui/QtAccess.h"
#include "platform/gui/Shell.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOption>

#include <climits>
#include <limits>
#include <optional>

namespace zavrilon {

namespace {

// The arrows of an up-down control. It steps the integer in its buddy edit; the arrow
// keys in the edit step it too.
class UpDownWidget : public QWidget {
public:
    UpDownWidget(QWidget* parent, QLineEdit* buddy)
        : QWidget(parent), m_buddy(buddy), m_buddyObject(buddy) {
        setFocusPolicy(Qt::NoFocus);
        if (m_buddy)
            m_buddy->installEventFilter(this);
    }

    // The platform's default range; the program sets none.
    static constexpr int kMinimum = 0;
    static constexpr int kMaximum = 32767;

    void Step(int delta) {
        if (!m_buddy || !isEnabled())
            return;
        bool ok = false;
        int value = m_buddy->text().trimmed().toInt(&ok);
        if (!ok)
            value = m_position;
        value = std::clamp(value + delta, kMinimum, kMaximum);
        m_position = value;
        m_buddy->setText(QString::number(value));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int half = height() / 2;
        for (int part = 0; part < 2; ++part) {
            QStyleOptionButton option;
            option.initFrom(this);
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

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return;
        m_pressed = event->position().y() < height() / 2 ? 0 : 1;
        Step(m_pressed == 0 ? 1 : -1);
        update();
    }

    void mouseReleaseEvent(QMouseEvent*) override {
        m_pressed = -1;
        update();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Compared as a plain object: the filter also sees the buddy's own destruction.
        if (watched == m_buddyObject && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                Step(key == Qt::Key_Up ? 1 : -1);
                return true;
            }
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    QPointer<QLineEdit> m_buddy;
    const QObject* m_buddyObject;
    int m_position = 0;
    int m_pressed = -1;
};

// Enter in a combo's edit field belongs to the dialog (its default button), as in a plain
// edit; the combo would otherwise swallow it.
class ComboEnterForwarder : public QObject {
public:
    ComboEnterForwarder(QComboBox* combo, QWidget* dialog)
        : QObject(combo), m_combo(combo), m_dialog(dialog) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_dialog &&
                !m_combo->view()->isVisible()) {
                QKeyEvent copy(QEvent::KeyPress, key, static_cast<QKeyEvent*>(event)->modifiers());
                QApplication::sendEvent(m_dialog, &copy);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QComboBox* m_combo;
    QPointer<QWidget> m_dialog;
};

bool IsBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// An integer with optional blanks around it and an optional sign, within the int range.
std::optional<int> ParseInt(const QString& text) {
    int i = 0;
    const int n = static_cast<int>(text.size());
    while (i < n && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        negative = text[i++] == QLatin1Char('-');
    long long value = 0;
    int digits = 0;
    while (i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9')) {
        value = value * 10 + (text[i].unicode() - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            return std::nullopt;
        ++i;
        ++digits;
    }
    while (i < n && IsBlank(text[i]))
        ++i;
    if (digits == 0 || i != n)
        return std::nullopt;
    value = negative ? -value : value;
    if (value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

// The dialog's window: routes Escape, the close box, paint and the context menu to the
// program's dialog.
class DialogWidget : public QDialog {
public:
    DialogWidget(QWidget* parent, DialogImpl& impl) : QDialog(parent), m_impl(impl) {}

    void reject() override;
    // The system menu at a point of the screen; the chosen item goes to OnSysCommand.
    void ShowSystemMenu(const QPoint& globalPos);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    DialogImpl& m_impl;
};

struct DialogImpl {
    Dialog& owner;
    const DialogTemplate& layout;
    Window* parent;
    QPointer<DialogWidget> widget;
    std::map<int, std::unique_ptr<Control>> controls;
    std::map<int, std::function<void()>> clicked;
    std::map<int, std::function<void()>> selectionChanged;
    SystemMenu systemMenu;
    int baseX = 1;
    int baseY = 1;
    bool running = false;
    bool endRequested = false;
    int endCode = 0;

    void Command(int id) {
        if (const auto it = clicked.find(id); it != clicked.end()) {
            it->second();
        } else if (id == kIdOk) {
            owner.OnOK();
        } else if (id == kIdCancel) {
            owner.OnCancel();
        }
    }

    void Cancel() { owner.OnCancel(); }
    void SysCommand(int id) { owner.OnSysCommand(id, 0); }
    void Paint() { owner.OnPaint(); }
    void Help() { owner.OnHelp(); }

    void SelectionChange(int id) {
        if (const auto it = selectionChanged.find(id); it != selectionChanged.end())
            it->second();
    }

    QRect ToPixels(int x, int y, int w, int h) const {
        const Point topLeft = owner.DialogUnitsToPixels(x, y);
        const Point size = owner.DialogUnitsToPixels(w, h);
        return QRect(topLeft.x, topLeft.y, size.x, size.y);
    }

    void Build();
    QWidget* BuildControl(const ControlTemplate& control, QWidget* previous);
};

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
    if (event->key() == Qt::Key_Menu) {
        QWidget* focus = focusWidget() ? focusWidget() : this;
        QWidget* edit = nullptr;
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
    menu.addAction(QStringLiteral("&Close"))->setData(kScClose);
    for (const SystemMenu::Item& item : m_impl.systemMenu.Items()) {
        if (item.id == 0)
            menu.addSeparator();
        else {
            QAction* action = menu.addAction(ToQt(item.text));
            action->setData(item.id);
            action->setCheckable(item.checkable);
            action->setChecked(item.checked);
        }
    }
    if (QAction* chosen = menu.exec(globalPos))
        m_impl.SysCommand(chosen->data().toInt());
}

void DialogWidget::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    m_impl.Paint();
}

// Styles set a group's title in from the frame by different amounts; where the template's
// width would clip the title, the group grows to the right, as far in again as the title
// stands in.
static void WidenToHoldTitle(QGroupBox* group) {
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = group->alignment();
    const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxLabel, group);
    const int needed = label.right() + 1 + std::max(0, label.left());
    if (needed > group->width())
        group->resize(needed, group->height());
}

QWidget* DialogImpl::BuildControl(const ControlTemplate& c, QWidget* previous) {
    QWidget* parentWidget = widget;
    const QRect rect = ToPixels(c.x, c.y, c.width, c.height);
    const QString text = ToQt(c.text);
    QWidget* result = nullptr;
    switch (c.kind) {
    case ControlKind::Static: {
        auto* label = new QLabel(text, parentWidget);
        Qt::Alignment align = (c.style & kStyleCentre) ? Qt::AlignHCenter : Qt::AlignLeft;
        align |= (c.style & kStyleCentreVertical) ? Qt::AlignVCenter : Qt::AlignTop;
        label->setAlignment(align);
        label->setWordWrap(!(c.style & kStyleCentreVertical));
        label->setTextFormat(Qt::PlainText);
        if (c.style & kStyleSunken)
            label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        label->setGeometry(rect);
        result = label;
        break;
    }
    case ControlKind::Picture: {
        auto* label = new QLabel(parentWidget);
        const QPixmap pixmap = QtBitmap(Bitmap{c.imageId});
        label->setPixmap(pixmap);
        int edge = 0;
        if (c.style & kStyleModalFrame) {
            label->setFrameStyle(QFrame::Panel | QFrame::Raised);
            label->setLineWidth(2);
            edge = 2;
        }
        // A picture keeps its own size; only its place comes from the template.
        label->setGeometry(rect.x(), rect.y(), pixmap.width() + 2 * edge,
                           pixmap.height() + 2 * edge);
        result = label;
        break;
    }
    case ControlKind::GroupBox: {
        auto* group = new QGroupBox(text, parentWidget);
        group->setGeometry(rect);
        WidenToHoldTitle(group);
        group->setAttribute(Qt::WA_TransparentForMouseEvents);
        result = group;
        break;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(parentWidget);
        // No cut at the toolkit's default of 32767 characters: a pasted list stays whole.
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->setText(text);
        edit->setFrame(c.style & kStyleBorder);
        edit->setReadOnly(c.style & kStyleReadOnly);
        edit->setGeometry(rect);
        result = edit;
        break;
    }
    case ControlKind::MultiLineEdit: {
        auto* edit = new QPlainTextEdit(text, parentWidget);
        edit->setReadOnly(c.style & kStyleReadOnly);
        if (!(c.style & kStyleBorder))
            edit->setFrameShape(QFrame::NoFrame);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setVerticalScrollBarPolicy((c.style & kStyleVScroll) ? Qt::ScrollBarAlwaysOn
                                                                   : Qt::ScrollBarAsNeeded);
        if (c.style & kStyleReadOnly) {
            // A read-only edit shows the dialog's own background, as its neighbours do.
            QPalette palette = edit->palette();
            palette.setColor(QPalette::Base, palette.color(QPalette::Window));
            edit->setPalette(palette);
        }
        edit->setGeometry(rect);
        result = edit;
        break;
    }
    case ControlKind::UpDown: {
        auto* buddy = qobject_cast<QLineEdit*>(previous);
        auto* spin = new UpDownWidget(parentWidget, buddy);
        if (buddy) {
            // At the buddy's right edge; the buddy gives up the width.
            const QRect b = buddy->geometry();
            const int w = rect.width();
            buddy->setGeometry(b.x(), b.y(), std::max(0, b.width() - w), b.height());
            spin->setGeometry(b.x() + b.width() - w, b.y(), w, b.height());
        } else {
            spin->setGeometry(rect);
        }
        result = spin;
        break;
    }
    case ControlKind::ComboDropList:
    case ControlKind::ComboDropDown: {
        auto* combo = new QComboBox(parentWidget);
        const bool editable = c.kind == ControlKind::ComboDropDown;
        combo->setEditable(editable);
        if (editable) {
            // Typed text is the value itself: never completed from the items, never added.
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setCompleter(nullptr);
            combo->lineEdit()->installEventFilter(new ComboEnterForwarder(combo, parentWidget));
        }
        for (const std::string& item : c.items)
            combo->addItem(ToQt(item));
        combo->setCurrentIndex(-1);
        if (editable)
            combo->setEditText(QString());
        combo->setGeometry(rect.x(), rect.y(), rect.width(), combo->sizeHint().height());
        const int id = c.id;
        QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), combo,
                         [this, id](int) { SelectionChange(id); });
        result = combo;
        break;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(parentWidget);
        button->setProperty("zavrilonCaption", text);
        if (c.style & kStyleIcon)
            button->setProperty("zavrilonIconOnly", true);
        else
            button->setText(text);
        // Enter presses the template's default button whichever button has the focus; a
        // focused button answers Space.
        button->setAutoDefault(false);
        if (c.style & kStyleDefaultButton)
            button->setDefault(true);
        if (!c.tip.empty()) {
            button->setToolTip(ToQt(c.tip));
            button->setAccessibleName(ToQt(c.tip));
        }
        button->setGeometry(rect);
        const int id = c.id;
        QObject::connect(button, &QPushButton::clicked, button, [this, id] { Command(id); });
        result = button;
        break;
    }
    }
    // A label directly before an edit or a combo in the template names it, for the
    // keyboard and for screen readers.
    if (auto* label = qobject_cast<QLabel*>(previous);
        label && !label->text().isEmpty() &&
        (c.kind == ControlKind::Edit || c.kind == ControlKind::ComboDropList ||
         c.kind == ControlKind::ComboDropDown))
        label->setBuddy(result);
    if (c.kind == ControlKind::Static || c.kind == ControlKind::Picture ||
        c.kind == ControlKind::GroupBox) {
        result->setFocusPolicy(Qt::NoFocus);
    } else if (c.kind != ControlKind::UpDown) {
        result->setFocusPolicy((c.style & kStyleTabStop) ? Qt::StrongFocus : Qt::ClickFocus);
    }
    if (c.style & kStyleHidden)
        result->hide();
    if (c.style & kStyleDisabled)
        result->setEnabled(false);
    return result;
}

void DialogImpl::Build() {
    QWidget* parentWidget = nullptr;
    if (parent && parent->IsCreated()) {
        parentWidget = parent->Widget();
    } else if (Application* app = Application::Instance()) {
        if (Window* main = app->MainWindow(); main && main != &owner && main->IsCreated())
            parentWidget = main->Widget();
    }
    widget = new DialogWidget(parentWidget, *this);
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (layout.style & kDialogSystemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    widget->setWindowFlags(flags);
    widget->setWindowTitle(ToQt(layout.caption));
    if (layout.style & kDialogSystemMenu) {
        // Alt+Space opens the system menu from any control, under the title bar, as the
        // desktop's own window menu does.
        auto* systemMenuKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), widget);
        QObject::connect(systemMenuKey, &QShortcut::activated, widget,
                         [w = widget.data()] { w->ShowSystemMenu(w->mapToGlobal(QPoint(0, 0))); });
    }

    QFont font(ToQt(layout.fontFace));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(layout.pointSize);
    widget->setFont(font);
    // Dialog units come from the dialog font's own metrics: the average width of the
    // letters, and the line height.
    const QFontMetrics metrics(widget->font());
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    baseX = std::max(1, (metrics.horizontalAdvance(letters) + 26) / 52);
    baseY = std::max(1, metrics.height());
    const Point size = owner.DialogUnitsToPixels(layout.width, layout.height);
    widget->setFixedSize(size.x, size.y);

    owner.Attach(widget, true);
    QWidget* previous = nullptr;
    for (const ControlTemplate& c : layout.controls) {
        QWidget* control = BuildControl(c, previous);
        previous = control;
        if (c.id != -1)
            controls[c.id] = std::make_unique<Control>(control);
    }
}

Dialog::Dialog(const DialogTemplate& dialogTemplate, Window* parent)
    : m_dialog(new DialogImpl{*this, dialogTemplate, parent, {}, {}, {}, {}, {}}) {}

Dialog::~Dialog() {
    m_dialog->controls.clear();
    QWidget* widget = m_dialog->widget;
    Detach();
    delete widget;
}

Point Dialog::DialogUnitsToPixels(int x, int y) const {
    // Rounded to the nearest pixel.
    return {(x * m_dialog->baseX + 2) / 4, (y * m_dialog->baseY + 4) / 8};
}

void Dialog::PlaceOver(Window& child, int placeholderId) {
    Control* placeholder = GetDlgItem(placeholderId);
    if (!placeholder)
        return;
    Rect r = placeholder->GetWindowRect();
    const Rect d = GetWindowRect();
    r.Offset(-d.left, -(d.top + CaptionHeight()));
    child.MoveWindow(r.left, r.top, r.Width(), r.Height(), true);
    placeholder->ShowWindow(kSwHide);
    child.ShowWindow(kSwShow);
}

int Dialog::DoModal() {
    if (m_dialog->widget)
        return -1; // already running
    m_dialog->endRequested = false;
    m_dialog->Build();
    DialogWidget* widget = m_dialog->widget;
    if (OnInitDialog()) {
        for (const ControlTemplate& c : m_dialog->layout.controls) {
            if (!(c.style & kStyleTabStop) || c.id == -1)
                continue;
            QWidget* w = m_dialog->controls[c.id]->Widget();
            if (w && !w->isHidden() && w->isEnabled()) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    int result = m_dialog->endCode;
    if (!m_dialog->endRequested) {
        m_dialog->running = true;
        result = widget->exec();
        m_dialog->running = false;
    }
    m_dialog->controls.clear();
    Detach();
    delete widget;
    return result;
}

void Dialog::EndDialog(int result) {
    if (!IsUiThread()) {
        Poster().Post([this, result] { EndDialog(result); });
        return;
    }
    m_dialog->endCode = result;
    if (m_dialog->running && m_dialog->widget)
        m_dialog->widget->done(result);
    else
        m_dialog->endRequested = true;
}

bool Dialog::UpdateData(bool saving) {
    DataExchange exchange(*this, saving);
    DoDataExchange(exchange);
    return !exchange.Failed();
}

Control* Dialog::GetDlgItem(int id) const {
    const auto it = m_dialog->controls.find(id);
    return it == m_dialog->controls.end() ? nullptr : it->second.get();
}

SystemMenu* Dialog::GetSystemMenu() {
    return (m_dialog->layout.style & kDialogSystemMenu) ? &m_dialog->systemMenu : nullptr;
}

bool Dialog::IsIconic() const {
    QWidget* w = Widget();
    return w && w->isMinimized();
}

void Dialog::SetIcon(const Icon& icon, bool) {
    // One window icon serves both sizes; the toolkit scales it.
    if (QWidget* w = Widget())
        w->setWindowIcon(QtIcon(icon));
}

bool Dialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void Dialog::OnOK() {
    if (UpdateData(true))
        EndDialog(kIdOk);
}

void Dialog::OnCancel() {
    EndDialog(kIdCancel);
}

void Dialog::OnSysCommand(int id, long) {
    if ((id & 0xFFF0) == kScClose)
        OnCancel();
}

void Dialog::OnClicked(int id, std::function<void()> handler) {
    m_dialog->clicked[id] = std::move(handler);
}

void Dialog::OnSelChange(int id, std::function<void()> handler) {
    m_dialog->selectionChanged[id] = std::move(handler);
}

void SystemMenu::AppendSeparator() {
    m_items.push_back({0, {}});
}

void SystemMenu::AppendItem(int id, const std::string& text) {
    m_items.push_back({id, text});
}

void SystemMenu::AppendCheckItem(int id, const std::string& text) {
    m_items.push_back({id, text, true, false});
}

void SystemMenu::CheckItem(int id, bool checked) {
    for (Item& item : m_items) {
        if (item.id == id)
            item.checked = checked;
    }
}

bool SystemMenu::IsItemChecked(int id) const {
    for (const Item& item : m_items) {
        if (item.id == id)
            return item.checked;
    }
    return false;
}

void DataExchange::Fail() {
    m_failed = true;
    if (Control* control = m_dialog.GetDlgItem(m_lastControl)) {
        control->SetFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(control->Widget()))
            edit->selectAll();
        else if (auto* combo = qobject_cast<QComboBox*>(control->Widget());
                 combo && combo->lineEdit())
            combo->lineEdit()->selectAll();
    }
}

namespace {

QWidget* Exchanged(DataExchange& dx, int id) {
    dx.PrepareControl(id);
    Control* control = dx.GetDialog().GetDlgItem(id);
    return control ? control->Widget() : nullptr;
}

bool Refuse(DataExchange& dx, const std::string& prompt) {
    MessageBox(prompt);
    dx.Fail();
    return false;
}

} // namespace

bool DDX_Text(DataExchange& dx, int id, int& value) {
    if (dx.Failed())
        return false;
    QWidget* w = Exchanged(dx, id);
    auto* edit = qobject_cast<QLineEdit*>(w);
    if (!edit)
        return true;
    if (!dx.Saving()) {
        edit->setText(QString::number(value));
        return true;
    }
    const std::optional<int> parsed = ParseInt(edit->text());
    if (!parsed)
        return Refuse(dx, "Please enter an integer.");
    value = *parsed;
    return true;
}

bool DDX_Text(DataExchange& dx, int id, std::string& value) {
    if (dx.Failed())
        return false;
    Exchanged(dx, id);
    Control* control = dx.GetDialog().GetDlgItem(id);
    if (!control)
        return true;
    if (dx.Saving())
        value = control->GetWindowText();
    else
        control->SetWindowText(value);
    return true;
}

bool DDX_CBIndex(DataExchange& dx, int id, int& index) {
    if (dx.Failed())
        return false;
    auto* combo = qobject_cast<QComboBox*>(Exchanged(dx, id));
    if (!combo)
        return true;
    if (dx.Saving())
        index = combo->currentIndex();
    else
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    return true;
}

bool DDX_CBString(DataExchange& dx, int id, std::string& value) {
    if (dx.Failed())
        return false;
    auto* combo = qobject_cast<QComboBox*>(Exchanged(dx, id));
    if (!combo)
        return true;
    const QString text = ToQt(value);
    if (dx.Saving()) {
        value = FromQt(combo->currentText());
    } else if (combo->isEditable()) {
        combo->setEditText(text);
    } else {
        // A list without an edit field selects the first item that starts with the text.
        for (int i = 0; i < combo->count(); ++i) {
            if (combo->itemText(i).startsWith(text, Qt::CaseInsensitive)) {
                combo->setCurrentIndex(i);
                break;
            }
        }
    }
    return true;
}

bool DDV_MinMaxInt(DataExchange& dx, int value, int minimum, int maximum) {
    if (dx.Failed())
        return false;
    if (!dx.Saving() || (value >= minimum && value <= maximum))
        return true;
    return Refuse(dx, FormatC("Please enter an integer between %d and %d.", minimum, maximum));
}

bool DDV_MinMaxDouble(DataExchange& dx, double value, double minimum, double maximum) {
    if (dx.Failed())
        return false;
    if (!dx.Saving() || (value >= minimum && value <= maximum))
        return true;
    return Refuse(dx, FormatC("Please enter a number between %g and %g.", minimum, maximum));
}

} // namespace zavrilon

// Builds a dialog's window and its controls from the template.

#include "platform/gui/Application.h"
#include "platform/gui/ComboEnterForwarder.h"
#include "platform/gui/DialogWidget.h"
#include "platform/gui/Internal.h"
#include "platform/gui/QtAccess.h"
#include "platform/gui/TextFit.h"
#include "platform/gui/UpDownWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <limits>

namespace zavrilon {

namespace {

// Styles set a group's title in from the frame by different amounts; where the template's
// width would clip the title, the group grows to the right, as far in again as the title
// stands in.
void WidenToHoldTitle(QGroupBox* group) {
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

// A mnemonic's text as drawn: without the ampersand, and without the "(&X)" that languages
// of other scripts add for a Latin key.
QString PictureWord(QString text) {
    static const QRegularExpression latinKey(QStringLiteral("\\s*\\(&[^)]\\)"));
    text.remove(latinKey);
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

} // namespace

QString DialogImpl::Shown(const std::string& text) const {
    if (layout.context.empty() || text.empty())
        return ToQt(text);
    return QCoreApplication::translate(layout.context.c_str(), text.c_str());
}

namespace {

QWidget* BuildStatic(const ControlTemplate& c, const QString& text, const QRect& rect,
                     QWidget* parent) {
    auto* label = new QLabel(text, parent);
    Qt::Alignment align = (c.style & kStyleCentre) ? Qt::AlignHCenter : Qt::AlignLeft;
    align |= (c.style & kStyleCentreVertical) ? Qt::AlignVCenter : Qt::AlignTop;
    label->setAlignment(align);
    label->setWordWrap(!(c.style & kStyleCentreVertical));
    label->setTextFormat(Qt::PlainText);
    if (c.style & kStyleSunken)
        label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    label->setGeometry(rect);
    return label;
}

QWidget* BuildPicture(const ControlTemplate& c, const QRect& rect, QWidget* parent) {
    auto* label = new QLabel(parent);
    const QPixmap pixmap = QtBitmap(Bitmap{c.imageId});
    label->setPixmap(pixmap);
    int edge = 0;
    if (c.style & kStyleModalFrame) {
        label->setFrameStyle(QFrame::Panel | QFrame::Raised);
        label->setLineWidth(2);
        edge = 2;
    }
    // A picture keeps its own size; only its place comes from the template.
    label->setGeometry(rect.x(), rect.y(), pixmap.width() + 2 * edge, pixmap.height() + 2 * edge);
    return label;
}

QWidget* BuildGroupBox(const QString& text, const QRect& rect, QWidget* parent) {
    auto* group = new QGroupBox(text, parent);
    group->setGeometry(rect);
    WidenToHoldTitle(group);
    group->setAttribute(Qt::WA_TransparentForMouseEvents);
    return group;
}

QWidget* BuildEdit(const ControlTemplate& c, const QString& text, const QRect& rect,
                   QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    // No cut at the toolkit's default of 32767 characters: a pasted list stays whole.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setText(text);
    edit->setFrame(c.style & kStyleBorder);
    edit->setReadOnly(c.style & kStyleReadOnly);
    edit->setGeometry(rect);
    return edit;
}

QWidget* BuildMultiLineEdit(const ControlTemplate& c, const QString& text, const QRect& rect,
                            QWidget* parent) {
    auto* edit = new QPlainTextEdit(text, parent);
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
    return edit;
}

QWidget* BuildUpDown(const QRect& rect, QWidget* parent, QWidget* previous) {
    auto* buddy = qobject_cast<QLineEdit*>(previous);
    auto* spin = new UpDownWidget(parent, buddy);
    if (buddy) {
        // At the buddy's right edge; the buddy gives up the width.
        const QRect b = buddy->geometry();
        const int w = rect.width();
        buddy->setGeometry(b.x(), b.y(), std::max(0, b.width() - w), b.height());
        spin->setGeometry(b.x() + b.width() - w, b.y(), w, b.height());
    } else {
        spin->setGeometry(rect);
    }
    return spin;
}

// A label directly before an edit or a combo in the template names it, for the keyboard and
// for screen readers; the template's focus, name, visibility and state.
void FinishControl(const ControlTemplate& c, QWidget* result, QWidget* previous) {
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
    if (!c.name.empty())
        result->setObjectName(ToQt(c.name));
    if (c.style & kStyleHidden)
        result->hide();
    if (c.style & kStyleDisabled)
        result->setEnabled(false);
}

} // namespace

QWidget* DialogImpl::BuildCombo(const ControlTemplate& c, const QRect& rect) {
    QWidget* parentWidget = client;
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
        combo->addItem(Shown(item));
    // A combo without a label of its own says what it is.
    if (!c.tip.empty()) {
        combo->setToolTip(Shown(c.tip));
        combo->setAccessibleName(Shown(c.tip));
    }
    combo->setCurrentIndex(-1);
    if (editable)
        combo->setEditText(QString());
    combo->setGeometry(rect.x(), rect.y(), rect.width(), combo->sizeHint().height());
    const int id = c.id;
    QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), combo,
                     [this, id](int) { SelectionChange(id); });
    return combo;
}

QWidget* DialogImpl::BuildPushButton(const ControlTemplate& c, const QRect& rect) {
    const QString text = Shown(c.text);
    auto* button = new QPushButton(client);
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
        button->setToolTip(Shown(c.tip));
        button->setAccessibleName(Shown(c.tip));
    }
    if ((c.style & kStyleIcon) && !c.picture.empty()) {
        // The picture's word, in the user's language, is drawn on the picture (see
        // Control::SetIcon) and names the button; its mnemonic is the button's key.
        const QString word = Shown(c.picture);
        button->setProperty("zavrilonPictureWord", PictureWord(word));
        button->setShortcut(QKeySequence::mnemonic(word));
        button->setAccessibleName(PictureWord(word));
        if (!c.tip.empty())
            button->setAccessibleDescription(Shown(c.tip));
    }
    button->setGeometry(rect);
    const int id = c.id;
    QObject::connect(button, &QPushButton::clicked, button, [this, id] { Command(id); });
    return button;
}

QWidget* DialogImpl::BuildControl(const ControlTemplate& c, QWidget* previous) {
    const QRect rect = ToPixels(c.x, c.y, c.width, c.height);
    const QString text = Shown(c.text);
    QWidget* result = nullptr;
    switch (c.kind) {
    case ControlKind::Static:
        result = BuildStatic(c, text, rect, client);
        break;
    case ControlKind::Picture:
        result = BuildPicture(c, rect, client);
        break;
    case ControlKind::GroupBox:
        result = BuildGroupBox(text, rect, client);
        break;
    case ControlKind::Edit:
        result = BuildEdit(c, text, rect, client);
        break;
    case ControlKind::MultiLineEdit:
        result = BuildMultiLineEdit(c, text, rect, client);
        break;
    case ControlKind::UpDown:
        result = BuildUpDown(rect, client, previous);
        break;
    case ControlKind::ComboDropList:
    case ControlKind::ComboDropDown:
        result = BuildCombo(c, rect);
        break;
    case ControlKind::PushButton:
        result = BuildPushButton(c, rect);
        break;
    }
    FinishControl(c, result, previous);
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
    widget->setWindowTitle(Shown(layout.caption));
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
    designSize = QSize(size.x, size.y);
    scroll = new QScrollArea(widget);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(false);
    scroll->setFocusPolicy(Qt::NoFocus);
    client = new QWidget;
    client->setObjectName(QStringLiteral("zavrilonClient"));
    client->resize(designSize);
    scroll->setWidget(client);
    scroll->viewport()->setAutoFillBackground(false);
    client->setAutoFillBackground(false);
    scroll->setGeometry(0, 0, size.x, size.y);
    // A control the keyboard reaches comes into view.
    QObject::connect(qApp, &QApplication::focusChanged, scroll,
                     [area = scroll.data(), inner = client.data()](QWidget*, QWidget* now) {
                         if (now && inner->isAncestorOf(now))
                             area->ensureWidgetVisible(now);
                     });

    owner.Attach(widget, true);
    QWidget* previous = nullptr;
    std::vector<QWidget*> built;
    for (const ControlTemplate& c : layout.controls) {
        QWidget* control = BuildControl(c, previous);
        previous = control;
        built.push_back(control);
        if (c.id != -1)
            controls[c.id] = std::make_unique<Control>(control);
    }
    // A translation longer than the English makes its control grow where there is room.
    const Point margin = owner.DialogUnitsToPixels(4, 4);
    const Point gap = owner.DialogUnitsToPixels(2, 2);
    QWidget* yielding = nullptr;
    if (const auto it = controls.find(layout.stretchId);
        layout.stretchId != 0 && it != controls.end())
        yielding = it->second->Widget();
    FitTexts(built, QSize(size.x, size.y), margin.x, gap.x, yielding);
    PlanLayout();
}

} // namespace zavrilon

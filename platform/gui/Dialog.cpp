/*
 * Runs a template dialog from building its window to deleting it, and routes its closing, data
 * exchange and message handlers. DoModal has the widgets built, lets OnInitDialog load the members
 * into them, then runs the modal loop until EndDialog supplies a code. The widgets live only for
 * that run, so GetDlgItem finds controls only between the build and the teardown, while handlers
 * and system menu items are kept in the dialog itself and outlast it.
 */
#include "platform/gui/Dialog.h"

#include "platform/gui/DialogWidget.h"
#include "platform/gui/Internal.h"
#include "platform/gui/QtAccess.h"

#include <QFile>
#include <QWidget>

namespace zavrilon {

namespace {

// For the real-window test runs only: where the controls of each dialog that opens are,
// one "name x y width height" line each, in pixels from the dialog's top-left corner, so
// that a script finds a control by its name. Nothing is written unless the variable is set.
constexpr const char* kControlMapVariable = "ZAVRILON_CONTROL_MAP";

// Appending keeps the lines of dialogs opened earlier. Controls without an object name are left
// out, as a script could not find them.
void AppendControlMap(const DialogImpl& dialog) {
    const QString path = qEnvironmentVariable(kControlMapVariable);
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return;
    QByteArray lines;
    for (const auto& [id, control] : dialog.controls) {
        const QWidget* w = control->Widget();
        if (!w || w->objectName().isEmpty())
            continue;
        // Controls sit on the scrolled client, not directly on the window, so their own position
        // is not yet relative to the dialog's corner.
        const QPoint at = w->mapTo(dialog.widget.data(), QPoint(0, 0));
        lines += w->objectName().toUtf8() + ' ' + QByteArray::number(at.x()) + ' ' +
                 QByteArray::number(at.y()) + ' ' + QByteArray::number(w->width()) + ' ' +
                 QByteArray::number(w->height()) + '\n';
    }
    file.write(lines);
}

} // namespace

Dialog::Dialog(const DialogTemplate& dialogTemplate, Window* parent)
    : m_dialog(new DialogImpl{*this, dialogTemplate, parent, {}, {}, {}, {}, {}}) {}

Dialog::~Dialog() {
    m_dialog->controls.clear();
    QWidget* widget = m_dialog->widget;
    Detach();
    delete widget;
}

// Four horizontal units make one baseX and eight vertical units one baseY; adding half the divisor
// rounds. With baseX 7, 10 units give (70 + 2) / 4 = 18. Both bases are set during the build,
// before the first conversion there.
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
    // The child stands on the dialog's client beside its controls, scrolls with them and
    // follows its placeholder when the window is resized.
    QWidget* w = child.Widget();
    QWidget* over = placeholder->Widget();
    // Changing the parent hides a widget and moves it to the origin, so the geometry is put back
    // here and the child is shown at the end.
    if (w && over && m_dialog->client && w->parentWidget() != m_dialog->client) {
        const QRect at = w->geometry();
        w->setParent(m_dialog->client);
        w->setGeometry(at);
    }
    if (w && over) {
        // The two lists run in parallel by index; LayOut adds each offset to the placeholder's new
        // place, so both must grow and be cleared together.
        m_dialog->overlays.emplace_back(w, over);
        m_dialog->overlayOffsets.push_back(w->pos() - over->pos());
    }
    child.ShowWindow(kSwShow);
}

int Dialog::DoModal() {
    if (m_dialog->widget)
        return -1; // already running
    // Cleared before the build because OnInitDialog may already call EndDialog; the loop is then
    // skipped and endCode returned.
    m_dialog->endRequested = false;
    m_dialog->Build();
    DialogWidget* widget = m_dialog->widget;
    if (OnInitDialog()) {
        for (const ControlTemplate& c : m_dialog->layout.controls) {
            if (!(c.style & kStyleTabStop) || c.id == -1)
                continue;
            QWidget* w = m_dialog->controls[c.id]->Widget();
            // The window is not shown yet, so isVisible would be false for every control; isHidden
            // tells only of those hidden explicitly.
            if (w && !w->isHidden() && w->isEnabled()) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    AppendControlMap(*m_dialog);
    int result = m_dialog->endCode;
    if (!m_dialog->endRequested) {
        m_dialog->running = true;
        result = widget->exec();
        m_dialog->running = false;
    }
    // The control wrappers and layout records refer to widgets of this window, so they go before
    // it is deleted, and the next run starts with empty lists.
    m_dialog->controls.clear();
    m_dialog->placed.clear();
    m_dialog->overlays.clear();
    m_dialog->overlayOffsets.clear();
    Detach();
    delete widget;
    return result;
}

void Dialog::EndDialog(int result) {
    if (!IsUiThread()) {
        // The posted call captures this, so the dialog must still exist when it runs.
        Poster().Post([this, result] { EndDialog(result); });
        return;
    }
    m_dialog->endCode = result;
    // Before the loop starts there is nothing for done to end, so the request is only recorded for
    // DoModal to find.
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

// A refused exchange leaves the dialog open.
void Dialog::OnOK() {
    if (UpdateData(true))
        EndDialog(kIdOk);
}

void Dialog::OnCancel() {
    EndDialog(kIdCancel);
}

void Dialog::OnSysCommand(int id, long) {
    // The low four bits are ignored, so 0xF063 closes just as 0xF060 does.
    if ((id & 0xFFF0) == kScClose)
        OnCancel();
}

// One handler is held per id; a later call replaces the earlier one.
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

// Sets every item with this id, whereas IsItemChecked reports the first match, and false for an
// unknown id.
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

} // namespace zavrilon

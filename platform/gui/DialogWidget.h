#pragma once

// The dialog's window and the state it shares with its Dialog: for the layer's sources
// only.

#include "platform/gui/Dialog.h"
#include "platform/paint/Geometry.h"

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QScrollArea>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace zavrilon {

struct DialogImpl;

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
    void resizeEvent(QResizeEvent* event) override;

private:
    DialogImpl& m_impl;
};

// How a control follows the window's size along one axis.
enum class Anchor { Stay, Move, Grow };

// A control as laid out at the template's size, and how it follows the window.
struct PlacedControl {
    QPointer<QWidget> widget;
    QRect design;
    Anchor horizontal;
    Anchor vertical;
};

// What a Dialog, its window and the control builder share: the template, the controls by
// id, the handlers and the modal state.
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
    // The controls stand on client, inside a scroll area that fills the window: where the
    // screen is too small even for the smallest layout, every control is still reached.
    QPointer<QScrollArea> scroll = {};
    QPointer<QWidget> client = {};
    std::vector<PlacedControl> placed = {};
    // Windows put over a placeholder follow it, at the offset they were given.
    std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>> overlays = {};
    std::vector<QPoint> overlayOffsets = {};
    QSize designSize = {};
    QSize smallestSize = {};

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

    // The window and its controls, from the template (ControlBuilder.cpp).
    void Build();
    // How each control follows the window, the smallest layout, and the window's first size
    // on the screen it opens on (DialogLayout.cpp).
    void PlanLayout();
    // The controls for a window of this size.
    void LayOut(const QSize& size);
    QWidget* BuildControl(const ControlTemplate& control, QWidget* previous);
    // The controls that report to the dialog: selection changes and clicks.
    QWidget* BuildCombo(const ControlTemplate& control, const QRect& rect);
    QWidget* BuildPushButton(const ControlTemplate& control, const QRect& rect);
    // A text of the template as the window shows it: in the user's language.
    QString Shown(const std::string& text) const;
};

} // namespace zavrilon

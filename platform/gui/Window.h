#pragma once

#include "platform/gui/Resources.h"
#include "platform/paint/Geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace zavrilon {

// Show commands.
constexpr int kSwHide = 0;
constexpr int kSwShow = 5;

// Window style bits for windows the program creates itself.
constexpr unsigned kWsChild = 0x40000000u;
constexpr unsigned kWsVisible = 0x10000000u;
constexpr unsigned kWsBorder = 0x00800000u;
// The Tab key stops at the window.
constexpr unsigned kWsTabStop = 0x00010000u;

struct PosterState;

// Hands calls to the user-interface thread from any thread. Copies share one target; once
// the window is gone, posts are dropped and Post returns false. Calls run later, in the
// order posted, never inside Post.
class UiPoster {
public:
    UiPoster() = default;
    bool Post(std::function<void()> call) const;

private:
    friend class Window;
    explicit UiPoster(std::shared_ptr<PosterState> state) : m_state(std::move(state)) {}
    std::shared_ptr<PosterState> m_state;
};

// True on the thread that runs the windows.
bool IsUiThread();

struct WindowImpl;

// A window of the program: a dialog, a control of a dialog or a child window the program
// draws. Texts of windows and controls are UTF-8.
class Window {
public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool IsCreated() const;

    void ShowWindow(int showCommand);
    bool IsVisible() const;
    void EnableWindow(bool enable);
    bool IsEnabled() const;

    void SetWindowText(const std::string& text);
    std::string GetWindowText() const;

    // Position and size in the parent's client coordinates (screen for top-level windows).
    void MoveWindow(int x, int y, int width, int height, bool repaint = true);

    void SetFocus();
    // True when this window (or a part of it, such as a combo's edit field) has the focus of
    // its top-level window.
    bool HasFocus() const;

    // Whole window in screen coordinates, frame included.
    Rect GetWindowRect() const;
    // Client area: (0, 0, width, height).
    Rect GetClientRect() const;
    // For a top-level window: the height of its title bar as drawn by the window manager;
    // 0 while it has no frame yet (before it is first shown).
    int CaptionHeight() const;

    // Schedules a repaint; RedrawNow repaints before it returns.
    void Invalidate();
    void RedrawNow();

    UiPoster Poster() const;

    // Tab reaches this window right after previous (both in one dialog).
    void SetTabOrderAfter(const Window& previous);
    // What a screen reader says of the window: its name and a description of what it shows.
    void SetAccessibleText(const std::string& name, const std::string& description);

    // For the layer itself and for tests.
    QWidget* Widget() const;

protected:
    void Attach(QWidget* widget, bool owned);
    void Detach();
    virtual void OnWidgetSized(int width, int height);

private:
    friend struct WindowImpl;
    std::unique_ptr<WindowImpl> m_impl;
};

// A control of a dialog, found by its id.
class Control : public Window {
public:
    explicit Control(QWidget* widget);

    // Combo boxes: the selected index (-1 when none), the number of items, an item's text.
    int GetCurSel() const;
    void SetCurSel(int index);
    int GetCount() const;
    std::string GetItemText(int index) const;
    // Replaces the items of a combo box, with none selected.
    void SetItems(const std::vector<std::string>& items);

    // Push buttons that show an icon instead of their caption.
    void SetIcon(const Icon& icon);

    // Edits: an item added below the edit's own context menu (cut, copy, paste), which
    // opens with a right click, the Menu key or Shift+F10.
    void AddContextMenuItem(const std::string& text, std::function<void()> chosen);
};

} // namespace zavrilon

#pragma once

#include "platform/gui/Window.h"

#include <string>
#include <vector>

namespace zavrilon {

// Class style: the window receives double clicks as such. Without it a double click
// arrives as two button presses.
constexpr unsigned kCsDoubleClicks = 0x0008u;

// Virtual keys that a child window's key handler receives.
constexpr unsigned kVkReturn = 0x0D;
constexpr unsigned kVkSpace = 0x20;
constexpr unsigned kVkHome = 0x24;
constexpr unsigned kVkLeft = 0x25;
constexpr unsigned kVkUp = 0x26;
constexpr unsigned kVkRight = 0x27;
constexpr unsigned kVkDown = 0x28;
// + and - on either the main keys or the keypad.
constexpr unsigned kVkAdd = 0x6B;
constexpr unsigned kVkSubtract = 0x6D;

// An item of a child window's context menu.
struct MenuCommand {
    int id;
    std::string text;
    // A key sequence in Qt's portable form ("Ctrl+C"); empty for none.
    std::string shortcut;
    // The shortcut works anywhere in the window's dialog, not only while it has the focus.
    bool dialogWide = false;
};

enum class BackgroundBrush {
    None,  // the parent shows through
    White, // erased to white before each paint
};

// Registers a window class and returns its name; the same arguments give the same name.
// Returns an empty name when the class cannot be registered.
std::string RegisterWindowClass(unsigned classStyle, const Cursor& cursor,
                                BackgroundBrush background);

// Tests: while true, RegisterWindowClass fails as when the system refuses a class.
void SetWindowClassRegistrationFailsForTesting(bool fail);

struct ChildImpl;

// A child window that the program draws itself.
class ChildWindow : public Window {
public:
    ChildWindow();
    ~ChildWindow() override;

    // Creates the window as a child of parent, hidden unless style has kWsVisible, with a
    // one-pixel black frame when it has kWsBorder, reached by the Tab key when it has
    // kWsTabStop. rect is in the parent's client coordinates. False when the class is
    // unknown or there is no parent window.
    virtual bool Create(const std::string& className, const std::string& windowName, unsigned style,
                        const Rect& rect, Window* parent, int id);

    // The pointer shown over the window from now on.
    void SetCursor(const Cursor& cursor);
    // Invalidate with erasing, then repaint at once.
    void InvalidateAndUpdate() { RedrawNow(); }
    // A hint shown while the pointer rests in area (client coordinates); the same id
    // replaces the area and text given before, an empty text removes it.
    void SetToolTip(int id, const Rect& area, const std::string& text);

    int Id() const;

    // The window's context menu: it opens on a right click that OnContextMenu accepts, and
    // on the Menu key or Shift+F10 while the window has the focus. The items' shortcuts work
    // as the items do; a chosen item goes to OnCommand.
    void SetContextMenu(const std::vector<MenuCommand>& items);

protected:
    // Handlers. Points are in client coordinates. Paint with a PaintDC on this window.
    virtual void OnPaint() {}
    virtual void OnSize(int type, int cx, int cy);
    virtual void OnMouseMove(unsigned flags, Point point);
    virtual void OnLButtonDown(unsigned flags, Point point);
    virtual void OnRButtonDown(unsigned flags, Point point);
    virtual void OnLButtonDblClk(unsigned flags, Point point);
    // A key pressed while the window has the focus; true when handled, otherwise the key
    // goes on to the dialog (Return to its default button, Escape to cancel).
    virtual bool OnKeyDown(unsigned virtualKey);
    virtual void OnSetFocus();
    virtual void OnKillFocus();
    // A right click at point asks for the context menu; true to show it there.
    virtual bool OnContextMenu(Point point);
    virtual void OnCommand(int id);
    // The default handling of the message being handled: nothing is left to do for any of
    // these messages, so handlers may call it or not.
    void Default() {}

    void OnWidgetSized(int width, int height) override;

private:
    friend struct ChildImpl;
    std::unique_ptr<ChildImpl> m_child;
};

} // namespace zavrilon

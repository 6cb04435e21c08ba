#pragma once

#include "platform/gui/DataExchange.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/Window.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zavrilon {

// The system command that closes a window; the dialog's context menu always offers it.
constexpr int kScClose = 0xF060;

// The prompt shown when a text is not a number.
constexpr int kPromptNotANumber = 0xF110;

// The dialog's system menu, shown as its context menu.
class SystemMenu {
public:
    void AppendSeparator();
    void AppendItem(int id, const std::string& text);
    // An item that shows whether it is checked; it starts unchecked.
    void AppendCheckItem(int id, const std::string& text);
    void CheckItem(int id, bool checked);
    bool IsItemChecked(int id) const;

    struct Item {
        int id; // 0 for a separator
        std::string text;
        bool checkable = false;
        bool checked = false;
    };
    const std::vector<Item>& Items() const { return m_items; }

private:
    std::vector<Item> m_items;
};

struct DialogImpl;

// A dialog built from a template and run modally.
class Dialog : public Window {
public:
    explicit Dialog(const DialogTemplate& dialogTemplate, Window* parent = nullptr);
    ~Dialog() override;

    // Builds the window, runs the initialisation and a modal loop; returns the code given
    // to EndDialog. The window is destroyed before it returns.
    int DoModal();
    // Ends the modal loop with result. May be called from any thread; it is carried out on
    // the user-interface thread.
    void EndDialog(int result);

    // The data exchange: saving true moves controls to members with validation.
    bool UpdateData(bool saving = true);

    // The control with this id, or null.
    Control* GetDlgItem(int id) const;
    SystemMenu* GetSystemMenu();

    bool IsIconic() const;
    void SetIcon(const Icon& icon, bool big);

    // Dialog units to pixels in this dialog's font.
    Point DialogUnitsToPixels(int x, int y) const;

    // Moves child over the control placeholderId: the control's screen rectangle, shifted
    // by the dialog window's top-left corner and its caption height. Then the control is
    // hidden and child shown.
    void PlaceOver(Window& child, int placeholderId);

protected:
    // Runs after the controls exist and before the dialog is shown. The base fills nothing
    // more than the template did and runs the loading exchange; return true to put the
    // focus on the first control with a tab stop.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(DataExchange&) {}
    // Enter on the default button and button 1; the base saves and ends with kIdOk.
    virtual void OnOK();
    // Escape, the close box, button 2 and the system menu's Close; the base ends with
    // kIdCancel.
    virtual void OnCancel();
    // A system menu item; the base closes on kScClose and ignores the rest.
    virtual void OnSysCommand(int id, long param);
    // Paint of the dialog's own background; the base does nothing.
    virtual void OnPaint() {}
    // The help key (F1); the base does nothing.
    virtual void OnHelp() {}

    // The message map: what a control's notification calls.
    void OnClicked(int id, std::function<void()> handler);
    void OnSelChange(int id, std::function<void()> handler);

private:
    friend struct DialogImpl;
    std::unique_ptr<DialogImpl> m_dialog;
};

} // namespace zavrilon

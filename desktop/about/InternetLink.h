#pragma once

#include "platform/gui/ChildWindow.h"
#include "platform/gui/DeviceContext.h"

#include <memory>
#include <string>

// One line of text shown as a hyperlink: centred and underlined, blue under the pointer,
// opened with the desktop's default program when clicked, or with Enter or Space when it
// has the focus.
class CInternetLink : public zavrilon::ChildWindow {
public:
    CInternetLink();
    ~CInternetLink() override;

    bool Create(const std::string& className, const std::string& windowName, unsigned style,
                const zavrilon::Rect& rect, zavrilon::Window* parent, int id) override;

protected:
    void OnPaint() override;
    void OnSize(int type, int cx, int cy) override;
    void OnMouseMove(unsigned flags, zavrilon::Point point) override;
    void OnLButtonDown(unsigned flags, zavrilon::Point point) override;
    bool OnKeyDown(unsigned virtualKey) override;
    void OnSetFocus() override;
    void OnKillFocus() override;

public:
    // Laid out at the last size change; public so that tests can see the layout.
    zavrilon::Rect m_textRect;
    bool m_hover = false;
    zavrilon::Size m_textSize;
    int m_clientWidth = 0;
    int m_clientHeight = 0;
    std::unique_ptr<zavrilon::Font> m_font;
    zavrilon::Cursor m_handCursor;
    zavrilon::Cursor m_arrowCursor;
    // The text shown and opened; set by the owner before the control gets its size.
    std::string m_url;
};

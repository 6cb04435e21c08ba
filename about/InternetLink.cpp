/*
 * Shows an address as underlined text centred in a child window and opens it on a left click.
 * OnSize measures the text and stores its rectangle; painting, hover and clicks all read that one
 * rectangle, so they agree on where the link is. The hover flag ties mouse moves to painting.
 */
#include "about/InternetLink.h"

#include "platform/gui/Shell.h"

using namespace zavrilon;

namespace {
constexpr int kHandCursor = 132;
constexpr ColorRef kHoverColour = Rgb(0, 0, 255);
constexpr ColorRef kNormalColour = Rgb(0, 0, 0);
} // namespace

CInternetLink::CInternetLink()
    : m_handCursor(LoadCursor(kHandCursor)), m_arrowCursor(ArrowCursor()) {}

CInternetLink::~CInternetLink() = default;

bool CInternetLink::Create(const std::string& className, const std::string& windowName,
                           unsigned style, const Rect& rect, Window* parent, int id) {
    const bool created = ChildWindow::Create(className, windowName, style, rect, parent, id);
    if (created) {
        // A copy of the parent's font, every attribute as it is.
        auto font = std::make_unique<Font>();
        // Only a successful copy replaces m_font; a failed one does not make the creation fail.
        if (font->CopyFrom(*parent))
            m_font = std::move(font);
    }
    return created;
}

void CInternetLink::OnSize(int type, int cx, int cy) {
    ChildWindow::OnSize(type, cx, cy);
    m_clientWidth = cx;
    m_clientHeight = cy;
    // The client size is kept even without a window, but measuring text needs a device context of
    // an existing one.
    if (!IsCreated())
        return;
    ClientDC dc(*this);
    Font* old = dc.SelectObject(m_font.get());
    m_textSize = dc.GetTextExtent(m_url);
    // A 200-pixel client and a 120-pixel text give left 40 and right 160. A text wider than the
    // client gives a negative left, so both ends are cut equally.
    m_textRect.left = (m_clientWidth - m_textSize.cx) / 2;
    m_textRect.top = (m_clientHeight - m_textSize.cy) / 2;
    m_textRect.right = m_textRect.left + m_textSize.cx;
    m_textRect.bottom = m_textRect.top + m_textSize.cy;
    dc.SelectObject(old);
}

void CInternetLink::OnPaint() {
    PaintDC dc(*this);
    const ColorRef colour = m_hover ? kHoverColour : kNormalColour;
    Font* oldFont = dc.SelectObject(m_font.get());
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(colour);
    dc.TextOut(m_textRect.left, m_textRect.top, m_url);
    Pen pen(PenStyle::Solid, 1, colour);
    Pen* oldPen = dc.SelectObject(&pen);
    dc.MoveTo(m_textRect.left, m_textRect.bottom);
    dc.LineTo(m_textRect.right, m_textRect.bottom);
    // The pen is destroyed before dc, being declared after it, so it must be deselected first.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldFont);
}

void CInternetLink::OnMouseMove(unsigned, Point point) {
    const bool inside = m_textRect.Contains(point);
    if (inside == m_hover)
        return;
    // Set before the repaint, because OnPaint picks the colour from it.
    m_hover = inside;
    InvalidateAndUpdate();
    SetCursor(inside ? m_handCursor : m_arrowCursor);
}

void CInternetLink::OnLButtonDown(unsigned, Point point) {
    if (m_textRect.Contains(point))
        ShellOpenAddress(m_url);
}

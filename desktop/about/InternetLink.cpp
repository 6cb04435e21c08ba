/*
 * Lays out, draws and opens a one-line link. Create copies the parent's font, OnSize measures the
 * address with it and centres m_textRect, and painting, hover and clicks all work from that
 * rectangle. The address must therefore be set before the size change that lays it out; a later
 * change of m_url alone leaves the old rectangle in use.
 */
#include "desktop/about/InternetLink.h"

#include "platform/gui/Shell.h"
#include "res/ResourceIds.h"

using namespace zavrilon;

namespace {
constexpr ColorRef kHoverColour = Rgb(0, 0, 255);
constexpr ColorRef kNormalColour = Rgb(0, 0, 0);

// Black and blue wherever they show on the dialog's face; on a face too dark for them,
// the palette's own text and link colours.
ColorRef LinkColour(bool hover) {
    const ColorRef face = GetSysColor(SysColor::Face);
    const ColorRef text =
        Legible(kNormalColour, face) ? kNormalColour : GetSysColor(SysColor::WindowText);
    if (!hover)
        return text;
    if (Legible(kHoverColour, face))
        return kHoverColour;
    // If no link colour is legible, hovering keeps the plain text colour, and only the cursor
    // marks the link.
    const ColorRef link = GetSysColor(SysColor::HotLight);
    return Legible(link, face) ? link : text;
}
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
        if (CopyWindowFont(*font, *parent))
            m_font = std::move(font);
    }
    return created;
}

void CInternetLink::OnSize(int type, int cx, int cy) {
    ChildWindow::OnSize(type, cx, cy);
    m_clientWidth = cx;
    m_clientHeight = cy;
    if (!IsCreated())
        return;
    // Measured with the same font that OnPaint selects, or the underline and the hit area would
    // not match the drawn text.
    ClientDC dc(*this);
    Font* old = dc.SelectObject(m_font.get());
    m_textSize = dc.GetTextExtent(m_url);
    // A client 200 wide and a text 120 wide give left 40 and right 160; a wider text gets a
    // negative left and overhangs both sides.
    m_textRect.left = (m_clientWidth - m_textSize.cx) / 2;
    m_textRect.top = (m_clientHeight - m_textSize.cy) / 2;
    m_textRect.right = m_textRect.left + m_textSize.cx;
    m_textRect.bottom = m_textRect.top + m_textSize.cy;
    dc.SelectObject(old);
}

void CInternetLink::OnPaint() {
    PaintDC dc(*this);
    const ColorRef colour = LinkColour(m_hover);
    Font* oldFont = dc.SelectObject(m_font.get());
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(colour);
    dc.TextOut(m_textRect.left, m_textRect.top, m_url);
    Pen pen(PenStyle::Solid, 1, colour);
    Pen* oldPen = dc.SelectObject(&pen);
    dc.MoveTo(m_textRect.left, m_textRect.bottom);
    dc.LineTo(m_textRect.right, m_textRect.bottom);
    // The pen is destroyed before the device context, being declared after it, so it must be
    // deselected first.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldFont);
    if (HasFocus() && !m_url.empty()) {
        // Around the text and its underline, one pixel clear of both.
        Rect mark = m_textRect;
        mark.left -= 2;
        mark.top -= 2;
        mark.right += 2;
        // One more than the other sides, because the underline is drawn at m_textRect.bottom,
        // below the text.
        mark.bottom += 3;
        dc.DrawFocusRect(mark);
    }
}

void CInternetLink::OnMouseMove(unsigned, Point point) {
    const bool inside = m_textRect.Contains(point);
    // Repaints and sets the cursor only when the pointer crosses the text's edge, not on every
    // move.
    if (inside == m_hover)
        return;
    // Set before the repaint, since OnPaint picks its colour from it.
    m_hover = inside;
    InvalidateAndUpdate();
    SetCursor(inside ? m_handCursor : m_arrowCursor);
}

void CInternetLink::OnLButtonDown(unsigned, Point point) {
    if (m_textRect.Contains(point))
        ShellOpenAddress(m_url);
}

// From the keyboard, Enter and Space open the link as a click on the text does.
bool CInternetLink::OnKeyDown(unsigned virtualKey) {
    if (virtualKey != kVkReturn && virtualKey != kVkSpace)
        return false;
    // Enter and Space return true even with no address to open.
    if (!m_url.empty())
        ShellOpenAddress(m_url);
    return true;
}

// OnPaint asks for the focus itself, so a repaint is enough to show the mark, and in OnKillFocus
// to remove it.
void CInternetLink::OnSetFocus() {
    InvalidateAndUpdate();
}

void CInternetLink::OnKillFocus() {
    InvalidateAndUpdate();
}

#pragma once

// Drawing with the rules the program's pictures rely on: a line's end point is not drawn,
// text is placed by its top-left corner on an opaque background unless the background
// mode is transparent, and selecting a pen or font returns the one it replaces. Texts
// drawn and measured here are UTF-8, so a picture speaks any language. Needs Qt Gui only, so that
// pictures can be drawn without windows.

#include "platform/paint/Geometry.h"

#include <memory>
#include <string>
#include <vector>

namespace zavrilon {

class DC;

enum class PenStyle { Solid };

class Pen {
public:
    Pen(PenStyle style, int width, ColorRef colour)
        : m_style(style), m_width(width), m_colour(colour) {}
    PenStyle Style() const { return m_style; }
    int Width() const { return m_width; }
    ColorRef Colour() const { return m_colour; }

private:
    PenStyle m_style;
    int m_width;
    ColorRef m_colour;
};

struct FontImpl;

class Font {
public:
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // A font of tenths / 10 points in the face, converted for dc's device (the screen when
    // dc is null). A missing face falls back to one of the same kind (a monospaced face for
    // "Courier"). Returns false only when nothing can be created.
    bool CreatePointFont(int tenthsOfPoint, const std::string& face, DC* dc = nullptr);
    bool IsNull() const;

    FontImpl& Impl() const { return *m_impl; }

private:
    std::unique_ptr<FontImpl> m_impl;
};

enum class BkMode { Opaque, Transparent };

// Colours of the desktop's current palette.
enum class SysColor {
    WindowText, // text on a dialog's face
    Face,       // a dialog's background
    HotLight,   // a hyperlink
    Highlight,  // the background of selected items
};
ColorRef GetSysColor(SysColor which);

struct DCImpl;

// A device context. The window layer's PaintDC paints a window, its ClientDC measures;
// a PictureDC (platform/paint/Picture.h) draws a picture file.
class DC {
public:
    virtual ~DC();
    DC(const DC&) = delete;
    DC& operator=(const DC&) = delete;

    // Returns the pen or font replaced; select it again when done.
    Pen* SelectObject(Pen* pen);
    Font* SelectObject(Font* font);

    void MoveTo(int x, int y);
    // Draws from the current position up to, not including, (x, y), which becomes the
    // current position.
    void LineTo(int x, int y);

    void TextOut(int x, int y, const std::string& text);
    Size GetTextExtent(const std::string& text) const;
    void SetTextColor(ColorRef colour);
    void SetBkMode(BkMode mode);

    // Fills the polygon through the points, its edges included, without outline.
    void FillPolygon(const std::vector<Point>& points, ColorRef colour);

    // The mark of the keyboard focus along the rectangle's inner edge: dotted, in the
    // window text colour.
    void DrawFocusRect(const Rect& rect);

    // Logical pixels per inch of the device, vertically.
    int DpiY() const;

    DCImpl& Impl() const { return *m_impl; }

protected:
    DC();
    std::unique_ptr<DCImpl> m_impl;
};

} // namespace zavrilon

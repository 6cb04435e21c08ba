#pragma once

// Device contexts of windows; the drawing itself is platform/paint/Drawing.h.

#include "platform/gui/Resources.h"
#include "platform/paint/Drawing.h"

namespace zavrilon {

class Window;

// Paints a window inside its paint handler.
class PaintDC : public DC {
public:
    explicit PaintDC(Window& window);
    ~PaintDC() override;

    void DrawIcon(int x, int y, const Icon& icon);
};

// Measures outside of a paint handler; it draws nothing.
class ClientDC : public DC {
public:
    explicit ClientDC(Window& window);
};

// A copy of the window's current font, every attribute included.
bool CopyWindowFont(Font& font, const Window& window);

} // namespace zavrilon

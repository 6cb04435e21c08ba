/*
 * Ties device contexts to Qt widgets: a PaintDC owns a QPainter on the window's widget from
 * construction to destruction, while a ClientDC sets only the widget to measure against.
 */
#include "platform/gui/DeviceContext.h"

#include "platform/gui/Internal.h"
#include "platform/gui/QtAccess.h"
#include "platform/paint/DrawingImpl.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QWidget>

namespace zavrilon {

bool CopyWindowFont(Font& font, const Window& window) {
    QWidget* widget = window.Widget();
    if (!widget)
        return false;
    font.Impl().font = widget->font();
    font.Impl().valid = true;
    return true;
}

PaintDC::PaintDC(Window& window) {
    QWidget* widget = window.Widget();
    if (!widget)
        return;
    m_impl->measureDevice = widget;
    m_impl->focusColour = widget->palette().color(QPalette::WindowText);
    m_impl->painter = new QPainter(widget);
    // The clip is set in widget coordinates, so it comes before the origin moves. With an inset of
    // 2, a 100 by 50 widget is clipped to 96 by 46 at (2, 2), which then becomes (0, 0).
    const int inset = ClientInset(widget);
    m_impl->painter->setClipRect(inset, inset, widget->width() - 2 * inset,
                                 widget->height() - 2 * inset);
    m_impl->painter->translate(inset, inset);
}

PaintDC::~PaintDC() {
    delete m_impl->painter;
    m_impl->painter = nullptr;
}

void PaintDC::DrawIcon(int x, int y, const Icon& icon) {
    if (m_impl->painter)
        m_impl->painter->drawPixmap(x, y, QtIcon(icon).pixmap(32, 32));
}

ClientDC::ClientDC(Window& window) {
    m_impl->measureDevice = window.Widget();
}

QFont QtFont(const Font& font) {
    return font.IsNull() ? QApplication::font() : font.Impl().font;
}

} // namespace zavrilon

#include "platform/gui/Clipboard.h"

#include "platform/gui/Internal.h"
#include "platform/paint/PictureImage.h"

#include <QClipboard>
#include <QGuiApplication>

namespace zavrilon {

void CopyTextToClipboard(const std::string& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(ToQt(text));
}

bool CopyPictureToClipboard(int width, int height, double scale, const PictureDraw& draw) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    QImage image = RenderImage(width, height, scale, draw);
    if (!clipboard || image.isNull())
        return false;
    // Pixels as drawn, not as a logical size that some programs would shrink.
    image.setDevicePixelRatio(1);
    clipboard->setImage(image);
    return true;
}

} // namespace zavrilon

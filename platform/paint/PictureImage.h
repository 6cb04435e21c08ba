#pragma once

// The picture as a Qt image, for the window layer's clipboard.

#include "platform/paint/Picture.h"

#include <QImage>

namespace zavrilon {

QImage RenderImage(int width, int height, double scale, const PictureDraw& draw);

} // namespace zavrilon

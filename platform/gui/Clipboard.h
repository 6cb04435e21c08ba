#pragma once

#include "platform/paint/Picture.h"

#include <string>

namespace zavrilon {

// The clipboard gets the text, replacing what it held.
void CopyTextToClipboard(const std::string& text);
// The clipboard gets the picture as an image, scale device pixels to a logical pixel;
// false when it cannot be drawn.
bool CopyPictureToClipboard(int width, int height, double scale, const PictureDraw& draw);

} // namespace zavrilon

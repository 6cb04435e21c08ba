#pragma once

// The Qt objects behind the layer's handles, for the layer and its tests only.

#include "platform/gui/DeviceContext.h"
#include "platform/gui/Resources.h"

#include <QCursor>
#include <QFont>
#include <QIcon>
#include <QPixmap>

namespace zavrilon {

QFont QtFont(const Font& font);
// caption, when given, takes the place of the word a picture shows.
QIcon QtIcon(const Icon& icon, const QString& caption = QString());
QPixmap QtBitmap(const Bitmap& bitmap);
QCursor QtCursor(const Cursor& cursor);

} // namespace zavrilon

#pragma once

#include "pictures/PictureList.h"

#include <QImage>
#include <QPixmap>

namespace tvo {

// Renders a table entry from its SVG source at its logical size times dpr,
// applies its effect and keeps the result in the application's pixmap cache.
// Needs a QGuiApplication; call from the user-interface thread.
QPixmap renderPicture(const PictureEntry& entry, qreal dpr);

// The same at any logical size (program icons at desktop sizes, contact sheets).
QImage renderPictureImage(const PictureEntry& entry, int width, int height, qreal dpr);

// The resource path of an entry's SVG source.
QString pictureSourcePath(const PictureEntry& entry);

} // namespace tvo

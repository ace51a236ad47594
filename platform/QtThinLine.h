#pragma once

#include <QImage>
#include <QPoint>

namespace tvo {

// Coordinates (in image pixels) up to which drawThinLine may be used.
inline constexpr int ThinLineLimit = 1 << 24;

// Draws the closed one-pixel solid outline through the points straight into an RGB32 image,
// combining the colour with each pixel by the draw mode code (1 to 16; others copy). Each
// edge leaves out its end point, so every vertex is touched once and XOR outlines have no
// holes. Clipped to the image. This is the fast path for polygon outlines, which QPainter's
// stroker draws several times slower than it fills the polygon.
void drawThinOutline(QImage& image, const QPoint* points, qsizetype count, QRgb colour,
                     int drawMode);

} // namespace tvo

#pragma once

#include <QImage>
#include <QPoint>

namespace tvo {

// Coordinates (in logical pixels) up to which drawThinOutline may be used.
inline constexpr int ThinLineLimit = 1 << 24;

// Draws the closed solid outline one logical pixel wide through the points straight into an
// RGB32 image of scale device pixels to the logical pixel, combining the colour with each
// pixel by the draw mode code (1 to 16; others copy). Each edge leaves out its end point, so
// every vertex is drawn once; at a scale above 1 the edges are scale device pixels wide and
// every pixel is combined once even where they overlap, so XOR outlines have no holes.
// Clipped to the image. This is the fast path for polygon outlines, which QPainter's stroker
// draws several times slower than it fills the polygon.
void drawThinOutline(QImage& image, const QPoint* points, qsizetype count, QRgb colour,
                     int drawMode, int scale = 1);

} // namespace tvo

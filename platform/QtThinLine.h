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

// Draws the solid line one logical pixel wide from one point to the other (logical pixels,
// not rounded first) straight into an RGB32 image of scale device pixels to the logical pixel,
// with the draw mode 13 (copy), 7 (XOR) or 6 (invert). At scale 1 it covers exactly the pixels
// QPainter's thin cosmetic pen with flat caps covers: the pixels along the major axis from the
// rounded lower end up to the rounded upper end, which is left out, the minor coordinate
// stepped in 16.16 fixed point from 26.6 end points. Scaled up, the same line in device pixels
// is widened to scale pixels towards higher minor coordinates, so that it covers the device
// pixels of the logical pixels the line covers at scale 1, as the scaled outlines do. Returns
// false, drawing nothing, for other modes, a line of no length and, at scale 1, end points
// more than a pixel outside the image, which QPainter has to clip first.
bool drawThinLine(QImage& image, QPointF from, QPointF to, QRgb colour, int drawMode, int scale = 1);

} // namespace tvo

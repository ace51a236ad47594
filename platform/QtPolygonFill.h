#pragma once

#include <QImage>
#include <QPoint>

namespace tvo {

// Device coordinates up to which fillSolidPolygon may be used; beyond them Qt clips the
// outline before it scan-converts it.
inline constexpr int SolidFillLimit = 1 << 21;

// Fills the polygon through the points (image pixels, odd-even rule) with one colour straight
// into an RGB32 image, covering exactly the pixels that QPainter's aliased fill of the same
// polygon covers: a pixel is inside when its centre is, with the scan converter's own
// fixed-point rounding of the edges. The draw mode is 13 (copy), 7 (XOR) or 6 (invert);
// returns false, drawing nothing, for any other mode or for points beyond SolidFillLimit,
// so that the caller lets QPainter do it. Clipped to the image. Several times faster than
// QPainter for the small shapes of a track, whose cost is the set-up of each call.
bool fillSolidPolygon(QImage& image, const QPoint* points, qsizetype count, QRgb colour,
                      int drawMode);

} // namespace tvo

#include "platform/QtThinLine.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace tvo {

namespace {

// The binary raster operation of a draw mode on 24-bit colours.
inline std::uint32_t combine(int drawMode, std::uint32_t pen, std::uint32_t dst)
{
    switch (drawMode) {
    case 1: return 0;
    case 2: return ~(pen | dst);
    case 3: return ~pen & dst;
    case 4: return ~pen;
    case 5: return pen & ~dst;
    case 6: return ~dst;
    case 7: return pen ^ dst;
    case 8: return ~(pen & dst);
    case 9: return pen & dst;
    case 10: return ~(pen ^ dst);
    case 11: return dst;
    case 12: return ~pen | dst;
    case 14: return pen | ~dst;
    case 15: return pen | dst;
    case 16: return 0xFFFFFF;
    default: return pen;
    }
}

// Plots pixels of one row-major RGB32 buffer with one binary raster operation.
template <class Op>
struct Plotter {
    uchar* bits;
    qsizetype stride;
    std::uint32_t colour;
    Op op;

    void operator()(std::int64_t x, std::int64_t y) const
    {
        auto* pixel = reinterpret_cast<QRgb*>(bits + y * stride) + x;
        *pixel = 0xFF000000u | (op(colour, *pixel) & 0xFFFFFFu);
    }
};

// Walks the pixels of the major axis inside [0, majorSize), the minor coordinate rounded
// from the exact line, and plots those whose minor coordinate lies inside [0, minorSize).
template <class Plot>
void walk(std::int64_t major0, std::int64_t minor0, std::int64_t dMajor, std::int64_t dMinor,
          int majorSize, int minorSize, Plot plot)
{
    const std::int64_t steps = std::llabs(dMajor), rise = std::llabs(dMinor);
    const int sMajor = dMajor < 0 ? -1 : 1, sMinor = dMinor < 0 ? -1 : 1;
    std::int64_t first = sMajor > 0 ? -major0 : major0 - (majorSize - 1);
    std::int64_t last = sMajor > 0 ? majorSize - 1 - major0 : major0;
    first = std::max<std::int64_t>(first, 0);
    last = std::min<std::int64_t>(last, steps - 1);
    if (first > last)
        return;
    const std::int64_t denominator = 2 * steps;
    std::int64_t error = 2 * first * rise + steps;
    std::int64_t minor = minor0 + sMinor * (error / denominator);
    error %= denominator;
    std::int64_t major = major0 + sMajor * first;
    for (std::int64_t i = first; i <= last; ++i) {
        if (minor >= 0 && minor < minorSize)
            plot(major, minor);
        else if (sMinor > 0 ? minor >= minorSize : minor < 0)
            return; // left the picture for good
        major += sMajor;
        error += 2 * rise;
        if (error >= denominator) {
            error -= denominator;
            minor += sMinor;
        }
    }
}

template <class Plot>
void drawEdges(const QImage& image, const QPoint* points, qsizetype count, const Plot& plot)
{
    for (qsizetype i = 0; i < count; ++i) {
        const QPoint from = points[i], to = points[(i + 1) % count];
        const std::int64_t dx = std::int64_t(to.x()) - from.x(), dy = std::int64_t(to.y()) - from.y();
        if (dx == 0 && dy == 0)
            continue;
        if (std::llabs(dx) >= std::llabs(dy))
            walk(from.x(), from.y(), dx, dy, image.width(), image.height(), plot);
        else
            walk(from.y(), from.x(), dy, dx, image.height(), image.width(),
                 [&](std::int64_t y, std::int64_t x) { plot(x, y); });
    }
}

template <class Op>
void drawWith(QImage& image, const QPoint* points, qsizetype count, QRgb colour, Op op)
{
    const Plotter<Op> plot{image.bits(), image.bytesPerLine(), colour & 0xFFFFFFu, op};
    drawEdges(image, points, count, plot);
}

} // namespace

void drawThinOutline(QImage& image, const QPoint* points, qsizetype count, QRgb colour,
                     int drawMode)
{
    if (count < 2 || drawMode == 11 || image.isNull())
        return;
    // The common modes get a loop of their own; the rest share one.
    switch (drawMode) {
    case 13:
        drawWith(image, points, count, colour, [](std::uint32_t pen, std::uint32_t) { return pen; });
        break;
    case 7:
        drawWith(image, points, count, colour, [](std::uint32_t pen, std::uint32_t dst) { return pen ^ dst; });
        break;
    case 6:
        drawWith(image, points, count, colour, [](std::uint32_t, std::uint32_t dst) { return ~dst; });
        break;
    default:
        drawWith(image, points, count, colour,
                 [drawMode](std::uint32_t pen, std::uint32_t dst) { return combine(drawMode, pen, dst); });
    }
}

} // namespace tvo

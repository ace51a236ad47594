#include "platform/QtThinLine.h"

#include <QRectF>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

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

// Pixels to combine with the colour by one binary raster operation, gathered first and
// combined in a loop of their own: the reads from the picture, mostly misses in the cache,
// then go out many at a time instead of one after the other.
template <class Op>
class PixelBatch {
public:
    PixelBatch(std::uint32_t colour, Op op) : colour_(colour), op_(op) {}
    ~PixelBatch() { flush(); }
    PixelBatch(const PixelBatch&) = delete;
    PixelBatch& operator=(const PixelBatch&) = delete;

    void add(QRgb* pixel)
    {
        if (count_ == Capacity)
            flush();
        pixels_[count_++] = pixel;
    }
    void flush()
    {
        for (int i = 0; i < count_; ++i)
            *pixels_[i] = 0xFF000000u | (op_(colour_, *pixels_[i]) & 0xFFFFFFu);
        count_ = 0;
    }

private:
    static constexpr int Capacity = 256;
    std::uint32_t colour_;
    Op op_;
    QRgb* pixels_[Capacity];
    int count_ = 0;
};

// Marks the pixels of a part of the image that the outline has combined already, so that
// each is combined once however often the wide edges of a scaled outline pass it: XOR and the
// other modes that are not idempotent then leave no hole where the edges meet.
struct Claims {
    uchar* bytes = nullptr; // none: pixels may be combined again (copying)
    QRect box;

    // The mark of the device pixel (x, y), which lies in box.
    uchar* at(std::int64_t x, std::int64_t y) const
    {
        return bytes + (y - box.top()) * box.width() + (x - box.left());
    }
};

// Plots pixels of one row-major RGB32 buffer into a batch.
template <class Op>
struct Plotter {
    uchar* bits;
    qsizetype stride;
    PixelBatch<Op>* batch;
    Claims claims;

    void operator()(std::int64_t x, std::int64_t y) const
    {
        if (claims.bytes) {
            uchar* claim = claims.at(x, y);
            if (*claim)
                return;
            *claim = 1;
        }
        batch->add(reinterpret_cast<QRgb*>(bits + y * stride) + x);
    }
};

// Walks the pixels of the major axis inside [0, majorSize), the minor coordinate rounded
// from the exact line, and plots those of the thickness pixels across it (from the minor
// coordinate on in the minor direction) that lie inside [0, minorSize).
template <class Plot>
void walk(std::int64_t major0, std::int64_t minor0, std::int64_t dMajor, std::int64_t dMinor,
          int majorSize, int minorSize, int thickness, Plot plot)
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
    std::int64_t error = steps;
    std::int64_t minor = minor0;
    if (first > 0) { // starts outside the picture: step in at once
        error += 2 * first * rise;
        minor += sMinor * (error / denominator);
        error %= denominator;
    }
    std::int64_t major = major0 + sMajor * first;
    for (std::int64_t i = first; i <= last; ++i) {
        if (sMinor > 0 ? minor >= minorSize : minor < 0)
            return; // left the picture for good
        if (thickness == 1) {
            if (minor >= 0 && minor < minorSize)
                plot(major, minor);
        } else {
            for (int t = 0; t < thickness; ++t) {
                const std::int64_t across = minor + sMinor * t;
                if (across >= 0 && across < minorSize)
                    plot(major, across);
            }
        }
        major += sMajor;
        error += 2 * rise;
        if (error >= denominator) {
            error -= denominator;
            minor += sMinor;
        }
    }
}

// walk() for an edge that lies inside the image: by pointer, without bounds checks, the
// minor step taken without a branch, since its pattern is hard to predict.
template <bool Once, class Op>
void walkInside(const Plotter<Op>& plot, std::int64_t x0, std::int64_t y0, std::int64_t dMajor, std::int64_t dMinor,
                bool majorIsX, int thickness)
{
    const qsizetype row = plot.stride / qsizetype(sizeof(QRgb)), claimRow = plot.claims.box.width();
    const qsizetype majorSign = dMajor < 0 ? -1 : 1, minorSign = dMinor < 0 ? -1 : 1;
    const qsizetype majorStep = majorSign * (majorIsX ? 1 : row), minorStep = minorSign * (majorIsX ? row : 1);
    const qsizetype claimMajor = majorSign * (majorIsX ? 1 : claimRow);
    const qsizetype claimMinor = minorSign * (majorIsX ? claimRow : 1);
    const std::int64_t steps = std::llabs(dMajor), rise = std::llabs(dMinor), denominator = 2 * steps;
    auto* pixel = reinterpret_cast<QRgb*>(plot.bits + y0 * plot.stride) + x0;
    uchar* claim = Once ? plot.claims.at(x0, y0) : nullptr;
    std::int64_t error = steps;
    for (std::int64_t i = 0; i < steps; ++i) {
        for (int t = 0; t < thickness; ++t) {
            if constexpr (Once) {
                uchar& mark = claim[t * claimMinor];
                if (mark)
                    continue;
                mark = 1;
            }
            plot.batch->add(pixel + t * minorStep);
        }
        pixel += majorStep;
        error += 2 * rise;
        const bool stepMinor = error >= denominator;
        error -= stepMinor ? denominator : 0;
        pixel += stepMinor ? minorStep : 0;
        if constexpr (Once)
            claim += claimMajor + (stepMinor ? claimMinor : 0);
    }
}

// Each edge of logical pixels is drawn scale device pixels wide: a line between the device
// pixels of the logical end points that lie on the same side of their scale x scale blocks
// (the side the edge leaves from), so that it covers its first block in full and leaves out
// its last, as the one-pixel edge leaves out its end point.
template <class Op>
void drawEdges(const QImage& image, const QPoint* points, qsizetype count, int scale, const Plotter<Op>& plot)
{
    const int width = image.width(), height = image.height();
    for (qsizetype i = 0; i < count; ++i) {
        const QPoint from = points[i], to = points[(i + 1) % count];
        const std::int64_t dx = std::int64_t(to.x()) - from.x(), dy = std::int64_t(to.y()) - from.y();
        if (dx == 0 && dy == 0)
            continue;
        const std::int64_t x0 = std::int64_t(from.x()) * scale + (dx < 0 ? scale - 1 : 0);
        const std::int64_t y0 = std::int64_t(from.y()) * scale + (dy < 0 ? scale - 1 : 0);
        const bool xMajor = std::llabs(dx) >= std::llabs(dy);
        // Every pixel of the edge lies within scale pixels of the line between its anchors.
        const std::int64_t x1 = x0 + dx * scale, y1 = y0 + dy * scale;
        if (std::min(x0, x1) >= scale && std::max(x0, x1) + scale < width && std::min(y0, y1) >= scale &&
            std::max(y0, y1) + scale < height) {
            const std::int64_t dMajor = xMajor ? dx * scale : dy * scale, dMinor = xMajor ? dy * scale : dx * scale;
            if (plot.claims.bytes)
                walkInside<true>(plot, x0, y0, dMajor, dMinor, xMajor, scale);
            else
                walkInside<false>(plot, x0, y0, dMajor, dMinor, xMajor, scale);
            continue;
        }
        if (xMajor)
            walk(x0, y0, dx * scale, dy * scale, width, height, scale, plot);
        else
            walk(y0, x0, dy * scale, dx * scale, height, width, scale,
                 [&](std::int64_t y, std::int64_t x) { plot(x, y); });
    }
}

// The device pixels the outline can reach, within the image.
QRect reach(const QImage& image, const QPoint* points, qsizetype count, int scale)
{
    std::int64_t left = points[0].x(), right = left, top = points[0].y(), bottom = top;
    for (qsizetype i = 1; i < count; ++i) {
        left = std::min<std::int64_t>(left, points[i].x());
        right = std::max<std::int64_t>(right, points[i].x());
        top = std::min<std::int64_t>(top, points[i].y());
        bottom = std::max<std::int64_t>(bottom, points[i].y());
    }
    left = std::max<std::int64_t>(left * scale, 0);
    top = std::max<std::int64_t>(top * scale, 0);
    right = std::min<std::int64_t>(right * scale + scale - 1, image.width() - 1);
    bottom = std::min<std::int64_t>(bottom * scale + scale - 1, image.height() - 1);
    return left > right || top > bottom ? QRect() : QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom)));
}

template <class Op>
void drawWith(QImage& image, const QPoint* points, qsizetype count, int scale, QRgb colour, bool once, Op op)
{
    PixelBatch<Op> batch(colour & 0xFFFFFFu, op);
    Plotter<Op> plot{image.bits(), image.bytesPerLine(), &batch, {}};
    if (once) {
        plot.claims.box = reach(image, points, count, scale);
        if (plot.claims.box.isEmpty())
            return;
        thread_local std::vector<uchar> marks;
        marks.assign(std::size_t(plot.claims.box.width()) * std::size_t(plot.claims.box.height()), 0);
        plot.claims.bytes = marks.data();
    }
    drawEdges(image, points, count, scale, plot);
}

// 26.6 fixed point, truncated towards zero.
int fixed26Dot6(double v) { return static_cast<int>(v * 64.0); }

// a / b in 16.16 fixed point, truncated towards zero.
int fixedDivide(int a, int b) { return static_cast<int>((std::int64_t(a) * 65536) / b); }

// Steps along the major axis from the rounded lower end to the rounded upper end (left out),
// the minor coordinate stepped in 16.16 fixed point from the first pixel on.
template <class Plot>
void thinLine(int major1, int minor1, int major2, int minor2, Plot plot)
{
    if (major1 > major2) {
        std::swap(major1, major2);
        std::swap(minor1, minor2);
    }
    const int increment = fixedDivide(minor2 - minor1, major2 - major1);
    int pixel = (major1 + 32) >> 6;
    const int end = (major2 + 32) >> 6;
    if (pixel == end)
        return;
    // From the end point to the first pixel, at its centre when the line runs towards higher
    // minor coordinates and at its start otherwise; less than a pixel, so no overflow.
    const int offset = pixel * 64 + (increment > 0 ? 32 : 0) - major1;
    std::int64_t minor = std::int64_t(minor1) * 1024 + ((offset * increment) >> 6);
    for (; pixel < end; ++pixel, minor += increment)
        plot(pixel, int(minor >> 16));
}

// Cuts the line down to the part inside the rectangle; false when nothing is left.
bool clipTo(const QRectF& rect, QPointF& from, QPointF& to)
{
    const QPointF d = to - from;
    double t0 = 0, t1 = 1;
    auto limit = [&](double p, double q) { // the part where p t <= q
        if (p == 0)
            return q >= 0;
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        return t0 <= t1;
    };
    if (!limit(-d.x(), from.x() - rect.left()) || !limit(d.x(), rect.right() - from.x()) ||
        !limit(-d.y(), from.y() - rect.top()) || !limit(d.y(), rect.bottom() - from.y()))
        return false;
    const QPointF start = from;
    from = start + t0 * d;
    to = start + t1 * d;
    return true;
}

// The line between two points of 26.6 device pixels, scale pixels wide.
template <class Op>
void drawLineWith(QImage& image, int x1, int y1, int x2, int y2, int scale, QRgb colour, Op op)
{
    const int width = image.width(), height = image.height();
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    PixelBatch<Op> batch(colour & 0xFFFFFFu, op);
    auto put = [&](int x, int y) {
        if (x >= 0 && x < width && y >= 0 && y < height)
            batch.add(reinterpret_cast<QRgb*>(bits + y * stride) + x);
    };
    // Scaled up, the line is scale pixels wide: the thin line and those next to it on the side
    // of higher minor coordinates, as a logical pixel covers its device pixels.
    if (std::abs(x2 - x1) < std::abs(y2 - y1))
        thinLine(y1, x1, y2, x2, [&](int y, int x) {
            for (int t = 0; t < scale; ++t)
                put(x + t, y);
        });
    else if (x1 != x2)
        thinLine(x1, y1, x2, y2, [&](int x, int y) {
            for (int t = 0; t < scale; ++t)
                put(x, y + t);
        });
}

} // namespace

bool drawThinLine(QImage& image, QPointF from, QPointF to, QRgb colour, int drawMode, int scale)
{
    if ((drawMode != 13 && drawMode != 7 && drawMode != 6) || image.isNull() || from == to || scale < 1)
        return false;
    from *= scale;
    to *= scale;
    const QRectF reach(-1, -1, image.width() + 2, image.height() + 2);
    auto inside = [&](QPointF p) {
        return p.x() >= reach.left() && p.x() <= reach.right() && p.y() >= reach.top() && p.y() <= reach.bottom();
    };
    if (!inside(from) || !inside(to)) {
        // QPainter's clipping is only matched at scale 1; scaled up, clip here.
        if (scale == 1)
            return false;
        if (!clipTo(reach, from, to))
            return true;
    }
    const int x1 = fixed26Dot6(from.x()), y1 = fixed26Dot6(from.y());
    const int x2 = fixed26Dot6(to.x()), y2 = fixed26Dot6(to.y());
    switch (drawMode) {
    case 13:
        drawLineWith(image, x1, y1, x2, y2, scale, colour, [](std::uint32_t pen, std::uint32_t) { return pen; });
        break;
    case 7:
        drawLineWith(image, x1, y1, x2, y2, scale, colour,
                     [](std::uint32_t pen, std::uint32_t dst) { return pen ^ dst; });
        break;
    default:
        drawLineWith(image, x1, y1, x2, y2, scale, colour, [](std::uint32_t, std::uint32_t dst) { return ~dst; });
    }
    return true;
}

void drawThinOutline(QImage& image, const QPoint* points, qsizetype count, QRgb colour,
                     int drawMode, int scale)
{
    if (count < 2 || drawMode == 11 || image.isNull() || scale < 1)
        return;
    // The wide edges of a scaled outline overlap where they meet; only copying may touch a
    // pixel twice. One-pixel edges never overlap at the vertices.
    const bool once = scale > 1 && drawMode != 13;
    // The common modes get a loop of their own; the rest share one.
    switch (drawMode) {
    case 13:
        drawWith(image, points, count, scale, colour, once, [](std::uint32_t pen, std::uint32_t) { return pen; });
        break;
    case 7:
        drawWith(image, points, count, scale, colour, once,
                 [](std::uint32_t pen, std::uint32_t dst) { return pen ^ dst; });
        break;
    case 6:
        drawWith(image, points, count, scale, colour, once, [](std::uint32_t, std::uint32_t dst) { return ~dst; });
        break;
    default:
        drawWith(image, points, count, scale, colour, once,
                 [drawMode](std::uint32_t pen, std::uint32_t dst) { return combine(drawMode, pen, dst); });
    }
}

} // namespace tvo

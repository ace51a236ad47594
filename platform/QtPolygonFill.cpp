#include "platform/QtPolygonFill.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>

namespace tvo {

namespace {

constexpr int FractionBits = 16;
constexpr std::int64_t Half = std::int64_t(1) << (FractionBits - 1);

// One non-horizontal edge over the pixel rows whose centres it spans: x is where it crosses
// the centre line of row top, shifted by half a pixel, in 16.16 fixed point; slope is added
// per row. Both are formed as QPainter's scan converter forms them (the slope truncated to
// the fixed point, the start rounded down), so that every row rounds the same way.
struct Edge {
    int top;
    int bottom;
    std::int64_t x;
    std::int64_t slope;
};

QVarLengthArray<Edge, 32> edgesOf(const QPoint* points, qsizetype count, int height)
{
    QVarLengthArray<Edge, 32> edges;
    for (qsizetype i = 0; i < count; ++i) {
        QPoint a = points[i], b = points[(i + 1) % count];
        if (a.y() == b.y())
            continue;
        if (a.y() > b.y())
            std::swap(a, b);
        // Rows whose centre y + 0.5 lies in [a.y, b.y).
        const int top = std::max(0, a.y()), bottom = std::min(height - 1, b.y() - 1);
        if (top > bottom)
            continue;
        std::int64_t x = (std::int64_t(a.x()) << FractionBits) + Half;
        std::int64_t slope = 0;
        if (a.x() != b.x()) {
            slope = static_cast<std::int64_t>(double(b.x() - a.x()) / double(b.y() - a.y()) * 65536.0);
            x += slope * (top - a.y()) + (slope >> 1);
        }
        edges.append({top, bottom, x, slope});
    }
    return edges;
}

// Combines the pixels [from, to) of one row with the colour by the draw mode.
template <int DrawMode>
void span(QRgb* row, int from, int to, QRgb pen)
{
    if constexpr (DrawMode == 13) {
        std::fill(row + from, row + to, 0xFF000000u | pen);
    } else {
        for (int x = from; x < to; ++x)
            row[x] = DrawMode == 7 ? row[x] ^ pen : ~row[x] | 0xFF000000u;
    }
}

// Sorts a handful of values, most often two and already in order.
template <class T, class Less>
void insertionSort(T* begin, T* end, Less less)
{
    for (T* i = begin + 1; i < end; ++i)
        for (T* j = i; j > begin && less(*j, *(j - 1)); --j)
            std::swap(*j, *(j - 1));
}

template <int DrawMode>
void scan(QImage& image, QVarLengthArray<Edge, 32>& edges, QRgb pen)
{
    if (edges.isEmpty())
        return;
    insertionSort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.top < r.top; });
    const int width = image.width();
    int bottom = 0;
    for (const Edge& e : edges)
        bottom = std::max(bottom, e.bottom);
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    QVarLengthArray<Edge*, 32> active;
    QVarLengthArray<int, 32> crossings(edges.size());
    struct Span { int y, from, to; };
    QVarLengthArray<Span, 256> spans;
    auto flush = [&] {
        for (const Span& s : spans)
            span<DrawMode>(reinterpret_cast<QRgb*>(bits + s.y * stride), s.from, s.to, pen);
        spans.clear();
    };
    qsizetype next = 0;
    for (int y = edges.front().top; y <= bottom; ++y) {
        for (; next < edges.size() && edges[next].top == y; ++next)
            active.append(&edges[next]);
        // Where the active edges cross this row, and those that end on it leave.
        qsizetype count = 0, kept = 0;
        for (Edge* e : active) {
            crossings[count++] = int(std::clamp<std::int64_t>(e->x >> FractionBits, 0, width));
            e->x += e->slope;
            if (e->bottom != y)
                active[kept++] = e;
        }
        active.resize(kept);
        insertionSort(crossings.data(), crossings.data() + count, std::less<int>());
        for (qsizetype i = 0; i + 1 < count; i += 2) {
            if (spans.size() == spans.capacity())
                flush();
            spans.append({y, crossings[i], crossings[i + 1]});
        }
    }
    flush();
}

} // namespace

bool fillSolidPolygon(QImage& image, const QPoint* points, qsizetype count, QRgb colour,
                      int drawMode)
{
    if (drawMode != 13 && drawMode != 7 && drawMode != 6)
        return false;
    for (qsizetype i = 0; i < count; ++i)
        if (std::abs(points[i].x()) > SolidFillLimit || std::abs(points[i].y()) > SolidFillLimit)
            return false;
    if (count < 3 || image.isNull())
        return true;
    auto edges = edgesOf(points, count, image.height());
    const QRgb pen = colour & 0xFFFFFFu;
    switch (drawMode) {
    case 13: scan<13>(image, edges, pen); break;
    case 7: scan<7>(image, edges, pen); break;
    default: scan<6>(image, edges, pen);
    }
    return true;
}

} // namespace tvo

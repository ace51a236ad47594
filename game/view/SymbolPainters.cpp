/*
 * Draws the marks that lie on a space: arrows, grid brackets, finish checkers and pit box
 * outlines. Each painter lays out its points as fractions of the half length L and half width W in
 * the space's own frame, and SpaceFrame turns them into world coordinates. Lines go through
 * frameLine unrounded, while the checkers use whole-unit vertices for their polygons. The pen
 * width is state on the surface, so the painter that changes it also sets it back.
 */
#include "game/view/SymbolPainters.h"

#include "game/view/primitives/DrawPrimitives.h"
#include "game/view/SpaceFrame.h"
#include "game/view/TrackScene.h"
#include "track/SpaceSymbol.h"

#include <array>

namespace tvo {

namespace {

constexpr float L = SpaceHalfLength;
constexpr float W = SpaceHalfWidth;

void frameLine(Surface& surface, const ViewTransform& view, const SpaceFrame& frame, PointF a, PointF b,
               BgrColor colour)
{
    const PointF p = frame.world(a.X, a.Y), q = frame.world(b.X, b.Y);
    DrawLine(surface, view, p.X, p.Y, q.X, q.Y, colour, DrawModes::CopyPen, DrawStyles::Solid);
}

// Shaft and barbs from the tail to the head.
void drawArrow(Surface& surface, const ViewTransform& view, const SpaceFrame& frame, PointF tail, PointF head,
               PointF barb1, PointF barb2)
{
    frameLine(surface, view, frame, tail, head, TrackColors::Black);
    frameLine(surface, view, frame, head, barb1, TrackColors::Black);
    frameLine(surface, view, frame, head, barb2, TrackColors::Black);
}

// The point arrives by value, so the turn changes a local copy and the caller's point can be used
// again.
PointF turnedAbout(PointF p, PointF pivot, int angle)
{
    RotatePoint(p.X, p.Y, angle, pivot.X, pivot.Y);
    return p;
}

} // namespace

void DrawArrowSymbol(Surface& surface, const ViewTransform& view, float cx, float cy, int rotation, float scale,
                     int symbol)
{
    const SpaceFrame frame{cx, cy, rotation};
    // Scale shortens the arrow along the travel only. At scale 0.5 the head sits at 0.35 L and the
    // barbs at 0.1 L, but the barbs still reach 0.4 W to each side.
    const PointF tail{-0.7f * L * scale, 0}, head{0.7f * L * scale, 0};
    const PointF barb1{0.2f * L * scale, -0.4f * W}, barb2{0.2f * L * scale, 0.4f * W};
    if (symbol == SpaceSymbol::ArrowHeavy)
        surface.setDrawWidth(2);
    drawArrow(surface, view, frame, tail, head, barb1, barb2);
    // Resetting the width for every symbol keeps a heavy arrow from thickening the lines drawn
    // after it.
    surface.setDrawWidth(1);
    if (symbol != SpaceSymbol::ArrowDoubleLeft && symbol != SpaceSymbol::ArrowDoubleRight)
        return;
    // The second arrow is the first one turned 15 degrees about the shared tail, so the two fork
    // from one point. The turn happens in the space's frame, before the space's own rotation is
    // applied.
    const int angle = symbol == SpaceSymbol::ArrowDoubleLeft ? -15 : 15;
    drawArrow(surface, view, frame, tail, turnedAbout(head, tail, angle), turnedAbout(barb1, tail, angle),
              turnedAbout(barb2, tail, angle));
}

void DrawGridMarker(Surface& surface, const ViewTransform& view, float cx, float cy, int rotation)
{
    const SpaceFrame frame{cx, cy, rotation};
    // The crossbar a-b lies ahead of the centre at 0.7 L and the arms run back to 0.5 L, so the
    // bracket opens towards the rear.
    const PointF a{0.7f * L, -0.6f * W}, b{0.7f * L, 0.6f * W}, c{0.5f * L, -0.6f * W}, d{0.5f * L, 0.6f * W};
    frameLine(surface, view, frame, a, b, TrackColors::White);
    frameLine(surface, view, frame, a, c, TrackColors::White);
    frameLine(surface, view, frame, b, d, TrackColors::White);
}

void DrawFinishCheckers(Surface& surface, const ViewTransform& view, float cx, float cy, int rotation, int symbol)
{
    // Each number is the front edge of a column a quarter of L deep. The centre set covers 0.5 L
    // down to -0.5 L, the rear set -0.5 L to -L, and the front set L to 0.5 L.
    static constexpr std::array<float, 4> centre{0.5f, 0.25f, 0.0f, -0.25f};
    static constexpr std::array<float, 2> rear{-0.5f, -0.75f};
    static constexpr std::array<float, 2> front{1.0f, 0.75f};
    static constexpr std::array<float, 5> rows{-1.0f, -0.5f, 0.0f, 0.5f, 1.0f};
    std::span<const float> columns = centre;
    if (symbol == SpaceSymbol::FinishLeft)
        columns = rear;
    else if (symbol == SpaceSymbol::FinishRight)
        columns = front;
    const SpaceFrame frame{cx, cy, rotation};
    bool black = false;
    for (const float x : columns) {
        for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
            black = !black;
            const float x0 = x * L, x1 = (x - 0.25f) * L, y0 = rows[r] * W, y1 = rows[r + 1] * W;
            const std::array<PolyPoint, 4> square{frame.vertex(x0, y0), frame.vertex(x0, y1), frame.vertex(x1, y1),
                                                  frame.vertex(x1, y0)};
            DrawPolygon(surface, view, square, TrackColors::Black, DrawModes::CopyPen, DrawStyles::Solid,
                        black ? TrackColors::Black : TrackColors::White, FillStyles::Solid);
        }
        // Four rows are an even number of flips, so without this extra one each column would start
        // black and the squares would form stripes. With it the first column runs black, white,
        // black, white and the second starts white.
        black = !black;
    }
}

void DrawPitBoxMarker(Surface& surface, const ViewTransform& view, float cx, float cy, int rotation, BgrColor color)
{
    const SpaceFrame frame{cx, cy, rotation};
    // All four corners have negative y, from -0.6 W to -0.25 W, so the box stays on one side of
    // the centre line.
    const PointF a{0.7f * L, -0.6f * W}, b{-0.7f * L, -0.6f * W}, c{-0.7f * L, -0.25f * W}, d{0.7f * L, -0.25f * W};
    frameLine(surface, view, frame, a, b, color);
    frameLine(surface, view, frame, b, c, color);
    frameLine(surface, view, frame, c, d, color);
    frameLine(surface, view, frame, d, a, color);
}

} // namespace tvo

/*
 * Draws the markings of a space as strokes in world coordinates, and the area between two
 * neighbouring spaces. DrawSpaceMarkings is the entry for a space: it skips spaces out of view,
 * draws the symbols if their toggle is on, and hands the letters and the corner mark to the
 * overlay painter. Glyph points are fractions of the space's half length and half width, and
 * stroke turns them into place. Glyphs that widen the pen set it back to 1, since the surface is
 * shared with later drawing.
 */
#include "designer/editor/MarkingPainter.h"

#include "designer/editor/SpaceBody.h"
#include "designer/editor/TagLetters.h"
#include "track/LocationCode.h"
#include "track/SpaceSymbol.h"

#include <array>

namespace tvo {

namespace {

// Half measures: at scale 1, points at ±L lie on the ends of the space and points at ±B on its
// sides.
constexpr float L = SpaceHalfLength;
constexpr float B = SpaceHalfWidth;
constexpr BgrColor Black = 0x000000;
constexpr BgrColor White = 0xFFFFFF;
constexpr BgrColor GapColour = 0x4B4B4B;

PointF whole(PointF p) { return {static_cast<float>(roundToInt(p.X)), static_cast<float>(roundToInt(p.Y))}; }

} // namespace

void MarkingPainter::stroke(PointF centre, int rotation, PointF from, PointF to, BgrColor colour)
{
    const PointF a = turnedFrom(centre, from.X, from.Y, rotation);
    const PointF b = turnedFrom(centre, to.X, to.Y, rotation);
    c_.view.DrawWorldLine(a.X, a.Y, b.X, b.Y, colour, DrawModes::CopyPen, DrawStyles::Solid);
}

void MarkingPainter::DrawSpaceMarkings(int lane, int space)
{
    const Space* s = c_.model.spaceAt(lane, space);
    // Nearness is judged by the space's centre alone, Vtx[0].
    if (!s || !c_.view.isNearView(s->Vtx[0]))
        return;
    if (c_.options.isOn(DrawToggle::Symbol))
        drawSymbols(lane, space, *s);
    // Letters and the corner mark do not depend on the Symbol toggle.
    drawLetters(lane, space);
    // Odd segments belong to corners: segment 1 to corner 0, segment 7 to corner 3. A CurrCorner
    // of -1 means none is current.
    if (c_.options.isOn(DrawToggle::Flags) && c_.state.CurrCorner >= 0 && s->Segment % 2 != 0 &&
        s->Segment / 2 == c_.state.CurrCorner)
        overlays_.DrawCornerSpaceMark(lane, space);
}

void MarkingPainter::drawSymbols(int lane, int space, const Space& s)
{
    const int code = makeCode(lane, space);
    // Entry 0 of StartPositions is skipped; positions count from 1. The bracket comes before the
    // symbol's glyph, so the glyph lies on top where they meet.
    for (int k = 1; k < StartPositionCount; ++k)
        if (c_.model.StartPositions[static_cast<std::size_t>(k)] == code)
            DrawStartGridGlyph(s.Vtx[0].X, s.Vtx[0].Y, s.Rotation);
    drawSymbolGlyph(lane, space, s);
}

void MarkingPainter::drawSymbolGlyph(int lane, int space, const Space& s)
{
    const int symbol = s.Symbol;
    const PointF c = s.Vtx[0];
    // The range test relies on the arrow codes being consecutive, from ArrowHeavy to
    // ArrowDoubleRight. A symbol that fits no branch draws nothing, and garages are outlined only
    // outside the filled view.
    if (symbol >= SpaceSymbol::ArrowHeavy && symbol <= SpaceSymbol::ArrowDoubleRight)
        DrawArrowGlyph(c.X, c.Y, s.Rotation, s.Scale, symbol);
    else if (SpaceSymbol::isPitBox(symbol))
        DrawPitLaneGlyph(c.X, c.Y, s.Rotation, teamGlyphColour(SpaceSymbol::teamOf(symbol)));
    else if (SpaceSymbol::isFinishLine(symbol))
        DrawFinishLineGlyph(c.X, c.Y, s.Rotation, symbol);
    else if (SpaceSymbol::isGarage(symbol) && !c_.options.filledView())
        DrawGarageGlyph(lane, space, s.Rotation, teamGlyphColour(SpaceSymbol::teamOf(symbol)));
}

void MarkingPainter::drawLetters(int lane, int space)
{
    const bool next = c_.options.isOn(DrawToggle::Next);
    const bool adjacent = c_.options.isOn(DrawToggle::Adjacent);
    // Markers go to the lane and space held in the mark, not to the arguments, and follow the
    // order of the returned list.
    for (const LetterMark& mark : tagLetters(c_.model, c_.state.PrimarySpace, lane, space, next, adjacent)) {
        if (mark.letter == TagLetter::Primary)
            overlays_.DrawPrimaryMarker(mark.lane, mark.space);
        else if (mark.letter == TagLetter::Next)
            overlays_.DrawNextMarker(mark.lane, mark.space);
        else
            overlays_.DrawAdjacentMarker(mark.lane, mark.space);
    }
}

void MarkingPainter::DrawStartGridGlyph(float x, float y, int rotation)
{
    const BgrColor colour = c_.options.filledView() ? White : Black;
    // A crossbar at 0.7 L ahead with two short arms back to 0.5 L, open towards the rear.
    const PointF g1{0.7f * L, -0.6f * B}, g2{0.7f * L, 0.6f * B}, g3{0.5f * L, -0.6f * B}, g4{0.5f * L, 0.6f * B};
    stroke({x, y}, rotation, g1, g2, colour);
    stroke({x, y}, rotation, g1, g3, colour);
    stroke({x, y}, rotation, g2, g4, colour);
}

void MarkingPainter::DrawArrowGlyph(float x, float y, int rotation, float scale, int code)
{
    Surface& surface = c_.view.surface();
    if (code == SpaceSymbol::ArrowHeavy)
        surface.setDrawWidth(2);
    // Scale stretches the arrow lengthwise only: at scale 2 the tip lies at 1.4 L, while the barbs
    // keep their 0.4 B to either side.
    const float f = L * scale;
    const PointF centre{x, y}, tail{-0.7f * f, 0};
    std::array<PointF, 3> head = {PointF{0.7f * f, 0}, PointF{0.2f * f, -0.4f * B}, PointF{0.2f * f, 0.4f * B}};
    const auto drawArrow = [&] {
        stroke(centre, rotation, tail, head[0], Black);
        stroke(centre, rotation, head[0], head[1], Black);
        stroke(centre, rotation, head[0], head[2], Black);
    };
    drawArrow();
    if (code == SpaceSymbol::ArrowDoubleLeft || code == SpaceSymbol::ArrowDoubleRight) {
        // The second arrow is the first one's head swung 15 degrees about the shared tail. The
        // points change in place and drawArrow refers to them, so calling it again draws the
        // turned arrow.
        const int fan = code == SpaceSymbol::ArrowDoubleLeft ? -15 : 15;
        for (PointF& p : head)
            RotatePoint(p.X, p.Y, fan, tail.X, tail.Y);
        drawArrow();
    }
    // Needed after the heavy arrow, whose width of 2 would otherwise carry over to later strokes.
    surface.setDrawWidth(1);
}

void MarkingPainter::DrawPitLaneGlyph(float x, float y, int rotation, BgrColor colour)
{
    const std::array<PointF, 4> p = {PointF{0.7f * L, -0.6f * B}, PointF{-0.7f * L, -0.6f * B},
                                     PointF{-0.7f * L, -0.25f * B}, PointF{0.7f * L, -0.25f * B}};
    // The modulo joins the last point to the first and so closes the stripe.
    for (std::size_t k = 0; k < p.size(); ++k)
        stroke({x, y}, rotation, p[k], p[(k + 1) % p.size()], colour);
}

void MarkingPainter::DrawFinishLineGlyph(float x, float y, int rotation, int code)
{
    struct Grid {
        std::array<float, 5> cross;
        // Left and Right fill only two of the five cross entries. The rest are 0, so without the
        // count extra lines would appear across the space's centre.
        int crossCount;
        float from, to;
    };
    static constexpr Grid Center{{-0.5f, -0.25f, 0, 0.25f, 0.5f}, 5, 0.5f, -0.5f};
    static constexpr Grid Left{{-0.5f, -0.75f}, 2, -1.0f, -0.5f};
    static constexpr Grid Right{{0.5f, 0.75f}, 2, 1.0f, 0.5f};
    // A code that is neither left nor right takes the centre grid.
    const Grid& grid = code == SpaceSymbol::FinishLeft ? Left : code == SpaceSymbol::FinishRight ? Right : Center;
    const PointF centre{x, y};
    for (int i = 0; i < grid.crossCount; ++i) {
        const float t = grid.cross[static_cast<std::size_t>(i)] * L;
        stroke(centre, rotation, {t, -B}, {t, B}, Black);
    }
    // Three lengthwise lines, at the middle and half way to either side, between the grid's two
    // ends.
    for (const float s : {-0.5f, 0.0f, 0.5f})
        stroke(centre, rotation, {grid.from * L, -s * B}, {grid.to * L, -s * B}, Black);
}

void MarkingPainter::DrawGarageGlyph(int lane, int space, int rotation, BgrColor colour)
{
    const Space* s = c_.model.spaceAt(lane, space);
    if (!s)
        return;
    Surface& surface = c_.view.surface();
    const float zoom = c_.state.ViewZoom;
    // The outline thickens with the view: zoom 2.5 gives a pen of 5. Above 0.25 the doubled zoom
    // exceeds one half and so rounds to at least 1.
    if (zoom > 0.25f)
        surface.setDrawWidth(roundToInt(2 * zoom));
    // Only the length follows the space's Scale; the width stays at half of B to either side.
    const float f = 0.8f * L * s->Scale;
    const std::array<PointF, 4> p = {PointF{-f, -0.5f * B}, PointF{f, -0.5f * B}, PointF{f, 0.5f * B}, PointF{-f, 0.5f * B}};
    for (std::size_t k = 0; k < p.size(); ++k)
        stroke(s->Vtx[0], rotation, p[k], p[(k + 1) % p.size()], colour);
    surface.setDrawWidth(1);
}

void MarkingPainter::DrawSpaceGap(int lane, int space)
{
    const Space* s = c_.model.spaceAt(lane, space);
    const Space* n = c_.model.spaceAt(lane, space + 1);
    // The gap needs a following space in the same lane, so the last one draws none.
    if (!s || !n)
        return;
    // The order runs round the area: this space's corner 2, the next one's corners 1 and 4, then
    // back to corner 3. The polygon below depends on it.
    const std::array<PointF, 4> q = {whole(s->Vtx[2]), whole(n->Vtx[1]), whole(n->Vtx[4]), whole(s->Vtx[3])};
    if (c_.options.filledView()) {
        std::array<PolyPoint, 4> points;
        // The points are already whole, so the casts lose nothing; a raw 10.7 would be cut to 10.
        for (std::size_t k = 0; k < q.size(); ++k)
            points[k] = {static_cast<int>(q[k].X), static_cast<int>(q[k].Y)};
        c_.view.DrawPolygon(points, Black, DrawModes::CopyPen, DrawStyles::Solid, GapColour, FillStyles::Solid);
        return;
    }
    // In this point order 0-1 and 2-3 are the sides between the spaces, 0-2 and 1-3 the diagonals.
    for (const auto& [a, b] : {std::pair{0, 1}, std::pair{2, 3}, std::pair{0, 2}, std::pair{1, 3}})
        c_.view.DrawWorldLine(q[static_cast<std::size_t>(a)].X, q[static_cast<std::size_t>(a)].Y,
                              q[static_cast<std::size_t>(b)].X, q[static_cast<std::size_t>(b)].Y, Black,
                              DrawModes::CopyPen, DrawStyles::Solid);
}

} // namespace tvo

/*
 * Draws the designer's editing marks in world coordinates through the view. The selection outline
 * and arrow come from the current space's buffer in the editor state, while links, letters and
 * corner marks look their records up in the model. The line and box helpers fix the XOR pen; the
 * corner flag takes its mode from the caller. A second XOR call clears the first only while the
 * view, options and state it reads are unchanged, so a mark has to be removed before those change.
 */
#include "designer/editor/OverlayPainter.h"

namespace tvo {

namespace {

constexpr float L = SpaceHalfLength;
constexpr float B = SpaceHalfWidth;
constexpr BgrColor White = 0xFFFFFF;
constexpr BgrColor CorColour = 0xFFFF00;
constexpr BgrColor VectorColour = 0xFC82FF;
constexpr BgrColor LetterColour = 0x00FFFF;
constexpr BgrColor CurrentClothColour = 0xFF0000;
constexpr BgrColor MarkClothColour = 0x800000;

} // namespace

void OverlayPainter::line(PointF a, PointF b, BgrColor colour, int drawStyle)
{
    c_.view.DrawWorldLine(a.X, a.Y, b.X, b.Y, colour, DrawModes::XorPen, drawStyle);
}

void OverlayPainter::box(float x1, float y1, float x2, float y2, BgrColor colour)
{
    c_.view.DrawWorldBox(x1, y1, x2, y2, colour, DrawModes::XorPen, DrawStyles::Solid);
}

void OverlayPainter::DrawSpaceSelection()
{
    const auto& p = c_.state.CurrSpacePts;
    // Point 0 is the centre and 1 to 4 are the corners. For k = 4 the second index is 4 % 4 + 1 =
    // 1, which closes the outline.
    for (int k = 1; k <= 4; ++k)
        line(p[static_cast<std::size_t>(k)], p[static_cast<std::size_t>(k % 4 + 1)], White, DrawStyles::Dot);
    // CurrCOR indexes the same five points, so 0 puts the marker on the centre. The range test
    // also keeps the read inside the buffer.
    if (c_.state.CurrCOR >= 0 && c_.state.CurrCOR <= 4) {
        const PointF cor = p[static_cast<std::size_t>(c_.state.CurrCOR)];
        DrawSpaceCORMarker(cor.X, cor.Y);
    }
    DrawTrackVectorArrow(p[0].X, p[0].Y);
}

void OverlayPainter::DrawSpaceCORMarker(float x, float y)
{
    if (!c_.options.isOn(DrawToggle::SpaceCOR))
        return;
    line({x, y - B}, {x, y + B}, CorColour);
    line({x - B, y}, {x + B, y}, CorColour);
    c_.view.DrawCircle(x, y, B / 2, CorColour, DrawModes::XorPen, DrawStyles::Solid);
}

void OverlayPainter::DrawTrackVectorArrow(float x, float y)
{
    if (!c_.options.isOn(DrawToggle::TrackVector))
        return;
    // The front end moves with the scale. The tip lies 50 units beyond it and the barbs start 20
    // beyond it, B to each side; all are laid out unturned, then rotated about the centre.
    const float front = L * c_.state.CurrScale;
    const PointF centre{x, y};
    const int rotation = c_.state.CurrRot;
    const PointF tip = turnedFrom(centre, front + 50, 0, rotation);
    line(turnedFrom(centre, front + 20, -B, rotation), tip, VectorColour);
    line(tip, turnedFrom(centre, front + 20, B, rotation), VectorColour);
}

void OverlayPainter::DrawWorldCORMarker()
{
    if (!c_.options.isOn(DrawToggle::WorldCOR))
        return;
    line({-100, 0}, {100, 0}, VectorColour);
    line({0, -100}, {0, 100}, VectorColour);
    c_.view.DrawCircle(0, 0, 1.5f * B, VectorColour, DrawModes::XorPen, DrawStyles::Solid);
    c_.view.DrawCircle(0, 0, 0.75f * B, VectorColour, DrawModes::XorPen, DrawStyles::Solid);
}

void OverlayPainter::DrawLaneLink(int lane, int space)
{
    const Space* from = c_.model.spaceAt(lane, space);
    const Space* to = c_.model.spaceAt(lane, space + 1);
    // Only the first space's centre is tested against the view, so a link with just its far end
    // near is left out.
    if (!from || !c_.view.isNearView(from->Vtx[0]) || !to)
        return;
    line(from->Vtx[0], to->Vtx[0], White);
}

bool OverlayPainter::letterAnchor(int lane, int space, float side, PointF& anchor) const
{
    const Space* s = c_.model.spaceAt(lane, space);
    if (!s)
        return false;
    // L is already a half length, so the anchor lies midway between the centre and the scaled end.
    // Only this point turns with the space.
    anchor = turnedFrom(s->Vtx[0], side * 0.5f * L * s->Scale, 0, s->Rotation);
    return true;
}

void OverlayPainter::DrawPrimaryMarker(int lane, int space)
{
    PointF m;
    if (!letterAnchor(lane, space, 1, m))
        return;
    line({m.X, m.Y - 0.625f * B}, {m.X, m.Y + 0.625f * B}, LetterColour);
    // The radius times the aspect, 0.625 * 0.5 = 0.3125, equals the fraction of B by which the
    // arc's centre lies above the anchor.
    c_.view.DrawWorldArc(m.X, m.Y - 0.3125f * B, 0.625f * B, LetterColour, 271, 91, 0.5f, DrawModes::XorPen,
                         DrawStyles::Solid);
}

void OverlayPainter::DrawNextMarker(int lane, int space)
{
    PointF m;
    if (!letterAnchor(lane, space, -1, m))
        return;
    const float left = m.X - 0.25f * L, right = m.X + 0.25f * L;
    const float top = m.Y - 0.625f * B, bottom = m.Y + 0.625f * B;
    line({left, top}, {left, bottom}, LetterColour);
    line({right, top}, {right, bottom}, LetterColour);
    line({left, top}, {right, bottom}, LetterColour);
}

void OverlayPainter::DrawAdjacentMarker(int lane, int space)
{
    PointF m;
    if (!letterAnchor(lane, space, 1, m))
        return;
    const float top = m.Y - 0.625f * B, bottom = m.Y + 0.625f * B;
    line({m.X, top}, {m.X - 0.25f * L, bottom}, LetterColour);
    line({m.X, top}, {m.X + 0.25f * L, bottom}, LetterColour);
    // Halfway down, each leg has moved half of its 0.25 L sideways, so a bar reaching 0.125 L each
    // way just meets both.
    line({m.X - 0.125f * L, m.Y}, {m.X + 0.125f * L, m.Y}, LetterColour);
}

void OverlayPainter::DrawCornerFlag(int corner, BgrColor colour, int drawMode, int drawStyle)
{
    if (corner < 0 || corner >= static_cast<int>(c_.model.Corners.size()))
        return;
    const auto& v = c_.model.Corners[static_cast<std::size_t>(corner)].Vtx;
    Surface& surface = c_.view.surface();
    // The fill depends on CurrCorner at the time of the call, so an XOR flag has to be removed
    // before CurrCorner changes, or its fill stays behind.
    if (corner == c_.state.CurrCorner) {
        surface.setFillStyle(FillStyles::Solid);
        surface.setFillColor(CurrentClothColour);
    } else {
        surface.setFillStyle(FillStyles::Transparent);
    }
    c_.view.DrawWorldBox(v[1].X, v[1].Y, v[2].X, v[2].Y, colour, drawMode, drawStyle);
    // Cleared before the pole is drawn, so the pole is never filled and the shared surface is left
    // transparent for later shapes.
    surface.setFillStyle(FillStyles::Transparent);
    c_.view.DrawWorldBox(v[0].X - 0.1f * L, v[0].Y - 2.5f * L, v[0].X, v[0].Y, colour, drawMode, drawStyle);
}

void OverlayPainter::DrawCornerSpaceMark(int lane, int space)
{
    const Space* s = c_.model.spaceAt(lane, space);
    if (!s)
        return;
    const float x = s->Vtx[0].X, y = s->Vtx[0].Y;
    Surface& surface = c_.view.surface();
    surface.setFillStyle(FillStyles::Solid);
    surface.setFillColor(MarkClothColour);
    box(x - 0.4f * B, y - 0.6f * B, x + 0.6f * B, y + 0.2f * B, White);
    surface.setFillStyle(FillStyles::Transparent);
    box(x - 0.6f * B, y - 0.6f * B, x - 0.5f * B, y + 0.6f * B, White);
}

} // namespace tvo

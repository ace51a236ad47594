/*
 * Draws three items of the track from the scene: the strip in a lane gap, a corner's sign and one
 * segment of the quick outline. Each painter looks up its item by index and returns without
 * drawing when it is not there. Shapes are built in world coordinates and handed on with the view,
 * while the sign's text is placed at screen coordinates worked out here.
 */
#include "game/view/TrackItemPainters.h"

#include "game/files/RaceState.h"
#include "game/view/primitives/DrawPrimitives.h"
#include "game/view/SpacePolygon.h"

#include <array>
#include <string>

namespace tvo {

namespace {

// DrawPolygon takes whole-number points, so the rounding happens in world units, before the zoom
// is applied.
PolyPoint whole(PointF p) { return {roundToInt(p.X), roundToInt(p.Y)}; }

// The rectangle from (x1, y1) to (x2, y2), filled, with a black outline.
void drawBox(const TrackScene& scene, double x1, double y1, double x2, double y2, BgrColor fill)
{
    const int l = roundToInt(x1), t = roundToInt(y1), r = roundToInt(x2), b = roundToInt(y2);
    const std::array<PolyPoint, 4> box{PolyPoint{l, t}, PolyPoint{r, t}, PolyPoint{r, b}, PolyPoint{l, b}};
    DrawPolygon(scene.surface, scene.view, box, TrackColors::Black, DrawModes::CopyPen, DrawStyles::Solid, fill,
                FillStyles::Solid);
}

// A number as it is printed: a leading blank in place of a sign.
std::string printedNumber(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

// The outline reaches one half length beyond the sides and the top, one half width below.
constexpr ViewMargins OutlineMargins{SpaceHalfLength, SpaceHalfLength, SpaceHalfWidth};

} // namespace

void DrawGapFill(const TrackScene& scene, int lane, int space)
{
    const Space* s = scene.race.Track.spaceAt(lane, space);
    const Space* next = scene.race.Track.spaceAt(lane, space + 1);
    if (!s || !next)
        return;
    // The order runs round the strip: along one side to the next space, across its rear edge and
    // back along the other side. Another order would make the outline cross itself.
    const std::array<PolyPoint, 4> strip{whole(s->Vtx[2]), whole(next->Vtx[1]), whole(next->Vtx[4]),
                                         whole(s->Vtx[3])};
    DrawPolygon(scene.surface, scene.view, strip, TrackColors::Black, DrawModes::CopyPen, DrawStyles::Solid,
                TrackColors::GapFill, FillStyles::Solid);
}

void DrawCornerSign(const TrackScene& scene, int index)
{
    const auto& corners = scene.race.Track.Corners;
    if (index < 0 || index >= static_cast<int>(corners.size()))
        return;
    const Corner& corner = corners[std::size_t(index)];
    const PointF p1 = corner.Vtx[1], p2 = corner.Vtx[2];
    drawBox(scene, p1.X, p1.Y, p2.X, p2.Y, TrackColors::Yellow);
    // The post stands from 0.2 to 0.1 of a half length before p1.X, which leaves a gap of 0.1 to
    // the box, and reaches one half length past p2.Y.
    const double postX = p1.X - 0.2 * SpaceHalfLength;
    drawBox(scene, postX, p1.Y, postX + 0.1 * SpaceHalfLength, p2.Y + SpaceHalfLength, TrackColors::SpaceGrey);
    Surface& surface = scene.surface;
    // Starts from the surface's current font, so that its other properties stay; at a zoom of 2
    // the size is 14 points. The changed font remains set afterwards.
    SurfaceFont font = surface.state().font;
    font.pointSize = double(scene.view.zoom) * 7;
    font.bold = false;
    surface.setFont(font);
    surface.printText(scene.view.screenX(p1.X + 0.1f * SpaceHalfLength), scene.view.screenY(p1.Y),
                      printedNumber(corner.Stops));
}

void DrawOutlineSegment(const TrackScene& scene, int lane, int space)
{
    const Lane* l = scene.race.Track.laneAt(lane);
    const Space* s = scene.race.Track.spaceAt(lane, space);
    if (!l || !s)
        return;
    if (!centreInView(scene.view, s->Vtx[0], scene.surface.widthTwips(), scene.surface.heightTwips(),
                      OutlineMargins))
        return;
    // The remainder joins the last space to space 0, which closes the lane's outline. In XOR pen,
    // drawing the same segment a second time takes it off again.
    const Space& next = l->Spaces[std::size_t(space + 1) % l->Spaces.size()];
    DrawLine(scene.surface, scene.view, s->Vtx[0].X, s->Vtx[0].Y, next.Vtx[0].X, next.Vtx[0].Y, TrackColors::White,
             DrawModes::XorPen, DrawStyles::Solid);
}

} // namespace tvo

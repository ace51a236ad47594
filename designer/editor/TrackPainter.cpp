/*
 * Paints the track picture and keeps the outline points of the current space. RefreshView clears
 * the surface and works from back to front: polygons, gaps, space bodies with their markings,
 * corner flags and finally the selection. The options choose between filled shapes and plain
 * outlines, and the shared state tells which polygon and space are current. Drawing a body also
 * widens TrackExtents, so painting changes state as well as the screen.
 */
#include "designer/editor/TrackPainter.h"

#include "designer/editor/SpaceBody.h"
#include "track/SpaceSymbol.h"
#include "track/SpaceVertices.h"

#include <array>

namespace tvo {

namespace {

constexpr BgrColor White = 0xFFFFFF;
// Blue is the high byte and red the low one in this colour order.
constexpr BgrColor Red = 0x0000FF;
// Vertex marks reach one pixel's worth of twips to each side, taken as world units.
constexpr float VertexMark = TwipsPerPixel;

bool outlinedRed(int symbol)
{
    return symbol == SpaceSymbol::ArrowLight || symbol == SpaceSymbol::ArrowDoubleLeft ||
           symbol == SpaceSymbol::ArrowDoubleRight;
}

int laneCount(const TrackModel& model) { return static_cast<int>(model.Lanes.size()); }
int spaceCount(const TrackModel& model, int lane)
{
    return static_cast<int>(model.Lanes[static_cast<std::size_t>(lane)].Spaces.size());
}

} // namespace

void TrackPainter::RefreshView()
{
    Surface& surface = c_.view.surface();
    // Nothing is recomputed for a hidden surface either, so the corner points of the current space
    // stay as they were.
    if (!surface.isVisible())
        return;
    // Setting another back colour clears the surface too; one clear of the whole picture is enough.
    const BgrColor back = c_.options.filledView() ? static_cast<BgrColor>(c_.model.TrackBackColor) : White;
    if (surface.state().backColor == back)
        surface.clear();
    else
        surface.setBackColor(back);
    drawPolygons();
    drawGaps();
    drawSpaces();
    drawCornerFlags();
    // Comes after the bodies because it also draws the selection, which they would otherwise
    // cover.
    CalcCurrentSpacePts();
    overlays_.DrawWorldCORMarker();
}

void TrackPainter::drawPolygons()
{
    const auto& polygons = c_.model.BackgroundPolygons;
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        const BackgroundPolygon& polygon = polygons[i];
        if (polygon.Detail > c_.options.detailLevel())
            continue;
        const int index = static_cast<int>(i);
        // In the outline view the current polygon is dotted, and while one is under construction
        // its closing edge is left out. With CurrPoly 3 and StartNewPoly false, polygons 0 to 2
        // are closed and 3 stays open.
        if (c_.options.filledView())
            drawFilledPolygon(polygon, index);
        else
            drawPolygonEdges(polygon, index == c_.state.CurrPoly ? DrawStyles::Dot : DrawStyles::Solid,
                             !(index >= c_.state.CurrPoly && !c_.state.StartNewPoly));
        markVertices(polygon);
    }
}

// The current polygon is hatched so that it stands out from the solid ones.
void TrackPainter::drawFilledPolygon(const BackgroundPolygon& polygon, int index)
{
    const int fillStyle = index == c_.state.CurrPoly ? FillStyles::Cross : FillStyles::Solid;
    c_.view.DrawPolygon(polygon.Vtxs, static_cast<BgrColor>(polygon.Color[0]), DrawModes::CopyPen, DrawStyles::Solid,
                        static_cast<BgrColor>(polygon.Color[1]), fillStyle);
}

void TrackPainter::drawPolygonEdges(const BackgroundPolygon& polygon, int drawStyle, bool closed)
{
    const auto& v = polygon.Vtxs;
    const auto colour = static_cast<BgrColor>(polygon.Color[1]);
    const auto edge = [&](const PolyPoint& a, const PolyPoint& b) {
        c_.view.DrawWorldLine(static_cast<float>(a.X), static_cast<float>(a.Y), static_cast<float>(b.X),
                              static_cast<float>(b.Y), colour, DrawModes::CopyPen, drawStyle);
    };
    for (std::size_t j = 1; j < v.size(); ++j)
        edge(v[j], v[j - 1]);
    // The test for an empty list is needed because front() and back() are undefined on an empty
    // vector.
    if (closed && !v.empty())
        edge(v.back(), v.front());
}

// Inverted marks show up on light and dark fills alike.
void TrackPainter::markVertices(const BackgroundPolygon& polygon)
{
    for (const PolyPoint& p : polygon.Vtxs) {
        const auto x = static_cast<float>(p.X), y = static_cast<float>(p.Y);
        c_.view.DrawWorldBox(x - VertexMark, y - VertexMark, x + VertexMark, y + VertexMark, 0, DrawModes::Invert,
                             DrawStyles::Solid);
    }
}

// Drawn before the bodies, which are then painted over them. Only the starting space triggers the
// drawing, so each such space gives one gap.
void TrackPainter::drawGaps()
{
    for (int lane = 0; lane < laneCount(c_.model); ++lane)
        for (int space = 0; space < spaceCount(c_.model, lane); ++space)
            if (c_.model.spaceAt(lane, space)->GapPart == GapPartCode::GapStart)
                markings_.DrawSpaceGap(lane, space);
}

void TrackPainter::drawSpaces()
{
    for (int lane = 0; lane < laneCount(c_.model); ++lane)
        for (int space = 0; space < spaceCount(c_.model, lane); ++space) {
            DrawSpaceBody(lane, space, 0, DrawModes::CopyPen, DrawStyles::Solid);
            // Follows the body, whose fill would hide the markings.
            markings_.DrawSpaceMarkings(lane, space);
        }
}

// No flags appear until a corner is current, but then every corner gets one.
void TrackPainter::drawCornerFlags()
{
    if (!c_.options.isOn(DrawToggle::Flags) || c_.state.CurrCorner < 0)
        return;
    for (int k = 0; k < static_cast<int>(c_.model.Corners.size()); ++k)
        overlays_.DrawCornerFlag(k, White, DrawModes::XorPen, DrawStyles::Solid);
}

// The mode and style apply to the outline view only; the filled view always uses the copy pen. A
// missing or culled space returns early and so does not widen the extents.
void TrackPainter::DrawSpaceBody(int lane, int space, BgrColor colour, int drawMode, int drawStyle)
{
    const Space* s = c_.model.spaceAt(lane, space);
    Surface& surface = c_.view.surface();
    if (!s || isBodyCulled(s->Vtx[0], c_.view.transform(), surface.widthTwips(), surface.heightTwips()))
        return;
    // Replaces the caller's colour, including the one passed for an XOR pass.
    if (outlinedRed(s->Symbol))
        colour = Red;
    if (c_.options.filledView()) {
        const auto points = spaceBodyPolygon(*c_.model.laneAt(lane), space);
        c_.view.DrawPolygon(points, colour, DrawModes::CopyPen, DrawStyles::Solid, spaceFillColour(s->Symbol),
                            FillStyles::Solid);
    } else {
        std::array<PointF, 4> corner;
        // Vtx[0] is the centre, so the four corners are read from index 1 on.
        for (std::size_t k = 0; k < 4; ++k)
            corner[k] = {static_cast<float>(roundToInt(s->Vtx[k + 1].X)), static_cast<float>(roundToInt(s->Vtx[k + 1].Y))};
        // The remainder joins the last corner to the first: for k = 3, (3 + 1) % 4 is 0.
        for (std::size_t k = 0; k < 4; ++k)
            c_.view.DrawWorldLine(corner[k].X, corner[k].Y, corner[(k + 1) % 4].X, corner[(k + 1) % 4].Y, colour,
                                  drawMode, drawStyle);
    }
    UpdateTrackExtents(lane, space);
}

// Element 0 holds the smallest coordinates and element 1 the largest, taken from space centres and
// not from their corners. The bounds never shrink here, so a caller that moves the track has to
// reset them.
void TrackPainter::UpdateTrackExtents(int lane, int space)
{
    const Space* s = c_.model.spaceAt(lane, space);
    if (!s)
        return;
    auto& e = c_.state.TrackExtents;
    const PointF p = s->Vtx[0];
    if (p.X < e[0].X)
        e[0].X = p.X;
    if (p.Y < e[0].Y)
        e[0].Y = p.Y;
    if (p.X > e[1].X)
        e[1].X = p.X;
    if (p.Y > e[1].Y)
        e[1].Y = p.Y;
}

// Derives points 1 to 4 from the centre in point 0, the rotation and the scale, so those must be
// set first. It ends by drawing the selection, which is why callers that change the buffer draw it
// at the old place beforehand.
void TrackPainter::CalcCurrentSpacePts()
{
    auto& pts = c_.state.CurrSpacePts;
    const auto corners = calcSpaceCorners(pts[0], c_.state.CurrRot, c_.state.CurrScale);
    for (std::size_t k = 0; k < 4; ++k)
        pts[k + 1] = corners[k];
    overlays_.DrawSpaceSelection();
}

// A light picture for quick redraws, with lane links in place of bodies and dotted polygon edges
// in place of fills. Polygons are closed here even while one is under construction.
void TrackPainter::DrawQuickOutline()
{
    c_.view.surface().clear();
    // On a track with two lanes, index 2 fails the range test below and only the last lane, 1, is
    // drawn. With no lanes the value is -1 and is skipped too.
    const int last = laneCount(c_.model) - 1;
    for (const int lane : {2, last})
        if (lane >= 0 && lane < laneCount(c_.model))
            for (int space = 0; space < spaceCount(c_.model, lane); ++space)
                overlays_.DrawLaneLink(lane, space);
    for (const BackgroundPolygon& polygon : c_.model.BackgroundPolygons)
        if (polygon.Detail <= c_.options.detailLevel())
            drawPolygonEdges(polygon, DrawStyles::Dot, true);
}

} // namespace tvo

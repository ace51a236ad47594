/*
 * Paints one space at a time in two separate steps, the filled polygon and then the marks on it.
 * Both steps go through visibleSpace, so they skip the same missing or out-of-view spaces, and
 * DrawSpaceSymbol relies on the caller having painted the polygon first. The symbol code of the
 * space decides the outline colour, the garage fill and the glyph.
 */
#include "game/view/SpacePainter.h"

#include "game/files/RaceState.h"
#include "game/view/primitives/DrawPrimitives.h"
#include "game/view/SpacePolygon.h"
#include "game/view/SymbolPainters.h"
#include "track/LocationCode.h"
#include "track/SpaceSymbol.h"

namespace tvo {

namespace {

// The space when it exists and lies in view, else null.
const Space* visibleSpace(const TrackScene& scene, int lane, int space)
{
    // The null test comes first because the view test reads the centre from Vtx[0].
    const Space* s = scene.race.Track.spaceAt(lane, space);
    if (!s || !centreInView(scene.view, s->Vtx[0], scene.surface.widthTwips(), scene.surface.heightTwips(),
                           SpaceMargins))
        return nullptr;
    return s;
}

// Teams count from 0, so a symbol two above FirstGarage or FirstPitBox picks PitColor[2]. An index
// outside the list falls back to FreePitColor instead of reading past it.
BgrColor pitColor(const RaceState& race, int team)
{
    const auto& colors = race.Game.PitColor;
    return team >= 0 && team < static_cast<int>(colors.size()) ? static_cast<BgrColor>(colors[std::size_t(team)])
                                                              : static_cast<BgrColor>(FreePitColor);
}

void drawGlyph(const TrackScene& scene, const Space& s)
{
    const float cx = s.Vtx[0].X, cy = s.Vtx[0].Y;
    if (SpaceSymbol::isArrow(s.Symbol))
        DrawArrowSymbol(scene.surface, scene.view, cx, cy, s.Rotation, s.Scale, s.Symbol);
    else if (SpaceSymbol::isPitBox(s.Symbol))
        DrawPitBoxMarker(scene.surface, scene.view, cx, cy, s.Rotation,
                         pitColor(scene.race, s.Symbol - SpaceSymbol::FirstPitBox));
    else if (SpaceSymbol::isFinishLine(s.Symbol))
        DrawFinishCheckers(scene.surface, scene.view, cx, cy, s.Rotation, s.Symbol);
}

} // namespace

// Every caller draws spaces in copy pen, so the mode is not taken from the caller.
void DrawSpace(const TrackScene& scene, int lane, int space, BgrColor fillColor, int /*drawMode*/, int fillStyle)
{
    const Space* s = visibleSpace(scene, lane, space);
    if (!s)
        return;
    const RaceState& race = scene.race;
    const SpacePolygon polygon =
        buildSpacePolygon(race.Track, lane, space, scene.trackDetail, {race.PitLane, race.GarageLane});
    const bool arrow = s->Symbol >= SpaceSymbol::ArrowLight && s->Symbol <= SpaceSymbol::ArrowDoubleRight;
    BgrColor fill = fillColor;
    // A cross-hatched space keeps the caller's colour even when it is a garage, so the hatching
    // stays recognisable.
    if (fillStyle != FillStyles::Cross && SpaceSymbol::isGarage(s->Symbol))
        fill = pitColor(race, s->Symbol - SpaceSymbol::FirstGarage);
    DrawPolygon(scene.surface, scene.view, polygon.span(), arrow ? TrackColors::Red : TrackColors::Black, DrawModes::CopyPen,
                DrawStyles::Solid, fill, fillStyle);
}

void DrawSpaceSymbol(const TrackScene& scene, int lane, int space)
{
    const Space* s = visibleSpace(scene, lane, space);
    if (!s)
        return;
    const int code = makeCode(lane, space);
    const auto& grid = scene.race.Track.StartPositions;
    // Entry 0 of the grid is not consulted, and negative entries name no space. The loop does not
    // stop at a match, so each entry holding this code draws a bracket.
    for (std::size_t p = 1; p < grid.size(); ++p)
        if (grid[p] >= 0 && grid[p] == code)
            DrawGridMarker(scene.surface, scene.view, s->Vtx[0].X, s->Vtx[0].Y, s->Rotation);
    drawGlyph(scene, *s);
}

} // namespace tvo

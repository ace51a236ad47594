/*
 * Moves the whole track or one background polygon and sets the background colour; centring the
 * track is built from the two move methods.
 */
#include "designer/editor/TrackEditor.h"

#include "designer/tools/TrackMoves.h"

namespace tvo {

void TrackEditor::MoveTrackLayout(float dx, float dy)
{
    const Lane* lane = model_.laneAt(state_.CurrLane);
    // A CurrSpace past the end steps back to the last space: 40 in a lane of 40 becomes 39. An
    // empty lane is left alone.
    if (lane && !lane->Spaces.empty() && state_.CurrSpace >= static_cast<int>(lane->Spaces.size()))
        state_.CurrSpace = static_cast<int>(lane->Spaces.size()) - 1;
    state_.TrackExtents = {};
    MoveTrack(model_, dx, dy);
    if (const Space* s = model_.spaceAt(state_.CurrLane, state_.CurrSpace))
        state_.CurrSpacePts[0] = s->Vtx[0];
    DrawQuickOutline();
}

void TrackEditor::MovePolygon(float dx, float dy)
{
    auto& polygons = model_.BackgroundPolygons;
    if (state_.CurrPoly >= 0 && state_.CurrPoly < static_cast<int>(polygons.size()))
        MovePolygonBy(polygons[static_cast<std::size_t>(state_.CurrPoly)], dx, dy);
    DrawQuickOutline();
}

void TrackEditor::MnuCenterTrack()
{
    // The box holds the origin, so a track far from it needs a second run to be centred fully.
    const auto& box = state_.TrackExtents;
    // Taken as values before the move, because box refers to TrackExtents, which MoveTrackLayout
    // resets. With X from -1000 to 5000, mx is 2000 and the track moves by -2000.
    const float mx = (box[0].X + box[1].X) / 2;
    const float my = (box[0].Y + box[1].Y) / 2;
    MoveTrackLayout(-mx, -my);
    for (std::size_t i = 0; i < model_.BackgroundPolygons.size(); ++i) {
        // MovePolygon works on CurrPoly, so each polygon is made current in turn and the last one
        // stays current.
        state_.CurrPoly = static_cast<int>(i);
        MovePolygon(-mx, -my);
    }
    RefreshView();
}

void TrackEditor::MnuSetBackColor()
{
    // A cancelled dialog keeps the colour.
    if (const auto colour = dialogs_.ShowColor(static_cast<BgrColor>(model_.TrackBackColor)))
        model_.TrackBackColor = static_cast<int>(*colour);
    RefreshView();
}

} // namespace tvo

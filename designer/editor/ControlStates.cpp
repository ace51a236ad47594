/*
 * Computes the enabled states and texts of the editor's controls from the track and the editing
 * state, changing neither. The defaults of ControlStates are the starting point and each rule
 * overwrites only what it decides. The order counts: the pending-space and scale rules run first,
 * and the polygon rules come last because they override them.
 */
#include "designer/editor/ControlStates.h"

#include "designer/editor/RoundTripText.h"
#include "track/SpaceSymbol.h"

namespace tvo {

namespace {

bool isPending(const TrackModel& model, const EditorState& state)
{
    // The pending space is one past the last: in a lane of 12 spaces, numbered 0 to 11, it is
    // index 12. A missing lane has none.
    const Lane* lane = model.laneAt(state.CurrLane);
    return lane && state.CurrSpace == static_cast<int>(lane->Spaces.size());
}

void lengthRules(const EditorState& state, int symbol, ControlStates& states)
{
    // Only exactly 0.8f counts as the lower limit. Between the limits both buttons keep their
    // enabled default, and a Special space may be scaled up beyond 2.
    if (state.CurrScale == 0.8f) {
        states.scaleDownEnabled = false;
        states.scaleUpEnabled = true;
    } else if (state.CurrScale >= 2.0f && symbol != SpaceSymbol::Special) {
        states.scaleDownEnabled = true;
        states.scaleUpEnabled = false;
    }
}

void polygonRules(const TrackModel& model, const EditorState& state, ControlStates& states)
{
    states.polyMode = true;
    const bool exists = state.CurrPoly >= 0 && state.CurrPoly < static_cast<int>(model.BackgroundPolygons.size());
    states.polyButtonsEnabled = exists;
    if (!exists)
        states.polyDetailItem = 0;
    else if (const int detail = model.BackgroundPolygons[static_cast<std::size_t>(state.CurrPoly)].Detail;
             detail >= 2 && detail <= 4)
        states.polyDetailItem = detail - 2;
    states.zOrderText = std::to_string(state.CurrPoly);
    states.spaceGroupEnabled = false;
    states.deleteResetEnabled = false;
    states.scaleDownEnabled = false;
    states.scaleUpEnabled = false;
    states.nextAdjacentEnabled = false;
}

} // namespace

ControlStates controlStatesFor(const TrackModel& model, const EditorState& state, int bufferSymbol)
{
    ControlStates states;
    const bool pending = isPending(model, state);
    if (pending) {
        states.deleteResetEnabled = false;
        // The lane exists here, as isPending has found it. Index 12 is shown as 12, or as 12.5 in
        // the lane named Garages.
        const bool garages = model.laneAt(state.CurrLane)->Name == "Garages";
        states.pendingPositionText = roundTripText(static_cast<float>(state.CurrSpace) + (garages ? 0.5f : 0.0f));
    }
    const Space* current = model.spaceAt(state.CurrLane, state.CurrSpace);
    // The pending space has no record in the track yet, so the buffer's symbol stands in for it.
    lengthRules(state, current ? current->Symbol : bufferSymbol, states);
    if (state.editMode == EditMode::PolyMode) {
        polygonRules(model, state, states);
        return states;
    }
    states.nextAdjacentEnabled = state.PrimarySpace >= 0;
    return states;
}

} // namespace tvo

#pragma once

#include "designer/editor/EditorState.h"
#include "track/TrackModel.h"

#include <optional>
#include <string>

namespace tvo {

// The states UpdateControls gives the editor's controls for the edit mode and the selection.
struct ControlStates {
    bool polyMode = false;          // polygon toolbar and panel shown, space panel hidden
    bool polyButtonsEnabled = false;
    bool spaceGroupEnabled = true;  // the main toolbar's entries tagged "Space"
    bool deleteResetEnabled = true; // DeleteSpace, ResetSpace
    bool scaleDownEnabled = true;
    bool scaleUpEnabled = true;
    bool nextAdjacentEnabled = false; // SetNextSpace, SetAdjacentSpace
    std::optional<int> polyDetailItem; // nothing: the selection stays
    std::string zOrderText;            // PolyZOrderTxt, in polygon mode
    std::optional<std::string> pendingPositionText; // SpacePosTxt for the pending space

    bool operator==(const ControlStates&) const = default;
};

// The rules of UpdateControls as one function of the track, the editing state and the symbol
// of the current-space buffer. In polygon mode every "Space" entry is disabled; outside it the
// delete, reset, scale and tag buttons follow the current space.
ControlStates controlStatesFor(const TrackModel& model, const EditorState& state, int bufferSymbol);

} // namespace tvo

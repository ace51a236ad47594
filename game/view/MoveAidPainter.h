#pragma once

#include "game/view/TrackScene.h"

namespace tvo {

struct TurnControls;
struct EngineOptions;

// Marks the move aids from `location` as the engine left them in the controls: the target
// of every enabled move button (with "Show Next" on) in the given colour and fill style, then
// the final space of the roll (with "Show Final" on) in green when the aids are shown in blue,
// in grey when they are erased. Each mark repaints the whole space and its symbol.
void paintMoveOptions(const TrackScene& scene, const TurnControls& controls, const EngineOptions& options,
                      int location, BgrColor color, int fillStyle);

} // namespace tvo

/*
 * Turns the state of the move controls into coloured spaces on the track. Showing and erasing run
 * the same code with a different colour, so erasing reaches the same spaces only while the
 * controls, the options and the location are unchanged.
 */
#include "game/view/MoveAidPainter.h"

#include "game/engine/EngineOptions.h"
#include "game/engine/MoveOptions.h"
#include "game/engine/MovePlotter.h"
#include "game/engine/TurnControls.h"
#include "game/files/RaceState.h"
#include "game/view/SpacePainter.h"
#include "track/LocationCode.h"

namespace tvo {

namespace {

void markSpace(const TrackScene& scene, int code, BgrColor color, int fillStyle)
{
    // The fill covers the whole space, so the symbol has to be drawn after it.
    DrawSpace(scene, laneOf(code), spaceOf(code), color, DrawModes::CopyPen, fillStyle);
    DrawSpaceSymbol(scene, laneOf(code), spaceOf(code));
}

} // namespace

void paintMoveOptions(const TrackScene& scene, const TurnControls& controls, const EngineOptions& options,
                      int location, BgrColor color, int fillStyle)
{
    if (options.ShowNextChk)
        for (int button = 0; button < MoveButtonCount; ++button)
            if (controls.MoveBtnEnabled[std::size_t(button)])
                if (const int target = moveTarget(scene.race.Track, location, button); target != NoSpace)
                    markSpace(scene, target, color, fillStyle);
    // Painted last, so the final space keeps its own colour where it is also a button's target.
    if (options.ShowFinalChk && scene.race.Track.isValidCode(controls.MoveFinalSpace)) {
        const BgrColor final = color == MoveAid::ShowColor ? TrackColors::Green : TrackColors::SpaceGrey;
        markSpace(scene, controls.MoveFinalSpace, final, fillStyle);
    }
}

} // namespace tvo

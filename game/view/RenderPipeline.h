#pragma once

#include "game/view/TrackScene.h"

namespace tvo {

class RaceEngine;

// The two whole-view paints of the track view. The full repaint draws, each layer over the
// ones before: background polygons up to the scene's detail, gap fills, spaces with their
// symbols, hazards, the cars from the leader back, while a move is plotted its ghost cars and
// move aids, corner signs, and the gear icons on the lane when the driver card shows the
// current car. An item the race names wrongly is skipped and the repaint goes on.
class RenderPipeline {
public:
    explicit RenderPipeline(RaceEngine& engine) : engine_(engine) {}

    // The standings are refilled first, also while the view is hidden; then, when it is
    // shown, the view is cleared and painted. With -1 the move aids are left to the caller.
    void RefreshView(const TrackScene& scene, int skipNextSpaces);
    // The quick outline while the view changes: the cleared view with the white XOR centre
    // lines of lane 2 and of the last lane. Nothing while hidden.
    void DrawTrackOutline(const TrackScene& scene);

private:
    void drawBackground(const TrackScene& scene);
    void drawGapFills(const TrackScene& scene);
    void drawSpaces(const TrackScene& scene);
    void drawHazards(const TrackScene& scene);
    void drawCars(const TrackScene& scene);
    void drawPlottedMove(const TrackScene& scene, int skipNextSpaces);
    void drawCornerSigns(const TrackScene& scene);
    void drawLaneDieIcons();

    RaceEngine& engine_;
};

} // namespace tvo

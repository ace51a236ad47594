#pragma once

#include "game/files/GameFileReader.h"
#include "game/view/primitives/ViewTransform.h"
#include "support/EngineKit.h"

#include <string>

namespace tvo::test {

// Opens tests/fixtures/games/<name> into the kit's race as the window does, the sample
// data folder being the program folder, and resumes its last step through the kit's engine.
GameFileOpenResult openFixtureGame(EngineKit& kit, const std::string& name);

// The view extent of a track: the rectangle of its space centres in world units.
struct WorldRect {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
};
WorldRect spaceCentreBounds(const TrackModel& track);
// The view that shows the whole rectangle, with a space's length to spare, centred on a view
// of the given size in twips.
ViewTransform wholeTrackView(const WorldRect& bounds, double widthTwips, double heightTwips);

} // namespace tvo::test

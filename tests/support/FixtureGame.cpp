/*
 * Opens stored games through the regular game-file reader on a kit's race and engine, and works
 * out a view that fits a whole track. A fatal error in the reader surfaces as an exception. For
 * the view, the bounds of the space centres are computed first and then turned into a zoom and an
 * offset.
 */
#include "support/FixtureGame.h"

#include "game/files/FatalErrorHook.h"
#include "platform/Paths.h"
#include "support/FixturePaths.h"
#include "support/ReopenHost.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace tvo::test {

namespace {

class ThrowOnFatalError final : public FatalErrorHook {
public:
    // Throwing leaves GameFileOpen at once, so a test does not carry on with a half-read race.
    void endAfterFatalError() override { throw std::runtime_error("fatal error while opening a fixture game"); }
};

} // namespace

GameFileOpenResult openFixtureGame(EngineKit& kit, const std::string& name)
{
    namespace fs = std::filesystem;
    ReopenHost host(*kit.engine);
    ThrowOnFatalError fatal;
    GameFileReader reader(Paths(dataPath(""), fs::temp_directory_path() / "tvo-fixture-user",
                                [](const fs::path&) { return false; }),
                          kit.messages, fatal, host);
    return reader.GameFileOpen(kit.race, fixturePath("games/" + name));
}

WorldRect spaceCentreBounds(const TrackModel& track)
{
    // The limits start inverted so that the first centre replaces all four. A track without spaces
    // returns them unchanged, with min above max.
    WorldRect r{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Lane& lane : track.Lanes)
        for (const Space& s : lane.Spaces) {
            r.minX = std::min(r.minX, s.Vtx[0].X);
            r.minY = std::min(r.minY, s.Vtx[0].Y);
            r.maxX = std::max(r.maxX, s.Vtx[0].X);
            r.maxY = std::max(r.maxY, s.Vtx[0].Y);
        }
    return r;
}

ViewTransform wholeTrackView(const WorldRect& bounds, double widthTwips, double heightTwips)
{
    // The bounds hold centres only. Four half lengths add one space length at each end, and keep
    // the span above zero when all centres lie on one line.
    const double spanX = double(bounds.maxX) - bounds.minX + 4 * SpaceHalfLength;
    const double spanY = double(bounds.maxY) - bounds.minY + 4 * SpaceHalfLength;
    // The smaller ratio fits both directions: ratios of 2 across and 4 down give a zoom of 2.
    const float zoom = float(std::min(widthTwips / spanX, heightTwips / spanY));
    const float midX = (bounds.minX + bounds.maxX) / 2, midY = (bounds.minY + bounds.maxY) / 2;
    return {float(widthTwips / 2 - midX * zoom), float(heightTwips / 2 - midY * zoom), zoom};
}

} // namespace tvo::test

#include "game/view/LapTrace.h"

#include "game/files/RaceState.h"
#include "platform/RecordingSurface.h"
#include "support/EngineKit.h"

#include <gtest/gtest.h>

namespace tvo::test {
namespace {

using Marks = std::vector<LapTraceMark>;
using Rounds = std::vector<GameLog::Steps>;

// Car 1 on a simple track of three lanes of 16 spaces: it crosses the line (space 0) in
// round 2 and again in round 4; car 0 moves in between.
Rounds raceSteps()
{
    return {
        {"ROLL POSN 4", "DRVR 1", "ROLL POSN 7"},
        {"ROUN 1", "DRVR 1", "ROLL STRT 12", "SHFT 1", "ROLL GEAR 2", "MOVE 14   15"},
        {"ROUN 2", "DRVR 0", "SHFT 2", "MOVE 1   2   3", "DRVR 1", "SHFT 3", "ROLL GEAR 4",
         "MOVE 1000   1001   1   2"},
        {"ROUN 3", "DRVR 1", "ROLL GEAR 3", "MOVE 3   4   9015   5", "DRVR 0", "SHFT 4", "MOVE 4"},
        {"ROUN 4", "DRVR 1", "SHFT", "SHFT 5", "ROLL GEAR 12", "MOVE 6   7   8   9   10   11   12   13   14   15   0   1"},
        {"ROUN 5", "DRVR 1", "ROLL GEAR WAIT", "DRVR 1", "ROLL GEAR 13", "MOVE WAIT"},
    };
}

TEST(LapTrace, TheSpacesOfOneLapWithTheGearOfEachMove)
{
    TrackModel track = simpleTrack(3, 16);
    GameLog log;
    log.assign(raceSteps());
    // Lap 1 begins in lane 1 at space 0 (any lane counts) and runs to the next space 0. A move
    // without a shift keeps the last gear; a code that names no space is passed over.
    EXPECT_EQ(lapTrace(log, track, 1, 1), (Marks{{1000, 3}, {1001, 0}, {1, 0}, {2, 0}, {3, 3}, {4, 0}, {5, 0},
                                                  {6, 5}, {7, 0}, {8, 0}, {9, 0}, {10, 0}, {11, 0}, {12, 0},
                                                  {13, 0}, {14, 0}, {15, 0}}));
    // The lap now under way ends at the last recorded move; "MOVE WAIT" names no space.
    EXPECT_EQ(lapTrace(log, track, 1, 2), (Marks{{0, 5}, {1, 0}}));
    EXPECT_TRUE(lapTrace(log, track, 1, 3).empty()) << "a lap not started";
    EXPECT_TRUE(lapTrace(log, track, 1, 0).empty()) << "lap 0 is never traced";
    EXPECT_TRUE(lapTrace(log, track, 0, 1).empty()) << "car 0 never crossed the line";
    EXPECT_TRUE(lapTrace(log, track, 7, 1).empty());
}

TEST(LapTrace, GhostsOnEverySpaceAndTheGearIconOnEachMovesFirstSpace)
{
    RaceState race;
    race.Track = simpleTrack(3, 16);
    race.GameLog.assign(raceSteps());
    race.CurrRound = 5;
    RecordingSurface surface;
    std::vector<int> ghosts;
    ShowLapTrace(surface, ViewTransform{0, 0, 15}, race, 1, 2, [&ghosts](int location) { ghosts.push_back(location); });
    EXPECT_EQ(ghosts, (std::vector<int>{0, 1}));
    ASSERT_EQ(surface.calls().size(), 1u);
    EXPECT_EQ(surface.calls()[0].state.fillColor, 0x800080u) << "the fifth gear's hexagon";
    EXPECT_EQ(surface.calls()[0].points[0], (PixelPoint{0, -40})) << "at the centre of space 0";
}

} // namespace
} // namespace tvo::test

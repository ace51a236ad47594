#include "game/view/LapTrace.h"

#include "game/view/CarPainter.h"
#include "support/ClassBuilder.h"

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

// The trace drawn on a race in round 5: a ghost on every space of the lap (drawn through the
// car painter, which leaves them out in round 0 and while the cars are hidden) and the gear
// icon on each move's first space.
TEST(LapTrace, GhostsOnEverySpaceAndTheGearIconOnEachMovesFirstSpace)
{
    RaceState race;
    race.Track = simpleTrack(3, 16);
    race.RaceClass = ClassBuilder().build();
    race.GameLog.assign(raceSteps());
    race.Cars.resize(2);
    race.Cars[1].Color = {0x0000FF, 0x00FF00};
    struct Case {
        int round;
        bool hideCars;
        bool ghosts;
    };
    for (const Case c : {Case{5, false, true}, Case{5, true, false}, Case{0, false, false}}) {
        race.CurrRound = c.round;
        RecordingSurface surface;
        ShowLapTrace(TrackScene{surface, ViewTransform{0, 0, 15}, race, TrackDetail::Medium, c.hideCars}, 1, 2);
        std::vector<PixelPoint> icons;
        int ghostParts = 0;
        for (const SurfaceCall& call : surface.calls()) {
            if (call.state.fillStyle == FillStyles::Solid)
                icons.push_back(call.points.at(0));
            else
                ++ghostParts;
        }
        const std::string label = "round " + std::to_string(c.round) + (c.hideCars ? " cars hidden" : "");
        // The fifth gear's hexagon at the centre of space 0, where the move's part of lap 2 began.
        EXPECT_EQ(icons, (std::vector<PixelPoint>{{0, -40}})) << label;
        EXPECT_EQ(ghostParts, c.ghosts ? 2 * static_cast<int>(race.RaceClass.CarShape.size()) : 0) << label;
    }
    RecordingSurface surface;
    ShowLapTrace(TrackScene{surface, ViewTransform{0, 0, 15}, race, TrackDetail::Medium, false}, 7, 1);
    EXPECT_TRUE(surface.calls().empty()) << "no such car";
}

} // namespace
} // namespace tvo::test

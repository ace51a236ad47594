/*
 * Checks the race data that a game file fills: the shade of a colour, the reset of a race, checked
 * access to cars, the lane flags and the log of steps. The reset test starts from playedRace,
 * copies it, calls InitializeVariables and compares field by field what was emptied and what
 * stayed. The remaining tests pin what happens at indexes outside the valid range.
 */
#include "game/files/ColorShade.h"
#include "game/files/RaceState.h"

#include <gtest/gtest.h>

namespace tvo {
namespace {

// The three low bytes are tested one by one: 0x008000 is light because one byte reaches 128,
// 0x7F7F7F is dark because none does. A negative colour is dark whatever its bytes, as -1 shows.
TEST(ColorShadeTest, LightWhenAnyByteReaches128)
{
    struct Case { int colour; const char* shade; };
    const Case cases[] = {
        {0x808080, "Light"}, {0x7F7F7F, "Dark"}, {0x0000FF, "Light"}, {0x008000, "Light"}, {0x007F00, "Dark"},
        {0x800000, "Light"}, {0x00007F, "Dark"}, {0, "Dark"}, {0xFFFFFF, "Light"},
        {-1, "Dark"}, {static_cast<int>(0x80000005u), "Dark"},
    };
    for (const auto& c : cases) EXPECT_EQ(ColorShade(c.colour), c.shade) << std::hex << c.colour;
}

// Joins the calls into one string, so a comparison checks their order as well.
class RecordingWindow : public RaceWindowReset {
public:
    void hideRaceViews() override { calls += "hide;"; }
    void clearCarPictures() override { calls += "pictures;"; }
    std::string calls;
};

// Gives the fields values that differ from a reset race, so the reset test can tell a cleared
// field from one that was kept. A field added to the reset needs a value here too.
RaceState playedRace()
{
    RaceState race;
    race.Cars.resize(3);
    race.Game.Type = GameType::EMail;
    race.Game.Class = "Formula.cls";
    race.Game.Laps = 2;
    race.Game.Track = "Oval.trk";
    race.Game.TrackVersion = "1.0";
    race.Game.Positions = {2, 0, 1};
    race.Game.PitColor.fill(0xFF);
    race.Game.TrapSpeed = 190.5f;
    race.Game.TrapCar = 2;
    race.Game.LeadChange = 4;
    race.CurrRound = 3;
    race.CurrStep = 7;
    race.CurrPos = 2;
    race.CurrCar = 1;
    race.Moves = {1005, 1006, 2007};
    race.Results[0] = 2;
    race.Results[19] = 1;
    race.Hazards.push_back({1006, 3, 2});
    race.GameLog.beginRound();
    race.GameLog.setStep(1, 0, "ROUN 1");
    race.Snapshot.Move = 6;
    race.Snapshot.setLaneUsed(1, true);
    race.RaceClass.ClassName = "Sample";
    race.RaceClass.NumGears = 6;
    race.PitLane = 3;
    race.GarageLane = 4;
    race.Rules.set(RuleKey::Blocking, 1);
    race.Track.Lanes.resize(5);
    race.Track.Lanes[2].Name = "Middle";
    race.Track.Lanes[2].Spaces.resize(30);
    race.Track.StartPositions[1] = 2005;
    race.Track.Corners.resize(2);
    race.Track.BackgroundPolygons.resize(3);
    return race;
}

TEST(InitializeVariablesTest, EmptiesTheRaceAndKeepsWhatLoadersSetAgain)
{
    RaceState race = playedRace();
    // A full copy taken before the reset, against which the kept fields are compared.
    const RaceState before = race;
    RecordingWindow window;
    race.InitializeVariables(&window);

    EXPECT_EQ(window.calls, "hide;pictures;");
    EXPECT_TRUE(race.Cars.empty());
    EXPECT_TRUE(race.Hazards.empty());
    EXPECT_EQ(race.GameLog.lastRound(), 0);
    EXPECT_EQ(race.GameLog.stepCount(0), 0);
    EXPECT_EQ(race.CurrRound, 0);
    // The value before the first step, whose index is 0.
    EXPECT_EQ(race.CurrStep, -1);
    EXPECT_EQ(race.CurrPos, 0);
    EXPECT_EQ(race.CurrCar, 0);
    // Moves keeps one element of 0 and does not become empty.
    EXPECT_EQ(race.Moves, std::vector<int>{0});
    for (int r : race.Results) EXPECT_EQ(r, -1);
    for (int c : race.Game.PitColor) EXPECT_EQ(c, 0xC0C0C0);
    EXPECT_EQ(race.Game.TrapSpeed, 0);
    EXPECT_EQ(race.Game.TrapCar, 0);
    EXPECT_EQ(race.Game.LeadChange, 0);

    // From here on come the fields that the reset leaves as they were, apart from the lanes.
    EXPECT_EQ(race.Game.Type, before.Game.Type);
    EXPECT_EQ(race.Game.Class, before.Game.Class);
    EXPECT_EQ(race.Game.Laps, before.Game.Laps);
    EXPECT_EQ(race.Game.Track, before.Game.Track);
    EXPECT_EQ(race.Game.TrackVersion, before.Game.TrackVersion);
    EXPECT_EQ(race.Game.Positions, before.Game.Positions);
    EXPECT_EQ(race.Snapshot, before.Snapshot);
    EXPECT_EQ(race.RaceClass, before.RaceClass);
    EXPECT_EQ(race.PitLane, 3);
    EXPECT_EQ(race.GarageLane, 4);
    EXPECT_EQ(race.Rules, before.Rules);
    // The five lanes give way to one unnamed lane with a single default space, so lane 0 and its
    // space 0 still exist after a reset. Start positions, corners and polygons stay.
    ASSERT_EQ(race.Track.Lanes.size(), 1u);
    EXPECT_EQ(race.Track.Lanes[0], (Lane{"", {Space{}}}));
    EXPECT_EQ(race.Track.StartPositions, before.Track.StartPositions);
    EXPECT_EQ(race.Track.Corners, before.Track.Corners);
    EXPECT_EQ(race.Track.BackgroundPolygons, before.Track.BackgroundPolygons);
}

TEST(RaceStateTest, CarAccessIsChecked)
{
    RaceState race = playedRace();
    // With three cars, 7 and -1 name no car, and position 3 lies beyond the list. In these cases
    // carAt gives -1.
    race.Game.Positions = {2, 7, -1};
    EXPECT_EQ(race.carAt(0), 2);
    EXPECT_EQ(race.carAt(1), -1);
    EXPECT_EQ(race.carAt(2), -1);
    EXPECT_EQ(race.carAt(3), -1);
    EXPECT_EQ(race.car(3), nullptr);
    EXPECT_EQ(race.car(-1), nullptr);
    // movingCar follows CurrPos through Positions: position 0 leads to car 2, position 1 to the
    // invalid 7 and so to a null pointer.
    race.CurrPos = 0;
    EXPECT_EQ(race.movingCar(), &race.Cars[2]);
    race.CurrPos = 1;
    EXPECT_EQ(race.movingCar(), nullptr);
}

TEST(SnapshotTest, LaneFlagsAreSixWhateverTheTrackAndIgnoreBadLanes)
{
    Snapshot snapshot;
    snapshot.setLaneUsed(5, true);
    // Lanes 0 to 5 have a flag. Setting 6 or -1 does nothing, and the final comparison with a
    // default Snapshot would show any trace left behind.
    snapshot.setLaneUsed(6, true);
    snapshot.setLaneUsed(-1, true);
    EXPECT_TRUE(snapshot.laneUsed(5));
    EXPECT_FALSE(snapshot.laneUsed(6));
    EXPECT_FALSE(snapshot.laneUsed(-1));
    snapshot.clearLanes();
    EXPECT_EQ(snapshot, Snapshot{});
}

TEST(GameLogTest, StepsAppendOverwriteAndStayInRange)
{
    GameLog log;
    EXPECT_EQ(log.lastRound(), 0);
    EXPECT_TRUE(log.setStep(0, 0, "DRVR 0"));
    EXPECT_TRUE(log.setStep(0, 1, "ROLL POSN WAIT"));
    // An index below the step count overwrites; an index equal to the count appends.
    EXPECT_TRUE(log.setStep(0, 1, "ROLL POSN 12"));
    // Round 0 has two steps, so index 2 would append but 3 would leave a gap and is refused. Round
    // 1 is refused until beginRound has made it.
    EXPECT_FALSE(log.setStep(0, 3, "gap"));
    EXPECT_FALSE(log.setStep(1, 0, "no round"));
    EXPECT_EQ(log.steps(0), (GameLog::Steps{"DRVR 0", "ROLL POSN 12"}));
    // Reading a step or a round that does not exist gives an empty text.
    EXPECT_EQ(log.step(0, 2), "");
    EXPECT_EQ(log.step(5, 0), "");
    log.beginRound();
    EXPECT_EQ(log.lastRound(), 1);
    EXPECT_EQ(log.stepCount(1), 0);
    // Round 0 keeps one of its two steps.
    log.truncate(0, 1);
    EXPECT_EQ(log.stepCount(0), 1);
    // Even an empty list leaves lastRound at 0, as in a new log.
    log.assign({});
    EXPECT_EQ(log.lastRound(), 0);
}

} // namespace
} // namespace tvo

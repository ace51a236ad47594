/*
 * Builds races from a small setup of three teams and checks the cars, pit boxes, log rows and
 * first engine step that come out. The fixture fills the team slots, derives pit order and grid
 * from them, and runs the builder on sample class and track files while one recording host
 * collects what is reported. A change to the team slots must be followed by refreshDialogs(), or
 * pit order and grid still describe the earlier teams. Pit and grid choices have to come after
 * that call, since it replaces both models.
 */
#include "game/setup/NewGameBuilder.h"

#include "game/files/ClassFileLoader.h"
#include "game/files/FatalErrorHook.h"
#include "support/EngineKit.h"
#include "support/FixturePaths.h"

#include <gtest/gtest.h>

namespace tvo {
namespace {

namespace fs = std::filesystem;

// Plays host, log target and fatal error hook in one object, so a test finds the reports of the
// builder and the loaders in one place. Calls are kept as text, with a flag appended where there
// is one, such as "mailButtons 0". Log rows and car pictures keep their full data in lists of
// their own.
class RecordingNewGameHost final : public NewGameHost, public Round0LogTarget, public FatalErrorHook {
public:
    void hideRaceViews() override { add("hideRaceViews"); }
    void clearCarPictures() override { add("clearCarPictures"); }
    void clearCurrentGameFile() override { add("clearCurrentGameFile"); }
    void setMailButtonsVisible(bool visible) override { add(std::string("mailButtons ") + (visible ? "1" : "0")); }
    void showRaceClass() override { add("showRaceClass"); }
    void showTrackDisplay(const RaceTrackDisplay&) override { add("showTrackDisplay"); }
    void setCarPictures(const std::vector<CarPictureFiles>& p) override { pictures = p; }
    Round0LogTarget& round0Log() override { return *this; }
    void FormatInfoGrids() override { add("FormatInfoGrids"); }
    void showGameInfo() override { add("showGameInfo"); }
    void showBigDie() override { add("showBigDie"); }
    void showTrackView(bool bars) override { add(std::string("showTrackView ") + (bars ? "1" : "0")); }
    void RefreshCaption() override { add("RefreshCaption"); }
    void ShowGameLog() override { add("ShowGameLog"); }
    // Empties the list completely, so rows holds just what was written since the last clear.
    void clearToOneRow() override { rows.clear(); }
    void WriteToGameLog(const GameLogRow& row) override { rows.push_back(row); }
    void endAfterFatalError() override { add("fatal"); }
    // Compares the whole text, flag included, and tells nothing about the order or number of
    // calls.
    bool called(const std::string& c) const { return std::find(calls.begin(), calls.end(), c) != calls.end(); }

    std::vector<std::string> calls;
    std::vector<GameLogRow> rows;
    std::vector<CarPictureFiles> pictures;

private:
    void add(std::string c) { calls.push_back(std::move(c)); }
};

// Without a driver name the two drivers get different names, such as "A One" and "A Two"; with
// one, both carry that same name. The colours are consecutive, the team's first and then the
// drivers', so a base of 0x20 gives the second driver 0x22.
Team team(const std::string& name, int colour, const std::string& driver = "")
{
    Team t;
    t.TeamName = name;
    t.TeamPicture = name + ".bmp";
    t.DriverName = {driver.empty() ? name + " One" : driver, driver.empty() ? name + " Two" : driver};
    t.DriverPicture = {name + "1.bmp", name + "2.bmp"};
    t.Color = {colour, colour + 1, colour + 2};
    return t;
}

class NewGameBuilderTest : public ::testing::Test {
protected:
    NewGameBuilderTest()
    {
        setup.classFile = "OpenWheel.cls";
        setup.trackFile = "Kestrel Bay.trk";
        setup.laps = 2;
        setup.teamSlots.setMaxPlayers(20);
        setup.teamSlots.UpdateTeamList({team("A", 0x10), team("B", 0x20), team("C", 0x30)});
        // Entry 0 of the team list leaves a slot empty, so slot s takes entry s + 1.
        for (int s = 0; s < 3; ++s) setup.teamSlots.select(s, s + 1);
        // Drivers are numbered slot * 2 + driver, which makes 2 the first driver of slot 1.
        setup.teamSlots.setChecked(2, false); // B races its second driver only
        refreshDialogs();
    }
    void refreshDialogs()
    {
        setup.pitOrder = PitOrderModel(pitTeamsOf(setup.teamSlots));
        setup.grid = GridModel(gridDriversOf(setup.teamSlots));
    }
    bool build()
    {
        // The builder is new for each call but race, engine and host are shared, so a second build
        // in one test starts from what the first one left. The last argument becomes the start
        // date of the game.
        NewGameBuilder builder(paths, classes, tracks, host, {});
        return builder.build(setup, kit.race, *kit.engine, 40000.5);
    }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const GameLogRow& r : host.rows) out.push_back(r.Text);
        return out;
    }

    test::EngineKit kit;
    RecordingNewGameHost host;
    Paths paths{fs::path(test::dataPath("")), fs::temp_directory_path() / "tvo-newgame-user",
                [](const fs::path&) { return false; }};
    // Both loaders are constructed from members above them, so they must stay declared below kit,
    // host and paths.
    ClassFileLoader classes{paths.foldersForReading(DataFolder::Classes), kit.messages, host};
    RaceTrackLoader tracks{kit.messages, host};
    NewGameSetup setup;
};

TEST_F(NewGameBuilderTest, CarsInSlotOrderWithTheirPicturesColoursAndPitBoxes)
{
    // Three teams own boxes 0 to 2, paired with boxes 5 to 7. A's drivers take 0 and 5, B's lone
    // driver takes B's own box 1, and the switch moves C One to 7 and C Two to 2.
    setup.pitOrder.Switch(2); // C's driver 2 takes box 2
    ASSERT_TRUE(build());
    const RaceState& race = kit.race;
    std::vector<std::string> drivers;
    std::vector<int> boxes;
    for (const Car& car : race.Cars) {
        drivers.push_back(car.DriverName);
        boxes.push_back(car.PitSpace);
    }
    EXPECT_EQ(drivers, (std::vector<std::string>{"A One", "A Two", "B Two", "C One", "C Two"}));
    EXPECT_EQ(boxes, (std::vector<int>{0, 5, 1, 7, 2}));
    EXPECT_EQ(race.Cars[2].TeamPicture, "B.bmp");
    EXPECT_EQ(race.Cars[2].DriverPicture, "B2.bmp");
    // A car carries the team colour and that of its own driver. This one is B's second driver,
    // hence 0x20 and 0x20 + 2.
    EXPECT_EQ(race.Cars[2].Color, (std::array<int, 2>{0x20, 0x22}));
    EXPECT_EQ(race.Cars[0].TireType, 1);
    // One entry more than the two laps of the race.
    EXPECT_EQ(race.Cars[0].LapLength.size(), 3u);
    EXPECT_EQ(race.Cars[0].Tires, race.RaceClass.ClassCar[2].Tires);
    // The colours go by team, not by car: box 6 shows B's colour although B races only one driver.
    // Boxes 3, 4, 8 and 9 belong to no team and show the free colour.
    EXPECT_EQ(race.Game.PitColor, (std::array<int, 10>{0x10, 0x20, 0x30, 0xC0C0C0, 0xC0C0C0, 0x10, 0x20, 0x30,
                                                        0xC0C0C0, 0xC0C0C0}));
    EXPECT_EQ(race.Game.StartDate, 40000.5);
    EXPECT_EQ(race.Game.Laps, 2);
    EXPECT_EQ(race.Rules, setup.rules.buildTable());
    EXPECT_EQ(race.Cars[0].EMail, "");
    EXPECT_TRUE(host.called("mailButtons 0"));
    EXPECT_EQ(host.pictures.size(), 5u);
}

TEST_F(NewGameBuilderTest, SameDriverNamesInTwoTeamsKeepTheirOwnBoxes)
{
    // All four cars share one driver name, so the boxes come out right only if a car is matched by
    // team and driver position. B holds box 0 and its pair 5, A holds 1 and 6, and slot order
    // gives {1, 6, 0, 5}. B's first driver, unchecked in the constructor, races again once the
    // slots are filled anew.
    setup.teamSlots.UpdateTeamList({team("A", 0x10, "Driver Name"), team("B", 0x20, "Driver Name")});
    setup.teamSlots.select(0, 1);
    setup.teamSlots.select(1, 2);
    refreshDialogs();
    setup.pitOrder.choose(0, 1); // B into box 0, A into box 1
    ASSERT_TRUE(build());
    std::vector<int> boxes;
    for (const Car& car : kit.race.Cars) boxes.push_back(car.PitSpace);
    EXPECT_EQ(boxes, (std::vector<int>{1, 6, 0, 5}));
}

TEST_F(NewGameBuilderTest, EMailCarsTakeTheLocalAddressForLocalRows)
{
    setup.gameType = GameType::EMail;
    // One row for each racing driver, in slot order. Both "(Local)" and an empty row turn into
    // localEMail, and surrounding spaces are trimmed from either kind of address.
    setup.addresses = {"(Local)", "  far@example.org ", "", "(Local)", "x@example.org"};
    setup.localEMail = " me@example.org";
    ASSERT_TRUE(build());
    std::vector<std::string> mails;
    for (const Car& car : kit.race.Cars) mails.push_back(car.EMail);
    EXPECT_EQ(mails, (std::vector<std::string>{"me@example.org", "far@example.org", "me@example.org", "me@example.org",
                                               "x@example.org"}));
    EXPECT_TRUE(host.called("mailButtons 1"));
}

TEST_F(NewGameBuilderTest, RollForTheGridWaitsForCarZero)
{
    // The fixture sets no grid mode, and that is what makes the players roll. The positions stay
    // in slot order and the engine halts in round 0 until car 0 has rolled.
    ASSERT_TRUE(build());
    const auto rows = texts();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back(), "Players roll for starting grid positions");
    EXPECT_EQ(host.rows.back().IconNumber, GameLogIcon::Information);
    EXPECT_EQ(kit.race.Game.Positions, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(host.called("showTrackView 0"));
    EXPECT_EQ(kit.currentStep(), "ROLL POSN WAIT");
    EXPECT_EQ(kit.race.CurrCar, 0);
    EXPECT_EQ(kit.race.CurrRound, 0);
}

TEST_F(NewGameBuilderTest, SetGridsLogTheirModeAndStartRoundOne)
{
    struct Case {
        const char* mode;
        const char* row;
    };
    for (const Case& c : {Case{GridMode::Manual, "Starting grid positions set manually"},
                          Case{GridMode::Random, "Starting grid positions set randomly"},
                          Case{GridMode::Load, "Starting grid positions loaded from disk"}}) {
        SCOPED_TRACE(c.mode);
        // Each mode gets its own engine, race and host, so rows, calls or a round number left by
        // the case before cannot satisfy the checks.
        test::EngineKit fresh;
        RecordingNewGameHost freshHost;
        ClassFileLoader freshClasses{paths.foldersForReading(DataFolder::Classes), fresh.messages, freshHost};
        RaceTrackLoader freshTracks{fresh.messages, freshHost};
        refreshDialogs();
        // Putting driver 3 in position 0 swaps two entries: {0, 1, 2, 3, 4} becomes {3, 1, 2, 0,
        // 4}. choose() sets the mode to manual by itself, so setMode() has to come after it.
        setup.grid.choose(0, 3);
        setup.grid.setMode(c.mode);
        NewGameBuilder builder(paths, freshClasses, freshTracks, freshHost, {});
        ASSERT_TRUE(builder.build(setup, fresh.race, *fresh.engine, 1.0));
        const auto& rows = freshHost.rows;
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const GameLogRow& r) { return r.Text == c.row; }));
        EXPECT_EQ(fresh.race.Game.Positions, (std::vector<int>{3, 1, 2, 0, 4}));
        EXPECT_EQ(fresh.race.CurrRound, 1);
        EXPECT_FALSE(freshHost.called("showTrackView 0"));
    }
}

TEST_F(NewGameBuilderTest, ADamagedOrMissingClassKeepsTheRunningGame)
{
    kit.addCars(2);
    // A full copy taken before the failing builds, to show afterwards that the two cars of the
    // running game were not replaced.
    const RaceState before = kit.race;
    setup.classFile = "Nowhere.cls";
    // A failed load shows one message, and its answer has to be queued before each build.
    kit.messages.answer(vbOK);
    EXPECT_FALSE(build());
    EXPECT_TRUE(host.called("fatal"));
    EXPECT_EQ(kit.race.Cars, before.Cars);
    setup.classFile = "OpenWheel.cls";
    // This time the class loads and the track does not, so the cars must also survive a failure
    // that comes after the first file was read.
    setup.trackFile = "Nowhere.trk";
    kit.messages.answer(vbOK);
    EXPECT_FALSE(build());
    EXPECT_EQ(kit.race.Cars, before.Cars);
}

} // namespace
} // namespace tvo

/*
 * Checks how a track file turns into a race track: what a load fills in the race and in the
 * display, and whether it ends as loaded, stopped, refused or missing. Models are built from one
 * small fixture, written to bytes by the track writer and read back, so the writer and the loader
 * have to agree on the format. Two parameterized suites hold the reading cases and the refusals; a
 * case edits the model before writing or the bytes afterwards. Later tests go through real files,
 * with scripted message boxes and a hook that counts fatal endings, and also cover reading time
 * and the grid count.
 */
#include "game/files/FatalErrorHook.h"
#include "game/files/RaceState.h"
#include "game/files/RaceTrackLoader.h"

#include "platform/ScriptedMessageBox.h"
#include "support/FixturePaths.h"
#include "support/TrackBuilder.h"
#include "track/LocationCode.h"
#include "track/SpaceSymbol.h"
#include "track/TrackFileWriter.h"

#include "support/Timing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <unistd.h>

namespace tvo {
namespace {

using test::TrackBuilder;

// Left, Middle, Right of 20 spaces, Garages (3) and Pit (4) of 12; the pit lane leaves
// Right at space 2 and rejoins it at space 14 through both exit links.
TrackBuilder fixture()
{
    TrackBuilder b = TrackBuilder::threeLane(20);
    b.nxt(4, 11, 0, makeCode(2, 14));
    // The first colour comes back as Color[1] and the second as Color[0]. The point at x = -120
    // lies left of the origin, yet the extents case expects MinX 0, so background polygons must
    // not widen the extents.
    b.polygon(2, 0x1B7913, 0x8C8C8C, {{-120, 85}, {40, 85}, {40, 200}});
    b.backColor(0x1B7913);
    return b;
}

// The fixed date, time and version text come back as TrackInfo[0] to TrackInfo[2], which is why
// the header case can compare them literally.
std::string bytesOf(const TrackModel& model) { return writeTrackFile(model, SaveStamp{"2001-03-14", "19:42:10"}, "1.4.4"); }

void replaceFirst(std::string& bytes, const std::string& from, const std::string& to)
{
    // ASSERT_NE leaves only this helper, which must return void for it. If the text is absent the
    // test is marked failed, but the caller goes on with unchanged bytes.
    const auto at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    bytes.replace(at, from.size(), to);
}

RaceTrackLoad read(RaceState& race, const std::string& bytes, int finishNose = FinishNoseOfCar)
{
    // The rules must be in the race before the read, because the loader gets the finish rule from
    // there when it decides whether to shift the racing lanes. Starting from the defaults keeps a
    // second read on the same race independent of the first.
    race.Rules = RuleTable::defaults();
    race.Rules.set(RuleKey::FinishNose, finishNose);
    return RaceTrackLoader::readRaceTrack(race, bytes);
}

// A null changeModel or changeBytes means no change. The check function is called without a null
// test, so a case has to supply one.
struct LoaderCase {
    const char* name;
    std::function<void(TrackModel&)> changeModel;
    std::function<void(std::string&)> changeBytes;
    std::function<void(const RaceState&, const RaceTrackLoad&)> check;
};

class RaceTrackLoaderTable : public ::testing::TestWithParam<LoaderCase> {};

TEST_P(RaceTrackLoaderTable, Reads)
{
    TrackModel model = fixture().build();
    model.Header.TrackName = "Lakeside Ring";
    model.Header.Description = "Fast and flat";
    // Model edits come first because they go through the writer; byte edits then search the
    // written text, including the track name set just above, for the place to change.
    if (GetParam().changeModel) GetParam().changeModel(model);
    std::string bytes = bytesOf(model);
    if (GetParam().changeBytes) GetParam().changeBytes(bytes);
    RaceState race;
    // Lane 9 does not exist in the fixture. The header case expects 4 and 3 afterwards, so a
    // loader that left these two fields alone would fail it.
    race.PitLane = 9;
    race.GarageLane = 9;
    const RaceTrackLoad load = read(race, bytes);
    GetParam().check(race, load);
}

const LoaderCase loaderCases[] = {
    {"HeaderAndWeatherLabels", nullptr, nullptr,
     [](const RaceState& race, const RaceTrackLoad& load) {
         EXPECT_TRUE(load.loaded()) << load.problem;
         const auto& d = load.display;
         EXPECT_EQ(d.TrackInfoTxt[0], "Lakeside Ring");
         EXPECT_EQ(d.TrackInfoTxt[3], "Fast and flat");
         EXPECT_EQ(d.TrackInfoTxt[1], "1.0");
         EXPECT_EQ(race.Game.TrackVersion, "1.0");
         EXPECT_EQ(d.TrackInfo[0], "2001-03-14");
         EXPECT_EQ(d.TrackInfo[1], "19:42:10");
         EXPECT_EQ(d.TrackInfo[2], "1.4.4");
         // A range starts one above the maximum before it: 7 gives "8 - 12". The bounds are not
         // checked against each other, so the next case, with a rainy maximum of 20, gets 20 + 1
         // and shows "21 - 12".
         EXPECT_EQ(d.WeatherLbl[0], "1 - 7");
         EXPECT_EQ(d.WeatherLbl[1], "8 - 12");
         EXPECT_EQ(d.WeatherLbl[2], "13 - 20");
         EXPECT_EQ(race.PitLane, 4);
         EXPECT_EQ(race.GarageLane, 3);
     }},
    {"RainyTwenty", [](TrackModel& m) { m.Header.RainyMax = "20"; }, nullptr,
     [](const RaceState&, const RaceTrackLoad& load) { EXPECT_EQ(load.display.WeatherLbl[1], "21 - 12"); }},
    {"NameStartingWithSemicolonIsAComment", nullptr,
     [](std::string& b) { replaceFirst(b, "\"Lakeside Ring\"", ";Lakeside Ring"); },
     [](const RaceState& race, const RaceTrackLoad& load) {
         // The skipped name line is not replaced by an empty value, so later header lines are
         // taken early: the description lands in the name's place and the save date in the
         // version's.
         EXPECT_EQ(load.display.TrackInfoTxt[0], "Fast and flat");
         EXPECT_EQ(race.Game.TrackVersion, "2001-03-14");
     }},
    {"GridSymbolOverridesTheStartPosition", [](TrackModel& m) { m.Lanes[1].Spaces[3].Symbol = 7; }, nullptr,
     [](const RaceState& race, const RaceTrackLoad&) {
         // A space symbol of 7 puts grid slot 7 on the space that carries it, lane 1 space 3. Slot
         // 1 has no such symbol in the changed space and keeps the position from the file's own
         // list.
         EXPECT_EQ(race.Track.StartPositions[7], makeCode(1, 3));
         EXPECT_EQ(race.Track.StartPositions[1], makeCode(0, 19));
     }},
    {"LongestStraightSpansLanesButNotTheLastRun",
     [](TrackModel& m) {
         // With an arrow on every space there is no straight left, so the runs cleared below are
         // the only ones that can be counted.
         for (Lane& l : m.Lanes)
             for (Space& s : l.Spaces) s.Symbol = SpaceSymbol::ArrowLight;
         // The last three spaces of lane 0 and the first four of lane 1 form one run, because the
         // count goes on across the lane boundary: 3 + 4 = 7.
         for (int i = 17; i < 20; ++i) m.Lanes[0].Spaces[static_cast<std::size_t>(i)].Symbol = 0;
         for (int i = 0; i < 4; ++i) m.Lanes[1].Spaces[static_cast<std::size_t>(i)].Symbol = 0;
         // These nine spaces, 3 to 11, reach the end of the last lane. A run is counted when a
         // marked space ends it, so this one is ignored; otherwise the label would read 9.
         for (int i = 0; i < 9; ++i) m.Lanes[4].Spaces[static_cast<std::size_t>(3 + i)].Symbol = 0;  // trailing run
     },
     nullptr, [](const RaceState&, const RaceTrackLoad& load) { EXPECT_EQ(load.display.LongestStrightLbl, "7"); }},
    {"NoCornersStillReadsColourAndPolygons", [](TrackModel& m) { m.Corners.clear(); }, nullptr,
     [](const RaceState& race, const RaceTrackLoad& load) {
         // An empty corner section is valid. The colour and the polygons come after it in the file
         // and must still be reached.
         EXPECT_TRUE(load.loaded());
         EXPECT_EQ(load.display.NumCornersLbl, "0");
         EXPECT_EQ(load.display.TotalStopsLbl, "0");
         EXPECT_EQ(race.Track.TrackBackColor, 0x1B7913);
         EXPECT_EQ(race.Track.BackgroundPolygons.size(), 1u);
     }},
    {"CornersColoursAndFillBeforeOutline", [](TrackModel& m) { m.Corners.push_back(m.Corners[0]); m.Corners[1].Stops = 3; },
     nullptr,
     [](const RaceState& race, const RaceTrackLoad& load) {
         EXPECT_EQ(load.display.NumCornersLbl, "2");
         // The fixture's corner has 2 stops and its changed copy 3, so the total is 5.
         EXPECT_EQ(load.display.TotalStopsLbl, "5");
         EXPECT_EQ(load.display.BackColor, 0x1B7913);
         EXPECT_EQ(load.display.FrameForeColor, 0xFFFFFF);   // a dark green gets white text
         const BackgroundPolygon& p = race.Track.BackgroundPolygons.at(0);
         EXPECT_EQ(p.Color[1], 0x1B7913);
         EXPECT_EQ(p.Color[0], 0x8C8C8C);
         EXPECT_EQ(race.Track.Corners[1].Vtx[1].X, 1320.0f);
     }},
    {"LowerCasePitIsARacingLaneAndTheLastPitCounts",
     [](TrackModel& m) {
         m.Lanes[0].Name = "pit";
         m.Lanes.push_back(m.Lanes[4]);
     },
     nullptr,
     [](const RaceState& race, const RaceTrackLoad& load) {
         // Lane names are compared with their case, so "pit" in lane 0 is raced on. The copy of
         // the pit lane becomes lane 5, and the later of two matches wins. Six lanes is still an
         // accepted number.
         EXPECT_EQ(race.PitLane, 5);
         EXPECT_TRUE(load.loaded());
         EXPECT_EQ(race.Track.Lanes[0].Name, "pit");
     }},
    {"TruncatedFileKeepsWhatCameBefore", nullptr,
     [](std::string& b) { b.resize(b.find("\r\nCorners\r\n") + 11 + 20); },
     [](const RaceState& race, const RaceTrackLoad& load) {
         // The cut leaves the 11 characters of the "Corners" heading with its line ends and 20
         // bytes more. Lanes and the longest straight were finished by then and stay; the labels
         // that depend on later sections remain unset rather than zero.
         EXPECT_EQ(load.status, RaceTrackLoad::Status::Stopped);
         EXPECT_EQ(race.Track.Lanes.size(), 5u);
         EXPECT_EQ(load.display.LongestStrightLbl, "16");
         EXPECT_FALSE(load.display.NumCornersLbl.has_value());
         EXPECT_FALSE(load.display.DrawAreaHScroll.has_value());
     }},
    {"LettersWhereANumberBelongsReadAsZero", nullptr,
     [](std::string& b) { replaceFirst(b, "\"Hairpin\"\r\n 2 ", "\"Hairpin\"\r\n xx"); },
     [](const RaceState& race, const RaceTrackLoad& load) {
         // A number that cannot be read becomes 0 and the load goes on. The replacement has the
         // same length as the text it covers, so nothing after it moves.
         EXPECT_TRUE(load.loaded());
         EXPECT_EQ(race.Track.Corners.at(0).Stops, 0);
     }},
    {"ExtentsIncludeTheOriginAndGiveTheScrollRanges", nullptr, nullptr,
     [](const RaceState&, const RaceTrackLoad& load) {
         EXPECT_EQ(load.extents.MinX, 0.0f);
         EXPECT_EQ(load.extents.MaxX, 3800.0f);
         EXPECT_EQ(load.extents.MinY, 0.0f);
         EXPECT_EQ(load.extents.MaxY, 400.0f);
         // The third number is the middle of the range, 3800 / 2 = 1900, and the fourth a tenth of
         // it, 380. The vertical range follows the same way from 400.
         EXPECT_EQ(load.display.DrawAreaHScroll, (ScrollRange{0, 3800, 1900, 380}));
         EXPECT_EQ(load.display.DrawAreaVScroll, (ScrollRange{0, 400, 200, 40}));
     }},
    {"HalvesRoundToEven",
     [](TrackModel& m) {
         // Two values ending in a half show the rounding: -2.5 becomes -2 and 3.5 becomes 4, where
         // rounding away from zero would give -3.
         m.Lanes[0].Spaces[0].Vtx[0] = {-2.5f, 0.0f};
         m.Lanes[0].Spaces[1].Vtx[0] = {3.5f, 0.0f};
         // Vtx[0] of all the remaining spaces is moved to (1, 1), so the two points above set the
         // horizontal extent alone.
         for (Lane& l : m.Lanes)
             for (std::size_t i = 2; i < l.Spaces.size(); ++i) l.Spaces[i].Vtx[0] = {1.0f, 1.0f};
         for (std::size_t i = 0; i < 2; ++i) m.Lanes[1].Spaces[i].Vtx[0] = m.Lanes[2].Spaces[i].Vtx[0] = {1.0f, 1.0f};
         for (std::size_t i = 0; i < 2; ++i) m.Lanes[3].Spaces[i].Vtx[0] = m.Lanes[4].Spaces[i].Vtx[0] = {1.0f, 1.0f};
     },
     nullptr,
     [](const RaceState&, const RaceTrackLoad& load) {
         // The middle is taken from the rounded ends, (-2 + 4) / 2 = 1. From the unrounded ends it
         // would be 0.5, which rounds to the even 0.
         EXPECT_EQ(load.display.DrawAreaHScroll, (ScrollRange{-2, 4, 1, 1}));
     }},
    {"TextForTheBackColourReadsAsZero", nullptr,
     [](std::string& b) { replaceFirst(b, "Backcolor\r\n 1800467 \r\n", "Backcolor\r\ngreen\r\n"); },
     [](const RaceState& race, const RaceTrackLoad& load) {
         // The number replaced here, 1800467, is 0x1B7913 in decimal. The word still takes up one
         // line, so the polygons after it are read as usual, and black gets white text.
         EXPECT_TRUE(load.loaded()) << load.problem;
         EXPECT_EQ(race.Track.TrackBackColor, 0);
         EXPECT_EQ(load.display.BackColor, 0);
         EXPECT_EQ(load.display.FrameForeColor, 0xFFFFFF);
         EXPECT_EQ(race.Track.BackgroundPolygons.size(), 1u);
     }},
    {"HorizontalRangeBeyond16BitsEndsTheLoadBeforeTheVerticalOne",
     [](TrackModel& m) { m.Lanes[0].Spaces[0].Vtx[0] = {40000.0f, 0.0f}; },
     nullptr,
     [](const RaceState& race, const RaceTrackLoad& load) {
         // 40000 is above 32767, the largest signed 16-bit value. The horizontal range is set
         // first, then the vertical one, then the pit is joined to the track, so a stop at the
         // first step leaves the other two undone.
         EXPECT_EQ(load.status, RaceTrackLoad::Status::Stopped);
         EXPECT_FALSE(load.display.DrawAreaHScroll.has_value());
         EXPECT_FALSE(load.display.DrawAreaVScroll.has_value());
         EXPECT_EQ(race.Track.Lanes[4].Spaces[0].Vtx, fixture().build().Lanes[4].Spaces[0].Vtx) << "no pit joins";
     }},
    {"FarTracksNeedNo16BitSum",
     [](TrackModel& m) {
         m.Lanes[0].Spaces[0].Vtx[0] = {30000.0f, 30000.0f};
     },
     nullptr,
     [](const RaceState&, const RaceTrackLoad& load) {
         EXPECT_TRUE(load.loaded()) << load.problem;
         // 30000 still fits in 16 bits, and with the origin as the lower end the middle is 15000.
         EXPECT_EQ(load.display.DrawAreaVScroll->Value, 15000);
     }},
};

// The case name becomes part of the test name, so it may hold only letters, digits and underscores
// and must be unique in the suite.
INSTANTIATE_TEST_SUITE_P(Fixtures, RaceTrackLoaderTable, ::testing::ValuesIn(loaderCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RaceTrackLoader, EntireCarShiftsTheRacingLanesAndNoseOfCarDoesNot)
{
    const std::string bytes = bytesOf(fixture().build());
    RaceState nose;
    ASSERT_TRUE(read(nose, bytes).loaded());
    RaceState entire;
    ASSERT_TRUE(read(entire, bytes, FinishEntireCarValue).loaded());
    const TrackModel plain = fixture().build();
    EXPECT_EQ(nose.Track.Lanes[1].Spaces, plain.Lanes[1].Spaces);
    EXPECT_EQ(nose.Track.StartPositions, plain.StartPositions);
    EXPECT_EQ(entire.Track.Lanes[1].Spaces[19].Symbol, SpaceSymbol::FinishCenter);
    // The shift moves the grid back by one space: slot 1 goes from space 19 to space 18 of lane 0.
    EXPECT_EQ(entire.Track.StartPositions[1], makeCode(0, 18));
    // The pit joins are made either way, on the same racing spaces.
    EXPECT_EQ(nose.Track.Lanes[4].Spaces[11].Vtx, entire.Track.Lanes[4].Spaces[11].Vtx);
    // Space 11 is the last one of the pit and links to lane 2. Its vertices must differ from the
    // model's, or the comparison above would also pass with no join made.
    EXPECT_NE(nose.Track.Lanes[4].Spaces[11].Vtx, plain.Lanes[4].Spaces[11].Vtx);
}

// The problem text is only a fragment to be found in the load's message. Unlike in LoaderCase, the
// change is called without a null test and is required.
struct RefusalCase {
    const char* name;
    std::function<void(TrackModel&)> change;
    const char* problem;
    int finishNose = FinishNoseOfCar;
};

class RaceTrackRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RaceTrackRefusal, RefusesTracksTheRaceCannotUse)
{
    TrackModel model = fixture().build();
    GetParam().change(model);
    RaceState race;
    const RaceTrackLoad load = read(race, bytesOf(model), GetParam().finishNose);
    EXPECT_EQ(load.status, RaceTrackLoad::Status::Refused);
    EXPECT_NE(load.problem.find(GetParam().problem), std::string::npos) << load.problem;
}

// The pit and garage names must match exactly, including case. An empty racing lane is refused
// only when the lanes have to be shifted. The two copies added to five lanes make seven, and they
// go in front so that pit and garages still exist and the lane limit is what refuses the track.
INSTANTIATE_TEST_SUITE_P(
    Tracks, RaceTrackRefusal,
    ::testing::Values(RefusalCase{"NoPit", [](TrackModel& m) { m.Lanes[4].Name = "Pits"; }, "\"Pit\""},
                      RefusalCase{"NoGarages", [](TrackModel& m) { m.Lanes[3].Name = "garages"; }, "\"Garages\""},
                      RefusalCase{"EmptyRacingLaneForTheEntireCarShift",
                                  [](TrackModel& m) { m.Lanes[1].Spaces.clear(); }, "\"Middle\"",
                                  FinishEntireCarValue},
                      RefusalCase{"ThousandAndOneSpaces",
                                  [](TrackModel& m) { m.Lanes[0].Spaces.resize(1001, m.Lanes[0].Spaces[0]); },
                                  "more than 1000 spaces"},
                      RefusalCase{"SevenLanes", [](TrackModel& m) { m.Lanes.insert(m.Lanes.begin(), 2, m.Lanes[0]); },
                                  "more than six lanes"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RaceTrackLoader, AnEmptyRacingLaneAndALaneOfAThousandSpacesAreRacedOnUnderNoseOfCar)
{
    TrackModel model = fixture().build();
    model.Lanes[1].Spaces.clear();
    RaceState race;
    RaceTrackLoad load = read(race, bytesOf(model));
    EXPECT_TRUE(load.loaded()) << load.problem;
    EXPECT_TRUE(race.Track.Lanes[1].Spaces.empty());

    model = fixture().build();
    // One thousand is the largest accepted length; the refusal case above uses 1001. The race of
    // the first load is used again, so this also shows that a new load replaces the old lanes.
    model.Lanes[0].Spaces.resize(1000, model.Lanes[0].Spaces[19]);
    load = read(race, bytesOf(model));
    EXPECT_TRUE(load.loaded()) << load.problem;
    EXPECT_EQ(race.Track.Lanes[0].Spaces.size(), 1000u);
    // Spaces count from 0, so 999 is the last of the thousand.
    EXPECT_TRUE(race.Track.isValidCode(makeCode(0, 999)));
}

class CountingFatal : public FatalErrorHook {
public:
    // This hook returns, so the loader has to come back to its caller with a status after calling
    // it.
    void endAfterFatalError() override { ++calls; }
    int calls = 0;
};

TEST(RaceTrackLoader, MissingFileIsFatalAndRefusalIsReported)
{
    ScriptedMessageBox boxes;
    CountingFatal fatal;
    RaceTrackLoader loader(boxes, fatal);
    RaceState race;
    race.Game.Track = "Nowhere.trk";
    // The boxes are expected in this order: two for missing files, then one for the refused track.
    boxes.expect(TrackFileMissingTitle, vbOK).expect(TrackFileMissingTitle, vbOK).expect(TrackFileRefusedTitle, vbOK);
    EXPECT_EQ(loader.LoadRaceTrack(race, "/nonexistent/Nowhere.trk").status, RaceTrackLoad::Status::Missing);
    EXPECT_EQ(loader.LoadRaceTrack(race, "/tmp").status, RaceTrackLoad::Status::Missing) << "a folder is no track file";
    EXPECT_EQ(fatal.calls, 2);
    // The message names the track stored in the race, not the path that was tried.
    EXPECT_EQ(boxes.calls()[0], (MsgBoxCall{trackFileMissingText("Nowhere.trk"), vbOKOnly + vbCritical, TrackFileMissingTitle}));
    EXPECT_EQ(boxes.calls()[0].prompt,
              "The track file used to create this game:\r\nNowhere.trk\r\nwas not found on your system. Please check your installation.");

    TrackModel model = fixture().build();
    model.Lanes[4].Name = "Pits";
    const auto path = std::filesystem::temp_directory_path() / ("refused-" + std::to_string(::getpid()) + ".trk");
    // The unnamed stream is closed at the end of this statement, so the whole file is on disk
    // before the loader opens it. The process number in its name keeps parallel runs apart.
    std::ofstream(path, std::ios::binary) << bytesOf(model);
    EXPECT_EQ(loader.LoadRaceTrack(race, path).status, RaceTrackLoad::Status::Refused);
    std::filesystem::remove(path);
    // Still 2: a refusal shows its box but does not end the game.
    EXPECT_EQ(fatal.calls, 2);
    EXPECT_TRUE(boxes.done());
}

} // namespace
} // namespace tvo

namespace tvo {
namespace {

using test::LinearReadLimitSeconds;
using test::secondsTaken;

// A megabyte of empty lines among the corners and the two kept inputs that once took
// seconds: the game's loader, its file loader and the grid count each finish within the limit.
TEST(RaceTrackLoader, FilesOfEmptyLinesAreReadInLinearTime)
{
    const auto path = std::filesystem::temp_directory_path() / ("blank-" + std::to_string(::getpid()) + ".trk");
    // The final "x" keeps the 1,048,576 line ends between two pieces of text, so they cannot be
    // dropped as a blank tail.
    std::ofstream(path, std::ios::binary) << std::string(31, '\n') + "Corners\n" + std::string(1 << 20, '\n') + "x";
    for (const std::string& file : {path.string(), test::fixturePath("track/blank-lines-among-corners.trk"),
                                    test::fixturePath("track/blank-lines.trk")}) {
        const std::optional<std::string> bytes = readFileBytes(file);
        ASSERT_TRUE(bytes) << file;
        RaceState race;
        EXPECT_LT(secondsTaken([&] { RaceTrackLoader::readRaceTrack(race, *bytes); }), LinearReadLimitSeconds) << file;
        ScriptedMessageBox boxes;
        // Any box is answered with OK, since only the time matters here and not how the load ends.
        boxes.answer(vbOK);
        CountingFatal fatal;
        EXPECT_LT(secondsTaken([&] { RaceTrackLoader(boxes, fatal).LoadRaceTrack(race, file); }), LinearReadLimitSeconds) << file;
        EXPECT_LT(secondsTaken([&] { EXPECT_EQ(ReadStartPositionCount(file), 0); }), LinearReadLimitSeconds) << file;
    }
    std::filesystem::remove(path);
}

TEST(ReadStartPositionCount, CountsTheGridEntriesThatHoldASpace)
{
    const auto path = std::filesystem::temp_directory_path() / ("grid-" + std::to_string(::getpid()) + ".trk");
    std::ofstream(path, std::ios::binary) << bytesOf(fixture().build());
    EXPECT_EQ(ReadStartPositionCount(path), 6);
    std::filesystem::remove(path);
    // With the file gone the count is 0 rather than an error, so callers cannot tell a missing
    // file from an empty grid.
    EXPECT_EQ(ReadStartPositionCount(path), 0);
}

} // namespace
} // namespace tvo

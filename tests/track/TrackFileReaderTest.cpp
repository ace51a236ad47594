/*
 * Exercises reading track files into a model, and the designer's load and save built around that.
 * Models from a builder are written to bytes and parsed again, while fixture files supply damaged
 * or unusual input whose stopping section and surviving records are checked. The designer tests
 * pass in a recording object, so that the order of window updates can be compared as a list of
 * strings. Tests that write to disk use temporary names containing the process id and remove them
 * at the end.
 */
#include "track/DesignerTrackFile.h"
#include "track/LocationCode.h"
#include "track/TrackFileParser.h"

#include "support/FixturePaths.h"
#include "support/TrackBuilder.h"

#include "support/Timing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

namespace tvo {
namespace {

using test::fixturePath;
using test::TrackBuilder;
using Status = TrackParseResult::Status;

// Records the designer window's part of a load or save.
struct RecordingEffects : DesignerTrackEffects {
    std::vector<std::string> calls;
    // Starts at -1 so that a call selecting corner 0 can be told from no call.
    int currCorner = -1;
    void setCurrCorner(int c) override { currCorner = c; calls.push_back("CurrCorner"); }
    void trackInfoChanged() override { calls.push_back("TrackInfo"); }
    void LoadRecentTracks() override { calls.push_back("Recent"); }
    void setCaption(const std::string& c) override { calls.push_back("Caption " + c); }
    void InitEditor() override { calls.push_back("InitEditor"); }
};

// Takes the starting model by value and returns it after parsing, so a test can pass in old
// contents and see which of them survive. The parse result is copied out only when a pointer is
// given.
TrackModel load(const std::string& fixture, TrackParseResult* result = nullptr, TrackModel model = {})
{
    const TrackParseResult r = TrackFileParser(model).parseFile(fixturePath("track/" + fixture));
    if (result) *result = r;
    return model;
}

// Compares the round trip in two ways: the models must match once the known differences are put
// into the expected copy, and writing the loaded model again must give the first bytes. The stamp
// and designer version reach the file as arguments to the writer, so they are set in the expected
// header by hand.
TEST(TrackFileReader, WrittenTrackLoadsBackIdentical)
{
    TrackModel original = TrackBuilder::threeLane(20)
        .polygon(2, 0x1B7913, 0x8C8C8C, {{-120, 85}, {40, 40}, {0, 900}})
        .polygon(4, 0xFF, 0, {{1, 2}})
        .backColor(0x4B4B4B)
        .build();
    original.Lanes[0].Spaces[3].COR = 2;   // not in the file: reads back as 0
    original.Header.TrackName = "Ring \u00E9";
    const SaveStamp stamp{"2024-05-01", "10:11:12"};
    const std::string first = writeTrackFile(original, stamp, "1.4.4");

    TrackModel back;
    back.StartPositions[0] = 7;
    const TrackParseResult result = TrackFileParser(back).parseBytes(first);
    EXPECT_TRUE(result.complete()) << result.reason << " line " << result.line;

    TrackModel expected = original;
    expected.Lanes[0].Spaces[3].COR = 0;
    expected.StartPositions[0] = 7;        // element 0 is neither written nor read
    expected.Header.BuildDate = stamp.date;
    expected.Header.BuildTime = stamp.time;
    expected.Header.DesignerVersion = "1.4.4";
    EXPECT_EQ(back, expected);
    EXPECT_EQ(writeTrackFile(back, stamp, "1.4.4"), first);
}

// Every CR is stripped from a written file, leaving bare LF line ends, and both forms must produce
// equal models.
TEST(TrackFileReader, LfLineEndsReadTheSame)
{
    const TrackModel original = TrackBuilder::threeLane(14).build();
    std::string bytes = writeTrackFile(original, {"d", "t"}, "1.4.4");
    TrackModel crlf;
    ASSERT_TRUE(TrackFileParser(crlf).parseBytes(bytes).complete());
    std::string lf;
    for (char c : bytes)
        if (c != '\r') lf += c;
    TrackModel fromLf;
    ASSERT_TRUE(TrackFileParser(fromLf).parseBytes(lf).complete());
    EXPECT_EQ(fromLf, crlf);
}

TEST(TrackFileReader, BackcolorRightAfterCornersAndLanesWithoutSpaces)
{
    TrackParseResult r;
    const TrackModel m = load("backcolor-after-corners.trk", &r);
    EXPECT_TRUE(r.complete()) << r.reason;
    ASSERT_EQ(m.Lanes.size(), 3u);
    EXPECT_EQ(m.Lanes[0].Spaces.size(), 2u);
    EXPECT_TRUE(m.Lanes[1].Spaces.empty());
    EXPECT_EQ(m.Lanes[2].Name, "Right");
    EXPECT_TRUE(m.Lanes[2].Spaces.empty());
    EXPECT_TRUE(m.Corners.empty());
    EXPECT_EQ(m.TrackBackColor, 1800979);
    EXPECT_TRUE(m.BackgroundPolygons.empty());
    EXPECT_EQ(m.Header.RainyMax, "9");
    EXPECT_EQ(m.Header.ChangeableMax, "15");
    EXPECT_EQ(m.Header.TrackName, "Mini");   // three comment lines are skipped like forty
    EXPECT_EQ(m.StartPositions[1], 1000);
    const Space& s = m.Lanes[0].Spaces[1];
    EXPECT_EQ(s.Vtx[0], (PointF{200, 0}));
    EXPECT_EQ(s.Scale, 1.5f);
    EXPECT_EQ(s.Symbol, 26);
    EXPECT_EQ(s.Nxt[0], 1001);
    EXPECT_EQ(s.Segment, 1);
    // The unrotated space at scale 1.5 has a half length of 150 and a half width of 50, so its
    // first corner is (200 - 150, 0 - 50).
    EXPECT_EQ(s.Vtx[1], (PointF{50, -50}));    // corners derived at once
}

TEST(TrackFileReader, FixtureTable)
{
    struct Case {
        const char* file;
        Status status;
        TrackSection section;
        std::size_t lanes, spacesOfLastLane, corners, polygons;
    };
    const Case cases[] = {
        {"two-corners.trk", Status::Complete, TrackSection::Done, 1, 1, 2, 0},   // trailing empty line: no extra polygon
        {"cut-mid-space.trk", Status::Stopped, TrackSection::Lanes, 1, 2, 0, 0},
        {"number-before-lane.trk", Status::Stopped, TrackSection::Lanes, 0, 0, 0, 0},
        {"huge-numvtx.trk", Status::Stopped, TrackSection::Polygons, 1, 1, 0, 2},
        {"negative-numvtx.trk", Status::Stopped, TrackSection::Polygons, 1, 1, 0, 1},
        {"no-backcolor.trk", Status::Stopped, TrackSection::BackColor, 1, 1, 1, 0},
        {"missing.trk", Status::OpenFailed, TrackSection::Header, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        TrackParseResult r;
        // The model starts with stale contents to show what a parse resets. Lanes, corners and
        // polygons end with only what the file supplied, and are empty even if it could not be
        // opened. The header name and back colour keep their old values until the matching item is
        // read.
        TrackModel before;
        before.Lanes.resize(4);
        before.Corners.resize(3);
        before.TrackBackColor = 77;
        before.Header.TrackName = "Old";
        const TrackModel m = load(c.file, &r, before);
        EXPECT_EQ(r.status, c.status) << c.file << ": " << r.reason;
        EXPECT_EQ(r.section, c.section) << c.file;
        EXPECT_EQ(m.Lanes.size(), c.lanes) << c.file;
        // Calling back() on an empty vector is undefined, and two of the cases end with no lanes.
        const std::size_t lastSpaces = m.Lanes.empty() ? 0 : m.Lanes.back().Spaces.size();
        EXPECT_EQ(lastSpaces, c.spacesOfLastLane) << c.file;
        EXPECT_EQ(m.Corners.size(), c.corners) << c.file;
        EXPECT_EQ(m.BackgroundPolygons.size(), c.polygons) << c.file;
        // Relies on the order of the section values: a parse that stopped at or before the back
        // colour has not replaced it, so the old 77 must still be there.
        if (c.section <= TrackSection::BackColor) {
            EXPECT_EQ(m.TrackBackColor, 77) << c.file;
        }
        // The header comes before the lanes, so even a file that breaks off early has already
        // delivered its name; only a file that never opened leaves "Old".
        EXPECT_EQ(m.Header.TrackName, c.status == Status::OpenFailed ? "Old" : "Mini") << c.file;
    }
}

// A stop does not roll back the record in progress. Fields already read stay, later ones keep
// their defaults, and values computed once a record is complete are not filled in.
TEST(TrackFileReader, PartialRecordsKeepWhatWasRead)
{
    const TrackModel cut = load("cut-mid-space.trk");
    const Space& s = cut.Lanes[0].Spaces[1];
    EXPECT_EQ(s.Vtx[0], (PointF{512.5f, -200}));
    EXPECT_EQ(s.Rotation, 90);
    EXPECT_EQ(s.Symbol, 26);
    EXPECT_EQ(s.LanePosition, 0.0f);
    EXPECT_EQ(s.Vtx[1], PointF{});            // corners never derived

    const TrackModel two = load("two-corners.trk");
    EXPECT_EQ(two.Corners[0].Name, "Hairpin");
    // The cloth points are derived during reading: a foot at (310.5, -412) gives (310.5 + 20, -412
    // - 250) here and (310.5 + 180, -412 - 90) for the next point.
    EXPECT_EQ(two.Corners[0].Vtx[1], (PointF{330.5f, -662}));
    EXPECT_EQ(two.Corners[0].Vtx[2], (PointF{490.5f, -502}));
    EXPECT_EQ(two.TrackBackColor, 255);

    const TrackModel huge = load("huge-numvtx.trk");
    EXPECT_EQ(huge.BackgroundPolygons[0].Vtxs, (std::vector<PolyPoint>{{-120, 85}}));
    // A count the file cannot hold: the vertices actually read are kept.
    ASSERT_EQ(huge.BackgroundPolygons.size(), 2u);
    EXPECT_EQ(huge.BackgroundPolygons[1].Vtxs, (std::vector<PolyPoint>{{1, 2}}));
    // A negative count also ends the reading, and the single polygon in the model still has its
    // vertex.
    const TrackModel negative = load("negative-numvtx.trk");
    EXPECT_EQ(negative.BackgroundPolygons[0].Vtxs, (std::vector<PolyPoint>{{5, 6}}));
}

// The same bytes are parsed in two modes. By default a word in place of the colour stops the
// parse, leaving the old colour and no polygons; with BackColorItem::Whole the word counts as 0
// and reading goes on to the polygon.
TEST(TrackFileReader, TextForTheBackColourEndsTheDesignersReadingButReadsZeroInTheGame)
{
    TrackModel original = TrackBuilder::threeLane(12).polygon(2, 1, 2, {{1, 2}}).backColor(0x4B4B4B).build();
    std::string bytes = writeTrackFile(original, {"d", "t"}, "1.4.4");
    // 0x4B4B4B is 75 * 65536 + 75 * 256 + 75 = 4934475, written as a whole number with a blank on
    // either side.
    const std::string colour = "Backcolor\r\n 4934475 \r\n";
    // The search must succeed before the replacement below, since replace() throws when given npos
    // as its position.
    ASSERT_NE(bytes.find(colour), std::string::npos);
    bytes.replace(bytes.find(colour), colour.size(), "Backcolor\r\ngrey\r\n");

    TrackModel designer;
    designer.TrackBackColor = 7;
    const TrackParseResult stopped = TrackFileParser(designer).parseBytes(bytes);
    EXPECT_EQ(stopped.status, Status::Stopped);
    EXPECT_EQ(stopped.section, TrackSection::BackColor);
    EXPECT_EQ(designer.TrackBackColor, 7);
    EXPECT_TRUE(designer.BackgroundPolygons.empty());

    TrackModel game;
    game.TrackBackColor = 7;
    EXPECT_TRUE(TrackFileParser(game, nullptr, BackColorItem::Whole).parseBytes(bytes).complete());
    EXPECT_EQ(game.TrackBackColor, 0);
    EXPECT_EQ(game.BackgroundPolygons.size(), 1u);
}

TEST(TrackFileReader, LaneAndSpaceLimits)
{
    // Six lanes are read; a seventh ends the reading, the six kept.
    TrackModel many;
    for (int i = 0; i < 6; ++i) many.Lanes.push_back(Lane{"L" + std::to_string(i), {}});
    // One model receives all four parses. The space counts below hold only because each parse
    // drops the lanes of the one before it.
    TrackModel back;
    TrackParseResult r = TrackFileParser(back).parseBytes(writeTrackFile(many, {"d", "t"}, "1"));
    EXPECT_EQ(r.status, Status::Complete);
    many.Lanes.push_back(Lane{"L6", {}});
    // The seventh name is what triggers the stop, so the limit is reported although the lanes
    // themselves have no spaces.
    r = TrackFileParser(back).parseBytes(writeTrackFile(many, {"d", "t"}, "1"));
    EXPECT_EQ(r.status, Status::Stopped);
    EXPECT_EQ(r.limit, TrackParseResult::Limit::Lanes);
    EXPECT_EQ(back.Lanes.size(), 6u);

    // Spaces 0 to 999 of a lane are read; a 1,001st ends the reading.
    TrackModel longLane = TrackBuilder().lane("Left", 1000).build();
    r = TrackFileParser(back).parseBytes(writeTrackFile(longLane, {"d", "t"}, "1"));
    EXPECT_EQ(r.status, Status::Complete) << r.reason;
    EXPECT_EQ(back.Lanes[0].Spaces.size(), 1000u);
    // Copies the last space to make number 1,001. Appending a vector's own element is allowed by
    // the standard library even when the storage has to grow.
    longLane.Lanes[0].Spaces.push_back(longLane.Lanes[0].Spaces.back());
    r = TrackFileParser(back).parseBytes(writeTrackFile(longLane, {"d", "t"}, "1"));
    EXPECT_EQ(r.status, Status::Stopped);
    EXPECT_EQ(r.limit, TrackParseResult::Limit::Spaces);
    EXPECT_EQ(back.Lanes[0].Spaces.size(), 1000u);
}

TEST(TrackFileReader, HookCanStopAndSeesEveryRecord)
{
    struct Counting : TrackParseHooks {
        int header = 0, lanes = 0, spaces = 0, corners = 0, polygons = 0;
        bool onHeaderItem(int, const std::string&) override { return ++header, true; }
        bool onLane(int, const Lane&) override { return ++lanes, true; }
        // The comma operator counts the space first and then gives the answer, so the refused
        // space is included in the count. Returning false for lane index 3 makes the parser stop.
        bool onSpace(int lane, int, Space&) override { return ++spaces, lane < 3; }
        bool onCorner(int, Corner&) override { return ++corners, true; }
        bool onPolygon(int, BackgroundPolygon&) override { return ++polygons, true; }
    } hooks;
    TrackModel back;
    const std::string bytes = writeTrackFile(TrackBuilder::threeLane(12).build(), {"d", "t"}, "1");
    const TrackParseResult r = TrackFileParser(back, &hooks).parseBytes(bytes);
    EXPECT_EQ(r.status, Status::Stopped);
    EXPECT_EQ(hooks.header, 10);
    EXPECT_EQ(hooks.lanes, 4);         // stopped at the first space of lane 3
    // Lanes 0 to 2 have 12 spaces each, which makes 36, and the refused first space of lane 3 is
    // the 37th.
    EXPECT_EQ(hooks.spaces, 37);
    // The corners follow the lanes in the file, so a stop among the spaces means that no corner
    // reaches the hook.
    EXPECT_EQ(hooks.corners, 0);
}

using test::LinearReadLimitSeconds;
using test::secondsTaken;

// A megabyte of empty lines among the corners, then the two kept inputs that once took
// seconds: each is read or refused well within the limit, from bytes and from a file.
TEST(TrackFileReader, FilesOfEmptyLinesAreReadInLinearTime)
{
    const auto path = std::filesystem::temp_directory_path() / ("blank-" + std::to_string(::getpid()) + ".trk");
    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before it is read below.
    std::ofstream(path, std::ios::binary) << std::string(31, '\n') + "Corners\n" + std::string(1 << 20, '\n') + "x";
    for (const std::string& file : {path.string(), fixturePath("track/blank-lines-among-corners.trk"),
                                    fixturePath("track/blank-lines.trk")}) {
        // The bytes are fetched outside the first timing, which therefore measures parsing alone;
        // the second timing includes opening and reading the file.
        const std::optional<std::string> bytes = readFileBytes(file);
        ASSERT_TRUE(bytes) << file;
        TrackModel model;
        EXPECT_LT(secondsTaken([&] { TrackFileParser(model).parseBytes(*bytes); }), LinearReadLimitSeconds) << file;
        // The base effects type is used directly, as nothing about the window is checked here.
        DesignerTrackEffects effects;
        EXPECT_LT(secondsTaken([&] { LoadTrackFile(model, file, file, effects); }), LinearReadLimitSeconds) << file;
    }
    std::filesystem::remove(path);
}

TEST(DesignerTrackFile, LoadRunsTheFinishingStepsAlsoWhenTheFileIsMissing)
{
    RecordingEffects effects;
    TrackModel m;
    m.ClearTrackData();
    m.Header.TrackName = "Kept";
    // The file to open and the path for the caption are separate arguments. A failed open still
    // clears the lanes, keeps the header and runs the window steps, but selects no corner because
    // there is none.
    const TrackParseResult r = LoadTrackFile(m, fixturePath("track/none.trk"), "/x/Tracks/none.trk", effects);
    EXPECT_EQ(r.status, Status::OpenFailed);
    EXPECT_TRUE(m.Lanes.empty());
    EXPECT_EQ(m.Header.TrackName, "Kept");
    EXPECT_EQ(effects.calls, (std::vector<std::string>{"TrackInfo", "Recent", "Caption Torvalo Track Designer - none.trk",
                                                       "InitEditor"}));

    RecordingEffects loaded;
    LoadTrackFile(m, fixturePath("track/two-corners.trk"), "", loaded);
    EXPECT_EQ(loaded.currCorner, 0);
    EXPECT_EQ(loaded.calls.back(), "InitEditor");
    EXPECT_EQ(loaded.calls[loaded.calls.size() - 2], "Caption Torvalo Track Designer");

    // The model still holds two corners from the load before. A file without corners must clear
    // them and must not select corner 0.
    RecordingEffects none;
    LoadTrackFile(m, fixturePath("track/backcolor-after-corners.trk"), "", none);
    EXPECT_EQ(std::count(none.calls.begin(), none.calls.end(), "CurrCorner"), 0);
}

TEST(DesignerTrackFile, SaveNormalisesWritesAtomicallyAndReportsFailure)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("tvo-save-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Lanes stored Right, Middle, Left, Garages, Pit: the save puts Left first.
    TrackModel m = TrackBuilder::threeLane(14).build();
    // Swapping the names, not the lanes, leaves the geometry in place and makes the stored order
    // wrong, so the save has to reorder.
    std::swap(m.Lanes[0].Name, m.Lanes[2].Name);
    RecordingEffects effects;
    const SaveStamp stamp{"2024-01-02", "03:04:05"};
    TrackSaveResult saved = SaveTrackFile(m, dir / "t.trk", (dir / "t.trk").string(), stamp, effects);
    ASSERT_TRUE(saved.file) << saved.file.error;
    // An index map is returned because lanes moved; callers holding old lane numbers need it to
    // translate them.
    ASSERT_TRUE(saved.newLaneIndex);
    EXPECT_EQ(m.Header.BuildDate, "2024-01-02");
    EXPECT_EQ(m.Header.DesignerVersion, designerVersionText());
    // Unlike a load, a save does not call InitEditor, and it selects no corner.
    EXPECT_EQ(effects.calls, (std::vector<std::string>{"TrackInfo", "Recent", "Caption Torvalo Track Designer - t.trk"}));

    TrackModel back;
    RecordingEffects loadEffects;
    EXPECT_TRUE(LoadTrackFile(back, dir / "t.trk", "t.trk", loadEffects).complete());
    // Equality holds only because the save changes the caller's model as well as the file: lane
    // order, date, time and designer version all end up in both.
    EXPECT_EQ(back, m);

    // A second save writes the same bytes apart from the date and time lines.
    const std::string firstBytes = *readFileBytes(dir / "t.trk");
    saved = SaveTrackFile(m, dir / "t.trk", "t.trk", {"2025-09-09", "23:59:59"}, effects);
    ASSERT_TRUE(saved.file);
    std::string secondBytes = *readFileBytes(dir / "t.trk");
    // Both stamps have the same length as their replacements, 10 and 8 characters, so after the
    // swap any remaining difference comes from the rest of the file.
    secondBytes.replace(secondBytes.find("2025-09-09"), 10, "2024-01-02");
    secondBytes.replace(secondBytes.find("23:59:59"), 8, "03:04:05");
    EXPECT_EQ(secondBytes, firstBytes);

    RecordingEffects failing;
    // The parent directory does not exist, so the write fails. The stamp {"x", "y"} must then not
    // stay in the model, which keeps the date of the last good save, and no window step runs.
    const TrackSaveResult failed = SaveTrackFile(m, dir / "missing" / "t.trk", "t.trk", {"x", "y"}, failing);
    EXPECT_FALSE(failed.file);
    EXPECT_TRUE(failing.calls.empty());
    EXPECT_EQ(m.Header.BuildDate, "2025-09-09");
    std::filesystem::remove_all(dir);
}

// Texts that would read back as something else are refused by name and nothing is
// written; what can be repaired is written repaired.
TEST(DesignerTrackFile, SaveRefusesTextsTheFileCannotCarry)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("tvo-refuse-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    struct Case {
        std::function<void(TrackModel&)> change;
        const char* named; // in the message; empty when the save goes through
    };
    // A leading semicolon marks a comment line, a lane name opening with a number looks like space
    // data, and a section word looks like the next heading, even after a blank. These count only
    // at the start or as the whole text: "Lane 12" and "Oval; the long one" pass. Section words
    // are case-sensitive, so "backcolor" passes too.
    const Case cases[] = {
        {[](TrackModel& m) { m.Header.TrackName = ";Oval"; }, "\";Oval\""},
        {[](TrackModel& m) { m.Lanes[0].Name = "12 Left"; }, "\"12 Left\""},
        {[](TrackModel& m) { m.Lanes[1].Name = "-3.5"; }, "\"-3.5\""},
        {[](TrackModel& m) { m.Lanes[1].Name = " Corners"; }, "\" Corners\""},
        {[](TrackModel& m) { m.Corners[0].Name = "Backcolor"; }, "\"Backcolor\""},
        {[](TrackModel& m) { m.Header.TrackName = "Oval; the long one"; }, ""},
        {[](TrackModel& m) { m.Lanes[0].Name = "Left, \"outer\""; }, ""},
        {[](TrackModel& m) { m.Lanes[0].Name = "Lane 12"; }, ""},
        {[](TrackModel& m) { m.Corners[0].Name = "backcolor"; }, ""},
    };
    for (const Case& c : cases) {
        TrackModel m = TrackBuilder::threeLane(14).build();
        c.change(m);
        const TrackModel before = m;
        const std::filesystem::path file = dir / "t.trk";
        // The cases share one path, so a file left by an earlier case would make the existence
        // check below meaningless.
        std::filesystem::remove(file);
        RecordingEffects effects;
        const TrackSaveResult saved = SaveTrackFile(m, file, "t.trk", {"d", "t"}, effects);
        if (*c.named) {
            EXPECT_FALSE(saved.file) << c.named;
            EXPECT_NE(saved.file.error.find(c.named), std::string::npos) << saved.file.error;
            EXPECT_FALSE(std::filesystem::exists(file)) << c.named;
            // The refusal comes before any change to the model, so not even the stamp has been
            // applied.
            EXPECT_EQ(m, before) << c.named;
            EXPECT_TRUE(effects.calls.empty()) << c.named;
            continue;
        }
        ASSERT_TRUE(saved.file) << saved.file.error;
        TrackModel back;
        EXPECT_TRUE(TrackFileParser(back).parseFile(file).complete());
        // Counts are compared, not names, because a repaired name can differ from the original. A
        // text misread as another kind of record would change a count, and a lost header item
        // would shift the description.
        EXPECT_EQ(back.Lanes.size(), m.Lanes.size());
        EXPECT_EQ(back.Corners.size(), m.Corners.size());
        EXPECT_EQ(back.Header.Description, m.Header.Description);
    }
    std::filesystem::remove_all(dir);
}

// The caption uses what follows the last slash or backslash, whichever platform the test runs on.
// A bare file name is used whole, and an empty path leaves out the dash as well.
TEST(DesignerTrackFile, Caption)
{
    EXPECT_EQ(designerCaption(""), "Torvalo Track Designer");
    EXPECT_EQ(designerCaption("/home/a/Tracks/Oval.trk"), "Torvalo Track Designer - Oval.trk");
    EXPECT_EQ(designerCaption("C:\\Tracks\\Oval.trk"), "Torvalo Track Designer - Oval.trk");
    EXPECT_EQ(designerCaption("Oval.trk"), "Torvalo Track Designer - Oval.trk");
}

} // namespace
} // namespace tvo

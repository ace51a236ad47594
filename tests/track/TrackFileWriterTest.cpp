/*
 * Fixes the byte layout of a written track file. One hand-made model is compared with a stored
 * file as a whole and then line by line, so that a mismatch can be traced to its section. Helpers
 * split the output at CR LF and pad expected values to the zone width. The remaining tests cover a
 * track with almost no content and text that has to be altered to survive being read back.
 */
#include "track/DesignerTrackFile.h"
#include "track/ItemReader.h"
#include "track/TrackFileWriter.h"

#include "support/FixturePaths.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tvo {
namespace {

std::vector<std::string> linesOf(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each pass cuts one line and moves past its two end bytes. If the last line is terminated,
    // start finishes exactly at the size; leftover bytes make the check after the loop fail.
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    EXPECT_EQ(start, bytes.size()) << "every line ends with CR LF";
    return lines;
}

// Pads a value to a full zone of 14. It must be no longer than that, because the subtraction is
// unsigned and would wrap.
std::string zone(const std::string& value) { return value + std::string(14 - value.size(), ' '); }

Space exampleSpace()
{
    Space s;
    s.Vtx[0] = {512.5f, -200};
    s.Rotation = 90;
    s.Scale = 1;
    s.Symbol = 26;
    s.LanePosition = 12;
    s.Nxt = {3013, 1013};
    s.Adj = {3012, 1012, -1, -1};
    s.Segment = 3;
    return s;
}

// A small model with an empty lane, a grid with set and unset entries, one corner, polygons.
TrackModel goldenModel()
{
    TrackModel m;
    m.Header.TrackName = "Lakeside Ring";
    m.Header.Description = "Fast and flat";
    m.Header.TrackLocation = "Northlands";
    m.Header.Version = "1.2";
    m.Header.Author = "Circuit Club";
    Space far;
    // These two coordinates are chosen to need exponents: they come out as 1E+07 and 1E-05.
    far.Vtx[0] = {1e7f, 0.00001f};
    far.Rotation = -120;
    far.Scale = 1.1f;
    far.LanePosition = -0.5f;
    far.Nxt = {-1, -1};
    far.Adj = {-1, -1, -1, -1};
    far.GapPart = 4;
    m.Lanes = {Lane{"Left", {exampleSpace()}}, Lane{"Middle", {}}, Lane{"Right", {far}}};
    m.StartPositions[1] = 2003;
    m.StartPositions[2] = 0;
    m.StartPositions[0] = 1000;   // element 0 is never saved
    Corner c;
    c.Name = "Hairpin";
    c.Stops = 2;
    c.Long = 9;
    c.Short = 6;
    c.Vtx[0] = {310.5f, -412};
    m.Corners = {c};
    m.TrackBackColor = 0x1B7913;
    m.BackgroundPolygons = {
        {2, {0x8C8C8C, 0x1B7913}, {{-120, 85}, {0, 0}, {300, -40}, {12345678, 7}}},
        {3, {1, 2}, {}},          // no vertices: left out
        {4, {0, 0xFFFFFF}, {{5, 5}}},
    };
    return m;
}

// The stamp is plain text that goes into the file as given, so its format is up to the caller.
const SaveStamp Stamp{"3/14/2001", "7:42:10 PM"};

TEST(TrackFileWriter, MatchesTheGoldenFile)
{
    const std::string bytes = writeTrackFile(goldenModel(), Stamp, "1.4.4");
    const std::optional<std::string> golden = readFileBytes(test::fixturePath("track/golden.trk"));
    // Stops here if the file could not be read, since the next line dereferences the optional.
    ASSERT_TRUE(golden);
    EXPECT_EQ(bytes, *golden);
}

TEST(TrackFileWriter, LayoutOfTheSections)
{
    const std::vector<std::string> lines = linesOf(writeTrackFile(goldenModel(), Stamp, "1.4.4"));
    ASSERT_GE(lines.size(), 80u);
    EXPECT_EQ(lines[0], ";Torvalo Track file - Format 2.0");
    EXPECT_EQ(lines[38], ";          Vtxs()...");
    EXPECT_EQ(lines[39], ";");
    const std::vector<std::string> header(lines.begin() + 40, lines.begin() + 50);
    EXPECT_EQ(header, (std::vector<std::string>{"\"Lakeside Ring\"", "\"Fast and flat\"", "\"Northlands\"", "1.2",
                                                "3/14/2001", "7:42:10 PM", "\"Circuit Club\"", "1.4.4", "7", "12"}));
    EXPECT_EQ(lines[50], "Start Positions");
    EXPECT_EQ(lines[51], " 2003 ");
    EXPECT_EQ(lines[52], " 0 ");
    EXPECT_EQ(lines[53], "-1 ");
    EXPECT_EQ(lines[71], "Left");

    // The space of the format's own example, zone by zone.
    const std::string expected = std::string("512.5") + std::string(9, ' ') + "-200" + std::string(10, ' ') + "90"
        + std::string(12, ' ') + "1" + std::string(13, ' ') + " 26 " + std::string(10, ' ') + "12"
        + std::string(12, ' ') + " 3013 " + std::string(8, ' ') + " 1013 " + std::string(8, ' ') + " 3012 "
        + std::string(8, ' ') + " 1012 " + std::string(8, ' ') + "-1 " + std::string(11, ' ') + "-1 "
        + std::string(11, ' ') + " 3 " + std::string(11, ' ') + " 0 ";
    EXPECT_EQ(lines[72], expected);
    // Thirteen full zones make 182 characters, and the unpadded last item " 0 " adds 3.
    EXPECT_EQ(lines[72].size(), 185u);
    EXPECT_EQ(lines[73], "Middle");                  // an empty lane is its name alone
    EXPECT_EQ(lines[74], "Right");
    EXPECT_EQ(lines[75].substr(0, 28), "1E+07         1E-05         ");
    EXPECT_EQ(lines[75].substr(28, 14), "-120          ");
    // Offset 42 is the start of the fourth zone, three zones of 14 in.
    EXPECT_EQ(lines[75].substr(42, 4), "1.1 ");
    EXPECT_EQ(lines[75].size(), 185u);
    EXPECT_EQ(lines[76], "Corners");
    EXPECT_EQ(lines[77], "\"Hairpin\"");
    EXPECT_EQ(lines[78], zone(" 2 ") + zone(" 9 ") + zone(" 6 ") + zone("310.5") + "-412");
    EXPECT_EQ(lines[79], "Backcolor");
    EXPECT_EQ(lines[80], " 1800467 ");   // &H1B7913
    EXPECT_EQ(lines[81], "Background Polygons");
    // The second colour of the pair is written before the first. The last item is the highest
    // vertex index, not the count: four vertices give 3, and the single vertex of the later
    // polygon gives 0.
    EXPECT_EQ(lines[82], zone(" 2 ") + zone(" 1800467 ") + zone(" 9211020 ") + " 3 ");
    EXPECT_EQ(lines[83], "-120          85");
    EXPECT_EQ(lines[86], "1.234568E+07  7");
    EXPECT_EQ(lines[87], zone(" 4 ") + zone(" 16777215 ") + zone(" 0 ") + " 0 ");   // the empty polygon was skipped
    EXPECT_EQ(lines[88], "5             5");
    EXPECT_EQ(lines.size(), 89u);
}

// The section headings and the colour are written even with nothing to list, so the last five
// lines are the lane name and these four.
TEST(TrackFileWriter, EmptyTrackEndsWithTheFourClosingLines)
{
    TrackModel m;
    m.Lanes = {Lane{"Left", {}}};
    const std::vector<std::string> lines = linesOf(writeTrackFile(m, Stamp, "1.4.4"));
    const std::vector<std::string> tail(lines.end() - 5, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"Left", "Corners", "Backcolor", " 0 ", "Background Polygons"}));
}

TEST(TrackFileWriter, TextsTheFormatCannotCarryAreRepaired)
{
    TrackModel m;
    m.Header.TrackName = "The \"Big\" One\r\n";
    m.Header.Version = "1,5";
    m.Lanes = {Lane{"Mid,Left\n", {}}};
    m.Corners = {Corner{"Say \"hi\"", 1, 2, 3, {}}};
    TrackModel back;
    ASSERT_TRUE(TrackFileParser(back).parseBytes(writeTrackFile(m, Stamp, "1.4.4")).complete());
    EXPECT_EQ(back.Header.TrackName, "The 'Big' One");
    // An unquoted item would end at the comma, so the comma is dropped and "1,5" comes back as
    // "15". Inside quotes, only the quote marks and line ends need repair.
    EXPECT_EQ(back.Header.Version, "15");
    ASSERT_EQ(back.Lanes.size(), 1u);
    EXPECT_EQ(back.Lanes[0].Name, "MidLeft");
    ASSERT_EQ(back.Corners.size(), 1u);
    EXPECT_EQ(back.Corners[0].Name, "Say 'hi'");
}

} // namespace
} // namespace tvo

/*
 * Tests how single spaces and their symbols are painted, through a whole scene and by calling the
 * symbol painters directly on a surface. DrawSpace gives the filled and outlined polygon,
 * DrawSpaceSymbol the markings on it, so a space is judged by its polygon and arrows, boxes and
 * brackets by their lines. callsOf picks the recorded calls of one kind, which are then compared
 * by number, colour, width and position. The direct tests choose zoom and origin so that recorded
 * coordinates can be read as world units.
 */
#include "game/view/SpacePainter.h"
#include "game/view/SymbolPainters.h"
#include "track/LocationCode.h"
#include "track/SpaceSymbol.h"

#include "ViewKit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tvo::test {
namespace {

using Kind = SurfaceCall::Kind;

// The copies keep the drawing order and the state each call was made with, so an index such as
// lines[3] names a definite stroke.
std::vector<SurfaceCall> callsOf(const RecordingSurface& surface, Kind kind)
{
    std::vector<SurfaceCall> result;
    for (const SurfaceCall& call : surface.calls())
        if (call.kind == kind)
            result.push_back(call);
    return result;
}

// World length of a recorded line (twips at zoom 1 and origin 0 are world units).
double lengthOf(const SurfaceCall& line)
{
    return std::hypot(line.args[2] - line.args[0], line.args[3] - line.args[1]);
}

TEST(SpacePainter, GaragesShowTheirTeamColourUnlessHatchedAndOnlyOnTheirOwnSpace)
{
    ViewKit kit;
    // Entries count from 0 and teams from 1: index 2 belongs to team 3.
    kit.race.Game.PitColor[2] = 0x123456;
    const TrackScene scene = kit.trackView->scene();
    DrawSpace(scene, 3, 3, 0xC0C0C0, 13, FillStyles::Solid); // the garage of team 3
    // A hatched fill keeps the colour it was called with, so the team's colour does not replace
    // the mark.
    DrawSpace(scene, 3, 3, 0xFF0000, 13, FillStyles::Cross);
    DrawSpace(scene, 3, 11, 0xC0C0C0, 13, FillStyles::Solid); // an ordinary garage lane space
    const auto p = kit.polygons();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].state.fillColor, 0x123456u);
    EXPECT_EQ(p[0].state.fillStyle, FillStyles::Solid);
    EXPECT_EQ(p[1].state.fillColor, 0xFF0000u);
    EXPECT_EQ(p[1].state.fillStyle, FillStyles::Cross);
    EXPECT_EQ(p[2].state.fillColor, 0xC0C0C0u);
}

TEST(SpacePainter, CornerArrowsHaveARedOutlineAndTheirGlyph)
{
    struct Case {
        int symbol;
        BgrColor outline;
        std::size_t lines;
    };
    // Colours are blue-green-red, so 0x0000FF is red. An arrow takes three lines, a shaft and two
    // barbs, and a double arrow six. The heavy arrow keeps a black outline, and the last two
    // symbols draw no lines.
    const Case cases[] = {{SpaceSymbol::ArrowHeavy, 0x000000, 3}, {SpaceSymbol::ArrowLight, 0x0000FF, 3},
                          {SpaceSymbol::ArrowDoubleLeft, 0x0000FF, 6}, {SpaceSymbol::ArrowDoubleRight, 0x0000FF, 6},
                          {29, 0x000000, 0}, {SpaceSymbol::FirstGarage, 0x000000, 0}};
    for (const Case& c : cases) {
        ViewKit kit;
        kit.race.Track.Lanes[0].Spaces[2].Symbol = c.symbol;
        DrawSpace(kit.trackView->scene(), 0, 2, 0xC0C0C0, 13, 0);
        DrawSpaceSymbol(kit.trackView->scene(), 0, 2);
        EXPECT_EQ(kit.polygons().at(0).state.foreColor, c.outline) << c.symbol;
        EXPECT_EQ(callsOf(kit.surface, Kind::Line).size(), c.lines) << c.symbol;
        // The heavy arrow draws with a wider pen; the width must be 1 again afterwards, or later
        // lines would come out thick.
        EXPECT_EQ(kit.surface.state().drawWidth, 1) << c.symbol;
    }
}

TEST(SymbolPainters, ArrowShaftsGrowWithTheScaleWhileTheBarbsKeepTheirWidth)
{
    RecordingSurface surface;
    const ViewTransform world{0, 0, 1.0f};
    DrawArrowSymbol(surface, world, 1000, 1000, 0, 2.0f, SpaceSymbol::ArrowDoubleRight);
    const auto lines = callsOf(surface, Kind::Line);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_NEAR(lengthOf(lines[0]), 280, 0.01);
    EXPECT_NEAR(lengthOf(lines[3]), 280, 0.01);
    // The barbs of the straight arrow end 40 apart across the space.
    EXPECT_NEAR(lines[1].args[3] - lines[2].args[3], -40, 0.01);
    EXPECT_NEAR(lines[1].args[2], 1040, 0.01);
    // The second shaft is turned 15 degrees to the right (clockwise on the screen) about the tail.
    EXPECT_NEAR(lines[3].args[3] - 1000, 280 * std::sin(15 * M_PI / 180), 0.05);

    RecordingSurface heavy;
    DrawArrowSymbol(heavy, world, 0, 0, 90, 1.0f, SpaceSymbol::ArrowHeavy);
    const auto heavyLines = callsOf(heavy, Kind::Line);
    ASSERT_EQ(heavyLines.size(), 3u);
    EXPECT_EQ(heavyLines[0].state.drawWidth, 2);
    // Half of the 140 long shaft lies behind the centre. A heading of 90 points down the screen
    // because y grows downwards, which puts the tail at y -70.
    EXPECT_NEAR(heavyLines[0].args[1], -70, 0.01) << "turned a quarter: the tail lies above the centre";
    EXPECT_EQ(heavy.state().drawWidth, 1);
}

TEST(SymbolPainters, FinishSquaresFormAChessboardStartingBlack)
{
    RecordingSurface surface;
    DrawFinishCheckers(surface, {0, 0, 15.0f}, 0, 0, 0, SpaceSymbol::FinishCenter);
    const auto squares = callsOf(surface, Kind::Polygon);
    ASSERT_EQ(squares.size(), 16u);
    for (std::size_t i = 0; i < squares.size(); ++i) {
        // i / 4 is the column and i % 4 the row. Square 4 opens the second column with 1 + 0 = 1
        // and is white, next to the black square 0; i % 2 alone would give stripes.
        const bool black = (i / 4 + i % 4) % 2 == 0;
        EXPECT_EQ(squares[i].state.fillColor, black ? 0x000000u : 0xFFFFFFu) << i;
        EXPECT_EQ(squares[i].state.foreColor, 0x000000u);
    }
    // Front column first, 25 units square, from the top: pixels are world units at zoom 15.
    EXPECT_EQ(squares[0].points, (std::vector<PixelPoint>{{50, -50}, {50, -25}, {25, -25}, {25, -50}}));

    RecordingSurface rear;
    DrawFinishCheckers(rear, {0, 0, 15.0f}, 0, 0, 0, SpaceSymbol::FinishLeft);
    const auto rearSquares = callsOf(rear, Kind::Polygon);
    ASSERT_EQ(rearSquares.size(), 8u);
    // Square 7 ends the second column, and its third point is the rear bottom corner. On a space
    // 200 long and 100 wide that is (-100, 50), so the squares reach the rear edge.
    EXPECT_EQ(rearSquares[7].points[2], (PixelPoint{-100, 50}));
}

TEST(SpacePainter, GridBracketsAndPitBoxesDrawnWithTheSymbol)
{
    ViewKit kit;
    // Team 2 has no pit: its box keeps the free grey.
    kit.race.Game.PitColor[0] = 0x00FF00;
    kit.race.Game.PitColor[1] = FreePitColor;
    // Two start positions on one space: each draws its own bracket of three lines.
    kit.race.Track.StartPositions[7] = makeCode(4, 2);
    kit.race.Track.StartPositions[8] = makeCode(4, 2);
    DrawSpaceSymbol(kit.trackView->scene(), 4, 1);
    DrawSpaceSymbol(kit.trackView->scene(), 4, 2);
    const auto lines = callsOf(kit.surface, Kind::Line);
    ASSERT_EQ(lines.size(), 4u + 3u + 3u + 4u);
    EXPECT_EQ(lines[0].colour, 0x00FF00u);
    for (int i = 4; i < 10; ++i)
        EXPECT_EQ(lines[std::size_t(i)].colour, 0xFFFFFFu) << "bracket line " << i;
    EXPECT_EQ(lines[10].colour, BgrColor(FreePitColor));
}

} // namespace
} // namespace tvo::test

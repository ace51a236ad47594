/*
 * Checks the numbering of segments along racing lanes and the clearing of links by kind of space.
 * A lane is written as a row of letters, one symbol per space, and its Segment values are compared
 * after the run. Every space starts with a leftover segment, which shows the spaces AssignSegments
 * does not write. ClearTags is tested apart from this, as it chooses by symbol and not by segment.
 */
#include "designer/tools/SegmentTools.h"

#include "track/SpaceSymbol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tvo {
namespace {

// Larger than any number these tracks produce, so it cannot be mistaken for a fresh one.
constexpr int Old = 99; // a Segment left over from an earlier run

// A lane from a row of symbols: '.' none, 'a' 26, 'l' 27, 'r' 28, 'h' 25.
Lane laneOf(const std::string& name, const std::string& symbols)
{
    Lane lane{name, {}};
    for (const char c : symbols) {
        Space space;
        space.Segment = Old;
        space.Symbol = c == 'a' ? 26 : c == 'l' ? 27 : c == 'r' ? 28 : c == 'h' ? 25 : 0;
        lane.Spaces.push_back(space);
    }
    return lane;
}

std::vector<int> segments(const Lane& lane)
{
    std::vector<int> out;
    for (const Space& space : lane.Spaces)
        out.push_back(space.Segment);
    return out;
}

// Three racing lanes with Garages and Pit at the end; the racing lane 1 gets `symbols`.
TrackModel pitAtEnd(const std::string& symbols)
{
    // The other racing lanes have no arrows, so the count returned comes from lane 1 alone.
    TrackModel model;
    model.Lanes = {laneOf("Left", "...."), laneOf("Middle", symbols), laneOf("Right", "...."),
                   laneOf("Garages", "aa"), laneOf("Pit", "aa")};
    return model;
}

TEST(AssignSegments, NumbersCornersOddAndJoinsTheTrailingRunToTheFirstStraight)
{
    struct Case {
        const char* symbols;
        std::vector<int> expected;
        int count;
    };
    // The number goes up at each change between arrow and no arrow, starting from space 1; space 0
    // keeps its old value unless it is the whole lane. For "..aa.." the runs are 0, 1 and 2, the
    // count is 2, and the last run is then set to 0 because it joins the first straight across the
    // start. A lane ending on arrows has no such run, so "..aaa" stays at 1.
    const Case cases[] = {
        {"......", {Old, 0, 0, 0, 0, 0}, 0},                   // no arrows
        {"..aa..", {Old, 0, 1, 1, 0, 0}, 2},                   // one corner
        {"a.....", {Old, 0, 0, 0, 0, 0}, 1},                   // arrow on space 0: the run after it is the last
        {"a..a..", {Old, 1, 1, 2, 0, 0}, 3},                   // arrow on space 0 flips the parity
        {"..ahlr.", {Old, 0, 1, 2, 3, 3, 0}, 4},               // 25 is straight; 27, 28 join one corner
        {"..aa.", {Old, 0, 1, 1, 0}, 2},                       // a one-space last run keeps the corner before it
        {"..aaa", {Old, 0, 1, 1, 1}, 1},                       // ending on arrows keeps the corner odd
        {"..a..a..a..", {Old, 0, 1, 2, 2, 3, 4, 4, 5, 0, 0}, 6},
        {".", {0}, 0},                                         // a single space
        {"", {}, 0},
    };
    for (const Case& c : cases) {
        TrackModel model = pitAtEnd(c.symbols);
        EXPECT_EQ(AssignSegments(model), c.count) << c.symbols;
        EXPECT_EQ(segments(model.Lanes[1]), c.expected) << c.symbols;
    }
}

TEST(AssignSegments, NumbersTheRacingLanesOnlyWhereverThePitLanesStand)
{
    TrackModel atEnd = pitAtEnd("..a..a..a.a.");
    // The result is the highest count of the racing lanes: Middle reaches 8 while Left and Right
    // stay at 0.
    EXPECT_EQ(AssignSegments(atEnd), 8);
    EXPECT_EQ(segments(atEnd.Lanes[0]), (std::vector<int>{Old, 0, 0, 0}));
    EXPECT_EQ(segments(atEnd.Lanes[3]), (std::vector<int>{Old, Old}));
    EXPECT_EQ(segments(atEnd.Lanes[4]), (std::vector<int>{Old, Old}));

    TrackModel atFront;
    atFront.Lanes = {laneOf("Pit", "aa."), laneOf("Garages", "aa."), laneOf("Left", ".a.a.a."), laneOf("Right", ".a.")};
    // Left reaches 6 and the shorter Right only 2, so 6 comes back. The arrows in the pit lanes
    // add nothing.
    EXPECT_EQ(AssignSegments(atFront), 6);
    EXPECT_EQ(segments(atFront.Lanes[0]), (std::vector<int>{Old, Old, Old}));
    EXPECT_EQ(segments(atFront.Lanes[2]), (std::vector<int>{Old, 1, 2, 3, 4, 5, 0}));
    EXPECT_EQ(segments(atFront.Lanes[3]), (std::vector<int>{Old, 1, 0}));
}

TEST(AssignSegments, TextHalvesTheCountWithTheLocalesDecimalSign)
{
    EXPECT_EQ(segmentsCreatedText(12, '.'), "12 segments created.\r\n(6 corners)");
    // Two segments make one corner, so an odd count leaves a half, written with the sign passed
    // in. A whole number has no decimals.
    EXPECT_EQ(segmentsCreatedText(5, ','), "5 segments created.\r\n(2,5 corners)");
    EXPECT_EQ(segmentsCreatedText(1, '.'), "1 segments created.\r\n(0.5 corners)");
    EXPECT_EQ(segmentsCreatedText(0, '.'), "0 segments created.\r\n(0 corners)");
}

TEST(ClearTags, ChoosesSpacesBySymbolInEveryLane)
{
    struct Case {
        TagSpaces which;
        std::vector<bool> cleared; // per symbol below
    };
    // Each cleared list below follows this order, one entry per symbol.
    const std::vector<int> symbols = {0, 25, 26, 27, 28, 30, 40, 50};
    // Only 26, 27 and 28 count as corner spaces. Symbol 25 goes with the straights, as do boxes,
    // garages and spaces without a symbol.
    const Case cases[] = {
        {TagSpaces::All, {true, true, true, true, true, true, true, true}},
        {TagSpaces::Corner, {false, false, true, true, true, false, false, false}},
        {TagSpaces::Straight, {true, true, false, false, false, true, true, true}},
    };
    for (const Case& c : cases) {
        TrackModel model;
        // The pit lane is included because clearing, unlike numbering, covers every lane.
        model.Lanes = {Lane{"Pit", {}}, Lane{"Left", {}}};
        for (const int symbol : symbols) {
            Space space;
            space.Symbol = symbol;
            // Six different values, so a link that was moved or only partly cleared matches
            // neither outcome below.
            space.Nxt = {1, 2};
            space.Adj = {3, 4, 5, 6};
            model.Lanes[0].Spaces.push_back(space);
            model.Lanes[1].Spaces.push_back(space);
        }
        ClearTags(model, c.which);
        for (const Lane& lane : model.Lanes)
            for (std::size_t i = 0; i < symbols.size(); ++i) {
                const Space& s = lane.Spaces[i];
                const bool cleared = s.Nxt == std::array<int, 2>{-1, -1} && s.Adj == std::array<int, 4>{-1, -1, -1, -1};
                const bool kept = s.Nxt == std::array<int, 2>{1, 2} && s.Adj == std::array<int, 4>{3, 4, 5, 6};
                // A space must be fully cleared or fully kept; anything between fails whichever is
                // expected.
                EXPECT_TRUE(c.cleared[i] ? cleared : kept) << lane.Name << " symbol " << symbols[i];
            }
    }
}

TEST(ClearTags, QuestionsNameTheSpacesInTheirFirstLine)
{
    EXPECT_EQ(clearTagsQuestion(TagSpaces::All),
              "This will clear all 'Next' and 'Adjacent' tags from all \r\nspaces on the track!\r\n"
              "Are you sure you want to do this?");
    // Only the word for the kind of space differs in this first line, so the rest of the text is
    // compared once, above.
    EXPECT_TRUE(clearTagsQuestion(TagSpaces::Corner).starts_with("This will clear all 'Next' and 'Adjacent' tags from corner \r\n"));
    EXPECT_TRUE(clearTagsQuestion(TagSpaces::Straight).starts_with("This will clear all 'Next' and 'Adjacent' tags from straight \r\n"));
}

} // namespace
} // namespace tvo

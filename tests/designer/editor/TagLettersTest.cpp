/*
 * Checks which letters the track drawing puts on spaces around the primary space. `tagLetters` is
 * asked about one space at a time, and `allLetters` walks the model and joins the answers into one
 * list. Spaces are numbered lane × 1000 + index, so 2004 is space 4 of lane 2.
 */
#include "designer/editor/TagLetters.h"

#include "support/TrackBuilder.h"

#include <gtest/gtest.h>

#include <vector>

namespace tvo {
namespace {

using L = TagLetter;

// Left (0), Middle (1), Right (2) of five spaces, Garages (3) and Pit (4) of twelve.
TrackModel track()
{
    test::TrackBuilder builder;
    builder.lane("Left", 5).lane("Middle", 5).lane("Right", 5).lane("Garages", 12).lane("Pit", 12);
    // The last space of Right links to 1000 as a next space and names 1004 twice as an adjacent
    // one. The table below still expects a single A on space 4 of Middle.
    builder.nxt(2, 4, 1, 1000).adj(2, 4, 0, 1004).adj(2, 4, 2, 1004);
    return builder.build();
}

// Every letter the repaint draws with this primary, marking each space in turn.
std::vector<LetterMark> allLetters(const TrackModel& model, int primary, bool next = true, bool adjacent = true)
{
    std::vector<LetterMark> marks;
    // Lane order, then space order, fixes the sequence of the marks. The expected lists depend on
    // it, which is why a wrapped N on space 0 of Middle comes before the primary itself.
    for (int lane = 0; lane < static_cast<int>(model.Lanes.size()); ++lane)
        for (int space = 0; space < static_cast<int>(model.Lanes[static_cast<std::size_t>(lane)].Spaces.size()); ++space)
            for (const LetterMark& mark : tagLetters(model, primary, lane, space, next, adjacent))
                marks.push_back(mark);
    return marks;
}

TEST(TagLetters, LettersAroundThePrimary)
{
    TrackModel model = track();
    struct Case {
        const char* name;
        int primary;
        // Written into the primary space before the letters are gathered. A nonzero value there
        // stops the wrap between the first and last space of a lane.
        int gapPart;
        std::vector<LetterMark> marks;
    };
    const Case cases[] = {
        {"last of Right wraps N to space 0", 2004, 0,
         {{L::Next, 1, 0}, {L::Adjacent, 1, 4}, {L::Adjacent, 2, 3}, {L::Primary, 2, 4}, {L::Next, 2, 0}}},
        {"a last partial space does not wrap", 2004, 4,
         {{L::Next, 1, 0}, {L::Adjacent, 1, 4}, {L::Adjacent, 2, 3}, {L::Primary, 2, 4}}},
        {"first of Left wraps A to the last space", 0, 0, {{L::Primary, 0, 0}, {L::Adjacent, 0, 4}, {L::Next, 0, 1}}},
        {"a first partial space does not wrap", 0, 3, {{L::Primary, 0, 0}, {L::Next, 0, 1}}},
        {"a pit primary marks the next pit space, never space 0", 4011, 0, {{L::Primary, 4, 11}}},
        {"in the pit lane the next one is marked", 4003, 0, {{L::Primary, 4, 3}, {L::Next, 4, 4}}},
        {"garages mark neither neighbour", 3003, 0, {{L::Primary, 3, 3}}},
        {"no primary", -1, 0, {}},
        {"a primary naming no space", 2009, 0, {}},
    };
    for (const Case& c : cases) {
        // The primaries -1 and 2009 name no space, so the lookup gives null and there is nothing
        // to set.
        if (Space* p = model.spaceAt(c.primary))
            p->GapPart = c.gapPart;
        EXPECT_EQ(allLetters(model, c.primary), c.marks) << c.name;
        // The cases share one model, so the value goes back to 0 before the next case runs.
        if (Space* p = model.spaceAt(c.primary))
            p->GapPart = 0;
    }
}

TEST(TagLetters, ASpaceThatQualifiesTwiceGetsItsLetterTwice)
{
    test::TrackBuilder builder;
    builder.lane("Left", 3).lane("Right", 3).nxt(1, 0, 0, 1001);
    const TrackModel model = builder.build();
    // Space 1001 qualifies both as the follower of 1000 in its lane and through the stored link,
    // and each reason adds its own N.
    const auto marks = tagLetters(model, 1000, 1, 1, true, false);
    EXPECT_EQ(marks, (std::vector<LetterMark>{{L::Next, 1, 1}, {L::Next, 1, 1}}));
}

TEST(TagLetters, OnlyTheCheckedLettersAreDrawn)
{
    const TrackModel model = track();
    EXPECT_EQ(allLetters(model, 2002, true, false),
              (std::vector<LetterMark>{{L::Primary, 2, 2}, {L::Next, 2, 3}}));
    EXPECT_EQ(allLetters(model, 2002, false, true),
              (std::vector<LetterMark>{{L::Adjacent, 2, 1}, {L::Primary, 2, 2}}));
    // With both kinds switched off, the primary loses its letter as well.
    EXPECT_TRUE(allLetters(model, 2002, false, false).empty());
}

} // namespace
} // namespace tvo

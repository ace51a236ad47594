/*
 * Plays sequences of tagging clicks against a small track and checks both the markers each click
 * returns and the links left at the end. A click joins a primary space to a current one, both
 * given as codes of lane times 1000 plus space. The lane of the current space decides the Next
 * slot: a higher lane goes to slot 0, a lower one to slot 1. The last space of the pit lane
 * follows its own rule and may hold two links to lower lanes.
 */
#include "designer/tools/ManualTagging.h"

#include "track/LocationCode.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace tvo {
namespace {

using M = TagMarker;
using Markers = std::vector<TagMarker>;
// An empty link slot.
constexpr int None = -1;

// Lanes 0..2 of eight spaces, a "Pit" lane 3 of six; no links.
TrackModel fourLanes()
{
    TrackModel model;
    for (const char* name : {"Left", "Middle", "Right", "Pit"}) {
        Lane lane{name, std::vector<Space>(name[0] == 'P' ? 6 : 8)};
        for (Space& s : lane.Spaces) {
            // The slots are emptied explicitly, so each case starts with room for two next and
            // four adjacent links.
            s.Nxt = {None, None};
            s.Adj = {None, None, None, None};
        }
        model.Lanes.push_back(lane);
    }
    return model;
}

enum class Cmd { Next, Adjacent };

// One click and the markers it must return. A marker is returned for removing a link as well as
// for setting one, and an empty list means the click was refused.
struct Step {
    Cmd cmd;
    int current;
    Markers drawn;
};

// The steps run in order on one model, and nxt and adj are the primary's links after the last of
// them.
struct Case {
    const char* what;
    int primary;
    int symbol;
    std::vector<Step> steps;
    std::array<int, 2> nxt;
    std::array<int, 4> adj;
};

TEST(ManualTagging, TogglesRefusesAndSortsAsTheDesignerClicks)
{
    const int P = 1003; // Middle, space 3
    // A link of the other kind to the same space is taken away first, so turning an adjacent into
    // a next returns Adjacent, then Next. A refused click must not do this: with symbol 27, Next
    // on 3 is refused and the adjacent link to 3 stays. At the pit exit 3005, 2005 alone sits in
    // Nxt(1), and adding 1007 gives {1007, 2005}. With four adjacents there, only the first two
    // slots are in ascending order.
    const Case cases[] = {
        {"own lane", P, 0, {{Cmd::Next, 1005, {}}, {Cmd::Adjacent, 1004, {}}}, {None, None}, {None, None, None, None}},
        {"next up and down", P, 0, {{Cmd::Next, 2004, {M::Next}}, {Cmd::Next, 4, {M::Next}}}, {2004, 4}, {None, None, None, None}},
        {"twice toggles", P, 0, {{Cmd::Next, 2004, {M::Next}}, {Cmd::Next, 2004, {M::Next}}}, {None, None}, {None, None, None, None}},
        {"same side replaces", P, 0, {{Cmd::Next, 2004, {M::Next}}, {Cmd::Next, 2005, {M::Next}}}, {2005, None}, {None, None, None, None}},
        {"adjacent turned next", P, 0, {{Cmd::Adjacent, 2003, {M::Adjacent}}, {Cmd::Next, 2003, {M::Adjacent, M::Next}}},
         {2003, None}, {None, None, None, None}},
        {"next turned adjacent", P, 0, {{Cmd::Next, 2003, {M::Next}}, {Cmd::Adjacent, 2003, {M::Next, M::Adjacent}}},
         {None, None}, {2003, None, None, None}},
        {"27 up only, refusal keeps the adjacent link", P, 27,
         {{Cmd::Adjacent, 3, {M::Adjacent}}, {Cmd::Next, 3, {}}, {Cmd::Next, 2004, {M::Next}}}, {2004, None}, {3, None, None, None}},
        {"28 down only", P, 28, {{Cmd::Next, 2004, {}}, {Cmd::Next, 4, {M::Next}}}, {None, 4}, {None, None, None, None}},
        {"25 and 26 no next", P, 26, {{Cmd::Next, 2004, {}}, {Cmd::Next, 4, {}}}, {None, None}, {None, None, None, None}},
        {"adjacent toggles", P, 25, {{Cmd::Adjacent, 2003, {M::Adjacent}}, {Cmd::Adjacent, 2003, {M::Adjacent}}},
         {None, None}, {None, None, None, None}},
        {"fifth adjacent", P, 0,
         {{Cmd::Adjacent, 2003, {M::Adjacent}}, {Cmd::Adjacent, 3, {M::Adjacent}}, {Cmd::Adjacent, 2002, {M::Adjacent}},
          {Cmd::Adjacent, 2, {M::Adjacent}}, {Cmd::Adjacent, 2001, {}}},
         {None, None}, {2003, 3, 2002, 2}},
        {"pit exit sorts its links", 3005, 0,
         {{Cmd::Next, 2005, {M::Next}}, {Cmd::Next, 1007, {M::Next}}, {Cmd::Next, 6, {}}}, {1007, 2005}, {None, None, None, None}},
        {"pit exit single link in Nxt(1)", 3005, 0, {{Cmd::Next, 2005, {M::Next}}}, {None, 2005}, {None, None, None, None}},
        {"pit exit sorts full adjacents", 3005, 0,
         {{Cmd::Adjacent, 2005, {M::Adjacent}}, {Cmd::Adjacent, 1007, {M::Adjacent}}, {Cmd::Adjacent, 2004, {M::Adjacent}},
          {Cmd::Adjacent, 2003, {M::Adjacent}}, {Cmd::Adjacent, 6, {}}},
         {None, None}, {1007, 2005, 2004, 2003}},
        {"other pit space is no exit", 3004, 0, {{Cmd::Next, 2005, {M::Next}}}, {None, 2005}, {None, None, None, None}},
        {"current names no space", P, 0, {{Cmd::Next, 2008, {}}, {Cmd::Adjacent, 5001, {}}}, {None, None}, {None, None, None, None}},
    };
    for (const Case& c : cases) {
        TrackModel model = fourLanes();
        // The symbol decides which sides accept a next link, so it must be set before the first
        // click.
        model.spaceAt(c.primary)->Symbol = c.symbol;
        for (const Step& step : c.steps) {
            const Markers drawn = step.cmd == Cmd::Next ? SetNextSpace(model, c.primary, step.current)
                                                        : SetAdjacentSpace(model, c.primary, step.current);
            EXPECT_EQ(drawn, step.drawn) << c.what << " at " << step.current;
        }
        EXPECT_EQ(model.spaceAt(c.primary)->Nxt, c.nxt) << c.what;
        EXPECT_EQ(model.spaceAt(c.primary)->Adj, c.adj) << c.what;
    }
}

TEST(ManualTagging, APrimaryNamingNoSpaceChangesNothing)
{
    // No lane at all, one past the last space of Middle, and a lane that does not exist.
    for (const int primary : {-1, 1008, 7000}) {
        TrackModel model = fourLanes();
        const TrackModel before = model;
        EXPECT_TRUE(SetNextSpace(model, primary, 2003).empty());
        EXPECT_TRUE(SetAdjacentSpace(model, primary, 2003).empty());
        EXPECT_EQ(model, before);
    }
}

} // namespace
} // namespace tvo

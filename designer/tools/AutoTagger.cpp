/*
 * Writes the Next and Adjacent links of the racing lanes, then pairs pit boxes with garages. For
 * each racing lane a cursor is set up into each neighbouring racing lane that has spaces. The
 * lane's spaces are walked in order: entering a straight realigns the cursors, and every straight
 * space then takes its links from them and moves them on by one. Links are location codes, so
 * lanes and spaces must keep their indices afterwards.
 */
#include "designer/tools/AutoTagger.h"

#include "designer/tools/RacingLanes.h"
#include "track/LocationCode.h"
#include "track/SpaceSymbol.h"

#include <algorithm>

namespace tvo {

namespace {

// The links of a space toward one neighbouring lane.
struct Side {
    std::size_t next;  // Nxt slot
    std::size_t level; // Adj slot of the level neighbour
    std::size_t heavy; // Adj slot taking the Nxt link's place under the heavy arrow
};
// Seen from the space being tagged: Higher leads to the lane with the next higher index, Lower to
// the next lower one.
constexpr Side Higher{0, 0, 2};
constexpr Side Lower{1, 1, 3};

// A racing lane's cursor into one neighbouring lane.
struct Cursor {
    int lane;
    const std::vector<Space>* spaces;
    Side side;
    int index = 0;

    // Moves on to the first space at or after the cursor in the space's segment and ahead of
    // it; without one the cursor stays.
    void synchronise(const Space& space)
    {
        // The search starts at the cursor and does not wrap, so a cursor never moves backwards
        // here.
        const auto& others = *spaces;
        for (std::size_t k = static_cast<std::size_t>(index); k < others.size(); ++k)
            if (others[k].Segment == space.Segment && others[k].LanePosition > space.LanePosition) {
                index = static_cast<int>(k);
                return;
            }
    }

    void tag(Space& space)
    {
        const int n = static_cast<int>(spaces->size());
        const int ahead = makeCode(lane, index % n);
        if (space.Symbol == SpaceSymbol::ArrowHeavy)
            space.Adj[side.heavy] = ahead;
        else
            space.Nxt[side.next] = ahead;
        // The level neighbour is the space just behind the one ahead, wrapping at the lane's
        // start: with 12 spaces, index 5 gives Nxt 5 and Adj 4, index 0 gives Nxt 0 and Adj 11.
        space.Adj[side.level] = makeCode(lane, (n + index - 1) % n);
        index = (index + 1) % n;
    }
};

void tagLane(TrackModel& model, int lane, const RacingLanes& racing)
{
    std::vector<Cursor> cursors;
    if (lane < racing.LastLane && !model.Lanes[static_cast<std::size_t>(lane + 1)].Spaces.empty())
        cursors.push_back({lane + 1, &model.Lanes[static_cast<std::size_t>(lane + 1)].Spaces, Higher});
    if (lane > racing.FirstLane && !model.Lanes[static_cast<std::size_t>(lane - 1)].Spaces.empty())
        cursors.push_back({lane - 1, &model.Lanes[static_cast<std::size_t>(lane - 1)].Spaces, Lower});
    // False at the start, so a lane that begins on a straight synchronises at its first space.
    bool onStraight = false;
    for (Space& space : model.Lanes[static_cast<std::size_t>(lane)].Spaces) {
        const bool straight = space.Segment % 2 == 0;
        if (straight && !onStraight)
            for (Cursor& cursor : cursors)
                cursor.synchronise(space);
        onStraight = straight;
        if (straight)
            for (Cursor& cursor : cursors)
                cursor.tag(space);
    }
}

int pairPitBoxes(TrackModel& model)
{
    const int pit = model.lastLaneNamed("Pit");
    const int garages = model.lastLaneNamed("Garages");
    if (pit < 0 || garages < 0)
        return 0;
    auto& pitSpaces = model.Lanes[static_cast<std::size_t>(pit)].Spaces;
    auto& garageSpaces = model.Lanes[static_cast<std::size_t>(garages)].Spaces;
    const auto first = std::find_if(pitSpaces.begin(), pitSpaces.end(), [](const Space& s) { 
        return s.Symbol == SpaceSymbol::FirstPitBox;
    });
    // Without a first box this is the lane's size, which makes the number of pairs zero.
    const int p = static_cast<int>(first - pitSpaces.begin());
    const int pairs = std::min({SpaceSymbol::PitBoxes, static_cast<int>(pitSpaces.size()) - p, static_cast<int>(garageSpaces.size())});
    // Nxt(1) leads into lower lanes. With the pit in lane 4 and the garages in lane 3, a garage
    // links through Nxt(0) and its pit box through Nxt(1).
    const std::size_t garageSide = pit <= garages ? 1 : 0;
    for (int k = 0; k < pairs; ++k) {
        garageSpaces[static_cast<std::size_t>(k)].Nxt[garageSide] = makeCode(pit, p + k);
        pitSpaces[static_cast<std::size_t>(p + k)].Nxt[1 - garageSide] = makeCode(garages, k);
    }
    return pairs;
}

} // namespace

int AutoTagSpaces(TrackModel& model)
{
    const RacingLanes racing = racingLanesOf(model);
    for (int lane = racing.FirstLane; lane <= racing.LastLane; ++lane)
        tagLane(model, lane, racing);
    return pairPitBoxes(model);
}

std::string tagsCreatedText(int pairs)
{
    std::string text = "Next & Adjacent tags created.";
    if (pairs < SpaceSymbol::PitBoxes)
        text += "\r\nPit boxes paired with garages: " + std::to_string(pairs) + " of 10.";
    return text;
}

} // namespace tvo

/*
 * Numbers the spaces of the racing lanes by segment, clears tags and words the messages for both.
 * AssignSegments takes its lanes from racingLanesOf and handles each in two passes: numberLane
 * counts the changes between arrows and other symbols, then joinTrailingRun puts the end of the
 * lane back into segment 0. The order matters, since the first pass overwrites every number from
 * space 1 on.
 */
#include "designer/tools/SegmentTools.h"

#include "designer/tools/RacingLanes.h"
#include "track/SpaceSymbol.h"

#include <algorithm>

namespace tvo {

namespace {

bool isCornerArrow(int symbol) { return symbol >= SpaceSymbol::ArrowLight && symbol <= SpaceSymbol::ArrowDoubleRight; }

int numberLane(std::vector<Space>& spaces)
{
    int count = 0;
    for (std::size_t i = 1; i < spaces.size(); ++i) {
        // For plain, arrow, arrow, plain, spaces 1 to 3 get 1, 1 and 2; joining later resets the
        // last to 0, but the returned count stays 2.
        if (isCornerArrow(spaces[i - 1].Symbol) != isCornerArrow(spaces[i].Symbol))
            ++count;
        spaces[i].Segment = count;
    }
    return count;
}

void joinTrailingRun(std::vector<Space>& spaces)
{
    const auto lastArrow = std::find_if(spaces.rbegin(), spaces.rend(), [](const Space& s) { return isCornerArrow(s.Symbol); });
    // The distance to rend is the last arrow's index plus one, or 0 without an arrow.
    std::size_t first = static_cast<std::size_t>(spaces.rend() - lastArrow);
    // Space 0 is left out unless the lane has no other.
    if (spaces.size() > 1)
        first = std::max<std::size_t>(first, 1);
    for (std::size_t i = first; i < spaces.size(); ++i)
        spaces[i].Segment = 0;
}

std::string decimalText(int count, char decimalPoint)
{
    // A corner between two straights adds two changes, so a count of 7 reads as 3.5 corners.
    std::string text = std::to_string(count / 2);
    if (count % 2 != 0)
        text += std::string{decimalPoint, '5'};
    return text;
}

bool chosen(const Space& space, TagSpaces which)
{
    if (which == TagSpaces::All)
        return true;
    return isCornerArrow(space.Symbol) == (which == TagSpaces::Corner);
}

} // namespace

int AssignSegments(TrackModel& model)
{
    const RacingLanes racing = racingLanesOf(model);
    int highest = 0;
    for (int lane = racing.FirstLane; lane <= racing.LastLane; ++lane) {
        std::vector<Space>& spaces = model.Lanes[static_cast<std::size_t>(lane)].Spaces;
        highest = std::max(highest, numberLane(spaces));
        joinTrailingRun(spaces);
    }
    return highest;
}

std::string segmentsCreatedText(int count, char decimalPoint)
{
    return std::to_string(count) + " segments created.\r\n(" + decimalText(count, decimalPoint) + " corners)";
}

void ClearTags(TrackModel& model, TagSpaces which)
{
    for (Lane& lane : model.Lanes)
        for (Space& space : lane.Spaces)
            if (chosen(space, which)) {
                space.Nxt.fill(-1);
                space.Adj.fill(-1);
            }
}

std::string clearTagsQuestion(TagSpaces which)
{
    const char* kind = which == TagSpaces::All ? "all " : which == TagSpaces::Corner ? "corner " : "straight ";
    return std::string("This will clear all 'Next' and 'Adjacent' tags from ") + kind +
           "\r\nspaces on the track!\r\nAre you sure you want to do this?";
}

} // namespace tvo

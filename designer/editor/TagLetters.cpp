/*
 * Decides which letters appear when one space is marked, without drawing them. tagLetters checks
 * both spaces and gathers the primary's records, then nextLetters and adjacentLetters each test
 * three separate rules and append to the same list. The order is P, then N, then A.
 */
#include "designer/editor/TagLetters.h"

#include "track/LocationCode.h"

#include <algorithm>

namespace tvo {

namespace {

bool isRacingLane(const std::string& name) { return name != "Garages" && name != "Pit"; }

struct Primary {
    int lane;
    int space;
    const Lane& laneRecord;
    const Space& record;

    int lastSpace() const { return static_cast<int>(laneRecord.Spaces.size()) - 1; }
};

void nextLetters(const Primary& p, int lane, int space, std::vector<LetterMark>& marks)
{
    const int code = makeCode(lane, space);
    if (lane == p.lane && space == p.space + 1 && p.laneRecord.Name != "Garages")
        marks.push_back({TagLetter::Next, lane, space});
    // The wrap is handled when the primary itself is marked, not when space 0 is. In a racing lane
    // of 10 with primary 9, marking space 9 gives P on 9 and N on 0.
    if (lane == p.lane && space == p.space && space == p.lastSpace() && isRacingLane(p.laneRecord.Name) &&
        p.record.GapPart != 4)
        marks.push_back({TagLetter::Next, lane, 0});
    // One test covers both entries, so a space named twice in Nxt gets one N from here. It gets a
    // second if it also follows the primary in its lane.
    if (p.record.Nxt[0] == code || p.record.Nxt[1] == code)
        marks.push_back({TagLetter::Next, lane, space});
}

void adjacentLetters(const Primary& p, int lane, int space, std::vector<LetterMark>& marks)
{
    const int code = makeCode(lane, space);
    if (lane == p.lane && space == p.space - 1 && isRacingLane(p.laneRecord.Name))
        marks.push_back({TagLetter::Adjacent, lane, space});
    if (lane == p.lane && space == p.space && space == 0 && isRacingLane(p.laneRecord.Name) && p.record.GapPart != 3)
        marks.push_back({TagLetter::Adjacent, lane, p.lastSpace()});
    if (std::ranges::find(p.record.Adj, code) != p.record.Adj.end())
        marks.push_back({TagLetter::Adjacent, lane, space});
}

} // namespace

std::vector<LetterMark> tagLetters(const TrackModel& model, int primary, int lane, int space, bool drawNext,
                                   bool drawAdjacent)
{
    const Space* record = model.spaceAt(primary);
    // With both flags off even the P is left out. Finding the primary's record here is also what
    // allows its lane to be dereferenced below.
    if (!record || !model.spaceAt(lane, space) || !(drawNext || drawAdjacent))
        return {};
    const Primary p{laneOf(primary), spaceOf(primary), *model.laneAt(laneOf(primary)), *record};
    std::vector<LetterMark> marks;
    if (lane == p.lane && space == p.space)
        marks.push_back({TagLetter::Primary, lane, space});
    if (drawNext)
        nextLetters(p, lane, space, marks);
    if (drawAdjacent)
        adjacentLetters(p, lane, space, marks);
    return marks;
}

} // namespace tvo

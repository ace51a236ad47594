/*
 * Keeps which team sits in which pit box and works out colours, driver labels and each car's box
 * from that on demand. Every team index stays in exactly one box, because the constructor deals
 * them out in order and choose only swaps two boxes. The switch flags belong to pairs of boxes
 * rather than to teams, so choose clears them all.
 */
#include "game/setup/PitOrderModel.h"

#include <algorithm>

namespace tvo {

PitOrderModel::PitOrderModel(std::vector<PitTeam> teams) : teams_(std::move(teams))
{
    if (teams_.size() > BoxCount) teams_.resize(BoxCount);
    for (int b = 0; b < BoxCount; ++b) boxTeam_[b] = inUse(b) ? b : -1;
}

int PitOrderModel::PitBoxTeam(int box) const { return inUse(box) ? boxTeam_[box] : -1; }

void PitOrderModel::choose(int box, int team)
{
    if (!inUse(box) || team < 0 || team >= teamCount()) return;
    // The guard above leaves only team numbers that some box holds, so held is a valid index here.
    const int held = static_cast<int>(std::find(boxTeam_.begin(), boxTeam_.end(), team) - boxTeam_.begin());
    std::swap(boxTeam_[box], boxTeam_[held]);
    switched_.fill(false);
}

void PitOrderModel::Switch(int pair)
{
    if (pair >= 0 && pair < PairCount && pairLabelsShown(pair)) switched_[pair] = !switched_[pair];
}

int PitOrderModel::boxColour(int box) const
{
    if (inUse(box)) return teams_[boxTeam_[box]].colour;
    if (box >= PairCount && box < BoxCount && inUse(box - PairCount)) return teams_[boxTeam_[box - PairCount]].colour;
    return FreeColour;
}

bool PitOrderModel::pairLabelsShown(int pair) const
{
    return pair >= 0 && pair < PairCount && ownsPair(pair) && teams_[boxTeam_[pair]].bothDriversChecked;
}

std::string PitOrderModel::driverLabel(int box) const
{
    const int pair = box % PairCount;
    if (box < 0 || box >= BoxCount || !pairLabelsShown(pair)) return {};
    // Box 7 belongs to pair 2 and shows the second driver; once pair 2 is switched it shows the
    // first.
    const bool second = (box >= PairCount) != switched_[pair];
    return teams_[boxTeam_[pair]].drivers[second ? 1 : 0];
}

int PitOrderModel::pitBoxOf(int team, int driver) const
{
    const int box = static_cast<int>(std::find(boxTeam_.begin(), boxTeam_.end(), team) - boxTeam_.begin());
    // A team number past the last team is in no box and gets box 0.
    if (box >= BoxCount) return 0;
    // Without two boxes of its own, a team's drivers share one.
    if (box >= PairCount || !pairLabelsShown(box)) return box;
    return (driver == 1) != switched_[box] ? box + PairCount : box;
}

std::array<int, PitOrderModel::BoxCount> PitOrderModel::colours() const
{
    std::array<int, BoxCount> out{};
    for (int b = 0; b < BoxCount; ++b) out[b] = boxColour(b);
    return out;
}

} // namespace tvo

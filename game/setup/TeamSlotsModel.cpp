/*
 * Manages the team slots of a new race and the driver boxes that belong to them. Entry 0 means no
 * team and entry n means records_[n - 1]; slot p owns boxes 2p and 2p + 1. Entry changes for a
 * slot pass through setEntry to ShowTeamSlot, which fills the slot, clears a duplicate or closes a
 * gap. driversSelected_ must equal the number of checked boxes, so check marks change through
 * setChecked.
 */
#include "game/setup/TeamSlotsModel.h"

#include <algorithm>

namespace tvo {
namespace {

std::string defaultCaption(int box) { return box % 2 == 0 ? "Driver 1" : "Driver 2"; }

} // namespace

TeamSlotsModel::TeamSlotsModel()
{
    for (int k = 0; k < BoxCount; ++k) boxes_[k].caption = defaultCaption(k);
    for (int p : {0, SlotsPerPage}) slots_[p].listEnabled = slots_[p].editEnabled = true;
}

void TeamSlotsModel::UpdateTeamList(std::vector<Team> teams)
{
    records_ = std::move(teams);
    // The lists are emptied before any slot is shown, so no team moves up meanwhile.
    for (TeamSlot& s : slots_) s.entry = 0;
    for (int i = 1; i < SlotCount; ++i) setEntry(i, 0);
    setEntry(0, 0);
}

void TeamSlotsModel::select(int slot, int entry)
{
    // An entry equal to the record count is valid, as entries are one above the record index.
    if (slot < 0 || slot >= SlotCount || entry < 0 || entry > static_cast<int>(records_.size())) return;
    setEntry(slot, entry);
}

void TeamSlotsModel::setEntry(int slot, int entry)
{
    slots_[slot].entry = entry;
    ShowTeamSlot(slot);
}

bool TeamSlotsModel::setChecked(int box, bool on)
{
    // No change, or a box out of range, counts as success; false means only that the player limit
    // is reached.
    if (box < 0 || box >= BoxCount || boxes_[box].checked == on) return true;
    if (on && driversSelected_ >= maxPlayers_) return false;
    boxes_[box].checked = on;
    driversSelected_ += on ? 1 : -1;
    return true;
}

void TeamSlotsModel::AddNewTeam(const Team& team, int slot)
{
    // Teams are matched by name. Replacing in place or appending keeps the record indexes, so the
    // entries of other slots still mean the same teams.
    auto found = std::find_if(records_.begin(), records_.end(),
                              [&](const Team& t) { return t.TeamName == team.TeamName; });
    if (found == records_.end()) {
        records_.push_back(team);
        // push_back may move the records, so the iterator is taken again.
        found = records_.end() - 1;
    } else {
        *found = team;
    }
    if (slot >= 0 && slot < SlotCount) setEntry(slot, static_cast<int>(found - records_.begin()) + 1);
}

std::vector<std::string> TeamSlotsModel::entries() const
{
    std::vector<std::string> names{NotParticipating};
    for (const Team& team : records_) names.push_back(team.TeamName);
    return names;
}

const Team* TeamSlotsModel::teamOf(int slot) const
{
    if (slot < 0 || slot >= SlotCount) return nullptr;
    const int entry = slots_[slot].entry;
    // The pointer leads into records_ and holds only until the records change.
    return entry >= 1 && entry <= static_cast<int>(records_.size()) ? &records_[entry - 1] : nullptr;
}

void TeamSlotsModel::ShowTeamSlot(int p)
{
    const Team* team = teamOf(p);
    if (!team) {
        const bool nextHasTeam = p < SlotCount - 1 && slots_[p + 1].entry != 0;
        // An emptied slot with a team after it would leave a gap, so the later teams move up.
        // During that move the flag keeps this from starting again.
        if (nextHasTeam && !compactingSlots_) compactFrom(p);
        else resetSlot(p);
        return;
    }
    // A team may stand in one slot only, and the slot just set is the one that gives way. The
    // check rests during a move, when neighbours briefly hold the same team.
    if (!compactingSlots_ && shownElsewhere(p)) {
        setEntry(p, 0);
        return;
    }
    showTeam(p, *team);
}

bool TeamSlotsModel::shownElsewhere(int p) const
{
    for (int i = 0; i < SlotCount; ++i)
        if (i != p && slots_[i].entry == slots_[p].entry) return true;
    return false;
}

void TeamSlotsModel::showTeam(int p, const Team& team)
{
    slots_[p].colour = team.Color[0];
    slots_[p].picture = team.TeamPicture;
    showDriver(2 * p, team.DriverName[0], team.DriverPicture[0], team.Color[1]);
    if (team.hasSecondDriver()) showDriver(2 * p + 1, team.DriverName[1], team.DriverPicture[1], team.Color[2]);
    else resetDriver(2 * p + 1);
    slots_[p].editEnabled = true;
    // Read after the drivers were checked, so this slot's own drivers count; the next slot opens
    // only while another player fits.
    const bool room = driversSelected_ < maxPlayers_;
    if (p < SlotCount - 1 && room) slots_[p + 1].listEnabled = true;
    if (p == SlotsPerPage - 1 && room) nextPageOpen_ = true;
}

void TeamSlotsModel::showDriver(int k, const std::string& name, const std::string& picture, int colour)
{
    DriverBox& box = boxes_[k];
    box.enabled = true;
    box.caption = name;
    // Drivers are checked automatically until the limit; beyond it the box is shown with its check
    // mark as it was.
    if (!name.empty() && driversSelected_ < maxPlayers_) setChecked(k, true);
    box.colour = colour;
    box.picture = picture;
}

void TeamSlotsModel::resetDriver(int k)
{
    // Unchecking must come before the overwrite, or driversSelected_ would still count this
    // driver.
    setChecked(k, false);
    boxes_[k] = DriverBox{defaultCaption(k), false, false, std::nullopt, std::nullopt};
}

void TeamSlotsModel::resetSlot(int p)
{
    slots_[p].colour.reset();
    slots_[p].picture.reset();
    resetDriver(2 * p);
    resetDriver(2 * p + 1);
    // The first slot can always be edited.
    if (p > 0) slots_[p].editEnabled = false;
    if (p < SlotCount - 1 && slots_[p + 1].entry == 0) slots_[p + 1].listEnabled = false;
}

void TeamSlotsModel::compactFrom(int p)
{
    compactingSlots_ = true;
    // Clearing the first of A, B, C gives B, B, C, then B, C, C, then B, C and an empty slot.
    for (int i = p; i < SlotCount - 1; ++i) setEntry(i, slots_[i + 1].entry);
    // The last slot has no neighbour to copy from, so it is emptied by itself.
    setEntry(SlotCount - 1, 0);
    compactingSlots_ = false;
}

} // namespace tvo

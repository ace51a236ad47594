/*
 * Reads the team slots of the setup and derives the lists the other steps need: the cars, the pit
 * teams and the grid's driver names. newCarEntries sets the car order, by slot and then by driver,
 * and gridDriversOf builds on it, so a name's index is also its car's index.
 */
#include "game/setup/NewGameSetup.h"

namespace tvo {

std::vector<NewCarEntry> newCarEntries(const TeamSlotsModel& teamSlots)
{
    std::vector<NewCarEntry> cars;
    for (int s = 0; s < TeamSlotsModel::SlotCount; ++s) {
        if (!teamSlots.teamOf(s)) continue;
        for (int d = 0; d < 2; ++d)
            if (teamSlots.box(2 * s + d).checked) cars.push_back({s, d});
    }
    return cars;
}

std::vector<PitTeam> pitTeamsOf(const TeamSlotsModel& teamSlots)
{
    std::vector<PitTeam> teams;
    // The loop ends at the first slot without a team, so a team's index in the result is its slot
    // number.
    for (int s = 0; s < TeamSlotsModel::SlotCount && teamSlots.teamOf(s); ++s) {
        const DriverBox& one = teamSlots.box(2 * s);
        const DriverBox& two = teamSlots.box(2 * s + 1);
        teams.push_back({teamSlots.teamOf(s)->TeamName, teamSlots.slot(s).colour.value_or(0), {one.caption, two.caption},
                         one.checked && two.checked});
    }
    return teams;
}

std::vector<std::string> gridDriversOf(const TeamSlotsModel& teamSlots)
{
    std::vector<std::string> names;
    for (const NewCarEntry& car : newCarEntries(teamSlots)) names.push_back(teamSlots.box(2 * car.slot + car.driver).caption);
    return names;
}

} // namespace tvo

#include "game/setup/NewGameSetup.h"

namespace tvo {

std::vector<NewCarEntry> newCarEntries(const TeamSlotsModel& slots)
{
    std::vector<NewCarEntry> cars;
    for (int s = 0; s < TeamSlotsModel::SlotCount; ++s) {
        if (!slots.teamOf(s)) continue;
        for (int d = 0; d < 2; ++d)
            if (slots.box(2 * s + d).checked) cars.push_back({s, d});
    }
    return cars;
}

std::vector<PitTeam> pitTeamsOf(const TeamSlotsModel& slots)
{
    std::vector<PitTeam> teams;
    for (int s = 0; s < TeamSlotsModel::SlotCount && slots.teamOf(s); ++s) {
        const DriverBox& one = slots.box(2 * s);
        const DriverBox& two = slots.box(2 * s + 1);
        teams.push_back({slots.teamOf(s)->TeamName, slots.slot(s).colour.value_or(0), {one.caption, two.caption},
                         one.checked && two.checked});
    }
    return teams;
}

std::vector<std::string> gridDriversOf(const TeamSlotsModel& slots)
{
    std::vector<std::string> names;
    for (const NewCarEntry& car : newCarEntries(slots)) names.push_back(slots.box(2 * car.slot + car.driver).caption);
    return names;
}

} // namespace tvo

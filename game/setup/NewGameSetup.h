#pragma once

#include "game/files/Game.h"
#include "game/setup/GridModel.h"
#include "game/setup/PitOrderModel.h"
#include "game/setup/RulesModel.h"
#include "game/setup/TeamSlotsModel.h"

#include <string>
#include <vector>

namespace tvo {

inline constexpr const char* LocalAddress = "(Local)";

// Everything the setup dialogs collected for one new race.
struct NewGameSetup {
    int gameType = GameType::Local;
    std::string classFile;  // in the Classes folders
    std::string trackFile;  // in the Tracks folders
    int laps = 1;
    TeamSlotsModel teamSlots;
    RulesModel rules;
    PitOrderModel pitOrder;
    GridModel grid;
    std::vector<std::string> addresses; // per car, "(Local)" for the player at this machine
    std::string localEMail;
};

// One car of the new race: the slot and the driver (0 or 1) it comes from, in car order.
struct NewCarEntry {
    int slot;
    int driver;
};

// The cars of the slots: one per checked driver of a slot with a team, slot by slot, driver 1
// before driver 2.
std::vector<NewCarEntry> newCarEntries(const TeamSlotsModel& teamSlots);
// The participating teams in slot order, as the Pit Order dialog lists them.
std::vector<PitTeam> pitTeamsOf(const TeamSlotsModel& teamSlots);
// The drivers of the cars in car order, as the Starting Grid dialog lists them.
std::vector<std::string> gridDriversOf(const TeamSlotsModel& teamSlots);

} // namespace tvo

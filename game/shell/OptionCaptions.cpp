#include "game/shell/OptionCaptions.h"

namespace tvo {

const std::array<std::string_view, GameLogOptionCount> GameLogOptionCaptions = {
    "Header Information", "Unused", "Current Driver", "Leader Announcements", "Overtaking Announcements",
    "Start", "Movement", "Collision", "Engine Damage", "Road Holding", "Pit Stop", "Gear Shifts",
    "Movement Amounts", "Corner Entry", "Corner Stops", "Collisions", "Engine Damage", "Road Holding",
    "Tires", "Brakes", "Fuel", "Bodywork", "Engine", "Road Holding", "Repair", "Spin Outs", "Pitting",
    "Race Completion", "Retirement", "Standard/\"Color\" Comments", "Driver Comments", "Lap Completion",
    "Start",
};

const std::array<std::string_view, CurrStandOptionCount> CurrStandOptionCaptions = {
    "Tire Type", "Current Lap", "Gap to Leader", "Car Status", "Current Speed", "Average Speed",
    "Current Lap Length", "Spaces Per Round", "Current Position vs. Grid", "Current Position vs. Last ",
    "# of Rounds Led", "# of Possible Collisions",
};

} // namespace tvo

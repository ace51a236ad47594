/*
 * Holds the standings captions in option order.
 */
#include "game/shell/OptionCaptions.h"

namespace tvo {

// As these texts double as settings keys, the trailing space in "Current Position vs. Last " is
// part of its key.
const std::array<std::string_view, CurrStandOptionCount> CurrStandOptionCaptions = {
    "Tire Type", "Current Lap", "Gap to Leader", "Car Status", "Current Speed", "Average Speed",
    "Current Lap Length", "Spaces Per Round", "Current Position vs. Grid", "Current Position vs. Last ",
    "# of Rounds Led", "# of Possible Collisions",
};

} // namespace tvo

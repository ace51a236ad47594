/*
 * Supplies the About window's credit texts from one table, built on the first call and shared from
 * then on, and steps an index through it in a circle.
 */
#include "game/shell/AboutCredits.h"

namespace tvo {

const std::array<std::string, AboutCredits::Count>& AboutCredits::texts()
{
    static const std::array<std::string, Count> credits = {
        "A computer version of the board game of dice, gears and corners",
        "Programming: the Torvalo development team",
        "Testing: the players of the Torvalo test league",
        "Circuit \"Kestrel Bay\": laid out with the Torvalo Track Designer",
        "Circuit \"Millbrook Park\": laid out with the Torvalo Track Designer\r\nGrandstands and scenery: the track team",
        "Pictures of cars, dice and helmets: the Torvalo art team\r\nTeam logos: drawn by the team generator",
        "Track designer: TVO_Vek, the Torvalo Track Designer\r\nYour own circuits: built with it and raced here",
    };
    return credits;
}

const std::string& AboutCredits::advance()
{
    // The index moves before the text is read, so the first tick gives text 1, following the text
    // 0 of opened(); from 6 it returns to 0.
    index_ = index_ == Count - 1 ? 0 : index_ + 1;
    return texts()[static_cast<std::size_t>(index_)];
}

} // namespace tvo

/*
 * Empties a race before a game is filled in, and gives range-checked access to its cars by number
 * or race position.
 */
#include "game/files/RaceState.h"

namespace tvo {

void RaceState::InitializeVariables(RaceWindowReset* window)
{
    if (window) window->hideRaceViews();
    Track.Lanes.assign(1, Lane{});
    Track.Lanes[0].Spaces.assign(1, Space{});
    Hazards.clear();
    GameLog.reset();
    CurrRound = 0;
    CurrStep = -1;
    CurrCar = 0;
    CurrPos = 0;
    // One entry stays even with no move made, because entry 0 is the start space.
    Moves.assign(1, 0);
    Cars.clear();
    Game.PitColor.fill(FreePitColor);
    // A second game in the same run must not show the previous race's statistics.
    Game.TrapSpeed = 0;
    Game.TrapCar = 0;
    Game.LeadChange = 0;
    if (window) window->clearCarPictures();
    Results = emptyResults();
    ++GameSerial;
}

Car* RaceState::car(int number)
{
    return number >= 0 && number < carCount() ? &Cars[number] : nullptr;
}

const Car* RaceState::car(int number) const
{
    return number >= 0 && number < carCount() ? &Cars[number] : nullptr;
}

// The reset empties the cars but keeps the running order, so an entry can name a car that is gone;
// that too gives -1.
int RaceState::carAt(int position) const
{
    if (position < 0 || position >= static_cast<int>(Game.Positions.size())) return -1;
    const int number = Game.Positions[position];
    return car(number) ? number : -1;
}

std::array<int, MaxCars> RaceState::emptyResults()
{
    std::array<int, MaxCars> results;
    results.fill(EmptyResult);
    return results;
}

} // namespace tvo

#include "game/engine/Dice.h"

#include "game/engine/RaceEngine.h"
#include "game/engine/TrackViewPort.h"

namespace tvo {

int Dice::GetDieRoll(int) { return 1; }

void Dice::SelectDie(int die) { engine_.controls().CurrentDie = die; }

void Dice::RollDie() {}

void Dice::ResolveDieRoll(int) {}

void Dice::SkipRollDelay() {}

void Dice::ShowCar(int car) { engine_.services().view.ShowCar(car); }

void Dice::HighlightGear(int gear) { engine_.controls().HighlightedGear = gear; }

void Dice::SelectGear(int) {}

} // namespace tvo

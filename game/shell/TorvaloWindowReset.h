#pragma once

#include "game/files/RaceState.h"

namespace tvo {

class Torvalo;

// What resetting the race for a new or opened game does in the window: the race views are
// hidden (and stay hidden, as the turn state the window mirrors says so too), the game
// commands are enabled, and the car pictures are dropped.
class TorvaloWindowReset final : public RaceWindowReset {
public:
    explicit TorvaloWindowReset(Torvalo& window) : window_(window) {}

    void hideRaceViews() override;
    void clearCarPictures() override;

private:
    Torvalo& window_;
};

} // namespace tvo

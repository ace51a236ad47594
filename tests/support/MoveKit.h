#pragma once

#include "support/EngineKit.h"

#include <string>
#include <vector>

namespace tvo::test {

// A race in round 2 on a small track made for moves: racing lanes Left (0), Middle (1) and
// Right (2) of 20 spaces, straight 0 on spaces 0-4, the two-stop corner "Hairpin" (segment
// 1) on 5-8, straight 2 on 9-12, the one-stop corner "Kink" (segment 3) on 13-15 and
// straight 4 on 16-19, the finish on space 0. Garages (3) and Pit (4) of 12 spaces: the
// pit lane is entered from Right 1 and left onto Right 14; pit box and garage of team t
// are space t of their lanes, linked by the designer's convention (side 0 into the
// higher-numbered lane).
struct MoveKit : EngineKit {
    static constexpr int Left = 0;
    static constexpr int Middle = 1;
    static constexpr int Right = 2;
    static constexpr int Garages = 3;
    static constexpr int Pit = 4;

    explicit MoveKit(int cars = 2, int laps = 2);

    // Puts car `car` on `location` (wear points as the class gives them) outside the others'
    // way unless placed; the others stand on Left 19, Middle 19, ... by default.
    void place(int car, int location, int gear = 3, int lap = 1);
    // The car's move begins: the step is "MOVE WAIT", the snapshot taken, the roll on the
    // die and the first choice of spaces shown, as the move steps leave them.
    void startMove(int car, int roll);
    // Adds the target of move button `button` and fails the test when it is not enabled.
    void press(int button);
    // Straight on n times.
    void straight(int n);

    int remaining() const { return engine->controls().RemainingMove; }
    const std::array<bool, 3>& buttons() const { return engine->controls().MoveBtnEnabled; }
    Car& car(int number) { return race.Cars[static_cast<std::size_t>(number)]; }
    std::vector<std::string> titles() const;
    // Steps recorded after the "MOVE WAIT" the move began with.
    std::vector<std::string> stepsSinceMove() const;

    int moveWaitIndex = 0;
};

} // namespace tvo::test

#pragma once

#include "game/files/Car.h"
#include "game/files/Game.h"
#include "game/files/GameLog.h"
#include "game/files/Hazard.h"
#include "game/files/RaceClass.h"
#include "game/files/RuleTable.h"
#include "game/files/Snapshot.h"
#include "track/TrackModel.h"

#include <array>
#include <vector>

namespace tvo {

inline constexpr int MaxCars = 20;
inline constexpr int EmptyResult = -1;
// Speeds are multiplied by this for display while metric distances are chosen.
inline constexpr float MetricSpeedFactor = 1.6093f;

// The window half of the reset: the main window hides the race views, enables the game
// menus and toolbar buttons, repaints, and clears the car pictures.
class RaceWindowReset {
public:
    virtual ~RaceWindowReset() = default;
    virtual void hideRaceViews() = 0;
    virtual void clearCarPictures() = 0;
};

// The whole state of one race, owned by the main window and passed explicitly to every
// part that reads or changes it. CurrRound always equals GameLog.lastRound() once a step
// is recorded through the engine.
struct RaceState {
    TrackModel Track;
    tvo::RaceClass RaceClass;
    int PitLane = 0;
    int GarageLane = 0;
    std::vector<Car> Cars;
    tvo::Game Game;
    // Turn state: the round (0 = grid phase), the last recorded step (-1 = none), the
    // race position whose car moves, and the car whose player acts now.
    int CurrRound = 0;
    int CurrStep = -1;
    int CurrPos = 0;
    int CurrCar = 0;
    std::vector<int> Moves{0};                 // Moves[0] start space, Moves[k] k-th space entered
    std::array<int, MaxCars> Results = emptyResults(); // finishers from 0 up, retired from 19 down
    tvo::Snapshot Snapshot;
    tvo::GameLog GameLog;
    std::vector<Hazard> Hazards;
    RuleTable Rules;
    float SpeedFactor = 1.0f;
    // Counts the games built or loaded in this run (each InitializeVariables), so that what
    // the engine keeps of a plotted move is never applied to another game.
    unsigned GameSerial = 0;

    // Empties the race before a game is built or loaded: the track becomes one lane with
    // one empty space. Keeps the Game fields other than the pit colours and the
    // statistics, the running order, the snapshot, the race class, the track's start
    // positions, corners and polygons, the pit and garage lanes and the rules.
    void InitializeVariables(RaceWindowReset* window = nullptr);

    int carCount() const { return static_cast<int>(Cars.size()); }
    // Checked access by car number; null for a number outside the cars.
    Car* car(int number);
    const Car* car(int number) const;
    // Car number at a race position, -1 when the position or its entry names no car.
    int carAt(int position) const;
    // The car whose turn it is, Cars(Game.Positions(CurrPos)), and the current car.
    Car* movingCar() { return car(carAt(CurrPos)); }
    Car* currentCar() { return car(CurrCar); }

    static std::array<int, MaxCars> emptyResults();
};

} // namespace tvo

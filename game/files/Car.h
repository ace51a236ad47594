#pragma once

#include <array>
#include <string>
#include <vector>

namespace tvo {

// Codes of Car::Status. Every code below 20 means the car is still in the race.
namespace CarStatus {
inline constexpr int Racing = 0;
inline constexpr int SpunOut = 1;
inline constexpr int EnteringPits = 10;
inline constexpr int InPits = 11;
inline constexpr int ExitingPits = 12;
inline constexpr int Finished = 20;
inline constexpr int TireFailure = 21;
inline constexpr int Crashed = 22;
inline constexpr int EngineFailure = 23;
inline constexpr int BlockingCrash = 24;
inline constexpr int Stalled = -1;
inline constexpr int FlyingStart = -2;
inline constexpr int MaxSpeed = -3;
inline constexpr int Bogged = -4;

constexpr bool inRace(int status) { return status < Finished; }
constexpr bool retired(int status) { return status > Finished; }
} // namespace CarStatus

// Location of a car that finished or retired.
inline constexpr int OutOfRaceLocation = -999;

// One participating car. Fields stand in the order the game file writes them.
// Wear counters, lap and location are plain values; the engine keeps them in range.
struct Car {
    std::string TeamName;
    std::string TeamPicture;   // file name in the Teams folder
    std::string DriverName;
    std::string DriverPicture; // file name in the Teams folder
    std::string EMail;         // used only in e-mail games
    std::array<int, 2> Color{}; // 0 body (team colour), 1 wing (driver colour)
    int PitSpace = 0;          // pit box 0..9
    int Lap = 0;               // 0 before the start line is first crossed
    float Pos = 0;             // running-order key; 999 - i finished, -i retired
    int Segment = 0;           // even straight, odd corner
    int Stops = 0;             // stops still owed in the current corner
    bool ClsnFlag = false;     // must roll for a possible collision
    bool EngnFlag = false;     // must roll for possible engine damage
    int TireType = 0;          // 1 hard, 2 soft, 3 wet
    int Tires = 0;
    int Brakes = 0;
    int Fuel = 0;
    int Body = 0;
    int Engine = 0;
    int RoadHold = 0;
    int Repair = 0;
    int Gear = 0;              // 1..6, 0 not in gear
    int Location = 0;          // LocationCode; the grid roll in round 0; -999 once out
    int Status = CarStatus::Racing;
    int StartGrid = 0;         // 1 = pole, 0 until the grid is settled
    float Speed = 0;
    std::vector<int> LapLength;     // per lap, index 1..Game.Laps (0 unused)
    std::vector<float> TotalSpeed;  // same indexing
    std::vector<float> AvgSpeed;    // same indexing
    float DisplaySpeed = 0;
    float SpacesPerRound = 0;
    int LastRoundPos = 0;
    int PossCollCaused = 0;
    int PossCollVictim = 0;
    int RoundsLed = 0;

    bool operator==(const Car&) const = default;
};

} // namespace tvo

#pragma once

#include "platform/Units.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tvo {

// Kind of a visible game-log row. Codes 0 to 32 are also the indexes of the Options
// dialog's game-log boxes that show or hide the rows of that kind; AlwaysShown rows are
// never filtered. The game file stores the code as a number, so the values are fixed.
enum class GameLogEntryType : std::int16_t {
    HeaderInformation = 0,
    RoundHeader = 1,
    CurrentDriver = 2,
    LeaderAnnouncements = 3,
    OvertakingAnnouncements = 4,
    StartRoll = 5,
    MovementRoll = 6,
    CollisionRoll = 7,
    EngineDamageRoll = 8,
    RoadHoldingRoll = 9,
    PitStopRoll = 10,
    GearShifts = 11,
    MovementAmounts = 12,
    CornerEntry = 13,
    CornerStops = 14,
    PossibleCollisions = 15,
    PossibleEngineDamage = 16,
    PossibleRoadHolding = 17,
    TireWear = 18,
    BrakeWear = 19,
    FuelWear = 20,
    BodyworkWear = 21,
    EngineWear = 22,
    RoadHoldingWear = 23,
    Repair = 24,
    SpinOuts = 25,
    Pitting = 26,
    RaceCompletion = 27,
    Retirement = 28,
    Comments = 29,
    DriverComments = 30,
    LapCompletion = 31,
    StartResult = 32,
    AlwaysShown = 100,
};

// Number of filterable entry types (codes 0 to 32).
inline constexpr int GameLogFilterCount = 33;

// Captions of the Options dialog's game-log boxes, by entry type; a caption is also the
// box's settings key, so equal captions share one stored value.
inline constexpr std::array<std::string_view, GameLogFilterCount> GameLogEntryCaptions{
    "Header Information", "Unused", "Current Driver", "Leader Announcements",
    "Overtaking Announcements", "Start", "Movement", "Collision", "Engine Damage",
    "Road Holding", "Pit Stop", "Gear Shifts", "Movement Amounts", "Corner Entry",
    "Corner Stops", "Collisions", "Engine Damage", "Road Holding", "Tires", "Brakes", "Fuel",
    "Bodywork", "Engine", "Road Holding", "Repair", "Spin Outs", "Pitting", "Race Completion",
    "Retirement", "Standard/\"Color\" Comments", "Driver Comments", "Lap Completion", "Start",
};

// Picture of a game-log row, numbered as in the log's image list (0 = no picture).
enum class GameLogIcon : std::int16_t {
    None = 0,
    RollResult = 1,
    Gear1Die = 2,
    Gear2Die = 3,
    Gear3Die = 4,
    Gear4Die = 5,
    Gear5Die = 6,
    Gear6Die = 7,
    Information = 8,
    Penalty = 9,
    GoodOutcome = 10,
    Waiting = 11,
    Circuit = 12,
    Team = 13,
    Driver = 14,
    Distance = 15,
    CornerStop = 16,
    CornerStopsDone = 17,
    TireWear = 18,
    BrakeWear = 19,
    FuelWear = 20,
    BodyworkWear = 21,
    EngineWear = 22,
    RoadHoldingWear = 23,
    Repair = 24,
    SpinOut = 25,
    Retired = 26,
    Winner = 27,
    Finished = 28,
    DriverComment = 29,
    Sun = 30,
    SunAndCloud = 31,
    Rain = 32,
    SecondPlace = 33,
    ThirdPlace = 34,
    ComputerRoll = 35,
    ActiveRule = 36,
    InfoComment = 37,
    WarningComment = 38,
    AnnouncerComment = 39,
    LostAbility = 40,
    EMail = 41,
    ExpandRound = 42,
    CollapseRound = 43,
};

inline constexpr int GameLogIconCount = 43;

// Die picture of a gear (1 to 6) for shift and movement-roll rows.
constexpr GameLogIcon gearDieIcon(int gear) { return static_cast<GameLogIcon>(gear + 1); }

// Text colours of log rows (&HBBGGRR).
namespace GameLogColor {
inline constexpr BgrColor Black = 0x000000;
inline constexpr BgrColor Red = 0x0000FF;
inline constexpr BgrColor Green = 0x008000;
inline constexpr BgrColor Blue = 0xFF0000;
} // namespace GameLogColor

// One visible row of the game log. Writers indent Text with 5, 10, 15 or 20 blanks to
// show nesting; bold rows show at the larger font size. A hidden row keeps every field.
struct GameLogRow {
    GameLogEntryType EntryType = GameLogEntryType::HeaderInformation;
    GameLogIcon IconNumber = GameLogIcon::None;
    std::string Text;
    bool CellFontBold = false;
    BgrColor CellForeColor = GameLogColor::Black;
    // A row read from a game file keeps its entry type and icon texts where they are not
    // the numbers the log shows (EntryType, IconNumber), to write them back unchanged.
    std::optional<std::string> EntryTypeText;
    std::optional<std::string> IconText;

    friend bool operator==(const GameLogRow&, const GameLogRow&) = default;
};

// A pending "Waiting for ..." line of a step that waits for a player: the next write to the
// log replaces it and a save leaves it out. Only an always-shown row counts, so a driver
// named "Waiting..." keeps his rows.
inline bool isWaitingRow(GameLogEntryType type, std::string_view text)
{
    if (type != GameLogEntryType::AlwaysShown) return false;
    const std::size_t start = text.find_first_not_of(' ');
    return start != std::string_view::npos && text.substr(start).starts_with("Waiting for ");
}

// Commentary event kinds. Only the named kinds have phrases; any other value is a kind
// without phrases and gives no commentary.
enum class CommentaryKind : std::int16_t {
    Stalled = 0,
    FlyingStart = 1,
    Leader = 2,
    Overtake = 3,
    CornerOvershoot = 4,
    SpunOut = 5,
    BrakePoint = 6,
    FuelPoint = 8,
    GearSkippingLost = 9,
    EngineInDanger = 10,
    EngineDamage = 11,
    RoadHoldingDamage = 12,
    CloseSide = 13,
    CloseBehind = 14,
    CloseFront = 15,
    Collision = 16,
    CollisionMovingCar = 17,
    NarrowEscape = 18,
    NarrowEscapeMovingCar = 19,
    CollisionAvoided = 20,
    CollisionAvoidedMovingCar = 21,
    MaximumSpeed = 22,
    BoggedDown = 23,
    TireCrash = 30,
    BodyCrash = 31,
    BlockingCrash = 33,
    Slipstream = 40,
    Blocked = 41,
    QuickPitStop = 45,
    SlowPitStop = 46,
};

} // namespace tvo

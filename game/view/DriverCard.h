#pragma once

#include "game/engine/TurnControls.h"
#include "platform/Units.h"

#include <array>
#include <string>

namespace tvo {

struct RaceState;

// Numbers of the driver card's pictures (DriverCardImages).
namespace CardPicture {
inline constexpr int Tire = 1;
inline constexpr int SlashedTire = 2;
inline constexpr int Brake = 3;
inline constexpr int SlashedBrake = 4;
inline constexpr int Fuel = 5;
inline constexpr int SlashedFuel = 6;
inline constexpr int Body = 7;
inline constexpr int SlashedBody = 8;
inline constexpr int Engine = 9;
inline constexpr int SlashedEngine = 10;
inline constexpr int RoadHolding = 11;
inline constexpr int SlashedRoadHolding = 12;
inline constexpr int Spinout = 15;
inline constexpr int SlashedSpinout = 16;
inline constexpr int Explosion = 17;
inline constexpr int SlashedExplosion = 18;
} // namespace CardPicture

// The rows of wear symbols, in the order they are drawn (the stop lights come after Fuel).
enum class WearRow { Tires, Brakes, Fuel, Body, Engine, RoadHold };
inline constexpr int WearRowCount = 6;
inline constexpr int StopLightCount = 3;
inline constexpr int TireTypeCount = 3;

struct WearSymbol {
    bool visible = false;
    int picture = 0;    // a CardPicture number, 0 before the row was first drawn
    bool spent = false; // slashed: the point is lost (or spent in the move being plotted)
    bool operator==(const WearSymbol&) const = default;
};

struct StopLight {
    bool visible = false;
    bool lit = false;
    bool operator==(const StopLight&) const = default;
};

// Everything the driver card shows. Arrays of gears and tire types are indexed from 1.
struct DriverCardFace {
    int car = -1; // the car shown, -1 before the first
    std::string teamName;
    std::string driverName;
    BgrColor teamColor = 0;       // TeamColorBox, the car's body colour
    BgrColor driverColor = 0;     // DriverColorBox, its wing colour
    BgrColor teamTextColor = 0;   // white on a dark colour, else black
    BgrColor driverTextColor = 0;
    std::array<int, 7> gearIcon{0, 7, 8, 9, 10, 11, 12}; // DieIcons: g allowed, g + 6 greyed
    std::array<bool, 7> gearFramed{};
    std::array<bool, TireTypeCount + 1> tireType{};
    bool repairShown = false;
    std::array<std::array<WearSymbol, DriverCardPoints>, WearRowCount> rows{};
    std::array<StopLight, StopLightCount> stops{};

    const WearSymbol& symbol(WearRow row, int position) const
    {
        return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(position)];
    }
    bool operator==(const DriverCardFace&) const = default;
};

// The driver card of one car. refresh() draws the card from the car's record as the
// engine's RefreshDriverCard asks; what a row's rules leave out keeps its last state, and
// the second row of a kind (positions 9 to 14) once shown stays until the row's template
// hides it. shown() lays over it what follows the turn: the allowed gears, the frame of
// the chosen gear, the struck-through cost of a chosen drop and the points spent in the
// move being plotted.
class DriverCard {
public:
    void refresh(const RaceState& race, int car);
    DriverCardFace shown(const RaceState& race, const TurnControls& controls) const;
    const DriverCardFace& drawn() const { return face_; }

private:
    void refreshWearRows(const RaceState& race, int car);
    void refreshRow(WearRow row, int templateCount, int count);

    DriverCardFace face_;
};

} // namespace tvo

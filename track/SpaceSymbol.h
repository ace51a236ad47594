#pragma once

namespace tvo {

// Codes of Space.Symbol: what is painted on a space and what it is for.
namespace SpaceSymbol {
inline constexpr int Regular = 0;
inline constexpr int FirstGridPosition = 1;   // 1..20: a grid position the game turns into StartPositions
inline constexpr int LastGridPosition = 20;
inline constexpr int ArrowHeavy = 25;
inline constexpr int ArrowLight = 26;
inline constexpr int ArrowDoubleLeft = 27;
inline constexpr int ArrowDoubleRight = 28;
inline constexpr int FirstPitBox = 30;        // 30..39: pit box of team 1..10
inline constexpr int LastPitBox = 39;
inline constexpr int PitBoxes = LastPitBox - FirstPitBox + 1; // one per team
inline constexpr int FirstGarage = 40;        // 40..49: garage of team 1..10
inline constexpr int LastGarage = 49;
inline constexpr int FinishCenter = 50;
inline constexpr int FinishLeft = 51;
inline constexpr int FinishRight = 52;
inline constexpr int Special = 60;            // no combo item; not held to the 2.0 scale limit

constexpr bool isGridPosition(int s) { return s >= FirstGridPosition && s <= LastGridPosition; }
constexpr bool isArrow(int s) { return s >= ArrowHeavy && s <= ArrowDoubleRight; }
constexpr bool isPitBox(int s) { return s >= FirstPitBox && s <= LastPitBox; }
constexpr bool isGarage(int s) { return s >= FirstGarage && s <= LastGarage; }
constexpr bool isFinishLine(int s) { return s >= FinishCenter && s <= FinishRight; }
// Team 1..10 of a pit box or garage code, 0 for any other code.
constexpr int teamOf(int s)
{
    if (isPitBox(s)) return s - FirstPitBox + 1;
    if (isGarage(s)) return s - FirstGarage + 1;
    return 0;
}
} // namespace SpaceSymbol

// Codes of Space.GapPart; the designer's GapPartCombo item index is the code.
namespace GapPartCode {
inline constexpr int None = 0;
inline constexpr int GapStart = 1;
inline constexpr int GapEnd = 2;
inline constexpr int FirstPartial = 3;
inline constexpr int LastPartial = 4;
} // namespace GapPartCode

} // namespace tvo

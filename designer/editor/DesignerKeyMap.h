#pragma once

#include <optional>

namespace tvo {

// Key codes as the user-interface toolkit numbers them; a letter is its upper-case character.
namespace KeyCodes {
inline constexpr int Space = 0x20;
inline constexpr int Plus = 0x2b;
inline constexpr int Minus = 0x2d;
inline constexpr int Equal = 0x3d;
inline constexpr int Underscore = 0x5f;
inline constexpr int A = 0x41;
inline constexpr int C = 0x43;
inline constexpr int D = 0x44;
inline constexpr int F = 0x46;
inline constexpr int H = 0x48;
inline constexpr int L = 0x4c;
inline constexpr int N = 0x4e;
inline constexpr int O = 0x4f;
inline constexpr int P = 0x50;
inline constexpr int R = 0x52;
inline constexpr int S = 0x53;
inline constexpr int Return = 0x01000004;
inline constexpr int Enter = 0x01000005; // the numeric pad's
inline constexpr int Left = 0x01000012;
inline constexpr int Up = 0x01000013;
inline constexpr int Right = 0x01000014;
inline constexpr int Down = 0x01000015;
inline constexpr int F5 = 0x01000034;
} // namespace KeyCodes

// The modifier mask of a key: Shift, Ctrl and Alt held.
namespace KeyShift {
inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
} // namespace KeyShift

enum class KeyCommand {
    RefreshView,
    SwitchView,
    MoveView,
    CenterViewOnOrigin,
    ChooseSymbol,
    AddSpace,
    CycleSpaceCOR,
    SetPrimarySpace,
    SetNextSpace,
    SetAdjacentSpace,
    ChangeZoom,
    DuplicatePolygon,
};

// What a key runs. MoveView pans by (steps x, steps y) grid steps, ChooseSymbol selects symbol
// item `item`, ChangeZoom zooms by `zoom`.
struct KeyAction {
    KeyCommand command;
    int item = 0;
    int stepsX = 0;
    int stepsY = 0;
    float zoom = 0.0f;

    bool operator==(const KeyAction&) const = default;
};

// The designer's keyboard command for a key pressed with the modifier mask `shift`, or nothing.
// The arrows pan by ten grid steps, a hundred with Shift alone. Letter keys do nothing while
// Ctrl or Alt is held (those are the menus' shortcuts), except D, which duplicates a polygon
// with Ctrl alone and only then.
std::optional<KeyAction> designerKeyAction(int key, int shift);

// True for the commands that act on the current space.
bool actsOnCurrentSpace(KeyCommand command);

} // namespace tvo

/*
 * Translates a key press into a designer command without running it. Arrow keys are tried first
 * because their step depends on Shift; then the modifier rules filter the letters, and what
 * remains is looked up in one table. A second function tells the caller which commands need a
 * current space.
 */
#include "designer/editor/DesignerKeyMap.h"

#include <array>

namespace tvo {

namespace {

using C = KeyCommand;

struct KeyBinding {
    int key;
    KeyAction action;
};

constexpr int SmallPan = 10;
constexpr int LargePan = 100;
// A quarter is exact in binary, so repeated steps up and down return to the same zoom.
constexpr float ZoomStep = 0.25f;

// Keys whose command does not depend on the modifiers.
constexpr std::array<KeyBinding, 19> Bindings = {{
    {KeyCodes::F5, {C::RefreshView}},
    {KeyCodes::F, {C::SwitchView}},
    {KeyCodes::C, {C::CenterViewOnOrigin}},
    {KeyCodes::Space, {C::ChooseSymbol, 0}},
    {KeyCodes::H, {C::ChooseSymbol, 1}},
    {KeyCodes::S, {C::ChooseSymbol, 2}},
    {KeyCodes::L, {C::ChooseSymbol, 3}},
    {KeyCodes::R, {C::ChooseSymbol, 4}},
    {KeyCodes::Return, {C::AddSpace}},
    {KeyCodes::Enter, {C::AddSpace}},
    {KeyCodes::O, {C::CycleSpaceCOR}},
    {KeyCodes::P, {C::SetPrimarySpace}},
    {KeyCodes::N, {C::SetNextSpace}},
    {KeyCodes::A, {C::SetAdjacentSpace}},
    {KeyCodes::Plus, {C::ChangeZoom, 0, 0, 0, ZoomStep}},
    {KeyCodes::Equal, {C::ChangeZoom, 0, 0, 0, ZoomStep}},
    {KeyCodes::Minus, {C::ChangeZoom, 0, 0, 0, -ZoomStep}},
    {KeyCodes::Underscore, {C::ChangeZoom, 0, 0, 0, -ZoomStep}},
    {KeyCodes::D, {C::DuplicatePolygon}},
}};

// Works on the key codes because letters are numbered as their upper-case characters; Space,
// Return and the function keys fall outside the range.
bool isLetter(int key) { return key >= 'A' && key <= 'Z'; }

std::optional<KeyAction> arrowAction(int key, int shift)
{
    // Compared for equality, so Shift with Ctrl (mask 3) pans by the small step.
    const int steps = shift == KeyShift::Shift ? LargePan : SmallPan;
    switch (key) {
    case KeyCodes::Left: return KeyAction{C::MoveView, 0, -steps, 0};
    case KeyCodes::Right: return KeyAction{C::MoveView, 0, steps, 0};
    case KeyCodes::Up: return KeyAction{C::MoveView, 0, 0, -steps};
    case KeyCodes::Down: return KeyAction{C::MoveView, 0, 0, steps};
    default: return std::nullopt;
    }
}

} // namespace

std::optional<KeyAction> designerKeyAction(int key, int shift)
{
    if (const auto arrow = arrowAction(key, shift))
        return arrow;
    // The mask must be exactly Ctrl: D with Ctrl and Shift does nothing.
    if (key == KeyCodes::D && shift != KeyShift::Ctrl)
        return std::nullopt;
    // Shift alone does not block a letter, and keys such as Plus or Return pass with any
    // modifiers.
    if (key != KeyCodes::D && isLetter(key) && (shift & (KeyShift::Ctrl | KeyShift::Alt)) != 0)
        return std::nullopt;
    for (const KeyBinding& binding : Bindings)
        if (binding.key == key)
            return binding.action;
    return std::nullopt;
}

bool actsOnCurrentSpace(KeyCommand command)
{
    switch (command) {
    case C::ChooseSymbol:
    case C::AddSpace:
    case C::CycleSpaceCOR:
    case C::SetPrimarySpace:
    case C::SetNextSpace:
    case C::SetAdjacentSpace: return true;
    // A command added later counts as independent of the current space unless it is listed above.
    default: return false;
    }
}

} // namespace tvo

/*
 * Checks, row by row in one table, which command and arguments designerKeyAction returns for a key
 * code and a mask of modifier bits.
 */
#include "designer/editor/DesignerKeyMap.h"

#include <gtest/gtest.h>

namespace tvo {
namespace {

using C = KeyCommand;
namespace K = KeyCodes;
constexpr int Shift = KeyShift::Shift;
constexpr int Ctrl = KeyShift::Ctrl;
constexpr int Alt = KeyShift::Alt;

// An empty action means the map leaves the key alone; shift holds modifier bits joined with |.
struct KeyCase {
    int key;
    int shift;
    std::optional<KeyAction> action;
};

// KeyAction is filled by position: command, item, x, y, zoom change. The zeros in these helpers
// hold the places of values the command does not use, so a change in field order breaks them.
KeyAction pan(int x, int y) { return {C::MoveView, 0, x, y}; }
KeyAction zoom(float by) { return {C::ChangeZoom, 0, 0, 0, by}; }
KeyAction symbol(int item) { return {C::ChooseSymbol, item}; }

TEST(DesignerKeyMap, MapsKeysWithTheirModifiers)
{
    // Extra modifiers are not treated alike: an arrow with Shift and Ctrl still pans, by the small
    // step, while D with the same pair gives no action. Shift alone does not stop H or A.
    const KeyCase cases[] = {
        // Only Shift alone takes the large step.
        {K::Left, 0, pan(-10, 0)},
        {K::Left, Shift, pan(-100, 0)},
        {K::Left, Ctrl, pan(-10, 0)},
        {K::Left, Shift | Ctrl, pan(-10, 0)},
        {K::Right, Shift, pan(100, 0)},
        {K::Up, 0, pan(0, -10)},
        {K::Down, Shift, pan(0, 100)},
        // Both zoom keys of the main block, shifted or not, and the numeric pad's.
        {K::Equal, 0, zoom(0.25f)},
        {K::Plus, Shift, zoom(0.25f)},
        {K::Minus, 0, zoom(-0.25f)},
        {K::Underscore, Shift, zoom(-0.25f)},
        {K::Return, 0, KeyAction{C::AddSpace}},
        {K::Enter, 0, KeyAction{C::AddSpace}},
        {K::Space, 0, symbol(0)},
        {K::H, 0, symbol(1)},
        {K::H, Shift, symbol(1)},
        {K::S, 0, symbol(2)},
        {K::L, 0, symbol(3)},
        {K::R, 0, symbol(4)},
        {K::F5, Ctrl, KeyAction{C::RefreshView}},
        {K::F, 0, KeyAction{C::SwitchView}},
        {K::C, 0, KeyAction{C::CenterViewOnOrigin}},
        {K::O, 0, KeyAction{C::CycleSpaceCOR}},
        {K::P, 0, KeyAction{C::SetPrimarySpace}},
        {K::N, 0, KeyAction{C::SetNextSpace}},
        {K::A, Shift, KeyAction{C::SetAdjacentSpace}},
        // Letters under Ctrl or Alt belong to the menus; D only with Ctrl alone.
        {K::A, Ctrl, std::nullopt},
        {K::S, Ctrl, std::nullopt},
        {K::F, Alt, std::nullopt},
        {K::H, Shift | Alt, std::nullopt},
        {K::D, 0, std::nullopt},
        {K::D, Ctrl, KeyAction{C::DuplicatePolygon}},
        {K::D, Ctrl | Shift, std::nullopt},
        {'T', 0, std::nullopt},
    };
    // The rows share one check, so the message names the key and mask that failed.
    for (const KeyCase& c : cases)
        EXPECT_EQ(designerKeyAction(c.key, c.shift), c.action) << "key " << c.key << " shift " << c.shift;
}

} // namespace
} // namespace tvo

/*
 * Feeds dragStep single pointer positions and compares the actions and the new anchor it returns,
 * then checks the zoom helpers. A drag is a chain of such calls: the anchor that comes back is the
 * start point of the next one, so an error in it would shift the steps after it. The expected
 * values are compared exactly, except for the zoom walk, which allows a small rounding error.
 */
#include "designer/editor/DragStep.h"

#include <gtest/gtest.h>

#include <random>

namespace tvo {
namespace {

using K = DragAction::Kind;

DragInput drag(EditMode mode, float x, float y, int shift = 0, int buttons = 1)
{
    // The anchor is (1000, 1000), the grid step 25, the turn step 5 and the zoom 2.5, so 50 units
    // of pointer travel make 50 / 2.5 = 20 world units.
    return {mode, buttons, shift, x, y, 1000, 1000, 25, 5, 2.5f};
}

TEST(DragStep, StepsPerAxisByTheModeWithTheWholeDistance)
{
    struct Case {
        const char* name;
        DragInput in;
        std::vector<DragAction> actions;
        float anchorX, anchorY;
    };
    // An axis that reaches the grid step moves its anchor to the pointer, even when the mode has
    // no action for that axis, while the other keeps its anchor. For (1500, 1010) the 500 in x
    // counts and the 10 in y is below 25, so the anchor becomes (1500, 1000).
    const std::vector<Case> cases = {
        {"below the grid on both axes", drag(EditMode::TranslateView, 1024, 976), {}, 1000, 1000},
        {"diagonal view move, x first", drag(EditMode::TranslateView, 1050, 900),
         {{K::MoveView, 20, 0}, {K::MoveView, 0, -40}}, 1050, 900},
        {"horizontal zoom drag never zooms", drag(EditMode::ZoomView, 1200, 1000), {}, 1200, 1000},
        {"upwards zooms in", drag(EditMode::ZoomView, 1000, 970), {{K::Zoom, 0, 0, 0, 1}}, 1000, 970},
        {"a big move right turns once", drag(EditMode::RotateSpace, 1500, 1010),
         {{K::RotateSpace, 0, 0, 5}}, 1500, 1000},
        {"left turns back", drag(EditMode::RotateTrack, 900, 1000), {{K::RotateTrack, 0, 0, -5}}, 900, 1000},
        {"Ctrl moves the buffer only", drag(EditMode::TranslateSpace, 1025, 1000, 2),
         {{K::MoveSpace, 10, 0, 0, 0, true}}, 1025, 1000},
        {"no modifier moves the records", drag(EditMode::TranslateSpace, 1000, 1025),
         {{K::MoveSpace, 0, 10, 0, 0, false}}, 1000, 1025},
        {"track move", drag(EditMode::TranslateTrack, 975, 1000), {{K::MoveTrack, -10, 0}}, 975, 1000},
        {"two buttons take no step", drag(EditMode::TranslateView, 1200, 1200, 0, 3), {}, 1000, 1000},
        {"the right button takes no step", drag(EditMode::TranslateView, 1200, 1200, 0, 2), {}, 1000, 1000},
        {"polygon mode leaves the step to its tool", drag(EditMode::PolyMode, 1100, 1000), {}, 1100, 1000},
    };
    for (const Case& c : cases) {
        const DragResult r = dragStep(c.in);
        EXPECT_EQ(r.actions, c.actions) << c.name;
        EXPECT_EQ(r.anchorX, c.anchorX) << c.name;
        EXPECT_EQ(r.anchorY, c.anchorY) << c.name;
    }
}

TEST(DragStep, SmallMovesAddUpToOneStepOverTheWholeDistance)
{
    float anchor = 1000;
    std::vector<DragAction> all;
    for (float x : {1010.0f, 1020.0f, 1030.0f}) {
        DragInput in = drag(EditMode::TranslateView, x, 1000);
        // Carrying the anchor over lets short moves add up: 10 and 20 stay below 25 and leave it
        // at 1000, then 30 gives one move of 30 / 2.5 = 12.
        in.anchorX = anchor;
        const DragResult r = dragStep(in);
        all.insert(all.end(), r.actions.begin(), r.actions.end());
        anchor = r.anchorX;
    }
    EXPECT_EQ(all, (std::vector<DragAction>{{K::MoveView, 12, 0}}));
    EXPECT_EQ(anchor, 1030);
}

TEST(DragStep, CornerDeltasRoundHalvesToEven)
{
    // At zoom 25 the distances are 1.5, 2.5 and -3.5 world units, which go to the even neighbours
    // 2, 2 and -4; rounding halves away from zero would give 3 for the second.
    for (const auto& [distance, whole] : std::vector<std::pair<float, float>>{{37.5f, 2}, {62.5f, 2}, {-87.5f, -4}}) {
        DragInput in = drag(EditMode::EditCorner, 1000 + distance, 1000);
        in.zoom = 25;
        in.gridStep = 5;
        ASSERT_EQ(dragStep(in).actions.size(), 1u) << distance;
        EXPECT_EQ(dragStep(in).actions[0].dx, whole) << distance;
    }
    DragInput half = drag(EditMode::EditCorner, 1000, 995);
    half.zoom = 10;
    half.gridStep = 5;
    EXPECT_EQ(dragStep(half).actions.at(0).dy, 0.0f); // -0.5 rounds to 0
}

TEST(DragStep, ZoomKeepsTheWorldPointUnderTheClickAndRefusesZoomOutAtThreeQuarters)
{
    EXPECT_TRUE(zoomOutRefused(-1, 0.75f));
    EXPECT_FALSE(zoomOutRefused(1, 0.75f));
    EXPECT_FALSE(zoomOutRefused(-1, 1.0f));
    // The fixed seed gives the same walk on each run.
    std::mt19937 random(7);
    float viewX = 4000, viewY = 3000, zoom = 2.5f;
    const float cx = 2345, cy = 6789;
    const float worldX = (cx - viewX) / zoom, worldY = (cy - viewY) / zoom;
    for (int i = 0; i < 40; ++i) {
        const int sign = random() % 2 ? 1 : -1;
        if (zoomOutRefused(sign, zoom))
            continue;
        // zoomAbout takes the zoom before the step, so zoom may only change after the call. Steps
        // of 0.25 are exact in float, which lets the walk meet the limit of 0.75 exactly.
        const ViewOrigin o = zoomAbout(viewX, viewY, zoom, cx, cy, sign);
        viewX = o.ViewX;
        viewY = o.ViewY;
        zoom += 0.25f * static_cast<float>(sign);
        EXPECT_NEAR((cx - viewX) / zoom, worldX, 0.01) << i;
        EXPECT_NEAR((cy - viewY) / zoom, worldY, 0.01) << i;
    }
}

} // namespace
} // namespace tvo

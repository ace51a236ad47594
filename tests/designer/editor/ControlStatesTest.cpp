/*
 * Checks which editor controls are enabled and what the status panels show for a given track model
 * and editor state. Each test builds a small track, sets the fields of an EditorState by hand and
 * compares the returned values. Two edge cases recur: the pending space, whose index equals the
 * lane's number of spaces, and a scale of 0.8 reached by float steps.
 */
#include "designer/editor/ControlStates.h"

#include "designer/editor/StatusTexts.h"
#include "support/TrackBuilder.h"

#include <gtest/gtest.h>

namespace tvo {
namespace {

// Taking 0.1f from 1.0f twice gives about 0.79999995, whereas the literal 0.8f is about
// 0.80000001; writing the literal here would lose that difference.
float stepsDownTo08()
{
    float scale = 1.0f;
    for (int i = 0; i < 2; ++i)
        scale += -0.1f;
    return scale;
}

TEST(ControlStates, RulesOverModeSelectionLengthPrimaryAndPolygon)
{
    test::TrackBuilder builder = test::TrackBuilder::threeLane(12);
    builder.polygon(3, 0, 0, {{0, 0}, {10, 0}, {0, 10}});
    builder.at(2, 4).Symbol = 60;
    const TrackModel model = builder.build();
    struct Case {
        const char* name;
        EditMode mode;
        int space;
        float scale;
        int primary;
        int poly;
        bool deleteReset, down, up, nextAdjacent;
    };
    const float reached = stepsDownTo08();
    // The two 0.8 rows below expect different results, which makes sense only while the floats
    // differ, so the test stops here otherwise.
    ASSERT_NE(reached, 0.8f) << "0.8 reached by steps is not exactly 0.8";
    // Only exactly 0.8f turns scaling down off; the stepped value leaves it on. At 2.0 scaling up
    // is off for space 3 but stays on for space 4, whose Symbol is 60. Polygon mode turns all four
    // flags off, even with a primary set.
    const Case cases[] = {
        {"plain", EditMode::RotateSpace, 3, 1.0f, -1, 0, true, true, true, false},
        {"exactly 0.8", EditMode::RotateSpace, 3, 0.8f, -1, 0, true, false, true, false},
        {"0.8 by steps", EditMode::RotateSpace, 3, reached, -1, 0, true, true, true, false},
        {"2.0", EditMode::RotateSpace, 3, 2.0f, -1, 0, true, true, false, false},
        {"2.0 with 60", EditMode::RotateSpace, 4, 2.0f, -1, 0, true, true, true, false},
        {"pending", EditMode::TranslateSpace, 12, 1.0f, 2003, 0, false, true, true, true},
        {"primary", EditMode::ZoomView, 3, 1.0f, 2003, 0, true, true, true, true},
        {"polygon mode", EditMode::PolyMode, 3, 1.0f, 2003, 0, false, false, false, false},
        {"polygon mode, no polygon", EditMode::PolyMode, 12, 0.8f, 2003, 5, false, false, false, false},
    };
    for (const Case& c : cases) {
        EditorState state;
        state.editMode = c.mode;
        state.CurrLane = 2;
        state.CurrSpace = c.space;
        state.CurrScale = c.scale;
        state.PrimarySpace = c.primary;
        state.CurrPoly = c.poly;
        const ControlStates s = controlStatesFor(model, state, 0);
        EXPECT_EQ(s.deleteResetEnabled, c.deleteReset) << c.name;
        EXPECT_EQ(s.scaleDownEnabled, c.down) << c.name;
        EXPECT_EQ(s.scaleUpEnabled, c.up) << c.name;
        EXPECT_EQ(s.nextAdjacentEnabled, c.nextAdjacent) << c.name;
        EXPECT_EQ(s.polyMode, c.mode == EditMode::PolyMode) << c.name;
        EXPECT_EQ(s.spaceGroupEnabled, c.mode != EditMode::PolyMode) << c.name;
        // The proposed position depends on the space alone: the last row has one in polygon mode
        // too.
        EXPECT_EQ(s.pendingPositionText.has_value(), c.space == 12) << c.name;
    }
}

TEST(ControlStates, PolygonModeShowsTheCurrentPolygonOrNone)
{
    test::TrackBuilder builder = test::TrackBuilder::threeLane(12);
    builder.polygon(4, 0, 0, {{0, 0}, {10, 0}, {0, 10}}).polygon(7, 0, 0, {{0, 0}, {10, 0}, {0, 10}});
    const TrackModel model = builder.build();
    EditorState state;
    state.editMode = EditMode::PolyMode;
    state.CurrLane = 2;
    struct Case {
        int poly;
        bool enabled;
        std::optional<int> item;
    };
    // The two polygons have indexes 0 and 1. Index 1 keeps the buttons on with an empty item,
    // while index 2, past the end, turns them off and gives item 0.
    for (const Case& c : {Case{0, true, 2}, Case{1, true, std::nullopt}, Case{2, false, 0}}) {
        state.CurrPoly = c.poly;
        const ControlStates s = controlStatesFor(model, state, 0);
        EXPECT_EQ(s.polyButtonsEnabled, c.enabled) << c.poly;
        EXPECT_EQ(s.polyDetailItem, c.item) << c.poly;
        EXPECT_EQ(s.zOrderText, std::to_string(c.poly));
    }
}

TEST(ControlStates, ThePendingSpaceProposesItsPosition)
{
    test::TrackBuilder builder = test::TrackBuilder::threeLane(12);
    const TrackModel model = builder.build();
    EditorState state;
    state.CurrLane = 2;
    state.CurrSpace = 12;
    EXPECT_EQ(controlStatesFor(model, state, 0).pendingPositionText, "12");
    // On this lane the proposal is the number of spaces followed by .5, so the index is read from
    // the model.
    state.CurrLane = model.lastLaneNamed("Garages");
    state.CurrSpace = static_cast<int>(model.Lanes[static_cast<std::size_t>(state.CurrLane)].Spaces.size());
    EXPECT_EQ(controlStatesFor(model, state, 0).pendingPositionText, std::to_string(state.CurrSpace) + ".5");
}

TEST(StatusTexts, LaneAndSpacePanels)
{
    test::TrackBuilder builder = test::TrackBuilder::threeLane(12);
    builder.at(2, 0).Segment = 5;
    builder.at(2, 1).Segment = 4;
    const TrackModel model = builder.build();
    EXPECT_EQ(laneStatusText(model, 2), "Lane 2, " + model.Lanes[2].Name);
    EditorState state;
    state.CurrLane = 2;
    state.CurrSpacePts[0] = {-1234.5f, 7};
    state.CurrRot = 90;
    state.CurrScale = 0.8f;
    using Texts = std::vector<std::pair<std::string, std::string>>;
    // Space index 0 reads as Space 1, though the lane panel shows its index unchanged.
    EXPECT_EQ(spaceStatusTexts(model, state, '.'),
              (Texts{{"CurrSpace", "Space 1"}, {"SpaceX", "X:-1234.50"}, {"SpaceY", "Y:7.00"}, {"CurrRot", "Ang:90\u00b0"},
                     {"CurrScl", "Length:0.8"}, {"Segment", "Segment:5"}, {"Corner", "Corner:3"}}));
    state.CurrSpace = 1;
    EXPECT_EQ(spaceStatusTexts(model, state, ',')[1].second, "X:-1234,50");
    EXPECT_EQ(spaceStatusTexts(model, state, ',').back().second, "Corner: N/A");
    state.CurrSpace = 12;
    EXPECT_EQ(spaceStatusTexts(model, state, '.').size(), 5u) << "the pending space keeps Segment and Corner";
    // The text is rounded, so the stepped scale still reads 0.8, although scaleDownEnabled tells
    // it from 0.8f.
    state.CurrScale = stepsDownTo08();
    EXPECT_EQ(spaceStatusTexts(model, state, '.')[4].second, "Length:0.8");
}

} // namespace
} // namespace tvo

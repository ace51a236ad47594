/*
 * Drives a DesignView over a recording surface of 9000 by 6000 and checks the drawing calls that
 * come out, the pen settings left behind, and the zoom and view position kept in EditorState. The
 * fixture gives each test its own surface, state and view. View and test share that one state
 * object: a test writes ViewZoom, ViewX or ViewY to steer the view, and reads the same fields back
 * after a zoom, pan or centring call.
 */
#include "designer/editor/DesignView.h"

#include "platform/RecordingSurface.h"

#include <gtest/gtest.h>

namespace tvo {
namespace {

using Kind = SurfaceCall::Kind;

struct DesignViewTest : ::testing::Test {
    RecordingSurface surface{9000, 6000};
    EditorState state;
    // Members are initialised in declaration order, so surface and state must stay above the view
    // that is built from them.
    DesignView view{surface, state};

    void SetUp() override { state.ViewZoom = 1.0f; }
};

TEST_F(DesignViewTest, LinesAndBoxesNeedOneEndStrictlyInsideAndSetTheirModeAnyway)
{
    struct Case {
        float x1, y1, x2, y2;
        bool drawn;
    };
    // At zoom 1 these are surface coordinates. An end counts only when 0 < x < 9000 and 0 < y <
    // 6000, so a point on a border is outside.
    const Case cases[] = {
        {0, 100, -50, 100, false},      // on the left border
        {9000, 100, 9500, 100, false},  // on the right border
        {100, 0, 100, -10, false},      // on the top border
        {100, 6000, 100, 6500, false},  // on the bottom border
        {-100, 3000, 9100, 3000, false}, // crosses the surface, both ends outside
        {1, 1, -100, -100, true},
        {-100, -100, 8999, 5999, true},
    };
    for (const Case& c : cases) {
        for (const bool box : {false, true}) {
            // Mode and style go back to other values before each call, so the checks below show
            // that this call set them even when it drew nothing.
            surface.forget();
            surface.setDrawMode(DrawModes::CopyPen);
            surface.setDrawStyle(DrawStyles::Solid);
            if (box)
                view.DrawWorldBox(c.x1, c.y1, c.x2, c.y2, 0xFF, DrawModes::XorPen, DrawStyles::Dot);
            else
                view.DrawWorldLine(c.x1, c.y1, c.x2, c.y2, 0xFF, DrawModes::XorPen, DrawStyles::Dot);
            EXPECT_EQ(surface.calls().size(), c.drawn ? 1u : 0u) << c.x1 << ',' << c.y1 << " box " << box;
            EXPECT_EQ(surface.state().drawMode, DrawModes::XorPen);
            EXPECT_EQ(surface.state().drawStyle, DrawStyles::Dot);
        }
    }
}

TEST_F(DesignViewTest, WorldPointsReachTheScreenThroughZoomAndOrigin)
{
    state.ViewZoom = 2.5f;
    state.ViewX = 600;
    state.ViewY = 300;
    view.DrawWorldLine(100, -50, 200, 40, 0x00FF00, DrawModes::CopyPen, DrawStyles::Solid);
    ASSERT_EQ(surface.calls().size(), 1u);
    // Screen = world * zoom + view origin: 100 * 2.5 + 600 = 850 and -50 * 2.5 + 300 = 175.
    EXPECT_EQ(surface.calls()[0].args, (std::vector<double>{850, 175, 1100, 400}));
}

TEST_F(DesignViewTest, ArcsTakeTheirRadiusTimesZoomAndAnglesInRadiansUnculled)
{
    state.ViewZoom = 2.0f;
    view.DrawWorldArc(-10000, 0, 40, 0xFF, 90, 180, 0.5f, DrawModes::XorPen, DrawStyles::Solid);
    ASSERT_EQ(surface.calls().size(), 1u);
    const SurfaceCall& arc = surface.calls()[0];
    EXPECT_EQ(arc.kind, Kind::Arc);
    // The centre lies far left of the surface, yet the call is still recorded.
    EXPECT_DOUBLE_EQ(arc.args[0], -20000);
    EXPECT_DOUBLE_EQ(arc.args[2], 80);
    EXPECT_NEAR(arc.args[3], 3.14159265 / 2, 1e-6);
    EXPECT_NEAR(arc.args[4], 3.14159265, 1e-6);
    EXPECT_DOUBLE_EQ(arc.args[5], 0.5);
}

TEST_F(DesignViewTest, CirclesAreOutlinesWhateverFillWasLeftSet)
{
    surface.setFillStyle(FillStyles::Solid);
    view.DrawCircle(100, 100, 10, 0xFF, DrawModes::XorPen, DrawStyles::Solid);
    ASSERT_EQ(surface.calls().size(), 1u);
    // Each recorded call carries the surface state it was drawn with, so this sees the fill at
    // drawing time.
    EXPECT_EQ(surface.calls()[0].state.fillStyle, FillStyles::Transparent);
}

TEST_F(DesignViewTest, ZoomOutStopsAtThreeQuartersAndZoomInHasNoLimit)
{
    state.ViewZoom = 0.75f;
    EXPECT_FALSE(view.changeZoom(-0.25f));
    EXPECT_FALSE(view.changeZoom(0.0f));
    EXPECT_EQ(state.ViewZoom, 0.75f);
    EXPECT_TRUE(view.changeZoom(0.25f));
    EXPECT_EQ(state.ViewZoom, 1.0f);
    // The limit looks at the zoom before the step: 0.8 is still above 0.75, so a full step down to
    // 0.55 is accepted.
    state.ViewZoom = 0.8f;
    EXPECT_TRUE(view.changeZoom(-0.25f));
    EXPECT_FLOAT_EQ(state.ViewZoom, 0.55f);
    state.ViewZoom = 1000.0f;
    EXPECT_TRUE(view.changeZoom(0.25f));
}

TEST_F(DesignViewTest, ZoomLevelTextUsesSevenDigitsAndTheUsersSeparator)
{
    EXPECT_EQ(zoomLevelText(1.0f, '.'), "Zoom Level:1");
    EXPECT_EQ(zoomLevelText(2.75f, ','), "Zoom Level:2,75");
    // The float sum is slightly above 0.3; seven significant digits round that away.
    EXPECT_EQ(zoomLevelText(0.1f + 0.2f, '.'), "Zoom Level:0.3");
}

TEST_F(DesignViewTest, NearViewMarginsAreHalfLengthsExceptHalfAWidthBelow)
{
    struct Case {
        PointF centre;
        bool near;
    };
    // The limits are inclusive: x from -100 to 9100, y from -100 to 6050.
    const Case cases[] = {
        {{-100, 3000}, true}, {{-100.5f, 3000}, false}, {{9100, 3000}, true}, {{9100.5f, 3000}, false},
        {{100, -100}, true},  {{100, -100.5f}, false},  {{100, 6050}, true},  {{100, 6050.5f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(view.isNearView(c.centre), c.near) << c.centre.X << ',' << c.centre.Y;
}

TEST_F(DesignViewTest, CentringPutsTheOriginOrTheCurrentSpaceInTheMiddle)
{
    state.ViewZoom = 2.0f;
    view.centerOnOrigin();
    EXPECT_EQ(state.ViewX, 4500);
    EXPECT_EQ(state.ViewY, 3000);
    state.CurrSpacePts[0] = {100, -50};
    view.centerOnSpace();
    // 9000 / 2 - 100 * 2 = 4300, and 6000 / 2 + 50 * 2 = 3100.
    EXPECT_EQ(state.ViewX, 4300);
    EXPECT_EQ(state.ViewY, 3100);
    // The move is in world units, so zoom 2 turns 10 and -5 into 20 and -10.
    view.moveView(10, -5);
    EXPECT_EQ(state.ViewX, 4320);
    EXPECT_EQ(state.ViewY, 3090);
}

} // namespace
} // namespace tvo

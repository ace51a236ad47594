/*
 * Checks how the viewport turns zooming, dragging, double clicks and scroll bars into a view
 * origin, using a fake port that records outlines, full repaints and bar values. Bar and origin
 * describe one position: value v places the origin at half the view's size minus v times the zoom.
 * At the fixture's zoom of 2.5, a horizontal value of 100 gives 4500 - 250 = 4250. Steps of a
 * movement draw an outline, while its end, or a jump to a place, asks for a full repaint.
 */
#include "game/view/Viewport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace tvo {
namespace {

// Sizes are in twips, which puts the middle of the view at 4500, 3000. The fields are open so that
// a test can hide the view or reset a count halfway.
struct FakeView : ViewportPort {
    double width = 9000;
    double height = 6000;
    bool visible = true;
    int outlines = 0;
    std::vector<int> refreshes; // SkipNextSpaces of each full repaint
    std::vector<std::pair<ScrollAxis, int>> barsSet;

    double drawAreaWidth() const override { return width; }
    double drawAreaHeight() const override { return height; }
    bool drawAreaVisible() const override { return visible; }
    void DrawTrackOutline() override { ++outlines; }
    void RefreshView(int skip) override { refreshes.push_back(skip); }
    void scrollValueSet(ScrollAxis axis, int value) override { barsSet.emplace_back(axis, value); }
};

class ViewportTest : public ::testing::Test {
protected:
    // The order matters. Centring clamps to the ranges, so they come first and both bars end at 0.
    // The fake is reset last, by assignment, which forgets the calls made so far while the
    // viewport keeps using the same object.
    void SetUp() override
    {
        viewport.setScrollRange(ScrollAxis::Horizontal, {-1000, 3000, 1000, 400});
        viewport.setScrollRange(ScrollAxis::Vertical, {-500, 1500, 500, 200});
        viewport.centerOnSpace(WorldPos{0, 0});
        view = FakeView{};
    }
    // The world point under a screen position.
    std::pair<double, double> worldAt(float x, float y) const
    {
        return {(x - viewport.ViewOriginX) / viewport.Zoom(), (y - viewport.ViewOriginY) / viewport.Zoom()};
    }

    // Declared before the viewport because members are initialised in this order and the viewport
    // is built from it.
    FakeView view;
    Viewport viewport{view};
};

TEST_F(ViewportTest, ZoomingOutStopsAtOne)
{
    // The floor of 1 refuses steps down but does not lift a lower stored zoom: 0.75 stays 0.75 on
    // the way out and may still rise to 1. A step landing exactly on 1 is allowed, a refused one
    // draws no outline, and 40 meets no upper limit.
    struct Case { float zoom, step, expected; int outlines; };
    const Case cases[] = {
        {1.0f, -0.25f, 1.0f, 0},
        {1.25f, -0.25f, 1.0f, 1},
        {0.75f, -0.25f, 0.75f, 0},
        {1.0f, 0.25f, 1.25f, 1},
        {0.75f, 0.25f, 1.0f, 1},
        {40.0f, 0.25f, 40.25f, 1},
    };
    for (const Case& c : cases) {
        view.outlines = 0;
        viewport.setZoom(c.zoom);
        viewport.ZoomBy(c.step);
        EXPECT_FLOAT_EQ(viewport.Zoom(), c.expected) << c.zoom << " " << c.step;
        EXPECT_EQ(view.outlines, c.outlines) << c.zoom << " " << c.step;
    }
}

TEST_F(ViewportTest, StoredZoomMustBeFiniteAndAboveZero)
{
    // NaN fails every ordered comparison, so a check for values at or below zero would not catch
    // it. Zero must not get in because screen positions are divided by the zoom.
    for (float bad : {0.0f, -1.0f, std::nanf(""), std::numeric_limits<float>::infinity()}) {
        viewport.setZoom(bad);
        EXPECT_FLOAT_EQ(viewport.Zoom(), Viewport::DefaultZoom) << bad;
    }
    viewport.setZoom(3.75f);
    EXPECT_FLOAT_EQ(viewport.Zoom(), 3.75f);
}

TEST_F(ViewportTest, PanAndCentreOnOrigin)
{
    viewport.ViewOriginX = 100;
    viewport.ViewOriginY = 200;
    // The distances are world units and are scaled by the zoom: 10 * 2.5 adds 25 to x, and -4 *
    // 2.5 takes 10 from y.
    viewport.PanView(10, -4);
    EXPECT_FLOAT_EQ(viewport.ViewOriginX, 125);
    EXPECT_FLOAT_EQ(viewport.ViewOriginY, 190);
    EXPECT_EQ(view.outlines, 1);
    viewport.CenterViewOnOrigin();
    EXPECT_FLOAT_EQ(viewport.ViewOriginX, 4500);
    EXPECT_FLOAT_EQ(viewport.ViewOriginY, 3000);
    EXPECT_EQ(view.refreshes, std::vector<int>{0});
}

TEST_F(ViewportTest, ScrollRangeOfTheTrackSetsTheBarAndItsValuePlacesTheView)
{
    viewport.setScrollRange(ScrollAxis::Horizontal, {-2, 4, 1, 1});
    const ScrollRange& h = viewport.bar(ScrollAxis::Horizontal);
    EXPECT_EQ(h, (ScrollRange{-2, 4, 1, 1}));
    EXPECT_FLOAT_EQ(viewport.ViewOriginX, 4500 - 2.5f) << "the value places the view";
    EXPECT_EQ(view.barsSet.back(), std::make_pair(ScrollAxis::Horizontal, 1));

    viewport.setScrollRange(ScrollAxis::Vertical, {0, 0, 0, 0});
    // The empty range stays as given, but the fourth number is raised from 0 to 1.
    EXPECT_EQ(viewport.bar(ScrollAxis::Vertical), (ScrollRange{0, 0, 0, 1})) << "a track of no extent";
    EXPECT_TRUE(view.refreshes.empty()) << "the loader's caller repaints";
}

TEST_F(ViewportTest, CentreOnSpaceSetsBarsToTheNearestWholeCoordinateWithinRange)
{
    viewport.centerOnSpace(WorldPos{100.4f, 2000});
    EXPECT_EQ(viewport.bar(ScrollAxis::Horizontal).Value, 100);
    EXPECT_EQ(viewport.bar(ScrollAxis::Vertical).Value, 1500) << "clamped to the maximum";
    // The bar's change handling derives the origin from the whole-number value.
    EXPECT_FLOAT_EQ(viewport.ViewOriginX, 4500 - 100 * 2.5f);
    EXPECT_FLOAT_EQ(viewport.ViewOriginY, 3000 - 1500 * 2.5f);
    EXPECT_EQ(view.refreshes, std::vector<int>{0});
    // Two bars are set but only one repaint follows, after both axes are in place.
    EXPECT_EQ(view.barsSet.size(), 2u);

    viewport.centerOnSpace(std::nullopt);
    EXPECT_FLOAT_EQ(viewport.ViewOriginX, 4500 - 100 * 2.5f) << "no location: origin kept";
    EXPECT_EQ(view.refreshes, (std::vector<int>{0, 0}));

    // The call without a location still repainted. A hidden view does not, so the count stays at
    // 2.
    view.visible = false;
    viewport.centerOnSpace(WorldPos{0, 0});
    EXPECT_EQ(view.refreshes.size(), 2u);
}

TEST_F(ViewportTest, AutoScrollCreepsATenthNearTheEdge)
{
    viewport.ViewOriginX = 0;
    viewport.ViewOriginY = 0;
    // Centre at 5 % of the width, 50 % of the height.
    viewport.AutoScrollToSpace(WorldPos{450 / 2.5f, 3000 / 2.5f});
    // The space lies left of the middle, so the origin moves right by a tenth of the width, 900
    // twips, and not all the way to the centre.
    EXPECT_FLOAT_EQ(viewport.ViewOriginX, 900);
    EXPECT_FLOAT_EQ(viewport.ViewOriginY, 0);
    EXPECT_EQ(view.refreshes, std::vector<int>{-1});

    // Subtracting the origin of 900 puts the space at screen x 4500, so only the vertical axis has
    // a reason to move, by a tenth of 6000.
    viewport.AutoScrollToSpace(WorldPos{(4500 - 900) / 2.5f, (5700) / 2.5f});
    EXPECT_FLOAT_EQ(viewport.ViewOriginX, 900);
    EXPECT_FLOAT_EQ(viewport.ViewOriginY, -600) << "95 % of the height";
    viewport.AutoScrollToSpace(WorldPos{(4500 - 900) / 2.5f, (3000 + 600) / 2.5f});
    viewport.AutoScrollToSpace(std::nullopt);
    EXPECT_EQ(view.refreshes.size(), 2u) << "at the middle nothing is repainted";
}

TEST_F(ViewportTest, ZoomDragNeedsFiftyTwipsAndKeepsThePressedPoint)
{
    viewport.Mode = ViewMode::ZoomView;
    viewport.setZoom(5.0f); // anchors move only after 75 twips
    viewport.pressLeft(3000, 2000);
    const auto pressed = worldAt(3000, 2000);
    viewport.dragTo(3000, 2000 - 49);
    EXPECT_FLOAT_EQ(viewport.Zoom(), 5.0f);
    viewport.dragTo(3000, 2000 - 50);
    EXPECT_FLOAT_EQ(viewport.Zoom(), 5.25f) << "dragging up zooms in";
    // The zoom step has to move the origin too. With the origin at 4500 and the press at 3000,
    // going from 5 to 5.25 gives 3000 + 1500 * 1.05 = 4575.
    const auto after = worldAt(3000, 2000);
    EXPECT_NEAR(after.first, pressed.first, 1e-3);
    EXPECT_NEAR(after.second, pressed.second, 1e-3);

    viewport.pressLeft(3000, 2000);
    // These 100 twips are twice the threshold, yet the single call makes one step of 0.25.
    viewport.dragTo(3000, 2100);
    EXPECT_FLOAT_EQ(viewport.Zoom(), 5.0f) << "dragging down zooms out";
}

TEST_F(ViewportTest, ZoomDragAtTheFloorMovesTheOriginBeforeTheZoomIsRefused)
{
    viewport.Mode = ViewMode::ZoomView;
    viewport.setZoom(1.0f);
    const float x = viewport.ViewOriginX, y = viewport.ViewOriginY;
    viewport.pressLeft(1000, 1000);
    viewport.dragTo(1000, 1100);
    EXPECT_FLOAT_EQ(viewport.Zoom(), 1.0f);
    // The origin is worked out for the zoom of 0.75 before that zoom is turned down: 4500 - 3500 *
    // 0.25 = 3625.
    EXPECT_FLOAT_EQ(viewport.ViewOriginX, x - (x - 1000) * 0.25f);
    EXPECT_FLOAT_EQ(viewport.ViewOriginY, y - (y - 1000) * 0.25f);
    EXPECT_EQ(view.outlines, 0) << "the refused zoom draws nothing";
}

TEST_F(ViewportTest, PanDragFollowsTheMouseWithinTheBarRange)
{
    viewport.Mode = ViewMode::TranslateView;
    viewport.setBarValue(ScrollAxis::Horizontal, -1000); // at the minimum
    const float atMinimum = viewport.ViewOriginX;
    viewport.pressLeft(3000, 3000);
    // The 100 twips are 40 world units at zoom 2.5, which would take the bar from -1000 to -1040.
    viewport.dragTo(3100, 3000); // moving right would show more to the left: refused
    EXPECT_FLOAT_EQ(viewport.ViewOriginX, atMinimum);
    EXPECT_EQ(view.outlines, 0);
    EXPECT_FLOAT_EQ(viewport.DragAnchorX, 3100) << "the anchor still follows";

    // Measured from the anchor at 3100. Had the refused drag left the anchor at 3000, this one
    // would have no length.
    viewport.dragTo(3000, 3000); // moving left
    EXPECT_EQ(viewport.bar(ScrollAxis::Horizontal).Value, -1000 + 40);
    EXPECT_FLOAT_EQ(viewport.ViewOriginX, atMinimum - 100);
    EXPECT_EQ(view.outlines, 1);

    viewport.dragTo(3000 - 30, 3000); // under Zoom pixels (37.5 twips): nothing
    EXPECT_FLOAT_EQ(viewport.ViewOriginX, atMinimum - 100);
    EXPECT_FLOAT_EQ(viewport.DragAnchorX, 3000);
}

TEST_F(ViewportTest, PanDragPastTheEndStopsTheBarAtThatEnd)
{
    viewport.Mode = ViewMode::TranslateView;
    viewport.setBarValue(ScrollAxis::Vertical, 1490);
    viewport.pressLeft(3000, 3000);
    // The bar would reach 1490 + 400 = 1890. Since it starts short of its end, the move is cut to
    // 1500 and not refused.
    viewport.dragTo(3000, 2000); // 400 world units further down
    EXPECT_EQ(viewport.bar(ScrollAxis::Vertical).Value, 1500);
    EXPECT_FLOAT_EQ(viewport.ViewOriginY, 3000 - 1500 * 2.5f);
}

TEST_F(ViewportTest, DoubleClickCentresEachAxisWhosePointLiesInsideTheBarRange)
{
    viewport.pressLeft(1000, 1000);
    viewport.doubleClick();
    EXPECT_TRUE(view.refreshes.empty()) << "nothing in Select mode";

    viewport.Mode = ViewMode::TranslateView;
    // The origin is written directly, which leaves the bar's value alone. World y under the press
    // is (1000 - 2250) / 2.5 = -500.
    viewport.ViewOriginY = 1000 + 500 * 2.5f; // the pressed y is the bar's minimum exactly: outside
    const float oy = viewport.ViewOriginY;
    viewport.pressLeft(3000, 1000); // world x -600
    viewport.doubleClick();
    // World x -600 moves to the middle: 4500 + 600 * 2.5 = 6000. The axes are judged separately,
    // so x moves although y is refused.
    EXPECT_FLOAT_EQ(viewport.ViewOriginX, 4500 + (4500 - 3000));
    EXPECT_EQ(viewport.bar(ScrollAxis::Horizontal).Value, -600);
    EXPECT_FLOAT_EQ(viewport.ViewOriginY, oy);
    EXPECT_EQ(view.refreshes, std::vector<int>{0});
}

TEST_F(ViewportTest, MouseUpRepaintsOnlyAfterADragInAViewMode)
{
    viewport.Mode = ViewMode::TranslateView;
    viewport.pressLeft(500, 500);
    viewport.mouseUp();
    EXPECT_TRUE(view.refreshes.empty());
    // The press alone left nothing to repaint; this drag is what makes the next release do so.
    viewport.dragTo(400, 500);
    viewport.mouseUp();
    EXPECT_EQ(view.refreshes, std::vector<int>{0});
    viewport.Mode = ViewMode::Select;
    viewport.mouseUp();
    EXPECT_EQ(view.refreshes.size(), 1u);
}

TEST_F(ViewportTest, ScrollBarsMoveTheOriginAndRepaintOnlyForTheUser)
{
    // While the bar is being dragged the origin runs ahead of the stored value, and only an
    // outline is drawn.
    viewport.barScrolled(ScrollAxis::Horizontal, 200);
    EXPECT_FLOAT_EQ(viewport.ViewOriginX, 4500 - 500);
    EXPECT_EQ(view.outlines, 1);
    EXPECT_EQ(viewport.bar(ScrollAxis::Horizontal).Value, 0) << "the value follows on release";
    viewport.barChangedByUser(ScrollAxis::Horizontal, 200);
    EXPECT_EQ(viewport.bar(ScrollAxis::Horizontal).Value, 200);
    EXPECT_EQ(view.refreshes, std::vector<int>{0});
    viewport.setBarValue(ScrollAxis::Vertical, 100);
    EXPECT_FLOAT_EQ(viewport.ViewOriginY, 3000 - 250);
    EXPECT_EQ(view.refreshes.size(), 1u) << "a value set by the program only moves the origin";
    viewport.setBarValue(ScrollAxis::Vertical, 99999);
    EXPECT_EQ(viewport.bar(ScrollAxis::Vertical).Value, 1500);
}

TEST(ViewportBars, RunFromMinusToPlusFiveThousandBeforeATrackIsLoaded)
{
    FakeView view;
    Viewport viewport(view);
    for (ScrollAxis axis : {ScrollAxis::Horizontal, ScrollAxis::Vertical}) {
        EXPECT_EQ(viewport.bar(axis).Min, -5000);
        EXPECT_EQ(viewport.bar(axis).Max, 5000);
        EXPECT_EQ(viewport.bar(axis).Value, 0);
    }
    // 4000 would be clamped in the fixture's range, which ends at 3000, but fits the initial one.
    viewport.setBarValue(ScrollAxis::Horizontal, 4000);
    EXPECT_EQ(viewport.bar(ScrollAxis::Horizontal).Value, 4000);
}

TEST(ViewMode, KeysRoundTrip)
{
    for (ViewMode mode : {ViewMode::Select, ViewMode::ZoomView, ViewMode::TranslateView})
        EXPECT_EQ(viewModeFromKey(viewModeKey(mode)), mode);
    // Keys are case-sensitive, and an unknown key gives no mode instead of a default.
    EXPECT_EQ(viewModeFromKey("zoomview"), std::nullopt);
    FakeView view;
    Viewport viewport(view);
    // A new viewport is in Select mode, which has no cursor key; ZoomView uses its mode key.
    EXPECT_EQ(viewport.cursorKey(), "");
    viewport.Mode = ViewMode::ZoomView;
    EXPECT_EQ(viewport.cursorKey(), "ZoomView");
}

} // namespace
} // namespace tvo

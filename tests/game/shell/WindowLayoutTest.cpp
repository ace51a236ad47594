#include "game/shell/WindowLayout.h"

#include <gtest/gtest.h>

namespace tvo {
namespace {

constexpr int Bar = 16;

WindowLayout layoutOf(int width, int height, bool bars, int panel = 137)
{
    WindowLayout layout;
    layout.resize(width, height);
    layout.setScrollBars(bars, Bar);
    layout.setPanelHeight(panel);
    return layout;
}

TEST(WindowLayout, WindowsAreAtLeast800By600)
{
    struct Case {
        int w, h, wantW, wantH;
    };
    for (const Case& c : {Case{700, 500, 800, 600}, Case{799, 601, 800, 601}, Case{1024, 599, 1024, 600},
                          Case{1280, 900, 1280, 900}}) {
        const auto [w, h] = WindowLayout::limitWindowSize(c.w, c.h);
        EXPECT_EQ(w, c.wantW) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.wantH) << c.w << "x" << c.h;
    }
}

TEST(WindowLayout, ViewAndPanelsWithAndWithoutBars)
{
    const WindowPlacement plain = layoutOf(800, 550, false).placement();
    EXPECT_EQ(plain.drawArea, (LayoutRect{0, 0, 800, 550 - 137 - 3}));
    EXPECT_EQ(plain.hScroll, LayoutRect{});
    EXPECT_EQ(plain.gameInfoFrm, (LayoutRect{417, 413, 800 - 417 - 2, 137}));
    EXPECT_EQ(plain.driverCardFrm, (LayoutRect{4, 413, 405, 137}));

    const WindowPlacement bars = layoutOf(800, 550, true).placement();
    const int view = 550 - 137 - 3 - Bar - 4;
    EXPECT_EQ(bars.drawArea, (LayoutRect{0, 0, 800 - Bar, view}));
    EXPECT_EQ(bars.hScroll, (LayoutRect{0, view, 800 - Bar, Bar}));
    EXPECT_EQ(bars.vScroll, (LayoutRect{800 - Bar, 0, Bar, view}));
    EXPECT_EQ(bars.gameInfoFrm.bottom(), 550);
    EXPECT_EQ(bars.gameInfoFrm.height, 137);
    EXPECT_EQ(bars.bigDieFrm.x, 4);
    EXPECT_EQ(bars.bigDieFrm.y, view - 140);
    EXPECT_EQ(bars.moveFrm, (LayoutRect{6, view - 140 - 85, 96, 105}));
    // Three buttons of a third of the panel; the grids below them.
    const int third = bars.gameInfoFrm.width / 3;
    EXPECT_EQ(bars.infoButtons[2], (LayoutRect{2 * third, 0, third, 21}));
    EXPECT_EQ(bars.infoGrids, (LayoutRect{0, 20, bars.gameInfoFrm.width, 137 - 21}));
}

TEST(WindowLayout, GripBandIsEightPixelsAboveTheViewsBottom)
{
    WindowLayout layout = layoutOf(800, 550, false);
    const int bottom = layout.placement().drawArea.height;
    EXPECT_TRUE(layout.gripTest(bottom - 8));
    EXPECT_TRUE(layout.resizing());
    EXPECT_FALSE(layout.gripTest(bottom - 9));
    EXPECT_FALSE(layout.resizing());
    layout.gripTest(bottom - 1);
    layout.mouseUp();
    EXPECT_FALSE(layout.resizing());
}

// The view's bottom follows the mouse, the panels' bottom stays; the limits are judged on
// the sizes before the step, so one step may pass them and then only the way back is open.
TEST(WindowLayout, SplitterDragKeepsItsLimits)
{
    for (bool bars : {false, true}) {
        WindowLayout layout = layoutOf(800, 700, bars);
        const int view = layout.placement().drawArea.height;
        ASSERT_TRUE(layout.gripTest(view - 2));
        layout.press(view - 2);
        ASSERT_TRUE(layout.dragStep(view - 102));
        // With bars the view ends a bar and a margin above the mouse.
        EXPECT_EQ(layout.placement().drawArea.height, bars ? view - 102 - Bar - 5 : view - 102) << bars;
        EXPECT_EQ(layout.placement().gameInfoFrm.height, 700 - (bars ? 2 : 3) - (view - 102)) << bars;
        EXPECT_EQ(layout.placement().gameInfoFrm.bottom(), 700) << bars;
        // Up again past the 400 px floor of the view: the first step is taken, the next refused.
        ASSERT_TRUE(layout.dragStep(300));
        EXPECT_LT(layout.placement().drawArea.height, 400);
        const WindowPlacement before = layout.placement();
        EXPECT_FALSE(layout.dragStep(250));
        EXPECT_EQ(layout.placement(), before);
        // Level with the press point there is no direction: nothing changes.
        EXPECT_FALSE(layout.dragStep(view - 2));
        // Down is open; once the panel is below 153 px a further step down is refused.
        ASSERT_TRUE(layout.dragStep(700 - 100));
        EXPECT_LT(layout.panelHeight(), 153);
        EXPECT_FALSE(layout.dragStep(700 - 50));
    }
}

TEST(WindowLayout, CapturedDragFarOutsideGivesNoNegativeSize)
{
    for (bool bars : {false, true}) {
        for (int y : {-5000, 5000}) {
            WindowLayout layout = layoutOf(800, 600, bars, 200);
            layout.gripTest(layout.placement().drawArea.height - 1);
            layout.press(y < 0 ? 1000 : -1000);
            layout.dragStep(y);
            const WindowPlacement p = layout.placement();
            EXPECT_GE(p.drawArea.height, 0) << bars << " " << y;
            EXPECT_GE(p.gameInfoFrm.height, 0) << bars << " " << y;
            EXPECT_LE(p.gameInfoFrm.bottom(), 600) << bars << " " << y;
            EXPECT_GE(p.gameInfoFrm.y, p.drawArea.height) << bars << " " << y;
        }
    }
}

TEST(WindowLayout, GridColumnsStretchToThePanel)
{
    EXPECT_EQ(WindowLayout::gameLogTextColumn(400, 24, 16), 360);
    EXPECT_EQ(WindowLayout::gameLogTextColumn(30, 24, 16), 0);
    const StartGridColumns wide = WindowLayout::startGridColumns(400, 40, 30, 16);
    EXPECT_EQ(wide.col0, 40);
    EXPECT_EQ(wide.col2and4, 142);
    // Halves go to the even neighbour.
    EXPECT_EQ(WindowLayout::startGridColumns(401, 40, 30, 16).col2and4, 142);
    EXPECT_EQ(WindowLayout::startGridColumns(403, 40, 30, 16).col2and4, 144);
    // A grid narrower than its first column gets two narrow columns of 10 px.
    const StartGridColumns narrow = WindowLayout::startGridColumns(30, 40, 30, 16);
    EXPECT_EQ(narrow.col0, 10);
    EXPECT_EQ(narrow.col1, 10);
    EXPECT_EQ(narrow.col2and4, 0);
}

TEST(WindowLayout, RectangleOffEveryScreenMovesOntoThePrimary)
{
    const std::vector<LayoutRect> screens = {{0, 0, 1280, 1024}, {1280, 0, 1920, 1080}};
    const LayoutRect primary = screens[0];
    EXPECT_EQ(WindowLayout::ontoScreens({2000, 100, 800, 600}, screens, primary), (LayoutRect{2000, 100, 800, 600}));
    EXPECT_EQ(WindowLayout::ontoScreens({-790, 10, 800, 600}, screens, primary), (LayoutRect{-790, 10, 800, 600}));
    EXPECT_EQ(WindowLayout::ontoScreens({5000, 3000, 800, 600}, screens, primary), (LayoutRect{240, 212, 800, 600}));
    EXPECT_EQ(WindowLayout::ontoScreens({-800, 0, 800, 600}, screens, primary), (LayoutRect{240, 212, 800, 600}));
}

} // namespace
} // namespace tvo

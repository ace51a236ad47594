/*
 * Holds the few numbers the game window's layout depends on and derives each rectangle from them.
 * The panel height is stored and the view's height is what the window has left after the panel and
 * the gap, so a resize changes the view first and leaves the panel. A splitter drag runs through
 * gripTest(), press() and dragStep(), which rewrites only the panel height, and mouseUp() ends it.
 * placement() reads this state and changes nothing, so it has to be called again after each
 * change.
 */
#include "game/shell/WindowLayout.h"

#include "platform/Units.h"

#include <algorithm>

namespace tvo {

namespace {

constexpr int GapWithoutBars = 3;
constexpr int GapBelowBar = 4;
constexpr int BigDieLeft = 4;
constexpr int BigDieRise = 140; // above the view's bottom edge
constexpr int MoveFrmLeft = 6;
constexpr int MoveFrmRise = 85; // above the die frame
constexpr int FrameWidth = 96;
constexpr int FrameHeight = 105;
constexpr int CardLeft = 4;
constexpr int InfoLeft = CardLeft + WindowLayout::CardWidth + 8;
constexpr int InfoRightMargin = 2;
constexpr int NarrowStartGridColumn = 10;

} // namespace

std::array<int, 2> WindowLayout::limitWindowSize(int width, int height)
{
    return {std::max(width, MinWindowWidth), std::max(height, MinWindowHeight)};
}

LayoutRect WindowLayout::ontoScreens(LayoutRect window, const std::vector<LayoutRect>& screens, LayoutRect primary)
{
    // Strict comparisons: a window that only touches a screen's edge does not count as on it,
    // while one shared pixel is enough.
    const auto overlaps = [&](const LayoutRect& s) {
        return window.x < s.right() && s.x < window.right() && window.y < s.bottom() && s.y < window.bottom();
    };
    if (std::any_of(screens.begin(), screens.end(), overlaps))
        return window;
    window.x = primary.x + (primary.width - window.width) / 2;
    window.y = primary.y + (primary.height - window.height) / 2;
    return window;
}

void WindowLayout::resize(int width, int height)
{
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
}

void WindowLayout::setScrollBars(bool shown, int extent)
{
    bars_ = shown;
    barExtent_ = std::max(extent, 0);
}

void WindowLayout::setPanelHeight(int pixels) { panelHeight_ = std::max(pixels, 0); }

// With bars 16 pixels wide this is 16 + 4 + 3 = 23, without them 3.
int WindowLayout::gapBelowView() const { return bars_ ? barExtent_ + GapBelowBar + GapWithoutBars : GapWithoutBars; }

int WindowLayout::drawHeight() const { return std::max(height_ - panelHeight_ - gapBelowView(), 0); }

bool WindowLayout::gripTest(int y)
{
    // There is no lower limit: a view 440 high grips from y = 432 down, over the bar and panels
    // too.
    resizing_ = y >= drawHeight() - GripBand;
    return resizing_;
}

bool WindowLayout::dragStep(int y)
{
    // 1 means the mouse is above the press point and the panel would grow, -1 below it. At the
    // press point itself 0 matches neither limit, so the step is refused.
    const int dirY = y < anchorY_ ? 1 : (y > anchorY_ ? -1 : 0);
    const bool allowed = (panelHeight_ >= PanelLimit && dirY == -1) || (drawHeight() >= ViewLimit && dirY == 1);
    if (!allowed)
        return false;
    // With bars the view's bottom stops short of the mouse by the bar and a small margin.
    const int view = bars_ ? y - (barExtent_ + GapBelowBar + 1) : y;
    const int highest = std::max(height_ - gapBelowView(), 0);
    // Height 600, bars 16, panel 137: the view is 440 high. Dragging from 440 to 420 gives view =
    // 420 - 21 = 399 and panel = 577 - 399 = 178. The view is then under ViewLimit, so a further
    // upward step is refused.
    panelHeight_ = height_ - gapBelowView() - std::clamp(view, 0, highest);
    // Needed when the window is lower than the gap itself, where the subtraction goes negative.
    panelHeight_ = std::max(panelHeight_, 0);
    return true;
}

WindowPlacement WindowLayout::placement() const
{
    WindowPlacement p;
    const int view = drawHeight();
    const int viewWidth = bars_ ? std::max(width_ - barExtent_, 0) : width_;
    p.drawArea = {0, 0, viewWidth, view};
    if (bars_) {
        p.hScroll = {0, view, viewWidth, barExtent_};
        p.vScroll = {viewWidth, 0, barExtent_, view};
    }
    // Both frames hang from the view's bottom edge and so follow the splitter: in a view 440 high
    // their tops lie at 300 and 215.
    p.bigDieFrm = {BigDieLeft, view - BigDieRise, FrameWidth, FrameHeight};
    p.moveFrm = {MoveFrmLeft, view - BigDieRise - MoveFrmRise, FrameWidth, FrameHeight};
    const int panelTop = view + gapBelowView();
    p.gameInfoFrm = {InfoLeft, panelTop, std::max(width_ - InfoLeft - InfoRightMargin, 0), height_ - panelTop};
    p.driverCardFrm = {CardLeft, panelTop, CardWidth, CardHeight};
    // Whole-number division: up to two pixels at the right stay without a button.
    const int third = p.gameInfoFrm.width / 3;
    for (int i = 0; i < 3; ++i)
        p.infoButtons[static_cast<std::size_t>(i)] = {i * third, 0, third, InfoButtonHeight};
    p.infoGrids = {0, InfoGridTop, p.gameInfoFrm.width, std::max(p.gameInfoFrm.height - InfoButtonHeight, 0)};
    return p;
}

int WindowLayout::gameLogTextColumn(int gridWidth, int col0, int scrollBar)
{
    return std::max(gridWidth - col0 - scrollBar, 0);
}

StartGridColumns WindowLayout::startGridColumns(int gridWidth, int col0, int col1, int scrollBar)
{
    StartGridColumns c{col0, col1, 0};
    if (gridWidth < c.col0)
        c.col0 = c.col1 = NarrowStartGridColumn;
    // Column 1's width is taken twice, then the rest is halved: a grid of 380 with 40, 50 and a
    // bar of 16 leaves 224, so 112 each.
    c.col2and4 = std::max(roundToInt((gridWidth - c.col0 - 2 * c.col1 - scrollBar) / 2.0), 0);
    return c;
}

} // namespace tvo

#pragma once

#include <array>
#include <vector>

namespace tvo {

struct LayoutRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int bottom() const { return y + height; }
    int right() const { return x + width; }
    bool operator==(const LayoutRect&) const = default;
};

// Where the game window's parts lie, in pixels of the window's central area (the menu bar and
// toolbar lie outside it). The die frame lies in DrawArea's coordinates, the buttons and
// grids in GameInfoFrm's.
struct WindowPlacement {
    LayoutRect drawArea;
    LayoutRect hScroll;          // empty while the bars are hidden
    LayoutRect vScroll;
    LayoutRect bigDieFrm;
    LayoutRect moveFrm;
    LayoutRect driverCardFrm;
    LayoutRect gameInfoFrm;
    std::array<LayoutRect, 3> infoButtons; // GameLogBtn, CurrStandBtn, StartGridBtn
    LayoutRect infoGrids;                  // each of the three grids
    bool operator==(const WindowPlacement&) const = default;
};

// Column widths of the starting grid stretched to its width.
struct StartGridColumns {
    int col0 = 0;
    int col1 = 0;
    int col2and4 = 0; // each of columns 2 and 4
};

// The game window's layout: the track view over two panels, the driver card on the left and
// the info panel on the right, and the splitter between them that the player drags at the
// bottom edge of the track view. The info panel keeps its height through resizes; a drag
// changes it. Sizes never go below 0, wherever the mouse is captured.
class WindowLayout {
public:
    static constexpr int MinWindowWidth = 800;
    static constexpr int MinWindowHeight = 600;
    static constexpr int GripBand = 8;           // pixels above the view's bottom edge
    static constexpr int PanelLimit = 153;       // a downward step needs a panel this high
    static constexpr int ViewLimit = 400;        // an upward step needs a view this high
    static constexpr int CardWidth = 405;
    static constexpr int CardHeight = 137;
    static constexpr int InfoButtonHeight = 21;
    static constexpr int InfoGridTop = 20;

    // The window's size raised to the minimum.
    static std::array<int, 2> limitWindowSize(int width, int height);

    // A window rectangle that lies on no screen moves onto the primary one, centred there.
    static LayoutRect ontoScreens(LayoutRect window, const std::vector<LayoutRect>& screens, LayoutRect primary);

    void resize(int width, int height);
    void setScrollBars(bool shown, int extent);
    void setPanelHeight(int pixels);
    int panelHeight() const { return panelHeight_; }
    bool scrollBars() const { return bars_; }

    // The splitter grip test at the end of a mouse move that is no drag step: true (the
    // "Resize" state) while y lies in the band at the view's bottom edge.
    bool gripTest(int y);
    bool resizing() const { return resizing_; }
    // A left press at y; the splitter steps are judged against it.
    void press(int y) { anchorY_ = y; }
    void mouseUp() { resizing_ = false; }
    // A move with the left button while resizing: the view's bottom follows y, the panel's
    // bottom stays. False, with nothing changed, when the limit refuses the step.
    bool dragStep(int y);

    WindowPlacement placement() const;

    // GameLogGrid's text column fills the grid beside column 0 and the bar.
    static int gameLogTextColumn(int gridWidth, int col0, int scrollBar);
    static StartGridColumns startGridColumns(int gridWidth, int col0, int col1, int scrollBar);

private:
    int drawHeight() const;
    // Between the view's bottom and the panels: the bar below the view and a small gap.
    int gapBelowView() const;

    int width_ = MinWindowWidth;
    int height_ = MinWindowHeight;
    bool bars_ = true;
    int barExtent_ = 16;
    int panelHeight_ = 137;
    bool resizing_ = false;
    int anchorY_ = 0;
};

} // namespace tvo

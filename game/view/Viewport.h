#pragma once

#include "game/files/ScrollRange.h"
#include "game/view/primitives/ViewTransform.h"

#include <optional>
#include <string_view>

namespace tvo {

// Mouse mode of the track view, stored under the key of its toolbar button.
enum class ViewMode { Select, ZoomView, TranslateView };

std::string_view viewModeKey(ViewMode mode);
// Empty for a key that names no mode.
std::optional<ViewMode> viewModeFromKey(std::string_view key);

enum class ScrollAxis { Horizontal, Vertical };

// A point in world units (a space centre).
struct WorldPos {
    float x = 0;
    float y = 0;
};

// What the viewport needs of the window around it.
class ViewportPort {
public:
    virtual ~ViewportPort() = default;
    virtual double drawAreaWidth() const = 0; // twips
    virtual double drawAreaHeight() const = 0;
    virtual bool drawAreaVisible() const = 0;
    virtual void DrawTrackOutline() = 0;
    virtual void RefreshView(int skipNextSpaces) = 0;
    // The program set a bar's value; the scroll bar on screen should show it.
    virtual void scrollValueSet(ScrollAxis /*axis*/, int /*value*/) {}
};

// The view state of the game's track view and every way it changes: zoom steps, panning,
// centring, creeping along with a move, the two scroll bars and the mouse drags. Mouse
// positions are twips within the track view. The state never holds a zoom that is not a
// finite number above zero.
class Viewport {
public:
    static constexpr float DefaultZoom = 2.5f;
    // Twips of vertical travel per zoom step of a zoom drag.
    static constexpr float ZoomDragStep = 50.0f;

    explicit Viewport(ViewportPort& port) : port_(port) {}

    float ViewOriginX = 0;
    float ViewOriginY = 0;
    ViewMode Mode = ViewMode::Select;
    float ClickX = 0;
    float ClickY = 0;
    float DragAnchorX = 0;
    float DragAnchorY = 0;

    float Zoom() const { return zoom_; }
    // A stored zoom that is not finite or not above zero gives the default.
    void setZoom(float zoom);
    ViewTransform transform() const { return {ViewOriginX, ViewOriginY, zoom_}; }

    const ScrollRange& bar(ScrollAxis axis) const;
    // The whole world coordinate at the view centre, clamped to the bar's range.
    int centreValue(ScrollAxis axis) const;

    void ZoomBy(float step);
    void PanView(float dx, float dy);
    void CenterViewOnOrigin();
    // Puts a space centre in the middle of the view, sets both bars to it and repaints.
    // Without a centre (no valid location) only the repaint happens. Nothing while hidden.
    void centerOnSpace(std::optional<WorldPos> centre);
    // Shifts the view by a tenth of its size per side when the centre lies near an edge.
    void AutoScrollToSpace(std::optional<WorldPos> centre);

    // The bar's range and value as the track loader gives them; the value places the view.
    void setScrollRange(ScrollAxis axis, const ScrollRange& range);
    // A value set by the program, clamped to the range; a real change moves the origin.
    void setBarValue(ScrollAxis axis, int value);
    // The thumb is being dragged to position.
    void barScrolled(ScrollAxis axis, int position);
    // The user changed the bar's value.
    void barChangedByUser(ScrollAxis axis, int value);

    // A left press at (x, y) sets the press point and the drag anchors.
    void pressLeft(float x, float y);
    // Mouse moved with the left button held (and no splitter drag under way).
    void dragTo(float x, float y);
    void doubleClick();
    void mouseUp();
    // The cursor key of the mode: empty for the standard arrow.
    std::string_view cursorKey() const;

private:
    ScrollRange& barModel(ScrollAxis axis);
    double extent(ScrollAxis axis) const;
    float& origin(ScrollAxis axis);
    void originFromValue(ScrollAxis axis, int value);
    void dragZoom(float y);
    void dragPan(ScrollAxis axis, float position, float& anchor);
    void centreAxisOnClick(ScrollAxis axis, float click);

    ViewportPort& port_;
    float zoom_ = DefaultZoom;
    ScrollRange hBar_;
    ScrollRange vBar_;
};

} // namespace tvo

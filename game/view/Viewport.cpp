/*
 * Holds the mapping from world to screen, screen = world * zoom + origin in twips, and keeps it in
 * step with two scroll bar models. A bar's value is the world coordinate at the middle of the
 * view, so origin and value can each be worked out from the other. Mouse drags, bar events and
 * centring requests change this state and then ask the port for a quick outline while things move,
 * or for a full repaint when they settle. A press must come before a drag or double click, as both
 * measure from its point.
 */
#include "game/view/Viewport.h"

#include "platform/Units.h"

#include <algorithm>
#include <cmath>

namespace tvo {

namespace {

// Gives 1 for a move up or left of the anchor, -1 for down or right and 0 for none. Zooming in and
// rising bar values both go with 1.
int direction(float position, float anchor)
{
    if (position < anchor)
        return 1;
    return position > anchor ? -1 : 0;
}

} // namespace

std::string_view viewModeKey(ViewMode mode)
{
    switch (mode) {
    case ViewMode::ZoomView: return "ZoomView";
    case ViewMode::TranslateView: return "TranslateView";
    default: return "Select";
    }
}

std::optional<ViewMode> viewModeFromKey(std::string_view key)
{
    for (ViewMode mode : {ViewMode::Select, ViewMode::ZoomView, ViewMode::TranslateView})
        if (key == viewModeKey(mode))
            return mode;
    return std::nullopt;
}

void Viewport::setZoom(float zoom)
{
    // Keeps the zoom finite and above 0, which the divisions by zoom_ elsewhere rely on. Nothing
    // is repainted here.
    zoom_ = std::isfinite(zoom) && zoom > 0 ? zoom : DefaultZoom;
}

const ScrollRange& Viewport::bar(ScrollAxis axis) const
{
    return axis == ScrollAxis::Horizontal ? hBar_ : vBar_;
}

ScrollRange& Viewport::barModel(ScrollAxis axis)
{
    return axis == ScrollAxis::Horizontal ? hBar_ : vBar_;
}

double Viewport::extent(ScrollAxis axis) const
{
    return axis == ScrollAxis::Horizontal ? port_.drawAreaWidth() : port_.drawAreaHeight();
}

float& Viewport::origin(ScrollAxis axis)
{
    return axis == ScrollAxis::Horizontal ? ViewOriginX : ViewOriginY;
}

void Viewport::ZoomBy(float step)
{
    // Zooming out stops at a zoom of 1; zooming in has no limit.
    if (!(zoom_ > 1 || step > 0))
        return;
    // The floor is tested on the zoom before the step: 1.25 goes down to 1, and the next step out
    // is refused.
    const float zoom = zoom_ + step;
    if (!std::isfinite(zoom) || zoom <= 0)
        return;
    zoom_ = zoom;
    port_.DrawTrackOutline();
}

void Viewport::PanView(float dx, float dy)
{
    // dx and dy are world units: at a zoom of 2, a dx of 100 moves the track by 200 twips. The
    // bars are left to the caller.
    ViewOriginX += dx * zoom_;
    ViewOriginY += dy * zoom_;
    port_.DrawTrackOutline();
}

void Viewport::CenterViewOnOrigin()
{
    ViewOriginX = static_cast<float>(port_.drawAreaWidth() / 2);
    ViewOriginY = static_cast<float>(port_.drawAreaHeight() / 2);
    port_.RefreshView(0);
}

void Viewport::centerOnSpace(std::optional<WorldPos> centre)
{
    if (!port_.drawAreaVisible())
        return;
    if (centre) {
        // With a width of 6000, x = 1000 and a zoom of 2 the origin becomes 3000 - 2000 = 1000,
        // and the space lands at 1000 * 2 + 1000 = 3000, the middle.
        ViewOriginX = static_cast<float>(port_.drawAreaWidth() / 2 - double(centre->x) * zoom_);
        ViewOriginY = static_cast<float>(port_.drawAreaHeight() / 2 - double(centre->y) * zoom_);
        // Where the bar value changes, the origin is worked out again from the rounded and clamped
        // value, so a centre beyond the bar's range stops at its end.
        setBarValue(ScrollAxis::Horizontal, centreValue(ScrollAxis::Horizontal));
        setBarValue(ScrollAxis::Vertical, centreValue(ScrollAxis::Vertical));
    }
    port_.RefreshView(0);
}

void Viewport::AutoScrollToSpace(std::optional<WorldPos> centre)
{
    if (!centre)
        return;
    bool moved = false;
    // Moves the origin by a tenth of the view at most once in each direction, not all the way. In
    // a view of 6000, a space at 500 goes to 1100, and one at -3000 only to -2400; further calls
    // bring it nearer.
    auto creep = [&](float world, float& originRef, double size) {
        const auto screen = [&] { return double(world) * zoom_ + originRef; };
        if (screen() < 0.1 * size) {
            originRef = static_cast<float>(originRef + 0.1 * size);
            moved = true;
        }
        if (screen() > 0.9 * size) {
            originRef = static_cast<float>(originRef - 0.1 * size);
            moved = true;
        }
    };
    creep(centre->x, ViewOriginX, port_.drawAreaWidth());
    creep(centre->y, ViewOriginY, port_.drawAreaHeight());
    // The caller shades the next spaces itself.
    if (moved)
        port_.RefreshView(-1);
}

void Viewport::setScrollRange(ScrollAxis axis, const ScrollRange& range)
{
    ScrollRange& model = barModel(axis);
    model.Min = range.Min;
    model.Max = range.Max;
    // A bar needs a large change of at least 1, also for a track of no extent.
    model.LargeChange = std::max(1, range.LargeChange);
    // First pulls the old value into the new range, then sets the new one. An old value of 900 in
    // a range of 0 to 500 with a new value of 200 is reported as 500 and then 200.
    setBarValue(axis, model.Value);
    setBarValue(axis, range.Value);
}

int Viewport::centreValue(ScrollAxis axis) const
{
    const ScrollRange& model = bar(axis);
    const float originValue = axis == ScrollAxis::Horizontal ? ViewOriginX : ViewOriginY;
    // The inverse of originFromValue: with an extent of 6000, an origin of 1000 and a zoom of 2 it
    // gives -(1000 - 3000) / 2 = 1000.
    const double centre = std::nearbyint(-(originValue - extent(axis) / 2) / zoom_);
    if (!std::isfinite(centre))
        return model.Value;
    // Clamped while still a double, since converting a value outside the range of int would be
    // undefined. Taking the lower and higher limit allows a bar whose Min is above its Max.
    const double low = std::min(model.Min, model.Max);
    const double high = std::max(model.Min, model.Max);
    return static_cast<int>(std::clamp(centre, low, high));
}

void Viewport::originFromValue(ScrollAxis axis, int value)
{
    origin(axis) = static_cast<float>(-(double(value) * zoom_ - extent(axis) / 2));
}

void Viewport::setBarValue(ScrollAxis axis, int value)
{
    ScrollRange& model = barModel(axis);
    value = std::clamp(value, std::min(model.Min, model.Max), std::max(model.Min, model.Max));
    // An unchanged value leaves the origin alone, so a pan too small to change the rounded value
    // is not undone.
    if (value == model.Value)
        return;
    model.Value = value;
    originFromValue(axis, value);
    port_.scrollValueSet(axis, value);
}

void Viewport::barScrolled(ScrollAxis axis, int position)
{
    // The model keeps its old value while the bar is still moving; barChangedByUser stores the
    // final one and asks for the full repaint.
    originFromValue(axis, position);
    if (port_.drawAreaVisible())
        port_.DrawTrackOutline();
}

void Viewport::barChangedByUser(ScrollAxis axis, int value)
{
    ScrollRange& model = barModel(axis);
    model.Value = std::clamp(value, std::min(model.Min, model.Max), std::max(model.Min, model.Max));
    originFromValue(axis, model.Value);
    if (port_.drawAreaVisible())
        port_.RefreshView(0);
}

void Viewport::pressLeft(float x, float y)
{
    // The click point stays fixed for the zoom and the double click, while the anchor follows the
    // drag.
    ClickX = DragAnchorX = x;
    ClickY = DragAnchorY = y;
}

void Viewport::dragTo(float x, float y)
{
    if (Mode == ViewMode::ZoomView) {
        dragZoom(y);
    } else if (Mode == ViewMode::TranslateView) {
        dragPan(ScrollAxis::Horizontal, x, DragAnchorX);
        dragPan(ScrollAxis::Vertical, y, DragAnchorY);
    }
    // The anchors move after the drag is handled, because the handlers measure from the old ones.
    // A smaller move leaves its anchor in place, so slow moves add up.
    const float threshold = TwipsPerPixel * zoom_;
    if (std::fabs(x - DragAnchorX) >= threshold)
        DragAnchorX = x;
    if (std::fabs(y - DragAnchorY) >= threshold)
        DragAnchorY = y;
}

// Keeps the world point under the press where it is. At a zoom of 1 with origin 0 and a press at
// 400, a drag upwards moves the origin to -100 and the zoom to 1.25, and 400 * 1.25 - 100 is 400
// again.
void Viewport::dragZoom(float y)
{
    const int dir = direction(y, DragAnchorY);
    if (dir == 0 || std::fabs(y - DragAnchorY) < ZoomDragStep)
        return;
    // Zooming about the press point moves the origin first, so at the zoom floor a drag
    // downwards still moves the origin while ZoomBy refuses the step.
    ViewOriginX += (ViewOriginX - ClickX) * 0.25f * dir / zoom_;
    ViewOriginY += (ViewOriginY - ClickY) * 0.25f * dir / zoom_;
    // Comes last, as the origin steps above divide by the old zoom.
    ZoomBy(0.25f * dir);
}

void Viewport::dragPan(ScrollAxis axis, float position, float& anchor)
{
    const int dir = direction(position, anchor);
    const float distance = std::fabs(position - anchor);
    if (dir == 0 || distance < TwipsPerPixel * zoom_)
        return;
    const ScrollRange& model = bar(axis);
    // A bar already at its end stops a pan in that direction but still allows the way back.
    if (!((model.Value > model.Min && dir < 0) || (model.Value < model.Max && dir > 0)))
        return;
    // The track follows the mouse.
    const float delta = -distance * dir / zoom_;
    // PanView multiplies by the zoom again, so the track moves on screen by just the distance of
    // the mouse.
    if (axis == ScrollAxis::Horizontal)
        PanView(delta, 0);
    else
        PanView(0, delta);
    setBarValue(axis, centreValue(axis));
}

void Viewport::doubleClick()
{
    if (Mode == ViewMode::Select)
        return;
    centreAxisOnClick(ScrollAxis::Horizontal, ClickX);
    centreAxisOnClick(ScrollAxis::Vertical, ClickY);
    port_.RefreshView(0);
}

void Viewport::centreAxisOnClick(ScrollAxis axis, float click)
{
    const ScrollRange& model = bar(axis);
    const double world = (click - origin(axis)) / zoom_;
    // A click beyond the bar's range, or right on its limit, leaves this axis as it is; the other
    // axis may still be centred.
    if (!(model.Min < world && world < model.Max))
        return;
    // In world units: a click at 1000 in an extent of 6000 at a zoom of 2 gives 1000, which
    // PanView turns into 2000 twips, and the point lands at 3000.
    const auto delta = static_cast<float>((extent(axis) / 2 - click) / zoom_);
    if (axis == ScrollAxis::Horizontal)
        PanView(delta, 0);
    else
        PanView(0, delta);
    setBarValue(axis, centreValue(axis));
}

void Viewport::mouseUp()
{
    // The quick outlines of a drag are followed by one full repaint; a press whose anchor has not
    // moved needs none.
    if (Mode != ViewMode::Select && (ClickX != DragAnchorX || ClickY != DragAnchorY))
        port_.RefreshView(0);
}

std::string_view Viewport::cursorKey() const
{
    return Mode == ViewMode::Select ? std::string_view() : viewModeKey(Mode);
}

} // namespace tvo

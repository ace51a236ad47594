#pragma once

#include "designer/editor/EditorState.h"
#include "game/view/primitives/ViewTransform.h"
#include "platform/Surface.h"
#include "track/TrackRecords.h"

#include <span>
#include <string>

namespace tvo {

// The designer's drawing area seen through the editor's view transform: the world drawing
// primitives every painter uses and the operations that move the view. Lines and boxes are
// drawn only when one end point lies strictly inside the surface; each primitive sets its
// draw mode and style even when it draws nothing. A position beyond the single range draws
// nothing at all.
class DesignView {
public:
    DesignView(Surface& surface, EditorState& state) : surface_(surface), state_(state) {}

    Surface& surface() { return surface_; }
    ViewTransform transform() const { return {state_.ViewX, state_.ViewY, state_.ViewZoom}; }

    void DrawWorldLine(float x1, float y1, float x2, float y2, BgrColor colour, int drawMode, int drawStyle);
    // The box's interior follows the surface's fill style and fill colour.
    void DrawWorldBox(float x1, float y1, float x2, float y2, BgrColor colour, int drawMode, int drawStyle);
    // An arc of the ellipse about (x, y), radius in world units, angles in degrees
    // counter-clockwise on the screen from +x; not culled.
    void DrawWorldArc(float x, float y, float radius, BgrColor colour, float startAngle, float endAngle,
                      float aspect, int drawMode, int drawStyle);
    void DrawPolygon(std::span<const PolyPoint> points, BgrColor foreColor, int drawMode, int drawStyle,
                     BgrColor fillColor, int fillStyle);
    // A circle outline: the fill style is set transparent first.
    void DrawCircle(float x, float y, float radius, BgrColor colour, int drawMode, int drawStyle);

    // True when a space centred there is near enough to the view for its markings.
    bool isNearView(PointF centre) const;

    // Zoom by delta; refused (false, nothing changed) for delta ≤ 0 at a zoom of 0.75 or less.
    bool changeZoom(float delta);
    // Moves the picture by world units.
    void moveView(float dx, float dy);
    // The world origin, or the centre of the current space, to the middle of the surface.
    void centerOnOrigin();
    void centerOnSpace();

private:
    // The screen position of a world point, or false when it does not fit a single.
    bool toScreen(float x, float y, float& sx, float& sy) const;
    bool inside(float sx, float sy) const;
    // Sets mode and style; true when either end point is inside.
    bool prepareEnds(float x1, float y1, float x2, float y2, int drawMode, int drawStyle, float (&screen)[4]);

    Surface& surface_;
    EditorState& state_;
};

// "Zoom Level:" and the zoom in seven significant digits with the given decimal separator.
std::string zoomLevelText(float zoom, char decimalSeparator);

} // namespace tvo

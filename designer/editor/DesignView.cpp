/*
 * Converts world coordinates to surface positions for the designer's painters and moves the view
 * by changing ViewX, ViewY and ViewZoom in the shared EditorState. Lines and boxes go through
 * prepareEnds, which transforms both ends, sets the pen and decides on culling; polygons and
 * circles are passed on to the shared drawing primitives. The transform is built anew for each
 * call, so a change of the view takes effect with the next figure drawn.
 */
#include "designer/editor/DesignView.h"

#include "game/view/primitives/DrawPrimitives.h"
#include "designer/editor/StatusTexts.h"

#include <cmath>

namespace tvo {

bool DesignView::toScreen(float x, float y, float& sx, float& sy) const
{
    const ViewTransform view = transform();
    sx = view.screenX(x);
    sy = view.screenY(y);
    return std::isfinite(sx) && std::isfinite(sy);
}

bool DesignView::inside(float sx, float sy) const
{
    return sx > 0 && sx < static_cast<float>(surface_.widthTwips()) && sy > 0 &&
           sy < static_cast<float>(surface_.heightTwips());
}

bool DesignView::prepareEnds(float x1, float y1, float x2, float y2, int drawMode, int drawStyle,
                             float (&screen)[4])
{
    // Ends that overflow leave before the surface's mode and style are touched; culled ends leave
    // after.
    if (!toScreen(x1, y1, screen[0], screen[1]) || !toScreen(x2, y2, screen[2], screen[3]))
        return false;
    surface_.setDrawMode(drawMode);
    surface_.setDrawStyle(drawStyle);
    // This looks at end points only: a line that crosses the whole view with both ends outside is
    // not drawn.
    return inside(screen[0], screen[1]) || inside(screen[2], screen[3]);
}

void DesignView::DrawWorldLine(float x1, float y1, float x2, float y2, BgrColor colour, int drawMode, int drawStyle)
{
    float s[4];
    if (prepareEnds(x1, y1, x2, y2, drawMode, drawStyle, s))
        surface_.line(s[0], s[1], s[2], s[3], colour);
}

void DesignView::DrawWorldBox(float x1, float y1, float x2, float y2, BgrColor colour, int drawMode, int drawStyle)
{
    float s[4];
    if (prepareEnds(x1, y1, x2, y2, drawMode, drawStyle, s))
        surface_.box(s[0], s[1], s[2], s[3], colour);
}

void DesignView::DrawWorldArc(float x, float y, float radius, BgrColor colour, float startAngle, float endAngle,
                              float aspect, int drawMode, int drawStyle)
{
    float sx = 0, sy = 0;
    // The radius is a length, so it takes the zoom but not the view's offset.
    const float r = radius * state_.ViewZoom;
    if (!toScreen(x, y, sx, sy) || !std::isfinite(r))
        return;
    surface_.setDrawMode(drawMode);
    surface_.setDrawStyle(drawStyle);
    constexpr double degree = 3.14159265358979 / 180;
    // The surface is given radians: 90 degrees become about 1.571.
    surface_.arc(sx, sy, r, colour, static_cast<float>(startAngle * degree), static_cast<float>(endAngle * degree),
                 aspect);
}

void DesignView::DrawPolygon(std::span<const PolyPoint> points, BgrColor foreColor, int drawMode, int drawStyle,
                             BgrColor fillColor, int fillStyle)
{
    tvo::DrawPolygon(surface_, transform(), points, foreColor, drawMode, drawStyle, fillColor, fillStyle);
}

void DesignView::DrawCircle(float x, float y, float radius, BgrColor colour, int drawMode, int drawStyle)
{
    // The fill style stays set on the surface, so one left by an earlier polygon would otherwise
    // fill the circle.
    surface_.setFillStyle(FillStyles::Transparent);
    tvo::DrawCircle(surface_, transform(), x, y, radius, colour, drawMode, drawStyle);
}

bool DesignView::isNearView(PointF centre) const
{
    float sx = 0, sy = 0;
    if (!toScreen(centre.X, centre.Y, sx, sy))
        return false;
    // The margins grow with the zoom, so a space whose centre has just left the view still gets
    // its markings.
    const float zl = state_.ViewZoom * SpaceHalfLength;
    const float zb = state_.ViewZoom * SpaceHalfWidth;
    const auto width = static_cast<float>(surface_.widthTwips());
    const auto height = static_cast<float>(surface_.heightTwips());
    // The margin below the bottom edge is the half width, the others the half length.
    return sx <= width + zl && sx >= -zl && sy <= height + zb && sy >= -zl;
}

bool DesignView::changeZoom(float delta)
{
    // The zoom before the step is tested: from 1.0 a step of -0.25 reaches 0.75, and the next one
    // is refused. Zooming in is never refused.
    if (delta <= 0 && state_.ViewZoom <= 0.75f)
        return false;
    state_.ViewZoom += delta;
    return true;
}

void DesignView::moveView(float dx, float dy)
{
    // The offsets are in surface units, so 100 world units at a zoom of 2 shift the picture by
    // 200.
    state_.ViewX += dx * state_.ViewZoom;
    state_.ViewY += dy * state_.ViewZoom;
}

void DesignView::centerOnOrigin()
{
    state_.ViewX = static_cast<float>(surface_.widthTwips()) / 2;
    state_.ViewY = static_cast<float>(surface_.heightTwips()) / 2;
}

void DesignView::centerOnSpace()
{
    // Centring the origin first gives the base for the shift: with a width of 12000, a space at
    // 500 and a zoom of 2, ViewX becomes 6000 - 1000 = 5000.
    centerOnOrigin();
    state_.ViewX -= state_.CurrSpacePts[0].X * state_.ViewZoom;
    state_.ViewY -= state_.CurrSpacePts[0].Y * state_.ViewZoom;
}

std::string zoomLevelText(float zoom, char decimalSeparator) { return "Zoom Level:" + shownNumber(zoom, decimalSeparator); }

} // namespace tvo

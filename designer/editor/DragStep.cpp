/*
 * Converts one pointer move into edit actions, treating the two axes separately, and works out the
 * view origin for a zoom step. Nothing is kept between calls: the caller must feed the returned
 * anchors into the next move, or the same distance would be applied again.
 */
#include "designer/editor/DragStep.h"

#include <cmath>

namespace tvo {

namespace {

constexpr float ZoomStep = 0.25f;
constexpr float SmallestZoomOut = 0.75f;

int direction(float anchor, float pointer) { return anchor > pointer ? 1 : (anchor < pointer ? -1 : 0); }

bool steps(float anchor, float pointer, float grid)
{
    // The inequality matters for a grid of 0, where a resting pointer would otherwise count as a
    // step.
    return pointer != anchor && std::fabs(pointer - anchor) >= grid;
}

// Whole world units, halves to the even neighbour.
float wholeUnits(float value) { return std::nearbyint(value); }

void addAxisStep(const DragInput& in, bool xAxis, float delta, int sign, std::vector<DragAction>& out)
{
    using K = DragAction::Kind;
    const bool b = in.shift != 0;
    // Moving towards greater x has sign -1 and so turns by a positive angle: -5 * -1 = 5.
    // Fractions of a degree are cut off.
    const int turn = static_cast<int>(-in.angleStep * static_cast<float>(sign));
    const float dx = xAxis ? delta : 0.0f;
    const float dy = xAxis ? 0.0f : delta;
    switch (in.mode) {
    case EditMode::ZoomView:
        if (!xAxis)
            out.push_back({K::Zoom, 0, 0, 0, sign});
        break;
    case EditMode::TranslateView: out.push_back({K::MoveView, dx, dy}); break;
    case EditMode::TranslateSpace: out.push_back({K::MoveSpace, dx, dy, 0, 0, b}); break;
    case EditMode::RotateSpace:
        if (xAxis)
            out.push_back({K::RotateSpace, 0, 0, turn, 0, b});
        break;
    case EditMode::TranslateTrack: out.push_back({K::MoveTrack, dx, dy}); break;
    case EditMode::RotateTrack:
        if (xAxis)
            out.push_back({K::RotateTrack, 0, 0, turn});
        break;
    case EditMode::EditCorner: out.push_back({K::MoveCorner, wholeUnits(dx), wholeUnits(dy)}); break;
    case EditMode::PolyMode: break;
    }
}

} // namespace

DragResult dragStep(const DragInput& in)
{
    DragResult r{{}, in.anchorX, in.anchorY};
    if (in.buttons != 1)
        return r;
    // Screen distance to world units: 50 twips at zoom 2.5 are 20 units.
    r.dx = (in.x - in.anchorX) / in.zoom;
    r.dy = (in.y - in.anchorY) / in.zoom;
    r.xSteps = steps(in.anchorX, in.x, in.gridStep);
    r.ySteps = steps(in.anchorY, in.y, in.gridStep);
    // With a grid of 25, a move of 30 by 10 steps x only. The y anchor stays, so small moves add
    // up until they reach the grid.
    if (r.xSteps) {
        addAxisStep(in, true, r.dx, direction(in.anchorX, in.x), r.actions);
        r.anchorX = in.x;
    }
    if (r.ySteps) {
        addAxisStep(in, false, r.dy, direction(in.anchorY, in.y), r.actions);
        r.anchorY = in.y;
    }
    return r;
}

bool zoomOutRefused(int sign, float zoom) { return sign < 0 && zoom <= SmallestZoomOut; }

ViewOrigin zoomAbout(float viewX, float viewY, float zoom, float cx, float cy, int sign)
{
    // The zoom passed in is the one before the step. From origin 0, zoom 2.5 and cx 100, zooming
    // in gives -10; the world point 40 then lies at 40 * 2.75 - 10 = 100, as before.
    const float s = ZoomStep * static_cast<float>(sign);
    return {viewX + (viewX - cx) * s / zoom, viewY + (viewY - cy) * s / zoom};
}

} // namespace tvo

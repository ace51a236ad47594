#pragma once

#include "designer/editor/EditMode.h"

#include <vector>

namespace tvo {

// One edit step of a drag: what it changes and by how much (world units, degrees, zoom sign).
struct DragAction {
    enum class Kind { Zoom, MoveView, MoveSpace, RotateSpace, MoveTrack, RotateTrack, MoveCorner };
    Kind kind;
    float dx = 0.0f;
    float dy = 0.0f;
    int angle = 0;
    int zoomSign = 0; // +1 in, -1 out
    bool bufferOnly = false;
    friend bool operator==(const DragAction&, const DragAction&) = default;
};

// A pointer move with buttons held, against the drag anchors.
struct DragInput {
    EditMode mode;
    int buttons = 0; // bit 1 left, 2 right, 4 middle
    int shift = 0;   // bit 1 Shift, 2 Ctrl, 4 Alt
    float x = 0.0f;
    float y = 0.0f;
    float anchorX = 0.0f;
    float anchorY = 0.0f;
    float gridStep = 0.0f;
    float angleStep = 0.0f;
    float zoom = 1.0f;
};

// The steps of the move, x axis first, and the anchors after it. Only the left button alone
// drags; an axis steps once the pointer is a grid step or more from its anchor, by the whole
// distance, and its anchor then follows the pointer, whatever the mode does with that axis.
// The polygon tools take their own steps from the stepping axes and world deltas.
struct DragResult {
    std::vector<DragAction> actions;
    float anchorX = 0.0f;
    float anchorY = 0.0f;
    bool xSteps = false;
    bool ySteps = false;
    float dx = 0.0f;
    float dy = 0.0f;
};
DragResult dragStep(const DragInput& in);

// The view origin after a zoom step of sign s about the screen point (cx, cy), keeping the
// world point under it in place; nothing when the step is a refused zoom-out.
struct ViewOrigin {
    float ViewX;
    float ViewY;
};
bool zoomOutRefused(int sign, float zoom);
ViewOrigin zoomAbout(float viewX, float viewY, float zoom, float cx, float cy, int sign);

} // namespace tvo

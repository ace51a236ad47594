#pragma once

#include "designer/editor/PaintContext.h"

namespace tvo {

// The designer's overlays, drawn with the XOR pen so that drawing one again removes it:
// the selection of the current space with its centre of rotation and direction, the world
// centre of rotation, lane links, the P, N and A letters, the corner flags and the marks of
// the current corner's spaces. Letters and flags stay upright on the screen. An index that
// names nothing draws nothing.
class OverlayPainter {
public:
    explicit OverlayPainter(PaintContext context) : c_(context) {}

    void DrawSpaceSelection();
    void DrawSpaceCORMarker(float x, float y);
    void DrawTrackVectorArrow(float x, float y);
    void DrawWorldCORMarker();
    void DrawLaneLink(int lane, int space);
    void DrawPrimaryMarker(int lane, int space);
    void DrawNextMarker(int lane, int space);
    void DrawAdjacentMarker(int lane, int space);
    void DrawCornerFlag(int corner, BgrColor colour, int drawMode, int drawStyle);
    void DrawCornerSpaceMark(int lane, int space);

private:
    // The anchor of a letter half a space length behind (-1) or ahead (+1) of the centre.
    bool letterAnchor(int lane, int space, float side, PointF& anchor) const;
    void line(PointF a, PointF b, BgrColor colour, int drawStyle = 0);
    void box(float x1, float y1, float x2, float y2, BgrColor colour);

    PaintContext c_;
};

} // namespace tvo

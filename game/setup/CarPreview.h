#pragma once

#include "game/files/RaceClass.h"
#include "platform/Surface.h"

#include <vector>

namespace tvo {

// One polygon of a car preview in the preview's pixels, with its fill colour.
struct PreviewPolygon {
    std::vector<PixelPoint> points;
    int fill = 0;
};

// The class's car shape in a preview of w × h pixels: X × 50 and Y × 25, rounded half to
// even, then moved by half the preview's size and rounded again; colour code 1 fills with
// the body colour, 2 with the wing colour, anything else is the colour itself.
std::vector<PreviewPolygon> previewVertices(const std::vector<ShapePoly>& shape, int w, int h, int body, int wing);

// Draws the polygons on the surface: copy pen, black solid outline, solid fill.
void drawCarPreview(Surface& surface, const std::vector<PreviewPolygon>& polygons);

} // namespace tvo

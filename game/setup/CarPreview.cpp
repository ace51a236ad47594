/*
 * Turns a class's car shape into coloured pixel polygons and paints them. previewVertices does the
 * scaling and the choice of colours without a surface; drawCarPreview paints its result unchanged,
 * so the polygons have to be made again for another preview size or other colours.
 */
#include "game/setup/CarPreview.h"

#include "platform/Units.h"

namespace tvo {

std::vector<PreviewPolygon> previewVertices(const std::vector<ShapePoly>& shape, int w, int h, int body, int wing)
{
    std::vector<PreviewPolygon> polygons;
    polygons.reserve(shape.size());
    for (const ShapePoly& poly : shape) {
        PreviewPolygon out;
        out.fill = poly.Color == BodyColorCode ? body : poly.Color == WingColorCode ? wing : poly.Color;
        for (const ShapeVertex& v : poly.Vtxs) {
            // Rounding before the shift matters: a Y of 0.5 gives 12.5, which rounds to the even
            // 12, so with h = 80 the point lands on 52.
            const double x = roundHalfEven(static_cast<double>(v.X) * 50.0);
            const double y = roundHalfEven(static_cast<double>(v.Y) * 25.0);
            out.points.push_back({roundToInt(x + w / 2.0), roundToInt(y + h / 2.0)});
        }
        polygons.push_back(std::move(out));
    }
    return polygons;
}

void drawCarPreview(Surface& surface, const std::vector<PreviewPolygon>& polygons)
{
    surface.setDrawMode(DrawModes::CopyPen);
    surface.setDrawStyle(DrawStyles::Solid);
    surface.setFillStyle(FillStyles::Solid);
    surface.setForeColor(0x000000);
    // Polygons are painted in list order, so a later one covers an earlier one where they overlap.
    for (const PreviewPolygon& polygon : polygons) {
        surface.setFillColor(static_cast<BgrColor>(polygon.fill));
        surface.polygon(polygon.points);
    }
}

} // namespace tvo

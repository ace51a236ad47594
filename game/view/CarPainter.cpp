/*
 * Draws cars and hazards as polygons laid on a space of the track. Both functions look up the
 * space, build a frame from its first vertex and rotation, place the shape's vertices through that
 * frame and hand the result to DrawPolygon. Lookups that find nothing end the call before the
 * surface is touched.
 */
#include "game/view/CarPainter.h"

#include "game/files/RaceState.h"
#include "game/view/primitives/DrawPrimitives.h"
#include "game/view/SpaceFrame.h"

#include <array>
#include <vector>

namespace tvo {

namespace {

// The shape's vertices in whole world units on the space, unit X times the half length and
// unit Y times the half width.
std::vector<PolyPoint> placedShape(const ShapePoly& shape, const SpaceFrame& frame)
{
    std::vector<PolyPoint> points;
    points.reserve(shape.Vtxs.size());
    for (const ShapeVertex& v : shape.Vtxs)
        points.push_back(frame.vertex(v.X * SpaceHalfLength, v.Y * SpaceHalfWidth));
    return points;
}

// The two codes are tested first, so a shape can never have a literal colour equal to one of them.
BgrColor shapeColor(const ShapePoly& shape, BgrColor body, BgrColor wing)
{
    if (shape.Color == BodyColorCode)
        return body;
    if (shape.Color == WingColorCode)
        return wing;
    return static_cast<BgrColor>(shape.Color);
}

} // namespace

void DrawCar(const TrackScene& scene, int status, int location, BgrColor bodyColor, BgrColor wingColor,
             int drawMode, int drawStyle, int fillStyle)
{
    const RaceState& race = scene.race;
    if (scene.hideCars || status >= CarStatus::Finished || race.CurrRound == 0)
        return;
    const Space* s = race.Track.spaceAt(location);
    if (!s)
        return;
    // The sum is not reduced to one turn: a spun-out car on a space at 270 passes 450 to the
    // frame.
    const int angle = s->Rotation + (status == CarStatus::SpunOut ? 180 : 0);
    const SpaceFrame frame{s->Vtx[0].X, s->Vtx[0].Y, angle};
    // List order is paint order: where polygons overlap, a later one is drawn over an earlier one.
    for (const ShapePoly& shape : race.RaceClass.CarShape) {
        const BgrColor colour = shapeColor(shape, bodyColor, wingColor);
        const BgrColor outline = fillStyle == FillStyles::Transparent ? colour : TrackColors::Black;
        DrawPolygon(scene.surface, scene.view, placedShape(shape, frame), outline, drawMode, drawStyle, colour,
                    fillStyle);
    }
}

void DrawHazard(const TrackScene& scene, int index)
{
    const RaceState& race = scene.race;
    if (index < 0 || index >= static_cast<int>(race.Hazards.size()))
        return;
    const Hazard& hazard = race.Hazards[std::size_t(index)];
    const Space* s = race.Track.spaceAt(hazard.Location);
    const Car* car = race.car(hazard.Car);
    // The kind indexes HazardShape below, so its range is checked first. Neither the car's status
    // nor hideCars is consulted here, so a hazard is still drawn after its car has finished.
    if (!s || !car || hazard.Color < 0 || hazard.Color >= HazardShapeCount)
        return;
    const ShapePoly& shape = race.RaceClass.HazardShape[std::size_t(hazard.Color)];
    const SpaceFrame frame{s->Vtx[0].X, s->Vtx[0].Y, s->Rotation};
    const BgrColor fill = shapeColor(shape, BgrColor(car->Color[0]), BgrColor(car->Color[1]));
    DrawPolygon(scene.surface, scene.view, placedShape(shape, frame), TrackColors::Black, DrawModes::CopyPen,
                DrawStyles::Solid, fill, FillStyles::Solid);
}

} // namespace tvo

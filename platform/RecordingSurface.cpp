/*
 * Logs drawing calls instead of painting them. Each drawing method hands its numbers and colour to
 * record(), which appends one entry to calls_ with a copy of the state in force. Polygon and text
 * then add their own data through the returned reference.
 */
#include "platform/RecordingSurface.h"

#include <utility>

namespace tvo {

// The reference points into calls_, so use it before the next record() or forget(), which may move
// or destroy the entry.
SurfaceCall& RecordingSurface::record(SurfaceCall::Kind kind, std::vector<double> args,
                                      BgrColor colour)
{
    SurfaceCall& call = calls_.emplace_back();
    call.kind = kind;
    call.state = state();
    call.args = std::move(args);
    call.colour = colour;
    return call;
}

// setBackColor() stores the new colour before it calls clear(), so the entry already carries it.
void RecordingSurface::clear() { record(SurfaceCall::Kind::Clear, {}, state().backColor); }

void RecordingSurface::line(double x1, double y1, double x2, double y2, BgrColor colour)
{
    record(SurfaceCall::Kind::Line, {x1, y1, x2, y2}, colour);
}

void RecordingSurface::box(double x1, double y1, double x2, double y2, BgrColor colour)
{
    record(SurfaceCall::Kind::Box, {x1, y1, x2, y2}, colour);
}

void RecordingSurface::circle(double cx, double cy, double radius, BgrColor colour)
{
    record(SurfaceCall::Kind::Circle, {cx, cy, radius}, colour);
}

void RecordingSurface::arc(double cx, double cy, double radius, BgrColor colour,
                           double startAngle, double endAngle, double aspect)
{
    record(SurfaceCall::Kind::Arc, {cx, cy, radius, startAngle, endAngle, aspect}, colour);
}

void RecordingSurface::polygon(std::span<const PixelPoint> points)
{
    record(SurfaceCall::Kind::Polygon, {}, state().foreColor)
        .points.assign(points.begin(), points.end());
}

void RecordingSurface::printText(double x, double y, const std::string& text)
{
    record(SurfaceCall::Kind::Text, {x, y}, state().foreColor).text = text;
}

void RecordingSurface::flushNow() { record(SurfaceCall::Kind::Flush, {}); }

} // namespace tvo

/*
 * Turns points about a centre, with every turn going through AngleTurn so that single points and
 * batches agree exactly, and tells by signed areas and offsets on which side of an edge or line a
 * point lies.
 */
#include "track/Geometry.h"

#include <cmath>

namespace tvo {
namespace {

constexpr double Pi = 3.14159265358979;

float radians(int angle) { return static_cast<float>(angle * (Pi / 180.0)); }

// The offset of a point from the centre, rounded to float before the turn.
double offset(float p, float c) { return static_cast<float>(static_cast<double>(p) - c); }

} // namespace

AngleTurn::AngleTurn(int angle)
{
    const double a = radians(angle);
    cos_ = std::cos(a);
    sin_ = std::sin(a);
}

double AngleTurn::x(float px, float py, float cx, float cy) const
{
    return cx + (offset(px, cx) * cos_ - offset(py, cy) * sin_);
}

double AngleTurn::y(float px, float py, float cx, float cy) const
{
    return cy + (offset(px, cx) * sin_ + offset(py, cy) * cos_);
}

double RotateX(float x, float y, int angle, float cx, float cy) { return AngleTurn(angle).x(x, y, cx, cy); }

double RotateY(float x, float y, int angle, float cx, float cy) { return AngleTurn(angle).y(x, y, cx, cy); }

void RotatePoint(float& x, float& y, int angle, float cx, float cy)
{
    const AngleTurn turn(angle);
    // The new x waits in a local because y must be turned from the old x.
    const float turnedX = static_cast<float>(turn.x(x, y, cx, cy));
    y = static_cast<float>(turn.y(x, y, cx, cy));
    x = turnedX;
}

double TriangleArea(double x1, double y1, double x2, double y2, double x3, double y3)
{
    const double sum = x2 * y3 - y2 * x3 - y3 * x1 + y1 * x3 + y2 * x1 - y1 * x2;
    return 0.5 * sum;
}

bool PointInQuad(double px, double py, double x1, double y1, double x2, double y2,
                 double x3, double y3, double x4, double y4)
{
    // A point on an edge gives area 0 and counts as outside. The four areas add up to the quad's
    // own signed area, so corners given anticlockwise fail for every point.
    return TriangleArea(x1, y1, x2, y2, px, py) > 0 && TriangleArea(x2, y2, x3, y3, px, py) > 0
        && TriangleArea(x3, y3, x4, y4, px, py) > 0 && TriangleArea(x4, y4, x1, y1, px, py) > 0;
}

float LineOffsetY(float px, float py, float x1, float y1, float x2, float y2)
{
    if (x1 == x2) x1 = static_cast<float>(static_cast<double>(x1) + 0.1);
    const double slope = (static_cast<double>(y2) - y1) / (static_cast<double>(x2) - x1);
    // For the line (0,0) to (10,5) and the point (4,3), slope 0.5 puts the line at y 2, so the
    // result is 1.
    return static_cast<float>((static_cast<double>(py) - y1) - slope * (static_cast<double>(px) - x1));
}

} // namespace tvo

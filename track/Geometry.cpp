#include "track/Geometry.h"

#include <cmath>

namespace tvo {
namespace {

constexpr double Pi = 3.14159265358979;

float radians(int angle) { return static_cast<float>(angle * (Pi / 180.0)); }

struct Turn {
    double bracketX;
    double bracketY;
};

Turn turn(float x, float y, int angle, float cx, float cy)
{
    const double a = radians(angle);
    const double dx = static_cast<float>(static_cast<double>(x) - cx);
    const double dy = static_cast<float>(static_cast<double>(y) - cy);
    return {dx * std::cos(a) - dy * std::sin(a), dx * std::sin(a) + dy * std::cos(a)};
}

} // namespace

double RotateX(float x, float y, int angle, float cx, float cy)
{
    return cx + turn(x, y, angle, cx, cy).bracketX;
}

double RotateY(float x, float y, int angle, float cx, float cy)
{
    return cy + turn(x, y, angle, cx, cy).bracketY;
}

void RotatePoint(float& x, float& y, int angle, float cx, float cy)
{
    const Turn t = turn(x, y, angle, cx, cy);
    x = static_cast<float>(cx + t.bracketX);
    y = static_cast<float>(cy + t.bracketY);
}

double TriangleArea(double x1, double y1, double x2, double y2, double x3, double y3)
{
    const double sum = x2 * y3 - y2 * x3 - y3 * x1 + y1 * x3 + y2 * x1 - y1 * x2;
    return 0.5 * sum;
}

bool PointInQuad(double px, double py, double x1, double y1, double x2, double y2,
                 double x3, double y3, double x4, double y4)
{
    return TriangleArea(x1, y1, x2, y2, px, py) > 0 && TriangleArea(x2, y2, x3, y3, px, py) > 0
        && TriangleArea(x3, y3, x4, y4, px, py) > 0 && TriangleArea(x4, y4, x1, y1, px, py) > 0;
}

float LineOffsetY(float px, float py, float x1, float y1, float x2, float y2)
{
    if (x1 == x2) x1 = static_cast<float>(static_cast<double>(x1) + 0.1);
    const double slope = (static_cast<double>(y2) - y1) / (static_cast<double>(x2) - x1);
    return static_cast<float>((static_cast<double>(py) - y1) - slope * (static_cast<double>(px) - x1));
}

} // namespace tvo

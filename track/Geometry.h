#pragma once

namespace tvo {

// Plane geometry on world coordinates (Y down the screen; positive angles turn clockwise
// on the screen). The results follow fixed single-precision rounding points so that both
// programs compute the very same corners: the angle in radians and the offsets from the
// centre are rounded to float before the double-precision turn.

// x of (x, y) turned by `angle` whole degrees about (cx, cy).
double RotateX(float x, float y, int angle, float cx, float cy);
// y of (x, y) turned by `angle` whole degrees about (cx, cy).
double RotateY(float x, float y, int angle, float cx, float cy);
// Turns (x, y) in place about (cx, cy); both results are computed from the point as given.
void RotatePoint(float& x, float& y, int angle, float cx, float cy);

// A turn by `angle` whole degrees for many points: the same results as RotateX and RotateY,
// the sine and cosine computed once.
class AngleTurn {
public:
    explicit AngleTurn(int angle);
    double x(float px, float py, float cx, float cy) const;
    double y(float px, float py, float cx, float cy) const;

private:
    double cos_;
    double sin_;
};

// Signed area: positive when the points run clockwise on the screen, 0 when collinear.
double TriangleArea(double x1, double y1, double x2, double y2, double x3, double y3);
// True when (px, py) lies strictly inside the quad whose corners run clockwise on the screen.
bool PointInQuad(double px, double py, double x1, double y1, double x2, double y2,
                 double x3, double y3, double x4, double y4);
// Signed vertical offset of (px, py) from the line through (x1, y1), (x2, y2): positive below.
// A vertical line is nudged by 0.1 in x; the result is not finite when that nudge is lost.
float LineOffsetY(float px, float py, float x1, float y1, float x2, float y2);

} // namespace tvo

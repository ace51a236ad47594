#pragma once

#include "platform/Units.h"

#include <cmath>
#include <span>
#include <string>

namespace tvo {

// Draw mode codes: how the pen combines with the pixels already there.
namespace DrawModes {
inline constexpr int Blackness = 1;
inline constexpr int Invert = 6;   // every touched pixel is inverted, the colour is ignored
inline constexpr int XorPen = 7;   // drawn twice, a figure disappears
inline constexpr int Nop = 11;
inline constexpr int CopyPen = 13; // normal drawing
inline constexpr int Whiteness = 16;
} // namespace DrawModes

// Line styles; the broken styles only apply at a draw width of 1, wider lines are solid.
namespace DrawStyles {
inline constexpr int Solid = 0;
inline constexpr int Dash = 1;
inline constexpr int Dot = 2;
inline constexpr int DashDot = 3;
inline constexpr int DashDotDot = 4;
inline constexpr int Transparent = 5; // no outline at all
inline constexpr int InsideSolid = 6;
} // namespace DrawStyles

// Interior of polygons, circles and boxes. Hatch lines are drawn in the fill colour and
// leave the picture below visible between them.
namespace FillStyles {
inline constexpr int Solid = 0;
inline constexpr int Transparent = 1;
inline constexpr int HorizontalLine = 2;
inline constexpr int VerticalLine = 3;
inline constexpr int UpwardDiagonal = 4;
inline constexpr int DownwardDiagonal = 5;
inline constexpr int Cross = 6;
inline constexpr int DiagonalCross = 7;
} // namespace FillStyles

struct SurfaceFont {
    std::string name = "Arial";
    double pointSize = 8.25;
    bool bold = false;
    bool italic = false;

    bool operator==(const SurfaceFont&) const = default;
};

// The drawing properties that persist between calls, as a picture box keeps them.
struct SurfaceState {
    BgrColor foreColor = 0x000000;
    BgrColor backColor = 0xFFFFFF;
    BgrColor fillColor = 0x000000;
    int fillStyle = FillStyles::Transparent;
    int drawMode = DrawModes::CopyPen;
    int drawStyle = DrawStyles::Solid;
    int drawWidth = 1; // pixels
    SurfaceFont font;

    bool operator==(const SurfaceState&) const = default;
};

// A point on the surface in whole pixels.
struct PixelPoint {
    int x = 0;
    int y = 0;

    bool operator==(const PixelPoint&) const = default;
};

// True when a coordinate in twips is finite and its pixel lies within the 32-bit range.
inline bool isDrawableTwips(double twips)
{
    return std::isfinite(twips) && std::fabs(twips / TwipsPerPixel) <= 2147483647.0;
}

// An immediate-mode picture surface measured in twips (TwipsPerPixel to the pixel).
// Every operation draws at once with the state in force; the state stays set until it is
// changed again. Coordinates that are not finite or lie beyond the pixel range of the
// surface are refused: the operation draws nothing.
class Surface {
public:
    virtual ~Surface() = default;

    const SurfaceState& state() const { return state_; }

    void setForeColor(BgrColor c) { state_.foreColor = c; }
    void setFillColor(BgrColor c) { state_.fillColor = c; }
    void setFillStyle(int style) { state_.fillStyle = style; }
    void setDrawMode(int mode) { state_.drawMode = mode; }
    void setDrawStyle(int style) { state_.drawStyle = style; }
    void setDrawWidth(int pixels) { state_.drawWidth = pixels < 1 ? 1 : pixels; }
    void setFont(const SurfaceFont& font) { state_.font = font; }
    // Setting the back colour also clears the surface to it.
    void setBackColor(BgrColor c)
    {
        state_.backColor = c;
        clear();
    }

    // Fills the whole surface with the back colour.
    virtual void clear() = 0;
    // A straight line in colour with the current mode, style and width.
    virtual void line(double x1, double y1, double x2, double y2, BgrColor colour) = 0;
    // The axis-parallel rectangle with opposite corners (x1, y1) and (x2, y2): outline in
    // colour, interior by the fill colour and fill style.
    virtual void box(double x1, double y1, double x2, double y2, BgrColor colour) = 0;
    // A circle outlined in colour, interior by the fill colour and fill style.
    virtual void circle(double cx, double cy, double radius, BgrColor colour) = 0;
    // An elliptic arc, counter-clockwise on the screen from start to end (radians, 0 pointing
    // right). With aspect below 1 the radius is the horizontal half-axis and radius × aspect
    // the vertical one; above 1 the radius is the vertical half-axis.
    virtual void arc(double cx, double cy, double radius, BgrColor colour, double startAngle,
                     double endAngle, double aspect) = 0;
    // A polygon given in pixels: outline in the fore colour, interior by the fill state,
    // filled by the odd-even rule.
    virtual void polygon(std::span<const PixelPoint> points) = 0;
    // Text whose top left lies at (x, y), in the fore colour and font, background untouched.
    virtual void printText(double x, double y, const std::string& text) = 0;

    // Size of the surface in twips, read afresh at every use.
    virtual int widthTwips() const = 0;
    virtual int heightTwips() const = 0;
    virtual bool isVisible() const = 0;
    // Shows what has been drawn on screen now, for code that draws in a loop without
    // returning to the event loop.
    virtual void flushNow() = 0;

private:
    SurfaceState state_;
};

} // namespace tvo

#pragma once

#include "platform/Surface.h"

#include <string>
#include <vector>

namespace tvo {

// One drawing call as the recording surface saw it, with the state in force at the time.
struct SurfaceCall {
    enum class Kind { Clear, Line, Box, Circle, Arc, Polygon, Text, Flush };

    Kind kind = Kind::Clear;
    SurfaceState state;
    // Coordinates in twips: line and box x1, y1, x2, y2; circle cx, cy, r;
    // arc cx, cy, r, start, end, aspect; text x, y.
    std::vector<double> args;
    BgrColor colour = 0;
    std::vector<PixelPoint> points; // polygon vertices in pixels
    std::string text;
};

// A surface that draws nothing and logs every drawing call, for painter tests.
class RecordingSurface : public Surface {
public:
    explicit RecordingSurface(int widthTwips = 9000, int heightTwips = 6000)
        : width_(widthTwips), height_(heightTwips)
    {
    }

    const std::vector<SurfaceCall>& calls() const { return calls_; }
    void forget() { calls_.clear(); }
    void setSize(int widthTwips, int heightTwips)
    {
        width_ = widthTwips;
        height_ = heightTwips;
    }
    void setVisible(bool visible) { visible_ = visible; }

    void clear() override;
    void line(double x1, double y1, double x2, double y2, BgrColor colour) override;
    void box(double x1, double y1, double x2, double y2, BgrColor colour) override;
    void circle(double cx, double cy, double radius, BgrColor colour) override;
    void arc(double cx, double cy, double radius, BgrColor colour, double startAngle,
             double endAngle, double aspect) override;
    void polygon(std::span<const PixelPoint> points) override;
    void printText(double x, double y, const std::string& text) override;

    int widthTwips() const override { return width_; }
    int heightTwips() const override { return height_; }
    bool isVisible() const override { return visible_; }
    void flushNow() override;

private:
    SurfaceCall& record(SurfaceCall::Kind kind, std::vector<double> args, BgrColor colour = 0);

    std::vector<SurfaceCall> calls_;
    int width_;
    int height_;
    bool visible_ = true;
};

} // namespace tvo

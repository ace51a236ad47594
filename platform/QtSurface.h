#pragma once

#include "platform/Surface.h"

#include <QImage>
#include <QPainter>
#include <QSize>

#include <functional>
#include <memory>
#include <optional>

namespace tvo {

// A Surface that draws into a QImage kept between calls, without antialiasing, so that a
// figure drawn twice with the XOR pen restores every pixel. The image is RGB32 at the given
// device pixel ratio; coordinates are logical pixels of TwipsPerPixel twips. One painter stays
// open across calls and is closed whenever the picture is read or resized. At whole pixel
// ratios solid fills (fillSolidPolygon) and thin solid outlines and lines (drawThinOutline,
// drawThinLine) are drawn straight into the image, since QPainter's cost for each of the many
// small figures of a track is mostly its set-up; everything else goes through the painter.
class QtSurface : public Surface {
public:
    // What the owner of the surface (the widget) is told.
    struct Hooks {
        std::function<void()> changed; // the first drawing since the picture was last shown
        std::function<void()> flush;   // flushNow(): show the picture at once
        std::function<bool()> visible; // isVisible(); true when not given
        std::function<QSize()> size;   // the wanted logical size, followed before drawing
    };

    explicit QtSurface(QSize logicalSize = QSize(0, 0), qreal devicePixelRatio = 1.0);
    ~QtSurface() override;
    QtSurface(const QtSurface&) = delete;
    QtSurface& operator=(const QtSurface&) = delete;

    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    // The picture so far; drawing after this call does not change a copy taken of it.
    const QImage& picture();
    // Marks the picture as shown, so that the next drawing reports a change again.
    void markShown() { changed_ = false; }

    QSize logicalSize() const { return size_; }
    qreal devicePixelRatio() const { return image_.devicePixelRatio(); }
    // New size and pixel ratio: the picture is kept where the sizes overlap (when the ratio
    // stays) and the rest is the back colour.
    void resize(QSize logicalSize, qreal devicePixelRatio);

    void clear() override;
    void line(double x1, double y1, double x2, double y2, BgrColor colour) override;
    void box(double x1, double y1, double x2, double y2, BgrColor colour) override;
    void circle(double cx, double cy, double radius, BgrColor colour) override;
    void arc(double cx, double cy, double radius, BgrColor colour, double startAngle,
             double endAngle, double aspect) override;
    void polygon(std::span<const PixelPoint> points) override;
    void printText(double x, double y, const std::string& text) override;

    int widthTwips() const override { return wantedSize().width() * TwipsPerPixel; }
    int heightTwips() const override { return wantedSize().height() * TwipsPerPixel; }
    bool isVisible() const override { return !hooks_.visible || hooks_.visible(); }
    void flushNow() override;

private:
    // The open painter with the draw mode in force, or null when the mode draws nothing.
    QPainter* painterFor();
    QPen pen(BgrColor colour) const;
    QBrush brush() const;
    // Set the painter's pen and brush only when they change: building and setting them costs
    // more than drawing a small figure.
    void usePen(QPainter& p, BgrColor colour);
    void useNoPen(QPainter& p);
    void useBrush(QPainter& p);
    void useNoBrush(QPainter& p);
    // The device pixels to the logical pixel when the ratio is a whole number, else 0.
    int wholeScale() const;
    void finishPainting();
    void touched();
    QSize wantedSize() const { return hooks_.size ? hooks_.size() : size_; }
    // Follows the owner's size (a hidden widget is resized without telling anyone).
    void followSize();

    QImage image_;
    QSize size_;
    std::unique_ptr<QPainter> painter_;
    // What the open painter was last given; NoPen and NoBrush have a key of their own.
    struct PenKey {
        BgrColor colour;
        int style;
        int width;
        bool operator==(const PenKey&) const = default;
    };
    struct BrushKey {
        BgrColor colour;
        int style;
        bool operator==(const BrushKey&) const = default;
    };
    std::optional<PenKey> penKey_;
    std::optional<BrushKey> brushKey_;
    int compositionKey_ = -1;
    Hooks hooks_;
    bool changed_ = false;
};

} // namespace tvo

/*
 * Compares the program's own fills, outlines and thin lines on a QImage with what QPainter draws,
 * or with another drawing by the same code where QPainter's result can differ. Some tests call the
 * raster functions directly, with draw modes 13 (copy), 7 (XOR) and 6 (invert); the others go
 * through a QtSurface. Exact matches are compared byte by byte over a noisy background; strokes at
 * ratio 2 only have to lie within a pixel of QPainter's. Random shapes come from fixed seeds, so a
 * failure comes back on the next run.
 */
#include "platform/QtPolygonFill.h"
#include "platform/QtSurface.h"
#include "platform/QtThinLine.h"

#include "platform/QtTestApp.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cstring>
#include <random>
#include <vector>

namespace tvo {
namespace {

// A picture with a different colour in nearly every pixel, for the raster operations.
QImage noise(QSize device, qreal ratio, unsigned seed)
{
    QImage image(device, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // The same seed gives the same picture, so a test can build its background again from a
    // number.
    std::mt19937 random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The alpha byte is set to full in each pixel, as QPainter leaves it in this format.
        // Random values there would make the byte comparison fail for no reason.
        for (int x = 0; x < image.width(); ++x)
            row[x] = 0xFF000000u | (random() & 0xFFFFFFu);
    }
    return image;
}

// Every byte alike, the unused alpha byte too.
bool sameBits(const QImage& a, const QImage& b)
{
    // The sizes must agree before the rows are compared, or memcmp could read past the shorter
    // one. Four bytes per pixel is right for the RGB32 images used here. QImage's own comparison
    // skips the unused byte of that format.
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(a.width()) * 4) != 0)
            return false;
    return true;
}

// Shapes of every kind within and around a 40 x 30 picture: convex, self-intersecting,
// degenerate, long and thin, with edges through pixel centres, reaching far outside.
std::vector<std::vector<QPoint>> polygons(unsigned seed, int count)
{
    std::mt19937 random(seed);
    // The distribution is left to the standard library, so a seed repeats its shapes within one
    // build but may give others elsewhere.
    auto coordinate = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::vector<std::vector<QPoint>> shapes = {
        {{0, 0}, {7, 21}, {15, 3}},
        {{3, 3}, {33, 27}, {3, 27}, {33, 3}},
        {{5, 5}, {5, 5}, {20, 5}},
        {{-100000, 5}, {100000, 9}, {3, 25}},
        {{1, 1}, {38, 2}, {38, 3}, {1, 2}},
        {{20, -5}, {45, 15}, {20, 35}, {-5, 15}},
    };
    // The six fixed shapes come first and count towards the total, so 300 means 294 random ones.
    while (int(shapes.size()) < count) {
        std::vector<QPoint> shape(size_t(coordinate(3, 9)));
        // About one shape in five spreads far beyond the picture to exercise clipping; the rest
        // stay within three pixels of it.
        const bool wide = coordinate(0, 4) == 0;
        for (QPoint& point : shape)
            point = wide ? QPoint(coordinate(-60, 100), coordinate(-60, 90)) : QPoint(coordinate(-3, 43), coordinate(-3, 33));
        shapes.push_back(shape);
    }
    return shapes;
}

TEST(QtPolygonFill, CoversExactlyThePixelsQPainterFills)
{
    test::qtTestApp();
    const QSize logical(40, 30);
    int compared = 0;
    for (int scale : {1, 2}) {
        for (int mode : {13, 7, 6}) {
            unsigned seed = 1;
            for (const std::vector<QPoint>& shape : polygons(unsigned(10 * scale + mode), 300)) {
                SCOPED_TRACE(testing::Message() << "scale " << scale << ", mode " << mode << ", shape " << seed);
                // The background changes with every shape, and both pictures start from the same
                // one, so XOR and invert are tested on many different pixel values.
                QImage ours = noise(logical * scale, scale, ++seed);
                QImage qts = ours.copy();
                std::vector<QPoint> device;
                // fillSolidPolygon works in device pixels, so the points are scaled here: (7, 21)
                // becomes (14, 42) at scale 2. QPainter gets the logical points and scales them by
                // the picture's ratio.
                for (QPoint point : shape)
                    device.push_back(point * scale);
                ASSERT_TRUE(fillSolidPolygon(ours, device.data(), qsizetype(device.size()), 0xFF12AB34u, mode));
                QPainter painter(&qts);
                // This shows what the mode numbers mean in Qt's terms: 13 paints over, 7 combines
                // by XOR, and 6 inverts what is there whatever the colour.
                painter.setCompositionMode(mode == 13  ? QPainter::CompositionMode_SourceOver
                                           : mode == 7 ? QPainter::RasterOp_SourceXorDestination
                                                       : QPainter::RasterOp_NotDestination);
                // Without this QPainter would add an outline and cover more pixels than the fill
                // alone.
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(0x12, 0xAB, 0x34));
                // Where a shape crosses itself, parts enclosed an even number of times stay empty,
                // and fillSolidPolygon has to follow the same rule.
                painter.drawPolygon(shape.data(), int(shape.size()), Qt::OddEvenFill);
                painter.end();
                ASSERT_TRUE(sameBits(ours, qts));
                ++compared;
            }
        }
    }
    // Two scales, three modes and 300 shapes make 1800. The count would reveal a loop that ran
    // short.
    EXPECT_EQ(compared, 1800);
}

TEST(QtPolygonFill, LeavesOtherModesAndFarPointsToQPainter)
{
    // Only the return values matter here, so the picture is left without a colour. False tells the
    // caller that nothing was done and QPainter has to draw.
    QImage image(10, 10, QImage::Format_RGB32);
    const QPoint triangle[] = {{0, 0}, {9, 0}, {0, 9}};
    const QPoint far[] = {{0, 0}, {SolidFillLimit + 1, 0}, {0, 9}};
    EXPECT_FALSE(fillSolidPolygon(image, triangle, 3, 0xFFFFFFFFu, 9));
    // One coordinate is a single step above the limit, which is enough to hand the whole shape
    // back.
    EXPECT_FALSE(fillSolidPolygon(image, far, 3, 0xFFFFFFFFu, 13));
    // Two points enclose no area. That counts as done, with nothing to fill, and not as a case for
    // QPainter.
    EXPECT_TRUE(fillSolidPolygon(image, triangle, 2, 0xFFFFFFFFu, 13));
}

// The picture of a surface at ratio 1, every pixel made a block of scale x scale.
QImage blownUp(const QImage& image, int scale)
{
    // Integer division maps each block back to its source: at scale 2 the pixels (4, 2) to (5, 3)
    // all read (2, 1).
    QImage big(image.size() * scale, QImage::Format_RGB32);
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            big.setPixel(x, y, image.pixel(x / scale, y / scale));
    return big;
}

QImage drawn(qreal ratio, int mode, int fillStyle, const std::vector<PixelPoint>& shape)
{
    // Draws one polygon on a fresh surface with a black background, so whatever isn't black comes
    // from the shape. The settings come before the polygon because it is drawn with those in force
    // at that moment.
    QtSurface s(QSize(40, 30), ratio);
    s.setBackColor(0x000000);
    s.setForeColor(0xFFFFFF);
    s.setFillColor(0x2080F0);
    s.setFillStyle(fillStyle);
    s.setDrawMode(mode);
    s.polygon(shape);
    QImage picture = s.picture();
    // From here on the picture is measured in device pixels: 40 x 30 at ratio 2 is returned as 80
    // x 60 at ratio 1.
    picture.setDevicePixelRatio(1.0);
    return picture;
}

TEST(QtThinLine, AtRatioTwoAxisParallelOutlinesCoverTheirLogicalPixels)
{
    test::qtTestApp();
    // An L with a notch, a frame reaching far out of the picture, a lone pixel-wide bar.
    const std::vector<std::vector<PixelPoint>> shapes = {
        {{3, 3}, {30, 3}, {30, 12}, {14, 12}, {14, 26}, {3, 26}},
        {{-500000, 5}, {20, 5}, {20, 900000}, {-500000, 900000}},
        {{10, 20}, {35, 20}, {35, 21}, {10, 21}},
    };
    for (int mode : {DrawModes::CopyPen, DrawModes::XorPen, DrawModes::Invert})
        for (int fillStyle : {FillStyles::Transparent, FillStyles::Solid})
            for (size_t i = 0; i < shapes.size(); ++i) {
                SCOPED_TRACE(testing::Message() << "mode " << mode << ", fill " << fillStyle << ", shape " << i);
                // Drawing at ratio 2 has to equal drawing at ratio 1 and then enlarging: the
                // corner pixel (3, 3) becomes the device pixels 6 and 7 both ways. A stroke
                // centred on the path would be shifted against that.
                EXPECT_EQ(drawn(2.0, mode, fillStyle, shapes[i]), blownUp(drawn(1.0, mode, fillStyle, shapes[i]), 2));
            }
}

// The pixels of an image that are not black.
std::vector<QPoint> inked(const QImage& image)
{
    std::vector<QPoint> points;
    // The result is meaningful only for pictures drawn on black. An outline in black would count
    // as absent.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(0, 0, 0))
                points.emplace_back(x, y);
    return points;
}

// True when every point of a has an inked pixel of b at most one pixel away.
bool near(const std::vector<QPoint>& a, const QImage& b)
{
    // The check goes one way and holds trivially for an empty list, so callers run it in both
    // directions: once to find stray pixels in our drawing, once to find gaps in it.
    for (QPoint p : a) {
        bool found = false;
        for (int dy = -1; dy <= 1 && !found; ++dy)
            for (int dx = -1; dx <= 1 && !found; ++dx) {
                const QPoint q = p + QPoint(dx, dy);
                // The bounds are tested first because a neighbour of a pixel at the edge can lie
                // outside the picture.
                found = b.rect().contains(q) && b.pixel(q) != qRgb(0, 0, 0);
            }
        if (!found)
            return false;
    }
    return true;
}

TEST(QtThinLine, AtRatioTwoOutlinesFollowQPaintersStrokeOfTheLogicalPixels)
{
    test::qtTestApp();
    std::mt19937 random(7);
    for (int n = 0; n < 60; ++n) {
        SCOPED_TRACE(n);
        // A convex eight-cornered shape like a space of the track, at a random size and tilt.
        const double cx = 20 + random() % 11 - 5, cy = 15 + random() % 7 - 3;
        // Steps of a hundredth up to 6.27 let the tilt cover nearly a full turn in radians.
        const double rx = 4 + random() % 15, ry = 3 + random() % 11, tilt = (random() % 628) / 100.0;
        std::vector<PixelPoint> shape;
        std::vector<QPoint> qtShape;
        for (int k = 0; k < 8; ++k) {
            // The corners sit every 45 degrees on an ellipse, which is then turned by the tilt and
            // rounded to whole pixels. Corner 2 starts at (0, ry), for instance.
            const double a = k * 3.14159265358979 / 4, x = rx * std::cos(a), y = ry * std::sin(a);
            const QPoint p(int(std::lround(cx + x * std::cos(tilt) - y * std::sin(tilt))),
                           int(std::lround(cy + x * std::sin(tilt) + y * std::cos(tilt))));
            shape.push_back({p.x(), p.y()});
            qtShape.push_back(p);
        }
        const QImage ours = drawn(2.0, DrawModes::CopyPen, FillStyles::Transparent, shape);
        // QPainter strokes along the path, centred on it; the logical pixel of a corner lies
        // half a logical pixel down and to the right.
        QImage qts(80, 60, QImage::Format_RGB32);
        qts.fill(Qt::black);
        qts.setDevicePixelRatio(2.0);
        {
            // The inner block ends the painter before the picture's ratio is changed and its
            // pixels are read.
            QPainter painter(&qts);
            painter.translate(0.5, 0.5);
            QPen pen(Qt::white, 2.0);
            // A cosmetic pen ignores the scaling, so its width of 2 means two device pixels, which
            // is one logical pixel at this ratio.
            pen.setCosmetic(true);
            pen.setCapStyle(Qt::FlatCap);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            painter.drawPolygon(qtShape.data(), int(qtShape.size()));
        }
        qts.setDevicePixelRatio(1.0);
        const std::vector<QPoint> ourPixels = inked(ours), qtPixels = inked(qts);
        // An empty outline would pass the first comparison below without a single point being
        // looked at.
        ASSERT_FALSE(ourPixels.empty());
        EXPECT_TRUE(near(ourPixels, qts));
        EXPECT_TRUE(near(qtPixels, ours));
        // The tolerance of near would also accept a stroke that is too thick or has regular holes.
        // Comparing the number of pixels, to within a fifth, rules out the gross cases.
        EXPECT_NEAR(double(ourPixels.size()), double(qtPixels.size()), 0.2 * double(qtPixels.size()));
    }
}

TEST(QtThinLine, AtWholeRatiosXorTouchesEveryOutlinePixelOnceAndTwiceRestores)
{
    test::qtTestApp();
    for (int scale : {2, 3}) {
        unsigned seed = 0;
        for (const std::vector<QPoint>& shape : polygons(unsigned(scale), 200)) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << ", shape " << ++seed);
            QImage copied(QSize(40, 30) * scale, QImage::Format_RGB32);
            copied.fill(Qt::black);
            QImage xored = copied.copy();
            // Both start black and draw in white, once by copying and once by XOR. A pixel that
            // XOR touched twice would be black again and differ from the copy, so equal pictures
            // mean that each pixel was touched once, also where edges cross or meet.
            drawThinOutline(copied, shape.data(), qsizetype(shape.size()), 0xFFFFFFFFu, 13, scale);
            drawThinOutline(xored, shape.data(), qsizetype(shape.size()), 0xFFFFFFFFu, 7, scale);
            ASSERT_TRUE(sameBits(copied, xored));
            QImage picture = noise(QSize(40, 30) * scale, 1.0, seed);
            const QImage before = picture.copy();
            // The modes alternate, so XOR and invert must also cover the same pixels as each
            // other. For a pixel p and a colour c the steps are p^c, ~(p^c), ~p and p again.
            for (int mode : {7, 6, 7, 6})
                drawThinOutline(picture, shape.data(), qsizetype(shape.size()), 0xFF5A3C96u, mode, scale);
            ASSERT_TRUE(sameBits(picture, before));
        }
    }
}

TEST(QtThinLine, OutlinesClippedByThePictureMatchTheSameOutlinesInALargerOne)
{
    test::qtTestApp();
    for (int scale : {1, 2, 3}) {
        unsigned seed = 0;
        for (const std::vector<QPoint>& shape : polygons(unsigned(scale + 20), 200)) {
            SCOPED_TRACE(testing::Message() << "scale " << scale << ", shape " << ++seed);
            std::vector<QPoint> moved;
            // The large picture leaves a margin of 100 on each side. The widest random shape, from
            // -60 to 100, then lies between 40 and 200 and fits in 240 without clipping; only the
            // fixed shape that spans 200000 is still cut.
            for (QPoint point : shape)
                moved.push_back(point + QPoint(100, 100));
            for (int mode : {13, 7}) {
                QImage small = noise(QSize(40, 30) * scale, 1.0, seed);
                QImage large(QSize(240, 230) * scale, QImage::Format_RGB32);
                large.fill(Qt::black);
                {
                    // The small picture is pasted into the large one before anything is drawn, so
                    // XOR works on the same pixels in both.
                    QPainter painter(&large);
                    painter.drawImage(QPoint(100, 100) * scale, small);
                }
                drawThinOutline(small, shape.data(), qsizetype(shape.size()), 0xFF5A3C96u, mode, scale);
                drawThinOutline(large, moved.data(), qsizetype(moved.size()), 0xFF5A3C96u, mode, scale);
                // The same window is cut out of the large picture. A difference means that
                // clipping moved an edge and didn't merely shorten it.
                ASSERT_TRUE(sameBits(large.copy(QRect(QPoint(100, 100) * scale, small.size())), small));
            }
        }
    }
}

TEST(QtSurface, AtRatioTwoFiguresDrawnTwiceWithXorOrInvertRestoreThePicture)
{
    test::qtTestApp();
    const PixelPoint shape[] = {{2, 3}, {37, 8}, {6, 27}, {30, 25}, {20, 1}};
    for (int mode : {DrawModes::XorPen, DrawModes::Invert})
        for (int fillStyle : {FillStyles::Solid, FillStyles::Transparent, FillStyles::Cross})
            for (int drawStyle : {DrawStyles::Solid, DrawStyles::Dot}) {
                SCOPED_TRACE(testing::Message() << mode << " " << fillStyle << " " << drawStyle);
                QtSurface s(QSize(40, 30), 2.0);
                s.setBackColor(0x336699);
                s.setFillStyle(FillStyles::Solid);
                s.setFillColor(0x99CC00);
                // The box is drawn before the mode is changed and gives the background several
                // colours. Its corners are in twips, unlike those of polygon, which are in pixels.
                s.box(10 * TwipsPerPixel, 0, 25 * TwipsPerPixel, 30 * TwipsPerPixel, 0x00FF00);
                const QImage before = s.picture();
                s.setDrawMode(mode);
                s.setDrawStyle(drawStyle);
                s.setFillStyle(fillStyle);
                s.setFillColor(0xC0FFEE);
                s.setForeColor(0x123456);
                s.polygon(shape);
                // Without this check a polygon that drew nothing at all would pass the restoring
                // test.
                EXPECT_NE(s.picture(), before);
                s.polygon(shape);
                // The outline and the fill are drawn in one call, and undoing them needs the
                // second call to touch exactly the same pixels as the first.
                EXPECT_TRUE(sameBits(s.picture(), before));
            }
}

} // namespace
} // namespace tvo

namespace tvo {
namespace {

TEST(QtThinLine, LinesCoverExactlyThePixelsOfQPaintersThinPen)
{
    test::qtTestApp();
    std::mt19937 random(11);
    // End points on the twip grid, as the surface gets them, and anywhere in between.
    auto coordinate = [&](double high) {
        // The range goes one pixel beyond the picture on each side, which is as far as
        // drawThinLine accepts an end point.
        const double v = std::uniform_real_distribution<double>(-1.0, high + 1.0)(random);
        // About half of the values are rounded to fifteenths of a pixel, the others are left
        // anywhere.
        return random() % 2 ? std::round(v * 15) / 15 : v;
    };
    int drawn = 0;
    for (int mode : {13, 7, 6})
        for (int n = 0; n < 2000; ++n) {
            QPointF from(coordinate(40), coordinate(30)), to(coordinate(40), coordinate(30));
            if (n % 7 == 0)
                to.setY(from.y()); // level
            if (n % 11 == 0)
                to.setX(from.x()); // upright
            if (n % 13 == 0)
                to = from + QPointF(5.5, 5.5); // diagonal through pixel corners
            SCOPED_TRACE(testing::Message() << "mode " << mode << " from " << from.x() << "," << from.y() << " to "
                                            << to.x() << "," << to.y());
            QImage ours = noise(QSize(40, 30), 1.0, unsigned(n));
            QImage qts = ours.copy();
            if (!drawThinLine(ours, from, to, 0xFFC0FFEEu, mode)) {
                // The line may be refused only if it has no length or ends outside the accepted
                // band, from -1 to 41 across and -1 to 31 down. The forced diagonal can get there:
                // a start at x = 40 ends at 45.5.
                EXPECT_TRUE(from == to || !QRectF(-1, -1, 42, 32).contains(to)) << "only the unclipped are left";
                continue;
            }
            ++drawn;
            QPainter painter(&qts);
            painter.setCompositionMode(mode == 13  ? QPainter::CompositionMode_SourceOver
                                       : mode == 7 ? QPainter::RasterOp_SourceXorDestination
                                                   : QPainter::RasterOp_NotDestination);
            // A flat, cosmetic pen of width 1 is the thin pen that has to be matched pixel for
            // pixel.
            QPen pen(QColor(0xC0, 0xFF, 0xEE), 1.0);
            pen.setCosmetic(true);
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(from, to);
            painter.end();
            ASSERT_TRUE(sameBits(ours, qts));
        }
    // Of the 6000 lines more than 5500 must have been drawn, so a routine that refused too much
    // couldn't pass by leaving the work to QPainter.
    EXPECT_GT(drawn, 5500);
}

TEST(QtThinLine, LinesReachingFarOutOrOfNoLengthAreLeftToQPainter)
{
    // For this picture of 20 pixels the accepted band runs from -1 to 21. The ends at -1.5 and
    // 21.5 are just outside it, while the last line has both ends exactly on the limits and is
    // drawn. Mode 9 is refused whatever the points.
    QImage image(20, 20, QImage::Format_RGB32);
    EXPECT_FALSE(drawThinLine(image, QPointF(3, 3), QPointF(3, 3), 0xFFFFFFFFu, 13));
    EXPECT_FALSE(drawThinLine(image, QPointF(-1.5, 3), QPointF(10, 3), 0xFFFFFFFFu, 13));
    EXPECT_FALSE(drawThinLine(image, QPointF(3, 3), QPointF(10, 21.5), 0xFFFFFFFFu, 7));
    EXPECT_FALSE(drawThinLine(image, QPointF(0, 0), QPointF(10, 10), 0xFFFFFFFFu, 9));
    EXPECT_TRUE(drawThinLine(image, QPointF(-1, -1), QPointF(21, 21), 0xFFFFFFFFu, 6));
}

} // namespace
} // namespace tvo

namespace tvo {
namespace {

QImage lineOn(qreal ratio, int mode, QPointF from, QPointF to)
{
    QtSurface s(QSize(40, 30), ratio);
    s.setBackColor(0x000000);
    s.setDrawMode(mode);
    // The surface takes lines in twips, so the pixel positions are converted here and callers can
    // think in pixels throughout.
    s.line(from.x() * TwipsPerPixel, from.y() * TwipsPerPixel, to.x() * TwipsPerPixel, to.y() * TwipsPerPixel,
           0xFFFFFF);
    QImage picture = s.picture();
    picture.setDevicePixelRatio(1.0);
    return picture;
}

TEST(QtThinLine, AtRatioTwoLinesCoverTheDevicePixelsOfTheirLogicalPixels)
{
    test::qtTestApp();
    // Level and upright lines on whole pixels, both ways, one reaching out of the picture.
    const std::pair<QPointF, QPointF> lines[] = {
        {{2, 4}, {35, 4}}, {{35, 9}, {2, 9}}, {{7, 1}, {7, 28}}, {{12, 28}, {12, 1}}, {{-1, 29}, {40, 29}},
    };
    for (int mode : {DrawModes::CopyPen, DrawModes::XorPen, DrawModes::Invert})
        for (const auto& [from, to] : lines) {
            SCOPED_TRACE(testing::Message() << mode << " " << from.x() << "," << from.y());
            // A level line at y = 4 has to fill the device rows 8 and 9 at ratio 2. Both
            // directions are tried because an end point treated differently from a start would
            // show as a shift at one end.
            EXPECT_EQ(lineOn(2.0, mode, from, to), blownUp(lineOn(1.0, mode, from, to), 2));
        }
}

TEST(QtThinLine, AtRatioTwoLinesFollowQPaintersStrokeOfTheLogicalPixels)
{
    test::qtTestApp();
    std::mt19937 random(5);
    // Rounding to fifteenths gives positions that are whole twips, which lineOn can pass on
    // without loss.
    auto coordinate = [&](double high) { return std::round(std::uniform_real_distribution<double>(0, high)(random) * 15) / 15; };
    for (int n = 0; n < 200; ++n) {
        const QPointF from(coordinate(39), coordinate(29)), to(coordinate(39), coordinate(29));
        SCOPED_TRACE(testing::Message() << from.x() << "," << from.y() << " to " << to.x() << "," << to.y());
        const QImage ours = lineOn(2.0, DrawModes::CopyPen, from, to);
        QImage qts(80, 60, QImage::Format_RGB32);
        qts.fill(Qt::black);
        qts.setDevicePixelRatio(2.0);
        {
            // QPainter's stroke is centred on the line and runs from end to end; ours lies
            // on the side of higher minor coordinates.
            QPainter painter(&qts);
            // A line counts as level when it runs at least as far across as down, so an exact
            // diagonal does too. This decides which axis the stroke is widened along.
            const bool level = std::abs(to.x() - from.x()) >= std::abs(to.y() - from.y());
            // Only the minor axis is moved, by half a logical pixel or one device pixel, because a
            // shift along the line would displace its ends.
            painter.translate(level ? 0.0 : 0.5, level ? 0.5 : 0.0);
            QPen pen(Qt::white, 2.0);
            pen.setCosmetic(true);
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(from, to);
        }
        qts.setDevicePixelRatio(1.0);
        const std::vector<QPoint> ourPixels = inked(ours), qtPixels = inked(qts);
        EXPECT_TRUE(near(ourPixels, qts));
        EXPECT_TRUE(near(qtPixels, ours));
        // XOR drawn twice leaves nothing.
        QtSurface s(QSize(40, 30), 2.0);
        s.setBackColor(0x336699);
        // The picture is kept by value, so it stays as it was while the surface is drawn on.
        const QImage before = s.picture();
        s.setDrawMode(DrawModes::XorPen);
        for (int i = 0; i < 2; ++i)
            s.line(from.x() * TwipsPerPixel, from.y() * TwipsPerPixel, to.x() * TwipsPerPixel, to.y() * TwipsPerPixel,
                   0xC0FFEE);
        EXPECT_TRUE(sameBits(s.picture(), before));
    }
}

} // namespace
} // namespace tvo

/*
 * Draws figures, fills and text on small QtSurface objects and checks the pixels that result.
 * Mode, style, width and colours are state of the surface and stay in force until changed, so the
 * tests set them before the drawing call they are meant for. Drawing calls take twips, except
 * polygon(), which takes whole pixels; results are read back from the image that picture() gives.
 * Colours passed in hold red in the low byte, so 0x0000FF comes out as qRgb(255, 0, 0).
 */
#include "platform/QtSurface.h"

#include "platform/QtTestApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace tvo {
namespace {

void ensureApp() { test::qtTestApp(); }

constexpr double T = TwipsPerPixel; // twips of one pixel

QRgb rgbOf(BgrColor c) { return qRgb(redOf(c), greenOf(c), blueOf(c)); }
QRgb at(QtSurface& s, int x, int y) { return s.picture().pixel(x, y); }

// A picture with something in every pixel, so that raster operations have data to change.
void paintBackground(QtSurface& s)
{
    s.setBackColor(0x336699);
    s.setFillStyle(FillStyles::Solid);
    for (int i = 0; i < 6; ++i) {
        s.setFillColor(bgr(40 * i, 255 - 30 * i, 17 * i));
        // Each box is 12 pixels wide but starts 8 after the one before, so neighbours overlap by 4
        // and no column of a 48-pixel surface stays bare.
        s.box(i * 8 * T, 0, (i * 8 + 12) * T, 40 * T, 0x00FF00);
    }
}

std::set<QRgb> coloursIn(const QImage& image, QRect area)
{
    std::set<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

const PixelPoint square[] = {{5, 5}, {30, 5}, {30, 30}, {5, 30}};

// XOR with the same value undoes itself: 0x66 ^ 0xFF is 0x99, and 0x99 ^ 0xFF is 0x66 again. The
// picture returns only if both passes change the same pixels, so dots and hatches must start at
// the same place each time.
TEST(QtSurface, FiguresDrawnTwiceWithXorOrInvertRestoreThePicture)
{
    ensureApp();
    struct Case {
        const char* name;
        int drawStyle;
        int drawWidth;
        int fillStyle;
        std::function<void(QtSurface&)> draw;
    };
    const Case cases[] = {
        {"line", DrawStyles::Solid, 1, FillStyles::Transparent,
         [](QtSurface& s) { s.line(2 * T, 3 * T, 45 * T, 37 * T, 0xFFFFFF); }},
        {"dotted line", DrawStyles::Dot, 1, FillStyles::Transparent,
         [](QtSurface& s) { s.line(1 * T, 20 * T, 47 * T, 21.5 * T, 0x00FFFF); }},
        {"wide line", DrawStyles::Solid, 3, FillStyles::Transparent,
         [](QtSurface& s) { s.line(4 * T, 35 * T, 40 * T, 6 * T, 0xFF00FF); }},
        {"cross-hatched polygon", DrawStyles::Solid, 1, FillStyles::Cross,
         [](QtSurface& s) { s.polygon(square); }},
        {"solid polygon", DrawStyles::Solid, 1, FillStyles::Solid,
         [](QtSurface& s) { s.polygon(square); }},
        {"dotted box", DrawStyles::Dot, 1, FillStyles::Transparent,
         [](QtSurface& s) { s.box(3 * T, 4 * T, 33 * T, 29 * T, 0xFFFF00); }},
        {"hatched circle", DrawStyles::Solid, 1, FillStyles::DiagonalCross,
         [](QtSurface& s) { s.circle(24 * T, 20 * T, 14.5 * T, 0x0000FF); }},
        {"arc", DrawStyles::Solid, 1, FillStyles::Transparent,
         [](QtSurface& s) { s.arc(20 * T, 20 * T, 15 * T, 0xFFFF, 4.73, 1.59, 0.5); }},
    };
    for (int mode : {DrawModes::XorPen, DrawModes::Invert}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " in mode " + std::to_string(mode));
            QtSurface s(QSize(48, 40));
            paintBackground(s);
            const QImage before = s.picture();
            // Set after paintBackground(), which leaves its own fill style and colour behind and
            // needs to paint in the ordinary mode.
            s.setDrawMode(mode);
            s.setDrawStyle(c.drawStyle);
            s.setDrawWidth(c.drawWidth);
            s.setFillStyle(c.fillStyle);
            s.setFillColor(0xC0FFEE);
            s.setForeColor(0x123456);
            c.draw(s);
            // Without this check a figure that drew nothing would pass, since an unchanged picture
            // also equals the one before.
            EXPECT_NE(s.picture(), before) << "the figure was not drawn";
            c.draw(s);
            EXPECT_EQ(s.picture(), before);
        }
    }
}

// Applied to all 32 bits, either operation would turn an alpha byte of 255 into 0. The boxes
// overlap from x = 5 to x = 10, so pixels changed by one operation, by the other and by both are
// covered.
TEST(QtSurface, RasterOperationsKeepThePictureOpaque)
{
    ensureApp();
    QtSurface s(QSize(20, 20));
    s.setBackColor(0x808080);
    s.setFillStyle(FillStyles::Solid);
    s.setDrawMode(DrawModes::XorPen);
    s.box(0, 0, 10 * T, 19 * T, 0xFFFFFF);
    s.setDrawMode(DrawModes::Invert);
    s.box(5 * T, 0, 19 * T, 19 * T, 0xFFFFFF);
    const QImage& image = s.picture();
    for (int y = 0; y < image.height(); ++y) {
        // Raw pixels are read because pixel() reports 255 for a format without alpha, whatever the
        // byte holds. The cast relies on 32-bit pixels.
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(qAlpha(row[x]), 255) << x << "," << y;
    }
    EXPECT_EQ(at(s, 15, 10), qRgb(0x7F, 0x7F, 0x7F)); // inverted grey
}

TEST(QtSurface, XorAndInvertCombineWithThePixelsBelow)
{
    ensureApp();
    QtSurface s(QSize(10, 10));
    s.setBackColor(0x0000FF); // red
    s.setDrawMode(DrawModes::XorPen);
    s.line(0, 2 * T, 9 * T, 2 * T, 0x00FFFF); // yellow
    s.setDrawMode(DrawModes::Invert);
    s.line(0, 5 * T, 9 * T, 5 * T, 0x00FFFF);
    // Red (255, 0, 0) XOR yellow (255, 255, 0) leaves (0, 255, 0). Invert ignores the yellow it is
    // given and turns red into (0, 255, 255).
    EXPECT_EQ(at(s, 3, 2), qRgb(0, 255, 0));
    EXPECT_EQ(at(s, 3, 5), qRgb(0, 255, 255));
}

TEST(QtSurface, FillStylesShapeTheInterior)
{
    ensureApp();
    const QRect inside(8, 8, 20, 20); // well inside the square, away from its outline
    struct Case { int fillStyle; std::set<QRgb> interior; };
    const QRgb below = rgbOf(0x0000FF), fill = rgbOf(0xFF0000);
    const Case cases[] = {
        {FillStyles::Solid, {fill}},
        {FillStyles::Transparent, {below}},
        {FillStyles::Cross, {below, fill}},
        {FillStyles::HorizontalLine, {below, fill}},
        {FillStyles::DiagonalCross, {below, fill}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fillStyle);
        QtSurface s(QSize(40, 40));
        s.setBackColor(0x0000FF);
        s.setForeColor(0x000000);
        s.setFillColor(0xFF0000);
        s.setFillStyle(c.fillStyle);
        s.polygon(square);
        // Comparing whole sets also rejects extra colours: a hatch has to show both colours within
        // these 20 by 20 pixels, and no blended third one.
        EXPECT_EQ(coloursIn(s.picture(), inside), c.interior);
        EXPECT_EQ(at(s, 5, 17), qRgb(0, 0, 0)) << "outline in the fore colour";
        EXPECT_EQ(at(s, 2, 2), below) << "outside untouched";
    }
}

TEST(QtSurface, HatchLinesFollowTheirDirection)
{
    ensureApp();
    auto hatched = [](int fillStyle) {
        QtSurface s(QSize(16, 16));
        s.setBackColor(0xFFFFFF);
        s.setFillColor(0x000000);
        s.setFillStyle(fillStyle);
        // No outline, whose black pixels would otherwise mix with the hatch being examined.
        s.setDrawStyle(DrawStyles::Transparent);
        s.box(0, 0, 16 * T, 16 * T, 0);
        return s.picture();
    };
    auto black = [](const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); };
    const QImage horizontal = hatched(FillStyles::HorizontalLine);
    const QImage vertical = hatched(FillStyles::VerticalLine);
    const QImage upward = hatched(FillStyles::UpwardDiagonal);
    const QImage downward = hatched(FillStyles::DownwardDiagonal);
    // Each pixel is compared with its neighbour along the hatch line, so neither the spacing nor
    // the offset of the lines is fixed here. For the vertical hatch x and y change places: column
    // y, rows x and x + 1.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x + 1 < 16; ++x) {
            EXPECT_EQ(black(horizontal, x, y), black(horizontal, x + 1, y));
            EXPECT_EQ(black(vertical, y, x), black(vertical, y, x + 1));
            if (y > 0) {
                // "/" lines continue up and to the right, "\" lines down and to the right.
                EXPECT_EQ(black(upward, x, y), black(upward, x + 1, y - 1));
                EXPECT_EQ(black(downward, x, y - 1), black(downward, x + 1, y));
            }
        }
}

TEST(QtSurface, LineStylesAndWidths)
{
    ensureApp();
    auto drawn = [](int drawStyle, int drawWidth) {
        QtSurface s(QSize(60, 12));
        s.setBackColor(0xFFFFFF);
        s.setDrawStyle(drawStyle);
        s.setDrawWidth(drawWidth);
        s.line(2 * T, 6 * T, 50 * T, 6 * T, 0x000000);
        int inRow = 0, total = 0;
        const QImage& image = s.picture();
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 60; ++x)
                if (image.pixel(x, y) == qRgb(0, 0, 0)) {
                    ++total;
                    inRow += y == 6;
                }
        return std::pair(inRow, total);
    };
    // From x = 2 to x = 50 the pixels 2 to 49 are painted, which makes 48.
    EXPECT_EQ(drawn(DrawStyles::Solid, 1), std::pair(48, 48)) << "the last pixel is left out";
    EXPECT_EQ(drawn(DrawStyles::Transparent, 1), std::pair(0, 0));
    const auto dotted = drawn(DrawStyles::Dot, 1);
    // Loose limits: the dots must leave gaps in the 48 pixels, but no exact pattern is required.
    EXPECT_GT(dotted.first, 10);
    EXPECT_LT(dotted.first, 40);
    EXPECT_LT(drawn(DrawStyles::Dash, 1).first, 48);
    EXPECT_EQ(drawn(DrawStyles::Dot, 2).first, drawn(DrawStyles::Solid, 2).first)
        << "wide lines are always solid";
    EXPECT_GT(drawn(DrawStyles::Solid, 2).second, 90);
}

TEST(QtSurface, ChainedXorLinesMeetWithoutAHole)
{
    ensureApp();
    QtSurface s(QSize(30, 30));
    s.setBackColor(0x000000);
    s.setDrawMode(DrawModes::XorPen);
    s.line(2 * T, 2 * T, 20 * T, 2 * T, 0xFFFFFF);
    s.line(20 * T, 2 * T, 20 * T, 20 * T, 0xFFFFFF);
    // The first line stops at x = 19 and the second begins at x = 20, so the corner is painted
    // once. Painted by both, white XOR white would make it black, just as if neither had reached
    // it.
    EXPECT_EQ(at(s, 20, 2), qRgb(255, 255, 255));
}

TEST(QtSurface, CoordinatesOutsideThePixelRangeDrawNothing)
{
    ensureApp();
    QtSurface s(QSize(20, 20));
    s.setBackColor(0xFFFFFF);
    const QImage before = s.picture();
    // huge stands for 1e12 pixels, far above the 2147483647 a 32-bit int can hold, so it must be
    // refused before any conversion to a pixel coordinate.
    const double nan = std::nan(""), huge = 1e12 * T;
    s.setFillStyle(FillStyles::Solid);
    s.line(nan, 0, 10 * T, 10 * T, 0);
    s.line(-huge, 5 * T, huge, 5 * T, 0);
    s.box(0, 0, huge, huge, 0);
    s.circle(10 * T, 10 * T, std::numeric_limits<double>::infinity(), 0);
    s.arc(10 * T, 10 * T, 5 * T, 0, 0, 1, nan);
    s.printText(nan, 0, "x");
    EXPECT_EQ(s.picture(), before);
    // Vertices far beyond the picture are clipped, not refused.
    const PixelPoint wide[] = {{-2000000000, -5}, {2000000000, -5}, {0, 2000000000}};
    // These vertices fit an int but their distance of 4000000000 does not, so edge arithmetic
    // needs a wider type. The solid fill set above still applies, in a fill colour that is not set
    // here and has to start as black.
    s.polygon(wide);
    EXPECT_EQ(at(s, 10, 10), qRgb(0, 0, 0));
}

TEST(QtSurface, OutlinesReachingFarBeyondThePictureAreClippedExactly)
{
    ensureApp();
    QtSurface s(QSize(20, 20));
    s.setBackColor(0x000000);
    s.setDrawMode(DrawModes::XorPen);
    s.setForeColor(0xFFFFFF);
    // A triangle with a vertical edge at x = 5, a horizontal one at y = 15 and a diagonal
    // through (i, i), its vertices a million pixels away.
    const PixelPoint far[] = {{5, -1000000}, {5, 15}, {1000000, 15}};
    const PixelPoint diagonal[] = {{-100000, -100000}, {100000, 100000}, {-100000, 100000}};
    // Just the two edges meeting at (5, 15) cross the picture; the slanted one passes nearly a
    // million pixels to the right. The corner belongs to both edges, and XOR would blacken it if
    // each of them painted it.
    s.polygon(far);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(at(s, 5, i), i <= 15 ? qRgb(255, 255, 255) : qRgb(0, 0, 0)) << i;
        EXPECT_EQ(at(s, i, 15), i < 5 ? qRgb(0, 0, 0) : qRgb(255, 255, 255)) << i;
    }
    // Back to black first, as XOR would otherwise blacken the diagonal where it crosses white
    // pixels of the first triangle.
    s.clear();
    s.polygon(diagonal);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(at(s, i, i), qRgb(255, 255, 255)) << i;
    EXPECT_EQ(at(s, 19, 0), qRgb(0, 0, 0));
    s.polygon(diagonal);
    EXPECT_EQ(coloursIn(s.picture(), QRect(0, 0, 20, 20)), std::set<QRgb>{qRgb(0, 0, 0)});
}

TEST(QtSurface, BackColourClearsAndResizeKeepsTheOverlap)
{
    ensureApp();
    QtSurface s(QSize(10, 10));
    s.setBackColor(0x00FF00);
    EXPECT_EQ(coloursIn(s.picture(), QRect(0, 0, 10, 10)), std::set<QRgb>{qRgb(0, 255, 0)});
    EXPECT_EQ(s.widthTwips(), 150);
    s.setFillStyle(FillStyles::Solid);
    s.setFillColor(0x0000FF);
    s.box(0, 0, 9 * T, 9 * T, 0x0000FF);
    s.setBackColor(0xFFFFFF);
    // Drawn after the second setBackColor(), so that the red expected after the resize does not
    // depend on what that call did to the first box.
    s.box(0, 0, 9 * T, 9 * T, 0x0000FF);
    s.resize(QSize(20, 15), 1.0);
    EXPECT_EQ(s.widthTwips(), 300);
    EXPECT_EQ(s.heightTwips(), 225);
    EXPECT_EQ(at(s, 5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(at(s, 15, 12), qRgb(255, 255, 255));
    s.clear();
    EXPECT_EQ(at(s, 5, 5), qRgb(255, 255, 255));
}

TEST(QtSurface, APictureOfNoPixelsDrawsNothingQuietlyAndGrowsAgain)
{
    ensureApp();
    // Static because Qt takes the handler as a plain function pointer, so the lambda cannot
    // capture. The reset serves a test run repeatedly in one process.
    static int warnings = 0;
    warnings = 0;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString&) { warnings += type == QtWarningMsg; });
    QtSurface s(QSize(10, 10));
    // QPainter warns when it is opened on an image without pixels, so the surface has to skip
    // drawing before that point.
    s.resize(QSize(0, 0), 1.0);
    s.setFillStyle(FillStyles::Solid);
    s.polygon(square);
    s.line(0, 0, 5 * T, 5 * T, 0);
    s.resize(QSize(0, 12), 1.0);
    s.resize(QSize(12, 12), 1.0);
    s.setBackColor(0xFFFFFF);
    s.line(0, 3 * T, 11 * T, 3 * T, 0x000000);
    qInstallMessageHandler(previous);
    EXPECT_EQ(warnings, 0);
    EXPECT_EQ(at(s, 5, 3), qRgb(0, 0, 0));
}

TEST(QtSurface, HighPixelRatioDrawsInLogicalPixels)
{
    ensureApp();
    QtSurface s(QSize(20, 10), 2.0);
    EXPECT_EQ(s.picture().size(), QSize(40, 20));
    EXPECT_EQ(s.widthTwips(), 300);
    s.setBackColor(0xFFFFFF);
    s.line(0, 4 * T, 19 * T, 4 * T, 0x000000);
    const QImage& image = s.picture();
    int rows = 0;
    // Rows and columns of the image are device pixels: at ratio 2 the logical row 4 covers rows 8
    // and 9, hence two black ones.
    for (int y = 0; y < 20; ++y)
        rows += image.pixel(10, y) == qRgb(0, 0, 0);
    EXPECT_EQ(rows, 2);
}

TEST(QtSurface, NopModeAndEmptyPolygonDrawNothing)
{
    ensureApp();
    QtSurface s(QSize(20, 20));
    s.setBackColor(0xFFFFFF);
    const QImage before = s.picture();
    // Tried while the mode still draws, so that the empty list alone must keep the picture
    // unchanged.
    s.polygon({});
    s.setDrawMode(DrawModes::Nop);
    s.line(0, 0, 19 * T, 19 * T, 0);
    s.polygon(square);
    EXPECT_EQ(s.picture(), before);
}

TEST(QtSurface, TextUsesTheForeColourFromItsTopLeft)
{
    ensureApp();
    QtSurface s(QSize(80, 40));
    s.setBackColor(0xFFFFFF);
    s.setForeColor(0x0000FF);
    s.setFont({"Arial", 12, true, false});
    s.printText(10 * T, 10 * T, " 3");
    const QImage& image = s.picture();
    // Grows into the smallest rectangle around the pixels that differ from the background. Uniting
    // a null QRect with another gives the other, so the first pixel needs no special case.
    QRect inked;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                inked |= QRect(x, y, 1, 1);
    ASSERT_FALSE(inked.isEmpty());
    EXPECT_GE(inked.top(), 10);
    EXPECT_GE(inked.left(), 10);
    // 12 points at 96 dots per inch: glyphs about 16 pixels high.
    EXPECT_LE(inked.bottom(), 10 + 16);
    EXPECT_GE(inked.height(), 9);
    EXPECT_TRUE(coloursIn(image, inked).contains(qRgb(255, 0, 0)));
}

TEST(QtSurface, HooksReportTheFirstChangeAndFlush)
{
    ensureApp();
    QtSurface s(QSize(10, 10));
    int changed = 0, flushed = 0;
    s.setHooks({.changed = [&] { ++changed; }, .flush = [&] { ++flushed; }, .visible = [] { return false; }, .size = {}});
    s.line(0, 0, 5 * T, 5 * T, 0);
    s.line(0, 0, 5 * T, 5 * T, 0);
    // Two lines give one report: changed stays silent until markShown() arms it again, as the
    // clear() below confirms.
    EXPECT_EQ(changed, 1);
    s.markShown();
    s.clear();
    EXPECT_EQ(changed, 2);
    s.flushNow();
    EXPECT_EQ(flushed, 1);
    EXPECT_FALSE(s.isVisible());
}

} // namespace
} // namespace tvo

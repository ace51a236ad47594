/*
 * Checks when a QtSurfaceWidget calls its paint handler and what its surface keeps across a
 * resize. The fixture installs a handler that counts its calls and draws a red box, so a test can
 * tell a raised paint from Qt merely copying the finished picture to the screen.
 */
#include "platform/QtSurfaceWidget.h"

#include "platform/QtTestApp.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace tvo {
namespace {

constexpr double T = TwipsPerPixel;

class QtSurfaceWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::qtTestApp();
        owned = std::make_unique<QtSurfaceWidget>();
        widget().setPaintHandler([this] {
            ++paints;
            QtSurface& s = widget().surface();
            s.setFillStyle(FillStyles::Solid);
            s.setFillColor(0x0000FF);
            s.box(0, 0, 10 * T, 10 * T, 0x0000FF);
        });
    }

    QtSurfaceWidget& widget() { return *owned; }

    std::unique_ptr<QtSurfaceWidget> owned; // made once the application exists
    int paints = 0;
};

TEST_F(QtSurfaceWidgetTest, ResizeAndShowRaiseThePaintHandlerButQtPaintingDoesNot)
{
    widget().resize(120, 80);
    EXPECT_EQ(paints, 0) << "hidden: nothing to paint yet";
    // Qt may hold back the resize event of a hidden widget until it is shown, yet the surface must
    // report the new size at once: 120 pixels are 1800 twips.
    EXPECT_EQ(widget().surface().widthTwips(), 120 * 15);
    EXPECT_EQ(widget().surface().heightTwips(), 80 * 15);
    widget().show();
    EXPECT_EQ(paints, 1);
    EXPECT_TRUE(widget().surface().isVisible());
    widget().resize(130, 80);
    EXPECT_EQ(paints, 2);

    // grab() renders the widget through its paint event, so it too must leave the count at 2.
    const QImage shown = widget().grab().toImage();
    widget().repaint();
    EXPECT_EQ(paints, 2) << "Qt's paint event only copies the picture";
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(60, 40), QColor(255, 255, 255));

    widget().raisePaint();
    EXPECT_EQ(paints, 3);
    EXPECT_EQ(widget().surface().picture().size(), QSize(130, 80));
    widget().hide();
    EXPECT_FALSE(widget().surface().isVisible());
}

TEST_F(QtSurfaceWidgetTest, GrowingKeepsThePictureAndClearsTheNewPartToTheBackColour)
{
    widget().resize(40, 30);
    widget().surface().setBackColor(0x00FF00);
    widget().surface().line(0, 20 * T, 39 * T, 20 * T, 0x000000);
    // With no handler to redraw anything, the black line found below must have survived the resize
    // itself.
    widget().setPaintHandler({});
    widget().resize(100, 60);
    const QImage& picture = widget().surface().picture();
    EXPECT_EQ(picture.pixelColor(10, 20), QColor(0, 0, 0));
    EXPECT_EQ(picture.pixelColor(80, 50), QColor(0, 255, 0));
    EXPECT_EQ(picture.size(), QSize(100, 60));
}

} // namespace
} // namespace tvo

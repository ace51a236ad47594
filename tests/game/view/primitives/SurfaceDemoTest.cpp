#include "game/view/primitives/DrawPrimitives.h"

#include "platform/QtSurfaceWidget.h"

#include "platform/QtTestApp.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace tvo {
namespace {

// Draws one polygon per fill style, a filled circle and an XOR rubber band on the surface
// widget and saves what the widget shows. Run by hand to look at the picture:
//   game_view_tests --gtest_also_run_disabled_tests --gtest_filter='*Demo*'
TEST(SurfaceDemo, DISABLED_WritesAPictureOfFillStylesAndAnXorRubberBand)
{
    test::qtTestApp();
    QtSurfaceWidget widget;
    widget.resize(640, 340);
    const ViewTransform view{300, 300, 1.5f}; // 10 world units to the pixel
    widget.setPaintHandler([&] {
        Surface& s = widget.surface();
        s.setBackColor(0x4B4B4B);
        s.setFont({"Arial", 9, false, false});
        const char* names[] = {"0 solid", "1 transparent", "2 horizontal", "3 vertical",
                               "4 upward", "5 downward", "6 cross", "7 diagonal"};
        for (int style = 0; style < 8; ++style) {
            const int x = 100 + (style % 4) * 1500, y = 150 + (style / 4) * 1300;
            const PolyPoint shape[] = {{x, y},           {x + 1100, y},     {x + 1300, y + 500},
                                       {x + 1100, y + 1000}, {x + 200, y + 1000}, {x, y + 500},
                                       {x + 600, y + 300},   {x + 400, y + 800}};
            DrawPolygon(s, view, shape, 0x000000, DrawModes::CopyPen, DrawStyles::Solid,
                        0x00FFFF, style);
            s.setForeColor(0xFFFFFF);
            s.printText(view.screenX(x), view.screenY(y + 1020), names[style]);
        }
        // A circle takes the fill the last solid polygon left.
        const PolyPoint marker[] = {{100, 2750}, {400, 2750}, {250, 2950}};
        DrawPolygon(s, view, marker, 0xFFFFFF, 13, 0, 0x0000FF, FillStyles::Solid);
        DrawCircle(s, view, 700, 2850, 120, 0xFFFFFF, 13, 0);
        // Rubber band: drawn twice it vanishes, once it stays.
        s.setFillStyle(FillStyles::Transparent);
        s.setDrawMode(DrawModes::XorPen);
        s.setDrawStyle(DrawStyles::Dot);
        for (int i = 0; i < 3; ++i)
            s.box(view.screenX(800), view.screenY(400), view.screenX(4200), view.screenY(2100), 0xFFFFFF);
        DrawLine(s, view, 1200, 2700, 5800, 2950, 0xFFFFFF, DrawModes::XorPen, DrawStyles::Solid);
    });
    widget.show();
    const char* dir = std::getenv("TMPDIR");
    const std::string path = std::string(dir ? dir : "/tmp") + "/surface-demo.png";
    EXPECT_TRUE(widget.grab().toImage().save(QString::fromStdString(path)));
}

} // namespace
} // namespace tvo

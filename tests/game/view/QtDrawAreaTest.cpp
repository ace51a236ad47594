/*
 * Paints a saved race through TrackView into a real QtDrawArea and judges the result by the pixels
 * of its surface. DrawAreaKit links engine, view and area, opens the game and fits the whole track
 * into the area. The tests then cover the quick outline followed by the delayed full picture, the
 * outline cancelling itself when drawn twice, and a hidden area staying blank. Time passes only
 * through the kit's timers.
 */
#include "game/files/GameOptions.h"
#include "game/view/QtDrawArea.h"
#include "game/view/TrackItemPainters.h"
#include "game/view/TrackView.h"
#include "platform/QtTestApp.h"
#include "support/FixtureGame.h"

#include "ViewKit.h"

#include <QImage>

#include <gtest/gtest.h>

#include <set>

namespace tvo::test {
namespace {

// The 20-car fixture game during a move, painted into a real drawing area with the whole
// track in view.
struct DrawAreaKit : EngineKit {
    DrawAreaKit()
    {
        // The engine gets the port before the TrackView exists, since the TrackView itself needs
        // the engine; port.view closes the circle before the game is opened.
        useView(port);
        trackView = std::make_unique<TrackView>(*engine, area.surface(), timers, gameOptions);
        port.view = trackView.get();
        options.AutoCenterChk = false;
        area.setTrackView(trackView.get());
        area.resize(800, 500);
        // A constructor cannot use the ASSERT macros, so a failed opening is thrown to stop the
        // test.
        if (openFixtureGame(*this, "round3-move-wait.tvo") != GameFileOpenResult::Opened)
            throw std::runtime_error("the fixture game did not open");
        // The size is the 800 x 500 pixels set above, in twips; the two must agree for the whole
        // track to fit.
        const ViewTransform whole = wholeTrackView(spaceCentreBounds(race.Track), 800 * 15, 500 * 15);
        Viewport& viewport = trackView->viewport();
        viewport.setZoom(whole.zoom);
        viewport.ViewOriginX = whole.originX;
        viewport.ViewOriginY = whole.originY;
        trackView->applyBackColor();
    }

    std::set<QRgb> colours()
    {
        const QImage& picture = area.surface().picture();
        std::set<QRgb> found;
        // The mask drops the alpha byte, so colours compare as plain 0xRRGGBB values.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                found.insert(picture.pixel(x, y) & 0xFFFFFF);
        return found;
    }
    QRgb back() const { return toRgb(BgrColor(race.Track.TrackBackColor)); }
    // BgrColor keeps blue in the high byte and QRgb keeps red there, so blue 0xFF0000 becomes
    // 0x0000FF.
    static QRgb toRgb(BgrColor c) { return QRgb(redOf(c) << 16 | greenOf(c) << 8 | blueOf(c)); }

    QApplication& app = qtTestApp();
    GameOptions gameOptions;
    ForwardingView port;
    QtDrawArea area;
    // Declared last and so destroyed first, while the area whose surface it was built on still
    // exists.
    std::unique_ptr<TrackView> trackView;
};

TEST(QtDrawArea, ResizeShowsTheOutlineAndTheFullPictureFollows)
{
    DrawAreaKit kit;
    EXPECT_EQ(kit.area.objectName(), "DrawArea");
    EXPECT_EQ(kit.area.surface().state().font.name, "Arial");
    kit.area.show();
    kit.area.resize(820, 520);
    // The outline inverts what lies beneath it, so over bare background it shows this one colour.
    const QRgb outline = kit.back() ^ 0xFFFFFF;
    EXPECT_EQ(kit.colours(), (std::set<QRgb>{kit.back(), outline}));
    kit.timers.advance(99);
    EXPECT_EQ(kit.colours(), (std::set<QRgb>{kit.back(), outline}));
    // The full picture is due 100 after the resize: at 99 the outline still stands alone.
    kit.timers.advance(1);
    const auto full = kit.colours();
    EXPECT_TRUE(full.contains(0xC0C0C0)) << "grey spaces";
    EXPECT_TRUE(full.contains(0xFFFF00)) << "corner signs";
    EXPECT_TRUE(full.contains(0x008000)) << "the final space of the move";
    for (const Car& car : kit.race.Cars)
        if (CarStatus::inRace(car.Status))
            EXPECT_TRUE(full.contains(DrawAreaKit::toRgb(BgrColor(car.Color[0])))) << car.DriverName;
}

TEST(QtDrawArea, OutlineDrawnTwiceOverThePictureLeavesItAsItWas)
{
    DrawAreaKit kit;
    kit.area.show();
    kit.trackView->RefreshView(0);
    const QImage before = kit.area.surface().picture().copy();
    const TrackScene scene = kit.trackView->scene();
    // Inverting a pixel twice restores it, so the picture must differ after the first pass and
    // match again after the second.
    for (int pass = 0; pass < 2; ++pass) {
        for (int lane = 0; lane < static_cast<int>(kit.race.Track.Lanes.size()); ++lane)
            for (int space = 0; space < static_cast<int>(kit.race.Track.Lanes[std::size_t(lane)].Spaces.size());
                 ++space)
                DrawOutlineSegment(scene, lane, space);
        EXPECT_EQ(kit.area.surface().picture() == before, pass == 1);
    }
}

TEST(QtDrawArea, HiddenAreaPaintsNothing)
{
    DrawAreaKit kit;
    // The area was not shown in this test, so black must remain the sole colour after a direct
    // paint and after the 100 that a delayed picture takes.
    kit.area.surface().setBackColor(0x000000);
    kit.trackView->paint();
    kit.timers.advance(100);
    EXPECT_EQ(kit.colours(), (std::set<QRgb>{0x000000}));
}

} // namespace
} // namespace tvo::test

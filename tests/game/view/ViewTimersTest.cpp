/*
 * Drives the view's timers with a clock moved by hand and judges them by what the surface and the
 * log received. Each test starts something through the track view, advances kit.timers and then
 * looks at clears, polygons or standings fills. A standings fill marks a full repaint, because an
 * outline clears the surface without filling the standings.
 */
#include "game/view/ViewTimers.h"
#include "track/LocationCode.h"

#include "ViewKit.h"

#include <gtest/gtest.h>

namespace tvo::test {
namespace {

int clears(const RecordingSurface& surface)
{
    int n = 0;
    for (const SurfaceCall& call : surface.calls())
        n += call.kind == SurfaceCall::Kind::Clear;
    return n;
}

TEST(ViewTimers, PaintEventsDrawTheOutlineAndOneRepaintFollowsTheLast)
{
    ViewKit kit;
    for (int i = 0; i < 3; ++i) {
        kit.trackView->paint();
        // Each Paint event restarts the 100 ms wait. Without the restart the repaint would come at
        // the end of the second 50 ms, 100 ms after the first event.
        kit.timers.advance(i < 2 ? 50 : 99);
    }
    EXPECT_EQ(clears(kit.surface), 3) << "three outlines, no repaint yet";
    EXPECT_EQ(kit.log.standingsFills, 0);
    kit.timers.advance(1);
    EXPECT_EQ(kit.log.standingsFills, 1) << "the repaint 100 ms after the last Paint event";
    EXPECT_EQ(clears(kit.surface), 4);
    kit.timers.advance(1000);
    EXPECT_EQ(kit.log.standingsFills, 1);
    EXPECT_FALSE(kit.timers.isRunning("RefreshTmr"));
}

TEST(ViewTimers, DeferredRepaintCentresOnTheCurrentCarWhenAsked)
{
    ViewKit kit;
    kit.options.AutoCenterChk = true;
    kit.race.CurrCar = 2;
    kit.trackView->paint();
    kit.timers.advance(100);
    const PointF centre = kit.race.Track.spaceAt(kit.car(2).Location)->Vtx[0];
    // 4500 is half the surface's width of 9000 twips and 2.5 the zoom, so this origin puts the
    // car's space in the middle.
    EXPECT_FLOAT_EQ(kit.trackView->viewport().ViewOriginX, 4500 - centre.X * 2.5f);
    EXPECT_EQ(kit.log.standingsFills, 1);
}

TEST(ViewTimers, CurrentCarSpaceBlinksYellowAndGreyWithTheCarOnTop)
{
    ViewKit kit;
    kit.race.CurrCar = 1;
    kit.trackView->StartCarBlink();
    EXPECT_EQ(kit.trackView->timers().blinkPhase(), ViewTimers::BlinkYellowNext);
    std::vector<BgrColor> spaceFills;
    for (int tick = 0; tick < 3; ++tick) {
        kit.surface.forget();
        // The interval alternates with the colour: 500 ms lead to a yellow step and 501 ms to a
        // grey one. Three ticks therefore end on yellow with 501 set.
        kit.timers.advance(tick % 2 == 0 ? 500 : 501);
        const auto p = kit.polygons();
        ASSERT_EQ(p.size(), 1u + 4u) << "the space, then the four polygons of the car";
        spaceFills.push_back(p[0].state.fillColor);
        EXPECT_EQ(p[1].state.fillColor, BgrColor(kit.car(1).Color[0]));
    }
    EXPECT_EQ(spaceFills, (std::vector<BgrColor>{0x00FFFF, 0xC0C0C0, 0x00FFFF}));
    EXPECT_EQ(kit.timers.timer("CarBlinkTmr").interval(), 501);

    // Out of the race, or with the view hidden, the blink idles and keeps running.
    kit.surface.forget();
    kit.surface.setVisible(false);
    // Long enough for several ticks. None may draw or change the phase, which is still
    // BlinkGreyNext at the end.
    kit.timers.advance(2000);
    kit.surface.setVisible(true);
    kit.car(1).Status = CarStatus::Finished;
    kit.timers.advance(2000);
    EXPECT_TRUE(kit.surface.calls().empty());
    EXPECT_TRUE(kit.trackView->timers().blinking());
    EXPECT_EQ(kit.trackView->timers().blinkPhase(), ViewTimers::BlinkGreyNext);
    kit.trackView->StopCarBlink();
    EXPECT_FALSE(kit.timers.isRunning("CarBlinkTmr"));
}

// Millisecond by millisecond, the back colour each flash step gave the view (r red, b its
// own), with an R for each full repaint.
std::string flashTrace(ViewKit& kit, int ms)
{
    std::string trace;
    int fills = kit.log.standingsFills;
    for (int t = 0; t < ms; ++t) {
        // Index of the first call this millisecond adds. Only that call decides the letter, and a
        // step that clears and also fills the standings appends its colour before the R.
        const std::size_t before = kit.surface.calls().size();
        kit.timers.advance(1);
        const auto& calls = kit.surface.calls();
        if (calls.size() > before && calls[before].kind == SurfaceCall::Kind::Clear)
            trace += calls[before].state.backColor == 0x0000FF ? 'r' : 'b';
        if (kit.log.standingsFills != fills) {
            trace += 'R';
            fills = kit.log.standingsFills;
        }
    }
    return trace;
}

TEST(ViewTimers, ScreenFlashesRunTheirSequenceAndARestartReplacesIt)
{
    ViewKit kit;
    kit.race.Track.TrackBackColor = 0x336633;
    kit.trackView->StartScreenFlash(1);
    EXPECT_EQ(flashTrace(kit, 400), "rbR");

    kit.trackView->StartScreenFlash(2);
    EXPECT_EQ(flashTrace(kit, 400), "rbrbrbR");
    EXPECT_FALSE(kit.timers.isRunning("ScreenFlashTmr"));

    // A wear flash during a retirement flash: one more red flash and the repaint.
    kit.trackView->StartScreenFlash(2);
    // After 60 ms the first red and the return are done. If the new start did not drop the rest of
    // the old sequence, the trace would go on as rbrbR.
    EXPECT_EQ(flashTrace(kit, 60), "rb");
    kit.trackView->StartScreenFlash(1);
    EXPECT_EQ(flashTrace(kit, 400), "rbR");
}

TEST(ViewTimers, FlashEndsOnTheViewsOwnBackColour)
{
    // At VeryLow detail the view's own back colour is white, whatever the track's colour, so the
    // flash has to return to the colour that fits the detail level.
    for (const auto& [detail, back] : {std::pair{TrackDetail::Medium, 0x336633u}, {TrackDetail::VeryLow, 0xFFFFFFu}}) {
        ViewKit kit;
        kit.race.Track.TrackBackColor = 0x336633;
        kit.gameOptions.TrackDetailCombo = detail;
        kit.trackView->StartScreenFlash(1);
        kit.timers.advance(1);
        EXPECT_EQ(kit.surface.state().backColor, 0x0000FFu);
        kit.timers.advance(50);
        EXPECT_EQ(kit.surface.state().backColor, back) << detail;
    }
}

} // namespace
} // namespace tvo::test

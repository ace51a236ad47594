/*
 * Drives the drawing area's mouse handling and scroll bars with real Qt widgets and events, while
 * fakes stand behind the viewport and in place of the splitter. In MouseKit a sent QMouseEvent
 * goes through QtDrawAreaMouse to the viewport, the splitter or the track clicks, and CountingView
 * and FakeSplitter record what reaches them. Widget positions are in pixels but the viewport
 * counts in twips, 15 to a pixel, so the expected figures carry that factor. Where a test needs a
 * view mode it sets it before the first event, and an event's effects can be checked as soon as
 * the send returns.
 */
#include "game/view/QtDrawAreaMouse.h"

#include "game/view/QtViewScrollBars.h"
#include "game/view/SpaceCentre.h"
#include "game/view/SplitterPort.h"
#include "game/view/TrackClicks.h"
#include "game/view/Viewport.h"
#include "platform/MessageBox.h"
#include "platform/QtTestApp.h"
#include "support/MoveKit.h"
#include "track/LocationCode.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace tvo {
namespace {

using K = test::MoveKit;

// The track view's side of the viewport: a plain widget of 600 x 400 pixels.
struct CountingView : ViewportPort {
    explicit CountingView(QWidget& area) : area(area) {}
    double drawAreaWidth() const override { return area.width() * 15.0; }
    double drawAreaHeight() const override { return area.height() * 15.0; }
    bool drawAreaVisible() const override { return area.isVisible(); }
    void DrawTrackOutline() override { ++outlines; }
    void RefreshView(int skip) override { refreshes.push_back(skip); }
    void scrollValueSet(ScrollAxis axis, int value) override
    {
        // The scroll bars are built from a viewport that already holds this view, so the pointer
        // stays null until MouseKit has made them; a value set before that has no bar to move.
        if (bars)
            bars->valueSet(axis, value);
    }
    QWidget& area;
    QtViewScrollBars* bars = nullptr;
    int outlines = 0;
    std::vector<int> refreshes;
};

// A grip along the bottom 8 pixels.
struct FakeSplitter : SplitterPort {
    void press(int y) override { presses.push_back(y); }
    // The area is 400 pixels high, so 400 - 8 = 392 is the first row of the grip and row 391 still
    // belongs to the track.
    bool gripTest(int y) override { return y >= 392; }
    bool resizing() const override { return dragging; }
    void dragStep(int y) override { steps.push_back(y); }
    void mouseUp() override { ++ups; }
    std::vector<int> presses;
    std::vector<int> steps;
    // Set by the tests themselves: press() just notes its y and does not start a drag.
    bool dragging = false;
    int ups = 0;
};

struct CornerDialogs : TrackClicksPort {
    void ShowCornerProp(int) override {}
};

// As the first base of MouseKit this runs before the widget members are built, because Qt needs
// the application object to exist before a QWidget is created.
struct WithApp {
    WithApp() { test::qtTestApp(); }
};

struct MouseKit : WithApp, test::MoveKit {
    MouseKit()
    {
        window.resize(700, 500);
        area->setGeometry(0, 0, 600, 400);
        horizontal = new QScrollBar(Qt::Horizontal, &window);
        vertical = new QScrollBar(Qt::Vertical, &window);
        focusElsewhere = new QWidget(&window);
        focusElsewhere->setFocusPolicy(Qt::StrongFocus);
        bars = new QtViewScrollBars(*horizontal, *vertical, viewport, *area);
        drawn.bars = bars;
        mouse = new QtDrawAreaMouse(*area, viewport, clicks, &splitter);
        window.show();
        window.activateWindow();
        // A widget has the keyboard focus only inside the active window, so the focus checks of
        // the scroll bar test depend on this wait.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // pixelOf relies on zoom 1, and the pan and double-click tests count their expected
        // origins from the 1000 twips set here.
        viewport.setZoom(1.0f);
        viewport.ViewOriginX = 1000;
        viewport.ViewOriginY = 1000;
    }
    void send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        // sendEvent delivers before it returns and does not take ownership, so the event can live
        // on the stack and no event loop has to run.
        QMouseEvent event(type, at, area->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(area, &event);
    }
    void press(QPointF at, Qt::MouseButton button = Qt::LeftButton) { send(QEvent::MouseButtonPress, at, button, button); }
    // A move has no button of its own in Qt; the set of held buttons is what tells this drag from
    // a hover.
    void dragTo(QPointF at) { send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    void hover(QPointF at) { send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    // Qt leaves the button just released out of the held set, hence NoButton here.
    void release(QPointF at) { send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }
    // The pixel over the centre of a space.
    QPointF pixelOf(int location) const
    {
        // The location must name a space of the track. With the origin at 1000, a centre at x 2000
        // falls on pixel (2000 + 1000) / 15 = 200. Zoom does not enter the sum.
        const auto c = spaceCentre(race.Track, location);
        return {(c->x + viewport.ViewOriginX) / 15.0, (c->y + viewport.ViewOriginY) / 15.0};
    }

    // Members are built in this order and it matters: the area needs its parent window, the view
    // needs the area, the viewport needs the view and the clicks need the viewport. The window
    // also deletes its child widgets.
    QWidget window;
    QWidget* area = new QWidget(&window);
    QWidget* focusElsewhere = nullptr;
    QScrollBar* horizontal = nullptr;
    QScrollBar* vertical = nullptr;
    CountingView drawn{*area};
    Viewport viewport{drawn};
    CornerDialogs dialogs;
    TrackClicks clicks{viewport, *engine, dialogs};
    FakeSplitter splitter;
    QtViewScrollBars* bars = nullptr;
    QtDrawAreaMouse* mouse = nullptr;
};

TEST(QtDrawAreaMouse, TakesTheFocusAndFollowsTheMouseWithNoButtonHeld)
{
    MouseKit kit;
    EXPECT_EQ(kit.area->focusPolicy(), Qt::StrongFocus);
    // Events sent straight to the widget arrive whether or not tracking is on, so the hover checks
    // below could not notice a missing flag; it is checked by itself.
    EXPECT_TRUE(kit.area->hasMouseTracking());
    kit.hover({100, 100});
    EXPECT_EQ(kit.area->cursor().shape(), Qt::ArrowCursor);
    kit.viewport.Mode = ViewMode::ZoomView;
    kit.hover({100, 101});
    EXPECT_EQ(kit.area->cursor().shape(), Qt::BitmapCursor);
    // Both cursors have the shape BitmapCursor, so they can be told apart only by comparing their
    // pixels.
    const QPixmap zoomCursor = kit.area->cursor().pixmap();
    kit.hover({100, 392}); // on the splitter's grip
    EXPECT_NE(kit.area->cursor().pixmap().toImage(), zoomCursor.toImage()) << "the Resize cursor";
    kit.hover({100, 391});
    EXPECT_EQ(kit.area->cursor().pixmap().toImage(), zoomCursor.toImage());
}

TEST(QtDrawAreaMouse, AZoomDragDrawsOnlyOutlinesThenOneRepaintOnRelease)
{
    MouseKit kit;
    kit.viewport.Mode = ViewMode::ZoomView;
    kit.press({300, 200});
    EXPECT_FLOAT_EQ(kit.viewport.ClickX, 300 * 15) << "twips";
    EXPECT_FLOAT_EQ(kit.viewport.ClickY, 200 * 15);
    for (int y = 195; y >= 180; y -= 5) // 75 twips a move: one zoom step each
        kit.dragTo({300.0, double(y)});
    // Four moves of 5 pixels, from 200 up to 180, bring the zoom from 1 to 2.
    EXPECT_FLOAT_EQ(kit.viewport.Zoom(), 2.0f) << "dragging up zooms in";
    EXPECT_EQ(kit.drawn.outlines, 4);
    EXPECT_TRUE(kit.drawn.refreshes.empty()) << "outlines only while dragging";
    kit.release({300, 180});
    EXPECT_EQ(kit.drawn.refreshes, std::vector<int>{0});
    // The release is passed to the splitter even though no grip drag was under way.
    EXPECT_EQ(kit.splitter.ups, 1);
}

TEST(QtDrawAreaMouse, APanDragFollowsTheMouseAndASplitterDragTakesTheMovesInstead)
{
    MouseKit kit;
    kit.viewport.Mode = ViewMode::TranslateView;
    kit.press({300, 200});
    kit.dragTo({280, 200});
    EXPECT_FLOAT_EQ(kit.viewport.ViewOriginX, 1000 - 20 * 15) << "the track follows the mouse";
    EXPECT_EQ(kit.horizontal->value(), kit.viewport.bar(ScrollAxis::Horizontal).Value) << "the bar follows";
    // Row 200 is far above the grip, yet the splitter is told of the press.
    EXPECT_EQ(kit.splitter.presses, std::vector<int>{200});

    // From here moves go to dragStep. The 50 pixels up to y 150 would shift the origin by 750
    // twips if the pan still received them.
    kit.splitter.dragging = true;
    const float originY = kit.viewport.ViewOriginY;
    kit.dragTo({280, 150});
    EXPECT_EQ(kit.splitter.steps, std::vector<int>{150});
    EXPECT_FLOAT_EQ(kit.viewport.ViewOriginY, originY);
}

TEST(QtDrawAreaMouse, ADoubleClickCentresOnTheFirstPressAlone)
{
    MouseKit kit;
    kit.viewport.Mode = ViewMode::TranslateView;
    // This is the order in which Qt reports a double click: press, release, double click, release.
    // The second position differs by 10 pixels, so treating it as a press would turn ClickX from
    // 1500 into 1650.
    kit.press({100, 100});
    kit.release({100, 100});
    kit.send(QEvent::MouseButtonDblClick, {110, 110}, Qt::LeftButton, Qt::LeftButton);
    kit.release({110, 110});
    EXPECT_FLOAT_EQ(kit.viewport.ClickX, 1500) << "no second press";
    // The first press's world point is now at the centre of the view.
    EXPECT_FLOAT_EQ(kit.viewport.ViewOriginX, 1000 + (4500 - 1500));
    // Half the height is 200 pixels or 3000 twips, so the origin moves by 1500 to bring the
    // clicked point there.
    EXPECT_FLOAT_EQ(kit.viewport.ViewOriginY, 1000 + (3000 - 1500));
    EXPECT_EQ(kit.drawn.refreshes, std::vector<int>{0});
}

TEST(QtDrawAreaMouse, PressesPlotTheMoveInTwipsAndARightPressAcceptsIt)
{
    MouseKit kit;
    kit.place(0, makeCode(K::Middle, 1));
    kit.startMove(0, 2);
    QSignalSpy called(kit.mouse, &QtDrawAreaMouse::engineCalled);
    kit.press(kit.pixelOf(makeCode(K::Middle, 3))); // a run of two
    EXPECT_EQ(kit.race.Moves, (std::vector<int>{makeCode(K::Middle, 1), makeCode(K::Middle, 2), makeCode(K::Middle, 3)}));
    EXPECT_EQ(kit.remaining(), 0);
    kit.press(kit.pixelOf(makeCode(K::Middle, 3)), Qt::RightButton);
    EXPECT_EQ(kit.car(0).Location, makeCode(K::Middle, 3));
    EXPECT_NE(kit.currentStep(), "MOVE WAIT");
    // One signal for the plotting press and one for the accepting press.
    EXPECT_EQ(called.count(), 2);
    EXPECT_EQ(kit.splitter.presses.size(), 1u) << "only the left press reaches the splitter";
}

TEST(QtDrawAreaMouse, AnEliminationAlertAnsweredNoResetsTheMoveAndRepaints)
{
    MouseKit kit;
    kit.place(0, makeCode(K::Middle, 14)); // owing the stop of the Kink with its last tire point
    kit.car(0).Stops = 1;
    kit.car(0).Tires = 1;
    // The answer has to be queued first, because the alert comes up while the press is still being
    // handled.
    kit.messages.expect("Elimination Alert", vbNo);
    kit.startMove(0, 4);
    // Dropping the calls made by startMove leaves just those caused by the press. This is the
    // engine's view, not the CountingView behind the viewport.
    kit.view.calls.clear();
    kit.press(kit.pixelOf(makeCode(K::Middle, 17)));
    EXPECT_TRUE(kit.messages.done());
    EXPECT_EQ(kit.race.Moves, std::vector<int>{makeCode(K::Middle, 14)});
    EXPECT_EQ(kit.remaining(), 4);
    EXPECT_TRUE(kit.view.called("RefreshView 0"));
    EXPECT_EQ(kit.car(0).Status, CarStatus::Racing);
}

TEST(QtViewScrollBars, AProgramSetValueOnlyMovesTheOriginAndAUsersChangeRepaintsAndRefocuses)
{
    MouseKit kit;
    // The four figures are minimum, maximum, value and page step, as the checks below read them
    // back.
    kit.viewport.setScrollRange(ScrollAxis::Horizontal, {-1000, 3000, 1000, 400});
    kit.viewport.setScrollRange(ScrollAxis::Vertical, {-500, 1500, 500, 200});
    kit.bars->showRanges();
    EXPECT_EQ(kit.horizontal->objectName(), "DrawAreaHScroll");
    EXPECT_EQ(kit.horizontal->minimum(), -1000);
    EXPECT_EQ(kit.horizontal->maximum(), 3000);
    EXPECT_EQ(kit.horizontal->pageStep(), 400);
    EXPECT_EQ(kit.horizontal->singleStep(), 1);
    // Without tracking, Qt holds the value back while the thumb is dragged and changes it on
    // release, which is what separates outlines from full repaints below.
    EXPECT_FALSE(kit.horizontal->hasTracking());
    EXPECT_EQ(kit.vertical->value(), 500);

    kit.focusElsewhere->setFocus();
    kit.viewport.setBarValue(ScrollAxis::Horizontal, 200);
    EXPECT_EQ(kit.horizontal->value(), 200);
    // The origin is half the view minus the bar's value: 600 pixels are 9000 twips, so 4500 - 200
    // = 4300.
    EXPECT_FLOAT_EQ(kit.viewport.ViewOriginX, 4500 - 200);
    EXPECT_TRUE(kit.drawn.refreshes.empty()) << "the program's caller repaints";
    EXPECT_TRUE(kit.focusElsewhere->hasFocus());

    kit.horizontal->setSliderDown(true);
    kit.horizontal->setSliderPosition(600);
    EXPECT_FLOAT_EQ(kit.viewport.ViewOriginX, 4500 - 600) << "dragging the thumb";
    EXPECT_EQ(kit.drawn.outlines, 1);
    EXPECT_TRUE(kit.drawn.refreshes.empty());
    // Letting go commits the slider's position as its value, and that change brings the full
    // repaint and returns the focus to the area.
    kit.horizontal->setSliderDown(false);
    EXPECT_EQ(kit.viewport.bar(ScrollAxis::Horizontal).Value, 600);
    EXPECT_EQ(kit.drawn.refreshes, std::vector<int>{0});
    EXPECT_TRUE(kit.area->hasFocus());

    kit.focusElsewhere->setFocus();
    // A page step acts at once: 500 + 200 = 700, with no outline stage before the repaint.
    kit.vertical->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(kit.viewport.bar(ScrollAxis::Vertical).Value, 700);
    EXPECT_FLOAT_EQ(kit.viewport.ViewOriginY, 3000 - 700);
    EXPECT_EQ(kit.drawn.refreshes, (std::vector<int>{0, 0}));
    EXPECT_TRUE(kit.area->hasFocus());
}

} // namespace
} // namespace tvo

/*
 * Passes view requests on to the widgets and the viewport that the main window owns; the only
 * thing held here is the reference to that window. Calls that draw on the track look up the
 * window's track view each time and do nothing while there is none. Centring and scrolling first
 * turn a car or space into a point, using the window's race, and hand that to the viewport. In the
 * other direction, the viewport reads the draw area's size and visibility here and sets the scroll
 * bars.
 */
#include "game/shell/TorvaloViewPort.h"

#include "game/shell/Torvalo.h"
#include "game/view/GearIcons.h"
#include "game/view/QtBigDie.h"
#include "game/view/QtDrawArea.h"
#include "game/view/QtDriverCard.h"
#include "game/view/QtViewScrollBars.h"
#include "game/view/SpaceCentre.h"
#include "game/view/TrackView.h"
#include "platform/Units.h"


namespace tvo {

void TorvaloViewPort::ShowRaceView(bool scrollBars) { window_.showRaceView(scrollBars); }

void TorvaloViewPort::DrawCar(int status, int location, BgrColor bodyColor, BgrColor wingColor, int drawMode,
                              int drawStyle, int fillStyle)
{
    if (TrackView* view = window_.trackView_.get())
        view->DrawCar(status, location, bodyColor, wingColor, drawMode, drawStyle, fillStyle);
}

void TorvaloViewPort::RefreshView(int skipNextSpaces)
{
    if (TrackView* view = window_.trackView_.get())
        view->RefreshView(skipNextSpaces);
}

void TorvaloViewPort::CenterOnCar(int car)
{
    // The argument is a car, not a space: carCentre() finds the point from the race.
    window_.viewport().centerOnSpace(carCentre(window_.race(), car));
}

void TorvaloViewPort::AutoScrollToSpace(int location)
{
    window_.viewport().AutoScrollToSpace(spaceCentre(window_.race().Track, location));
}

void TorvaloViewPort::PaintMoveOptions(int location, BgrColor color, int fillStyle)
{
    if (TrackView* view = window_.trackView_.get())
        view->PaintMoveOptions(location, color, fillStyle);
}

void TorvaloViewPort::DrawLaneDieIcons(int location)
{
    if (const TrackView* view = window_.trackView_.get()) {
        const TrackScene scene = view->scene();
        // The tvo:: is needed, since the member function of the same name hides the free function
        // inside this class. The allowed gears come from the engine's turn controls, the rest from
        // the view's current scene.
        tvo::DrawLaneDieIcons(scene.surface, scene.view, scene.race, window_.engine().controls().GearAllowed, location);
    }
}

void TorvaloViewPort::StartCarBlink()
{
    if (TrackView* view = window_.trackView_.get())
        view->StartCarBlink();
}

void TorvaloViewPort::stopCarBlink()
{
    if (TrackView* view = window_.trackView_.get())
        view->StopCarBlink();
}

void TorvaloViewPort::StartScreenFlash(int flashes)
{
    if (TrackView* view = window_.trackView_.get())
        view->StartScreenFlash(flashes);
}

// Does the same as RefreshDriverCard: both refresh the one driver card with the given car.
void TorvaloViewPort::ShowCar(int car) { window_.driverCardFrm_->refresh(car); }

void TorvaloViewPort::RefreshDriverCard(int car) { window_.driverCardFrm_->refresh(car); }

void TorvaloViewPort::FocusDrawArea()
{
    // A hidden draw area is not asked to take the focus, which then stays where it is.
    if (window_.drawArea_->isVisible())
        window_.drawArea_->setFocus();
}

void TorvaloViewPort::ShowDieFrame(int die, int value) { window_.bigDieFrm_->showFace(die, value); }

// Qt gives the width in pixels and callers get twips. The draw area must exist here and in
// drawAreaHeight().
double TorvaloViewPort::drawAreaWidth() const { return pixelsToTwips(window_.drawArea_->width()); }

double TorvaloViewPort::drawAreaHeight() const { return pixelsToTwips(window_.drawArea_->height()); }

// The pointer is tested first, so this can be asked before the draw area exists and then answers
// false.
bool TorvaloViewPort::drawAreaVisible() const { return window_.drawArea_ && window_.drawArea_->isVisible(); }

void TorvaloViewPort::DrawTrackOutline()
{
    if (TrackView* view = window_.trackView_.get())
        view->DrawTrackOutline();
}

void TorvaloViewPort::scrollValueSet(ScrollAxis axis, int value)
{
    if (window_.scrollBars_)
        window_.scrollBars_->valueSet(axis, value);
}

} // namespace tvo

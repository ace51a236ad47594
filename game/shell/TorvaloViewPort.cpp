#include "game/shell/TorvaloViewPort.h"

#include "game/shell/Torvalo.h"
#include "game/view/QtViewScrollBars.h"
#include "game/view/SpaceCentre.h"
#include "platform/QtSurfaceWidget.h"
#include "platform/Units.h"


namespace tvo {

void TorvaloViewPort::ShowRaceView(bool scrollBars) { window_.showRaceView(scrollBars); }

void TorvaloViewPort::DrawCar(int, int, BgrColor, BgrColor, int, int, int) {}

void TorvaloViewPort::RefreshView(int) {}

void TorvaloViewPort::CenterOnCar(int car)
{
    window_.viewport().centerOnSpace(carCentre(window_.race(), car));
}

void TorvaloViewPort::AutoScrollToSpace(int location)
{
    window_.viewport().AutoScrollToSpace(spaceCentre(window_.race().Track, location));
}

void TorvaloViewPort::PaintMoveOptions(int, BgrColor, int) {}

void TorvaloViewPort::DrawLaneDieIcons(int) {}

void TorvaloViewPort::StartCarBlink() {}

void TorvaloViewPort::stopCarBlink() {}

void TorvaloViewPort::StartScreenFlash(int) {}

void TorvaloViewPort::ShowCar(int) {}

void TorvaloViewPort::RefreshDriverCard(int) {}

void TorvaloViewPort::FocusDrawArea()
{
    if (window_.drawArea_->isVisible())
        window_.drawArea_->setFocus();
}

void TorvaloViewPort::ShowDieFrame(int, int) {}

double TorvaloViewPort::drawAreaWidth() const { return pixelsToTwips(window_.drawArea_->width()); }

double TorvaloViewPort::drawAreaHeight() const { return pixelsToTwips(window_.drawArea_->height()); }

bool TorvaloViewPort::drawAreaVisible() const { return window_.drawArea_ && window_.drawArea_->isVisible(); }

void TorvaloViewPort::DrawTrackOutline() {}

void TorvaloViewPort::scrollValueSet(ScrollAxis axis, int value)
{
    if (window_.scrollBars_)
        window_.scrollBars_->valueSet(axis, value);
}

} // namespace tvo

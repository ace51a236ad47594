#include "game/shell/TorvaloViewPort.h"

#include "game/shell/Torvalo.h"
#include "platform/QtSurfaceWidget.h"
#include "platform/Units.h"

#include <QScrollBar>

namespace tvo {

void TorvaloViewPort::ShowRaceView(bool) { window_.showTurnControls(); }

void TorvaloViewPort::DrawCar(int, int, BgrColor, BgrColor, int, int, int) {}

void TorvaloViewPort::RefreshView(int) {}

void TorvaloViewPort::CenterOnCar(int car)
{
    const RaceState& race = window_.race();
    const Car* shown = race.car(car);
    std::optional<WorldPos> centre;
    if (const Space* space = shown ? race.Track.spaceAt(shown->Location) : nullptr)
        centre = WorldPos{space->Vtx[0].X, space->Vtx[0].Y};
    window_.viewport().centerOnSpace(centre);
}

void TorvaloViewPort::AutoScrollToSpace(int) {}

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
    QScrollBar* bar = axis == ScrollAxis::Horizontal ? window_.drawAreaHScroll_ : window_.drawAreaVScroll_;
    const QSignalBlocker quiet(bar);
    bar->setValue(value);
}

} // namespace tvo

#pragma once

#include "platform/Units.h"

namespace tvo {

// What the engine asks of the track view and the driver card. The view draws; every
// decision (which buttons are legal, which die is shown) stays in the engine, whose
// TurnControls the window mirrors after each call.
class TrackViewPort {
public:
    virtual ~TrackViewPort() = default;
    // Round 1 begins: the track view, its scroll bars (when asked) and the driver card appear.
    virtual void ShowRaceView(bool scrollBars) = 0;
    virtual void DrawCar(int status, int location, BgrColor bodyColor, BgrColor wingColor, int drawMode,
                         int drawStyle, int fillStyle) = 0;
    virtual void RefreshView(int skipNextSpaces) = 0;
    virtual void CenterOnCar(int car) = 0;
    virtual void AutoScrollToSpace(int location) = 0;
    // Paints (or, in grey, erases) the targets of the enabled move buttons and the final space.
    virtual void PaintMoveOptions(int location, BgrColor color, int fillStyle) = 0;
    virtual void DrawLaneDieIcons(int location) = 0;
    virtual void StartCarBlink() = 0;
    // One red flash (1) or three (2) of the track view.
    virtual void StartScreenFlash(int flashes) = 0;
    // The driver card shows the car; the die, gear frame and labels follow TurnControls.
    virtual void ShowCar(int car) = 0;
    virtual void RefreshDriverCard(int car) = 0;
    virtual void FocusDrawArea() = 0;
    // One face of the rolling die: the view paints it at once and returns. The engine's die
    // timer paces the faces; none are shown without "Show Die Animation".
    virtual void ShowDieFrame(int die, int value) = 0;
};

} // namespace tvo

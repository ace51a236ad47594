#pragma once

#include "game/engine/TrackViewPort.h"
#include "game/view/Viewport.h"

namespace tvo {

class Torvalo;

// The engine's track view and driver card calls and the viewport's needs, forwarded to the
// window's track view and driver card.
class TorvaloViewPort final : public TrackViewPort, public ViewportPort {
public:
    explicit TorvaloViewPort(Torvalo& window) : window_(window) {}

    // TrackViewPort
    void ShowRaceView(bool scrollBars) override;
    void DrawCar(int status, int location, BgrColor bodyColor, BgrColor wingColor, int drawMode, int drawStyle,
                 int fillStyle) override;
    void RefreshView(int skipNextSpaces) override;
    void CenterOnCar(int car) override;
    void AutoScrollToSpace(int location) override;
    void PaintMoveOptions(int location, BgrColor color, int fillStyle) override;
    void DrawLaneDieIcons(int location) override;
    void StartCarBlink() override;
    void StartScreenFlash(int flashes) override;
    void ShowCar(int car) override;
    void RefreshDriverCard(int car) override;
    void FocusDrawArea() override;
    void ShowDieFrame(int die, int value) override;

    // The blinking of the current car's space stops.
    void stopCarBlink();

    // ViewportPort
    double drawAreaWidth() const override;
    double drawAreaHeight() const override;
    bool drawAreaVisible() const override;
    void DrawTrackOutline() override;
    void scrollValueSet(ScrollAxis axis, int value) override;

private:
    Torvalo& window_;
};

} // namespace tvo

#pragma once

#include "game/view/TrackView.h"
#include "support/QuietPorts.h"

namespace tvo::test {

// The window's half of the view port for tests and benchmarks: the painting requests go to a
// track view; the rest does nothing unless a test overrides it.
class ForwardingTrackView : public QuietTrackView {
public:
    TrackView* view = nullptr;

    void DrawCar(int status, int location, BgrColor body, BgrColor wing, int mode, int style, int fill) override
    {
        view->DrawCar(status, location, body, wing, mode, style, fill);
    }
    void RefreshView(int skip) override { view->RefreshView(skip); }
    void CenterOnCar(int car) override { view->CenterOnCar(car); }
    void AutoScrollToSpace(int location) override { view->AutoScrollToSpace(location); }
    void PaintMoveOptions(int location, BgrColor color, int fillStyle) override
    {
        view->PaintMoveOptions(location, color, fillStyle);
    }
};

} // namespace tvo::test

#pragma once

#include "platform/MouseButton.h"

namespace tvo {

class RaceEngine;
class Viewport;

// What a press on the track asks of the window beyond the engine.
class TrackClicksPort {
public:
    virtual ~TrackClicksPort() = default;
    // The Corner Properties dialog of corner k.
    virtual void ShowCornerProp(int corner) = 0;
};

// A mouse press on the track view, the same in every mouse mode. A left press sets the drag
// points, then opens a corner sign's properties, or shows the car on the pressed space
// outside a move, or during a move adds the pressed space when a legal move leads to it, or
// runs along the lane to it space by space. A right press accepts a move with nothing left
// to move. Every change of the race goes through the engine, which checks it again.
class TrackClicks {
public:
    TrackClicks(Viewport& viewport, RaceEngine& engine, TrackClicksPort& window)
        : viewport_(viewport), engine_(engine), window_(window)
    {
    }

    // (x, y) in twips within the track view.
    void mouseDown(MouseButton button, float x, float y);

private:
    void leftPress(float x, float y);
    void showCarOn(int location);
    void plotTo(int location);
    void runTo(int location);
    // Adds the next space of the run; false when the run ends before or after it.
    bool runStep(int location);
    bool anyCarOn(int location) const;

    Viewport& viewport_;
    RaceEngine& engine_;
    TrackClicksPort& window_;
};

} // namespace tvo

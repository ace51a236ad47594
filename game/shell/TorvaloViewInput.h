#pragma once

#include "game/view/SplitterPort.h"
#include "game/view/TrackClicks.h"

namespace tvo {

class Torvalo;

// What the track view's mouse input needs of the window: the splitter of its layout and
// the Corner Properties dialog.
class TorvaloViewInput final : public SplitterPort, public TrackClicksPort {
public:
    explicit TorvaloViewInput(Torvalo& window) : window_(window) {}

    // SplitterPort
    void press(int y) override;
    bool gripTest(int y) override;
    bool resizing() const override;
    void dragStep(int y) override;
    void mouseUp() override;

    // TrackClicksPort
    void ShowCornerProp(int corner) override;

private:
    Torvalo& window_;
};

} // namespace tvo

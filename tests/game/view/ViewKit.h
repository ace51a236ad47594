#pragma once

#include "game/files/GameOptions.h"
#include "game/view/TrackView.h"
#include "platform/RecordingSurface.h"
#include "support/EngineKit.h"
#include "support/ForwardingTrackView.h"

#include <memory>
#include <string>
#include <vector>

namespace tvo::test {

// The window's half of the view port for view tests: forwards the painting requests to the
// track view and records the die icons as a text on the surface, so that their place among
// the other layers shows.
class ForwardingView final : public ForwardingTrackView {
public:
    std::vector<int> dieIcons;

    void DrawLaneDieIcons(int location) override
    {
        dieIcons.push_back(location);
        view->surface().printText(0, 0, "die icons");
    }
    void StartCarBlink() override { view->StartCarBlink(); }
    void StartScreenFlash(int flashes) override { view->StartScreenFlash(flashes); }
};

// A race in round 2 of three cars on TrackBuilder::threeLane (lanes Left, Middle, Right,
// Garages 3, Pit 4) and a track view on a recording surface of 9000 × 6000 twips whose view
// shows the whole track (origin 0, 0 at zoom 2.5 puts x 0..3600 and y -1200..2400 in view).
struct ViewKit : EngineKit {
    ViewKit();

    // Makes `text` the current step of round 2.
    void setStep(const std::string& text);
    // The kinds of the calls recorded so far, one letter each: C clear, L line, P polygon, T text.
    std::string kinds() const;
    std::vector<SurfaceCall> polygons() const;
    Car& car(int number) { return race.Cars[static_cast<std::size_t>(number)]; }

    RecordingSurface surface;
    GameOptions gameOptions;
    ForwardingView port;
    std::unique_ptr<TrackView> trackView;
};

} // namespace tvo::test

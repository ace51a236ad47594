/*
 * Builds the small race that view tests paint and condenses what the recording surface received.
 * The constructor hands the port to the engine, creates the track view and only then adds cars and
 * a log. kinds() and polygons() both read the surface's call list, so a test that wants one step
 * alone calls forget() first.
 */
#include "ViewKit.h"

#include "support/TrackBuilder.h"
#include "track/LocationCode.h"

namespace tvo::test {

ViewKit::ViewKit()
{
    race.Track = TrackBuilder::threeLane().build();
    race.GarageLane = 3;
    race.PitLane = 4;
    useView(port);
    trackView = std::make_unique<TrackView>(*engine, surface, timers, gameOptions);
    // Must be set before anything is forwarded: the port's overrides go through this pointer.
    port.view = trackView.get();
    trackView->viewport().ViewOriginX = 0;
    trackView->viewport().ViewOriginY = 3000;
    addCars(3);
    for (int i = 0; i < 3; ++i)
        car(i).Location = makeCode(i, 10 + i);
    race.GameLog.assign({{"ROUN 0"}, {"ROUN 1"}, {"ROUN 2", "POSN 0 1 2", "DRVR 0"}});
    race.CurrRound = 2;
    race.CurrStep = 2;
    options.AutoCenterChk = false;
}

void ViewKit::setStep(const std::string& text)
{
    auto steps = race.GameLog.steps(race.CurrRound);
    steps.push_back(text);
    // The push only changes a local copy; this call writes the log. After the constructor's three
    // steps the new one gets index 3.
    race.GameLog.setStep(race.CurrRound, static_cast<int>(steps.size()) - 1, text);
    race.CurrStep = static_cast<int>(steps.size()) - 1;
}

std::string ViewKit::kinds() const
{
    std::string result;
    for (const SurfaceCall& call : surface.calls()) {
        switch (call.kind) {
        case SurfaceCall::Kind::Clear: result += 'C'; break;
        case SurfaceCall::Kind::Line: result += 'L'; break;
        case SurfaceCall::Kind::Polygon: result += 'P'; break;
        case SurfaceCall::Kind::Text: result += 'T'; break;
        default: result += '?'; break;
        }
    }
    return result;
}

std::vector<SurfaceCall> ViewKit::polygons() const
{
    std::vector<SurfaceCall> result;
    for (const SurfaceCall& call : surface.calls())
        if (call.kind == SurfaceCall::Kind::Polygon)
            result.push_back(call);
    return result;
}

} // namespace tvo::test

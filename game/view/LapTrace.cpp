/*
 * Replays the recorded game to find where one car went in one lap, then draws that path on the
 * track. lapTrace() walks the rounds in order and, at each driver step of the car, lets scanTurn()
 * look ahead for shifts and the turn's first recorded move. One LapCounter serves the whole log,
 * so the lap count and the last gear carry over from round to round.
 */
#include "game/view/LapTrace.h"

#include "game/engine/StepText.h"
#include "game/files/RaceState.h"
#include "game/view/CarPainter.h"
#include "game/view/GearIcons.h"
#include "track/LocationCode.h"

namespace tvo {

namespace {

// Follows the laps of one car through its moves.
class LapCounter {
public:
    LapCounter(const TrackModel& track, int lap) : track_(track), lap_(lap) {}

    void shift(const std::string& step)
    {
        const char last = step.empty() ? ' ' : step.back();
        if (step.size() > 4 && last >= '0' && last <= '9')
            gear_ = last - '0';
    }

    // Counts laps as it goes, so one move can leave or enter the traced lap midway. Tracing lap 1
    // in gear 4, a first move over spaces 58, 59, 0, 1 marks space 0 with gear 4 and space 1 with
    // gear 0. The gear goes to the first space marked, which need not be the first one moved over.
    void move(const std::string& step, std::vector<LapTraceMark>& marks)
    {
        bool first = true;
        for (int code : step::numbersAfterVerb(step)) {
            if (!track_.isValidCode(code))
                continue;
            if (spaceOf(code) == 0) {
                ++laps_;
                crossed_ = true;
            }
            // crossed_ turns true together with the first count, so a request for lap 0 matches
            // nothing, not even the spaces before the first crossing.
            if (laps_ == lap_ && crossed_) {
                marks.push_back({code, first ? gear_ : 0});
                first = false;
            }
        }
    }

private:
    const TrackModel& track_;
    int lap_;
    int laps_ = 0;
    bool crossed_ = false;
    int gear_ = 0;
};

// The step of the car's turn that ends the scan from its driver step: the next driver step,
// the first recorded move or the round's last step. Shifts on the way set the gear.
std::size_t scanTurn(const GameLog::Steps& steps, std::size_t from, LapCounter& counter)
{
    std::size_t at = from + 1;
    // Stops short of the last step, which is handled below, so the returned index can be read as
    // long as the caller passes a step that has another after it.
    for (; at + 1 < steps.size(); ++at) {
        const std::string& text = steps[at];
        if (text.starts_with("DRVR"))
            return at;
        if (text.starts_with("SHFT"))
            counter.shift(text);
        if (text.starts_with("MOVE") && !step::endsWithWait(text))
            return at;
    }
    if (at < steps.size() && steps[at].starts_with("SHFT"))
        counter.shift(steps[at]);
    return at;
}

} // namespace

std::vector<LapTraceMark> lapTrace(const GameLog& log, const TrackModel& track, int car, int lap)
{
    std::vector<LapTraceMark> marks;
    LapCounter counter(track, lap);
    const std::string driver = "DRVR " + std::to_string(car);
    for (const GameLog::Steps& steps : log.rounds()) {
        for (std::size_t k = 0; k < steps.size(); ++k) {
            // Comparing the whole step keeps car 1 apart from car 12. A driver step at the end of
            // a round has no turn to scan.
            if (steps[k] != driver || k + 1 >= steps.size())
                continue;
            const std::size_t end = scanTurn(steps, k, counter);
            const std::string& stop = steps[end];
            if (stop.starts_with("MOVE") && !step::endsWithWait(stop))
                counter.move(stop, marks);
        }
    }
    return marks;
}

void ShowLapTrace(const TrackScene& scene, int car, int lap)
{
    const Car* traced = scene.race.car(car);
    if (!traced)
        return;
    for (const LapTraceMark& mark : lapTrace(scene.race.GameLog, scene.race.Track, car, lap)) {
        DrawCar(scene, CarStatus::Racing, mark.location, static_cast<BgrColor>(traced->Color[0]),
                static_cast<BgrColor>(traced->Color[1]), DrawModes::CopyPen, DrawStyles::Solid,
                FillStyles::Transparent);
        // Gear 0 marks a later space of a move or an unknown gear.
        if (mark.gear != 0)
            DrawGearIcon(scene.surface, scene.view, scene.race.Track, mark.gear, laneOf(mark.location),
                         spaceOf(mark.location), 1.0f, IconHalf::Centre);
    }
}

} // namespace tvo

#include "game/engine/Blocking.h"

#include "game/engine/RaceEngine.h"
#include "platform/MessageBox.h"
#include "track/LocationCode.h"

namespace tvo {

namespace {
constexpr const char* AlertTitle = "Blocking Alert";
constexpr const char* SureText = "Are you sure you want to make this move?";
} // namespace

int Blocking::ask(const char* title, const char* first, const char* second, int style)
{
    return engine_.services().messages.MsgBox(std::string(first) + "\r\n" + second, style, title);
}

void Blocking::CheckBlocking(int location)
{
    RaceState& race = engine_.race();
    TurnControls& controls = engine_.controls();
    const auto& buttons = controls.MoveBtnEnabled;
    // Blocked means spaces are left and no way on, not even Accept.
    if (buttons[0] || buttons[1] || buttons[2] || controls.AcceptMoveEnabled || controls.RemainingMove <= 0)
        return;

    const int lane = laneOf(location);
    if (!race.Rules.isOn(RuleKey::Blocking) || lane == race.PitLane || lane == race.GarageLane) {
        engine_.setRemainingMove(0);
        controls.AcceptMoveEnabled = true;
        engine_.executor().AcceptMove();
        return;
    }

    // The first three lost spaces cost a brake point each, every further one a tire point.
    const int lost = controls.RemainingMove;
    const int brakes = race.Snapshot.Brakes;
    const int tires = race.Snapshot.Tires;
    const bool nothingPlotted = lost == race.Snapshot.Move;
    const bool cannotPay = (lost > brakes && lost < 4) || (lost > 3 && (brakes < 3 || lost - 3 > tires));
    if (cannotPay) {
        if (nothingPlotted) {
            ask("Elimination Due to Blocking", "Your car has been irreversably blocked and doesn't have enough",
                "wear points to survive. It will be eliminated!", vbOKOnly + vbCritical);
        } else if (ask(AlertTitle, "This move will cause your car to be eliminated!", SureText,
                       vbYesNo + vbCritical) != vbYes) {
            engine_.plotter().ResetMove();
            return;
        }
        eliminate(location);
        return;
    }

    if (nothingPlotted) {
        ask(AlertTitle, "Your car has been irreversably blocked.", "Wear points will be deducted automatically!",
            vbOKOnly + vbExclamation);
    } else if (ask(AlertTitle, "This move will cause your car to be blocked!", SureText, vbYesNo + vbExclamation) !=
               vbYes) {
        engine_.plotter().ResetMove();
        return;
    }
    if (lost >= 7) {
        // Seven lost spaces are too many whatever the car could pay; nobody else is hit.
        engine_.log().commentary(CommentaryKind::BlockingCrash, race.CurrCar);
        engine_.issue("STAT " + std::to_string(race.CurrCar) + " 24");
        engine_.executor().AcceptMove();
        return;
    }
    for (int k = 1; k <= lost; ++k) {
        if (k <= 3)
            --race.Snapshot.Brakes;
        else
            --race.Snapshot.Tires;
    }
    engine_.log().commentary(CommentaryKind::Blocked, race.CurrCar);
    engine_.executor().AcceptMove();
}

void Blocking::eliminate(int location)
{
    RaceState& race = engine_.race();
    const int blocked = race.CurrCar;
    const int ahead = race.Track.nextAhead(location);
    engine_.log().commentary(CommentaryKind::BlockingCrash, blocked);
    engine_.issue("STAT " + std::to_string(blocked) + " 24");
    engine_.plotter().endMove();
    engine_.controls().MoveFrameVisible = false;
    bool damaged = false;
    for (int i = 0; i < race.carCount(); ++i) {
        if (ahead == NoSpace || race.Cars[static_cast<std::size_t>(i)].Location != ahead)
            continue;
        engine_.issue("DRVR " + std::to_string(i));
        engine_.issue("WEAR BODY");
        damaged = true;
    }
    // The damage is a roll pause like that of a collision roll: the turn goes on when it
    // ends. With nobody hit the turn goes on at once, as after any other elimination.
    if (damaged)
        engine_.rollTimers().start(RollTimer::CollisionRollTmr);
    else
        engine_.executor().AcceptMove();
}

} // namespace tvo

/*
 * Plots the current car's move one space at a time and can take each space back. AddMoveSpace
 * files the state before the space in history_, pushes the space onto race.Moves and has
 * ValidateMoveSpace lower the remaining move and apply the pit, finish, corner and slipstream
 * rules, which may reset or accept the whole move. Costs go to race.Snapshot, while the car's own
 * Brakes and Tires serve as the values to compare with. Moves[0] is the starting space and is not
 * taken back. trimHistory keeps history_ in step with Moves, and StepBack relies on that to find
 * the right entry.
 */
#include "game/engine/MovePlotter.h"

#include "game/engine/EngineOptions.h"
#include "game/engine/MoveOptions.h"
#include "game/engine/RaceEngine.h"
#include "game/engine/TrackViewPort.h"
#include "platform/MessageBox.h"
#include "track/LocationCode.h"

#include <algorithm>
#include <optional>

namespace tvo {

namespace {

bool isRacingLane(const RaceState& race, int lane) { return lane != race.PitLane && lane != race.GarageLane; }

bool otherCarOn(const RaceState& race, int location)
{
    for (int i = 0; i < race.carCount(); ++i)
        if (i != race.CurrCar && race.Cars[static_cast<std::size_t>(i)].Location == location)
            return true;
    return false;
}

constexpr int QuestionCritical = vbYesNo + vbCritical;   // 20
constexpr int QuestionAsked = vbYesNo + vbQuestion;      // 36

} // namespace

void MovePlotter::updateMoveButtons(int location)
{
    RaceState& race = engine_.race();
    TurnControls& controls = engine_.controls();
    const auto options = computeMoveOptions(race, location, controls.RemainingMove);
    if (!options)
        return;
    controls.MoveBtnEnabled = options->enabled;
    controls.MoveFinalSpace = options->finalSpace;
    // computeMoveOptions marked the pit lane only in its own copy of the snapshot; this makes the
    // mark last for the spaces that follow.
    if (options->pitLaneUsed)
        race.Snapshot.setLaneUsed(race.PitLane, true);
}

void MovePlotter::ShowMoveOptions(int location, BgrColor color, int fillStyle)
{
    const RaceState& race = engine_.race();
    // Tested before painting, so nothing is drawn from button states left over from an earlier
    // space.
    if (!computeMoveOptions(race, location, engine_.controls().RemainingMove))
        return;
    updateMoveButtons(location);
    engine_.services().view.PaintMoveOptions(location, color, fillStyle);
}

// Has to run before the history is read or extended. With 3 entries in Moves, undo entries of
// index 3 and up are dropped; a changed GameSerial drops them all.
void MovePlotter::trimHistory()
{
    const RaceState& race = engine_.race();
    if (gameSerial_ != race.GameSerial) {
        gameSerial_ = race.GameSerial;
        history_.clear();
        engine_.controls().BrakeSpent.fill(false);
    }
    std::erase_if(history_, [&](const Undo& undo) { return undo.index >= race.Moves.size(); });
}

const MovePlotter::Undo* MovePlotter::lastUndo() const
{
    const std::vector<int>& moves = engine_.race().Moves;
    // Moves is tested for empty first because size() - 1 is unsigned and would wrap. The pointer
    // returned holds only until history_ next changes.
    if (history_.empty() || moves.empty() || history_.back().index != moves.size() - 1)
        return nullptr;
    return &history_.back();
}

void MovePlotter::AddMoveSpace(int location)
{
    RaceState& race = engine_.race();
    if (race.Moves.empty())
        return;
    trimHistory();
    // Erases the aids of the old last space, so it must come before the new one is pushed.
    ShowMoveOptions(race.Moves.back(), MoveAid::EraseColor, MoveAid::EraseFill);

    const Car* car = race.currentCar();
    Undo undo;
    // The size before the push is the index the new space will get.
    undo.index = race.Moves.size();
    undo.status = car ? car->Status : 0;
    undo.segment = race.Snapshot.Segment;
    undo.stops = race.Snapshot.Stops;
    undo.tires = race.Snapshot.Tires;
    undo.slipstream = race.Snapshot.Slipstream;
    undo.laneUsed = race.Snapshot.LaneUsed;
    const int remainingBefore = engine_.controls().RemainingMove;
    history_.push_back(std::move(undo));
    race.Moves.push_back(location);

    const int move = moveNumber_;
    checkBrakeCost_ = 0;
    ValidateMoveSpace();
    // The check may have ended the move (accepted, reset, eliminated): then nothing is kept.
    if (move != moveNumber_ || history_.empty() || history_.back().index != race.Moves.size() - 1)
        return;
    // Kept as a difference: a plain step from 3 to 2 gives -1, while a step from 1 to 0 that wins
    // a slipstream of 3 gives 2. dropLastSpace subtracts it again.
    history_.back().remainingChange = engine_.controls().RemainingMove - remainingBefore;
    history_.back().brakeCost = checkBrakeCost_;
}

// Checks the last entry of Moves, which must have one before it, as the finish test reads both.
// The order matters: the remaining move is lowered first, the corner rules then ask what is left,
// and the slipstream needs nothing left. AddMoveSpace learns from moveNumber_ whether the move
// ended in here.
void MovePlotter::ValidateMoveSpace()
{
    RaceState& race = engine_.race();
    TurnControls& controls = engine_.controls();
    const EngineServices& services = engine_.services();
    const int n = race.Moves.back();
    const int lane = laneOf(n);
    const Space* space = race.Track.spaceAt(n);
    Car* car = race.currentCar();
    if (!space || !car)
        return;
    const bool racingLane = isRacingLane(race, lane);

    if (services.options.AutoScrollChk)
        services.view.AutoScrollToSpace(n);
    services.view.DrawCar(car->Status, n, static_cast<BgrColor>(car->Color[0]), static_cast<BgrColor>(car->Color[1]),
                          13, 0, 1);

    // Lane use: a lane left on a straight may not be taken again, unless a car ahead in it
    // was the reason to leave it.
    if (space->Segment % 2 == 0 && racingLane)
        race.Snapshot.setLaneUsed(lane, !otherCarOn(race, race.Track.nextAhead(n)));
    if (lane == race.PitLane && spaceOf(n) == 0)
        car->Status = CarStatus::EnteringPits;
    if (space->Symbol == 40 + car->PitSpace) {
        // The garage ends the move whatever is left: from 1, the ordinary subtraction below
        // arrives at 0.
        engine_.setRemainingMove(1);
        car->Status = CarStatus::InPits;
    }

    // The finish line on the last lap ends the move, whatever was left of the roll.
    const int previous = race.Moves[race.Moves.size() - 2];
    // Going from space 0 to space 0 of another lane is only a lane change on the line, so the
    // previous space must be a different one.
    if (spaceOf(previous) != 0 && racingLane && spaceOf(n) == 0 && car->Lap == race.Game.Laps)
        engine_.setRemainingMove(0);
    else
        engine_.setRemainingMove(controls.RemainingMove - 1);

    // True means the move was reset or accepted in there, so nothing below may act on it any more.
    if (race.Rules.isOn(RuleKey::Overshooting) && space->Segment != race.Snapshot.Segment && cornerRules(n))
        return;

    offerSlipstream(n);

    if (controls.RemainingMove > 0) {
        ShowMoveOptions(n, MoveAid::ShowColor, MoveAid::ShowFill);
        engine_.blocking().CheckBlocking(n);
        return;
    }
    // setRemainingMove clears the buttons only when the value changes, so a finished move clears
    // them here in any case.
    controls.MoveBtnEnabled = {false, false, false};
    if (race.Snapshot.Slipstream == 1 && space->Segment % 2 == 1) {
        // A slipstream that ends in a corner costs a brake point of those still unspent.
        if (race.Snapshot.Brakes <= 0) {
            services.messages.MsgBox(
                "The slipstream has ended your move in a corner, this requires the\r\n"
                "use of 1 brake point. Unfortunately you have no brake points\r\n"
                "remaining. The move will be reset.",
                vbOKOnly + vbExclamation, "Invalid Slipstream Move");
            ResetMove();
        } else {
            --race.Snapshot.Brakes;
            // Counted separately so that AddMoveSpace can file the cost with this space and
            // StepBack can return it.
            ++checkBrakeCost_;
            engine_.gears().RefreshDriverCard(race.CurrCar);
        }
    }
}

// Judges a space outside the segment of the snapshot by the stops still owed: 2 or more means
// elimination or a reset, 1 costs a tire point, and below 1 the car may take up the stops of a new
// corner. On lap 0 the two penalties do not apply.
bool MovePlotter::cornerRules(int location)
{
    RaceState& race = engine_.race();
    Snapshot& snap = race.Snapshot;
    const Space* space = race.Track.spaceAt(location);
    Car* car = race.currentCar();
    if (car->Lap > 0 && snap.Stops >= 2) {
        if (askYes("Elimination Alert", "Skipping 2 or more stops will cause your car to be eliminated!",
                   "Are you sure you want to make this move?", QuestionCritical))
            eliminate();
        else
            ResetMove();
        return true;
    }
    if (car->Lap > 0 && snap.Stops == 1) {
        // Stops and Segment stay as they are, so each further space outside that segment comes
        // through here again and costs another tire point. With 2 points, the first such space
        // leaves 1 and the move goes on; the second leaves 0 and leads to the questions below.
        std::fill(snap.LaneUsed.begin(), snap.LaneUsed.end(), true);
        --snap.Tires;
        engine_.gears().RefreshDriverCard(race.CurrCar);
        if (car->Tires == 0 || snap.Tires <= 0) {
            // RemainingMove was already lowered for this space: with more to go the car is
            // eliminated, with nothing to go it spins out where it stands.
            if (engine_.controls().RemainingMove > 0) {
                if (askYes("Elimination Alert", "This move will cause your car to be eliminated!",
                           "Are you sure you want to make this move?", QuestionCritical))
                    eliminate();
                else
                    ResetMove();
                return true;
            }
            if (!askYes("Spin-Out Warning", "This move will cause your car to spin out!",
                        "Are you sure you want to make this move?", QuestionCritical)) {
                ResetMove();
                return true;
            }
            if (CarStatus::inRace(car->Status)) {
                car->Status = CarStatus::SpunOut;
                car->Speed = 0;
                car->DisplaySpeed = 0;
                car->Gear = 0;
            }
            engine_.executor().AcceptMove();
            return true;
        }
    }
    // Entering a corner with no stops owed: its stops are owed from here on. A car that
    // made more stops than its last corner asked (stops below 0) owes none either.
    if (space->Segment % 2 == 1 && snap.Stops < 1) {
        // Only corners, the odd segments, enter the snapshot. On a straight Segment keeps its old
        // value, so this method runs again for each straight space and changes nothing while no
        // stops are owed.
        snap.Segment = space->Segment;
        const Corner* corner = race.Track.cornerOfSegment(space->Segment);
        snap.Stops = corner ? corner->Stops : 0;
        std::fill(snap.LaneUsed.begin(), snap.LaneUsed.end(), false);
    }
    return false;
}

// Offers extra spaces when the roll is used up right behind another car in the same lane. Both
// gears must reach SlipstreamGear, the other car's may not be the higher one, and equal Brakes in
// car and snapshot show that no brake point is spent. With a minimum of 4, gear 5 behind gear 4
// qualifies, gear 4 behind gear 5 does not.
void MovePlotter::offerSlipstream(int location)
{
    RaceState& race = engine_.race();
    TurnControls& controls = engine_.controls();
    const Car* car = race.currentCar();
    const int gear = race.Rules.value(RuleKey::SlipstreamGear);
    if (controls.RemainingMove > 0 || !race.Rules.isOn(RuleKey::Slipstreaming) || car->Gear < gear ||
        car->Brakes != race.Snapshot.Brakes || !isRacingLane(race, laneOf(location)))
        return;
    const int ahead = race.Track.nextAhead(location);
    for (int i = 0; i < race.carCount(); ++i) {
        const Car& other = race.Cars[static_cast<std::size_t>(i)];
        if (i == race.CurrCar || other.Location != ahead || race.currentCar()->Gear < other.Gear || other.Gear < gear)
            continue;
        // Granted before the question because ShowMoveOptions needs a remaining move above 0. The
        // car ahead blocks going straight, so a side must be open; otherwise the move returns to 0
        // unasked.
        engine_.setRemainingMove(race.Rules.value(RuleKey::SlipstreamMove));
        ShowMoveOptions(location, MoveAid::ShowColor, MoveAid::ShowFill);
        if (!controls.MoveBtnEnabled[0] && !controls.MoveBtnEnabled[2]) {
            engine_.setRemainingMove(0);
            continue;
        }
        if (askYes("Slipstream Possible", "Your car is eligible for a slipstream.", "Would you like to utilize it?",
                   QuestionAsked)) {
            race.Snapshot.Slipstream = 1;
            engine_.log().commentary(CommentaryKind::Slipstream, race.CurrCar);
        } else {
            engine_.setRemainingMove(0);
        }
    }
}

void MovePlotter::eliminate()
{
    RaceState& race = engine_.race();
    const int car = race.CurrCar;
    engine_.issue("STAT " + std::to_string(car) + " 21");
    engine_.log().commentary(CommentaryKind::TireCrash, car);
    // Calls the executor directly, since RaceEngine::AcceptMove refuses while Accept is disabled,
    // as it is with spaces left to move.
    engine_.executor().AcceptMove();
}

bool MovePlotter::askYes(const char* title, const char* first, const char* second, int style)
{
    return engine_.services().messages.MsgBox(std::string(first) + "\r\n" + second, style, title) == vbYes;
}

void MovePlotter::UseBrakePoint(int index)
{
    RaceState& race = engine_.race();
    TurnControls& controls = engine_.controls();
    const Car* car = race.currentCar();
    // Only a point the car has and has not spent in this move; never below none left.
    if (!car || index < 0 || index >= DriverCardPoints || index >= car->Brakes ||
        controls.BrakeSpent[static_cast<std::size_t>(index)] || race.Snapshot.Brakes <= 0)
        return;
    // A point takes one space off the rest of the roll, 4 left becoming 3. With none left it
    // removes the last plotted space instead, but not the starting space.
    if (controls.RemainingMove > 0)
        engine_.setRemainingMove(controls.RemainingMove - 1);
    else if (race.Moves.size() > 1)
        brakeAwayLastSpace();
    controls.BrakeSpent[static_cast<std::size_t>(index)] = true;
    --race.Snapshot.Brakes;
}

void MovePlotter::BrakePicClick(int index)
{
    RaceState& race = engine_.race();
    TurnControls& controls = engine_.controls();
    const Car* car = race.currentCar();
    if (!car || !engine_.currentStep().starts_with("MOVE") || !race.Rules.isOn(RuleKey::Braking) || index < 0 ||
        index >= DriverCardPoints)
        return;
    if (controls.BrakeSpent[static_cast<std::size_t>(index)]) {
        // The point comes back as one space to move, not as the plotted space it may have removed,
        // and cannot lift the remaining move above the roll.
        if (controls.RemainingMove < race.Snapshot.Move && index < car->Brakes) {
            engine_.setRemainingMove(controls.RemainingMove + 1);
            ++race.Snapshot.Brakes;
            controls.BrakeSpent[static_cast<std::size_t>(index)] = false;
        }
    } else {
        UseBrakePoint(index);
    }
    // RemainingMoveChanged only switches move buttons off, so going from 0 back to 1 has to work
    // out the open ones again.
    if (!race.Moves.empty())
        updateMoveButtons(race.Moves.back());
    engine_.gears().RefreshDriverCard(race.CurrCar);
    engine_.services().view.RefreshView(0);
}

void MovePlotter::brakeAwayLastSpace()
{
    RaceState& race = engine_.race();
    trimHistory();
    // Unlike dropLastSpace, this gives back no remaining move: the brake point has paid for the
    // lost space.
    race.Moves.pop_back();
    trimHistory();
    if (const Car* car = race.currentCar(); car && race.Snapshot.Tires < car->Tires)
        ++race.Snapshot.Tires;
}

void MovePlotter::dropLastSpace()
{
    RaceState& race = engine_.race();
    trimHistory();
    const Undo* found = lastUndo();
    // Copied because the pointer leads into history_, and the trimHistory after the pop erases
    // that very entry.
    const std::optional<Undo> undo = found ? std::optional<Undo>(*found) : std::nullopt;
    race.Moves.pop_back();
    trimHistory();
    if (!undo) {
        // Plotted before the game was opened: only the count is known.
        engine_.setRemainingMove(engine_.controls().RemainingMove + 1);
        return;
    }
    Snapshot& snap = race.Snapshot;
    if (Car* car = race.currentCar())
        car->Status = undo->status;
    snap.Segment = undo->segment;
    snap.Stops = undo->stops;
    snap.Tires = undo->tires;
    snap.Slipstream = undo->slipstream;
    snap.LaneUsed = undo->laneUsed;
    // Brakes and remaining move are adjusted, not overwritten, so points spent by a click since
    // then stay spent: 3 left, 2 after the space, 1 after the click, and stepping back gives 1 -
    // (-1) = 2.
    snap.Brakes += undo->brakeCost;
    engine_.setRemainingMove(engine_.controls().RemainingMove - undo->remainingChange);
    engine_.gears().RefreshDriverCard(race.CurrCar);
}

void MovePlotter::StepBack()
{
    RaceState& race = engine_.race();
    if (race.Moves.size() <= 1)
        return;
    const Car* car = race.currentCar();
    const int last = race.Moves.back();
    // Aids and car are wiped while the last space and the car's status are still the ones they
    // were drawn with; dropLastSpace changes both.
    ShowMoveOptions(last, MoveAid::EraseColor, MoveAid::EraseFill);
    engine_.services().view.DrawCar(car ? car->Status : 0, last, MoveAid::EraseColor, MoveAid::EraseColor, 13, 0, 1);
    dropLastSpace();
    ShowMoveOptions(race.Moves.back(), MoveAid::ShowColor, MoveAid::ShowFill);
}

void MovePlotter::ResetMove()
{
    RaceState& race = engine_.race();
    trimHistory();
    // The status the car had when the move began (entering the pits, in the pits).
    if (Car* car = race.currentCar(); car && !history_.empty() && history_.front().index == 1)
        car->Status = history_.front().status;
    // Clears the history, so the status above has to be read from it first.
    endMove();
    if (race.Moves.empty())
        race.Moves.push_back(race.currentCar() ? race.currentCar()->Location : NoSpace);
    race.Moves.resize(1);
    engine_.setRemainingMove(race.Snapshot.Move);
    engine_.turns().TakeSnapshot();
    // Follows TakeSnapshot because the button rules read the snapshot.
    updateMoveButtons(race.Moves.front());
    engine_.services().view.RefreshView(0);
    engine_.gears().RefreshDriverCard(race.CurrCar);
}

void MovePlotter::endMove()
{
    history_.clear();
    engine_.controls().BrakeSpent.fill(false);
    ++moveNumber_;
}

void MovePlotter::RemainingMoveChanged()
{
    TurnControls& controls = engine_.controls();
    const int remaining = controls.RemainingMove;
    // Less than the full roll counts as plotted, so a spent brake point alone also enables Step
    // Back and Reset. Accept needs exactly 0.
    const bool plotted = remaining < engine_.race().Snapshot.Move;
    controls.StepBackEnabled = plotted;
    controls.ResetMoveEnabled = plotted;
    if (remaining == 0) {
        controls.MoveBtnEnabled = {false, false, false};
        controls.AcceptMoveEnabled = true;
    } else {
        controls.AcceptMoveEnabled = false;
    }
}

} // namespace tvo

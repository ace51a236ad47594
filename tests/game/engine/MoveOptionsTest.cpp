/*
 * Checks which of the three move buttons are open and where a straight move would end, using a
 * small race built afresh for each table case. Most of the work goes through computeMoveOptions,
 * which reads the race, a location and the spaces left, and returns nothing when there is nothing
 * to decide. The cases rely on order: the cars are placed, the snapshot is taken, and then the
 * case alters the race or the snapshot. The last two tests go through the engine instead, to see
 * the pit lane mark set at the start of a move and the painting of the options.
 */
#include "support/MoveKit.h"

#include "game/engine/MoveOptions.h"
#include "track/LocationCode.h"
#include "track/SpaceSymbol.h"

#include <gtest/gtest.h>

#include <functional>

namespace tvo::test {
namespace {

using K = MoveKit;
using Buttons = std::array<bool, 3>;

// The lane counts in thousands, so Middle 1 appears as 1001 in the recorded paint call further
// down.
int code(int lane, int space) { return makeCode(lane, space); }

// One row of the table; the car's location and its remaining spaces go to computeMoveOptions
// unchanged.
struct OptionCase {
    const char* name;
    int location;
    int remaining;
    // Runs after the snapshot is taken and may be null for an unaltered race.
    std::function<void(MoveKit&)> setup;
    // Order is first side, ahead, second side. From Middle the first side leads to Right and the
    // second to Left, so a car on Left 2 closes the last button for a car on Middle 1.
    Buttons expected;
    // NoSpace when a car stands on the final space, and in the pit and garage cases.
    int finalSpace;
};

// Car 0 plots from `location`; car 1 stands out of the way unless a case moves it.
std::optional<MoveOptions> optionsFor(const OptionCase& c, MoveKit& kit)
{
    // Gear 3 and lap 1: lap 0 and the last lap, 2, both close the pit entry, so cases about them
    // set the lap themselves.
    kit.place(0, c.location, 3, 1);
    kit.place(1, code(K::Left, 12), 3, 1);
    kit.race.CurrCar = 0;
    // Has to come before setup, because several cases write to the snapshot directly and a later
    // snapshot could replace their values.
    kit.engine->turns().TakeSnapshot();
    if (c.setup)
        c.setup(kit);
    return computeMoveOptions(kit.race, c.location, c.remaining);
}

TEST(MoveOptions, LegalButtonsAndFinalSpace)
{
    // The location is captured by value, since the returned function is called long after carOn
    // has returned.
    const auto carOn = [](int location) { return [location](MoveKit& k) { k.car(1).Location = location; }; };
    // The lanes run from space 0 to 19, so a final space past the end wraps: from Middle 18 with 4
    // to move, 18 + 4 = 22, less 20 gives Middle 2.
    const OptionCase cases[] = {
        {"open straight", code(K::Middle, 1), 3, nullptr, {true, true, true}, code(K::Middle, 4)},
        {"a car on the next space", code(K::Middle, 1), 3, carOn(code(K::Middle, 2)), {true, false, true},
         code(K::Middle, 4)},
        {"a car on the final space", code(K::Middle, 1), 3, carOn(code(K::Middle, 4)), {true, true, true}, NoSpace},
        {"final wraps past the lane end", code(K::Middle, 18), 4, nullptr, {true, true, true}, code(K::Middle, 2)},
        {"a car on the side target", code(K::Middle, 1), 3, carOn(code(K::Left, 2)), {true, true, false},
         code(K::Middle, 4)},
        {"outer lane has one side", code(K::Left, 1), 3, nullptr, {true, true, false}, code(K::Left, 4)},
        {"own pit box", code(K::Pit, 1), 3, nullptr, {false, false, true}, NoSpace},
        {"own pit box while exiting", code(K::Pit, 1), 3, [](MoveKit& k) { k.car(0).Status = CarStatus::ExitingPits; },
         {false, true, false}, NoSpace},
        {"another team's pit box", code(K::Pit, 2), 3, nullptr, {false, true, false}, NoSpace},
        {"own garage", code(K::Garages, 1), 1, nullptr, {true, false, false}, NoSpace},
        {"pit exit with one link", code(K::Pit, 11), 2, nullptr, {false, false, true}, NoSpace},
        {"pit entry offered with the rule", code(K::Right, 1), 3, nullptr, {true, true, true}, code(K::Right, 4)},
        {"pit entry without the rule", code(K::Right, 1), 3,
         [](MoveKit& k) { k.race.Rules.set(RuleKey::TirePitStops, 0); }, {false, true, true}, code(K::Right, 4)},
        {"pit entry on lap 0", code(K::Right, 1), 3, [](MoveKit& k) { k.car(0).Lap = 0; }, {false, true, true},
         code(K::Right, 4)},
        {"pit entry on the last lap", code(K::Right, 1), 3, [](MoveKit& k) { k.car(0).Lap = 2; }, {false, true, true},
         code(K::Right, 4)},
        {"pit entry on the last lap beside a car", code(K::Right, 1), 3,
         [](MoveKit& k) {
             // Together these two settings reopen the pit entry that the last lap alone closes:
             // with Right 2 taken, the way ahead shuts and the first side opens.
             k.car(0).Lap = 2;
             k.car(1).Location = code(K::Right, 2);
         },
         {true, false, true}, code(K::Right, 4)},
        {"left the corner owing stops", code(K::Middle, 9), 3,
         [](MoveKit& k) {
             // Middle 9 is the first space past the corner, so a stop still owed there leaves only
             // the way ahead.
             k.race.Snapshot.Segment = 1;
             k.race.Snapshot.Stops = 1;
         },
         {false, true, false}, code(K::Middle, 12)},
        {"still in the corner owing stops", code(K::Middle, 6), 3,
         [](MoveKit& k) {
             // Middle 6 still lies inside the corner, so even two owed stops close no button.
             k.race.Snapshot.Segment = 1;
             k.race.Snapshot.Stops = 2;
         },
         {true, true, true}, code(K::Middle, 9)},
        {"a used lane is refused", code(K::Middle, 1), 3, [](MoveKit& k) { k.race.Snapshot.setLaneUsed(K::Left, true); },
         {true, true, false}, code(K::Middle, 4)},
        {"a used lane to pass a car ahead", code(K::Middle, 1), 3,
         [](MoveKit& k) {
             // A used lane is normally refused, as in the case before; the car on Middle 2 blocks
             // the way ahead and opens Left again.
             k.race.Snapshot.setLaneUsed(K::Left, true);
             k.car(1).Location = code(K::Middle, 2);
         },
         {true, false, true}, code(K::Middle, 4)},
        {"a used lane beside a car", code(K::Middle, 1), 3,
         [](MoveKit& k) {
             // The target is Left 2 and car 1 stands on the space behind it, Left 1, which lifts
             // the refusal of the used lane.
             k.race.Snapshot.setLaneUsed(K::Left, true);
             k.car(1).Location = code(K::Left, 1);
         },
         {true, true, true}, code(K::Middle, 4)},
        {"the space behind a target on space 0 is the lane's last", code(K::Middle, 19), 3,
         [](MoveKit& k) {
             // From Middle 19 the side target is Left 0. The space behind it must be found by
             // wrapping to Left 19, not by subtracting one.
             k.race.Snapshot.setLaneUsed(K::Left, true);
             k.car(1).Location = code(K::Left, 19);
         },
         {true, true, true}, code(K::Middle, 2)},
        {"a last partial space in a corner", code(K::Middle, 6), 3,
         [](MoveKit& k) {
             // This marks the space the car stands on, which closes the way ahead and leaves both
             // sides open.
             k.race.Track.Lanes[K::Middle].Spaces[6].GapPart = GapPartCode::LastPartial;
             k.race.Snapshot.Segment = 1;
         },
         {true, false, true}, code(K::Middle, 9)},
    };
    for (const OptionCase& c : cases) {
        // A fresh kit keeps track edits and used lanes of one case out of the next.
        MoveKit kit;
        const auto options = optionsFor(c, kit);
        // Must be fatal, because the next lines dereference the options.
        ASSERT_TRUE(options.has_value()) << c.name;
        EXPECT_EQ(options->enabled, c.expected) << c.name;
        EXPECT_EQ(options->finalSpace, c.finalSpace) << c.name;
    }
}

TEST(MoveOptions, NothingToDecideWithoutSpacesOrOutOfTheRace)
{
    MoveKit kit;
    kit.race.CurrCar = 0;
    // Zero spaces left gives no options even though the car is still racing.
    EXPECT_FALSE(computeMoveOptions(kit.race, code(K::Middle, 1), 0));
    kit.car(0).Status = CarStatus::Finished;
    EXPECT_FALSE(computeMoveOptions(kit.race, code(K::Middle, 1), 3));
}

TEST(MoveOptions, LastLapMarksThePitLaneUsedForTheMove)
{
    MoveKit kit;
    kit.place(0, code(K::Middle, 1), 3, 2);
    kit.startMove(0, 4);
    // The mark comes from starting a move on lap 2; starting again on lap 1 must clear it, so it
    // cannot linger from an earlier move.
    EXPECT_TRUE(kit.race.Snapshot.laneUsed(K::Pit));
    kit.place(0, code(K::Middle, 1), 3, 1);
    kit.startMove(0, 4);
    EXPECT_FALSE(kit.race.Snapshot.laneUsed(K::Pit));
}

TEST(MoveOptions, ShowingPaintsAndErasingRecomputes)
{
    MoveKit kit;
    kit.place(0, code(K::Middle, 1));
    kit.startMove(0, 3);
    EXPECT_TRUE(kit.view.called("PaintMoveOptions 1001 16711680 6"));
    EXPECT_EQ(kit.engine->controls().MoveFinalSpace, code(K::Middle, 4));
    // With nothing left to move the buttons keep their state and nothing is painted.
    kit.engine->setRemainingMove(0);
    // On this open straight a recomputation would enable all three buttons, so an uneven pattern
    // shows whether the buttons were left alone.
    kit.engine->controls().MoveBtnEnabled = {true, false, false};
    // Drops the calls made by startMove so that the check below sees only what ShowMoveOptions
    // does.
    kit.view.calls.clear();
    kit.engine->plotter().ShowMoveOptions(code(K::Middle, 1), MoveAid::EraseColor, MoveAid::EraseFill);
    EXPECT_TRUE(kit.view.calls.empty());
    EXPECT_EQ(kit.buttons(), (Buttons{true, false, false}));
}

} // namespace
} // namespace tvo::test

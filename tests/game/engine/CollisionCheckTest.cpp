/*
 * Places cars around a mover and checks which of them the engine treats as neighbours.
 * CheckCollisions flags the cars, counts them in the snapshot, logs a line for each and returns
 * whether there were any; FindLaneNeighbour only tells where the deciding neighbour in the same
 * lane stands. The two differ in order: flags follow the position around the mover, while the lane
 * search follows car numbers. Rules, gap parts and locations must be in place before either call.
 */
#include "support/MoveKit.h"

#include "track/LocationCode.h"
#include "track/SpaceSymbol.h"

#include <gtest/gtest.h>

namespace tvo::test {
namespace {

using K = MoveKit;

int code(int lane, int space) { return makeCode(lane, space); }

// Car 0 has moved to `at`; the other cars stand where the case puts them.
struct NeighbourCase {
    const char* name;
    int at;
    std::vector<int> others; // locations of cars 1..n
    // Belongs to the space of the mover, not to that of the neighbour. A last partial space cuts
    // the link ahead, a first partial space the link behind.
    int gapPart;
    bool frontCollisions;
    std::vector<int> flagged;       // cars flagged, in log order
    std::vector<CommentaryKind> kinds;
};

TEST(CollisionCheck, FlagsTheNeighboursInStepOrder)
{
    using C = CommentaryKind;
    // A car behind counts only with the front collision rule on. Lanes have 20 spaces here, so
    // space 19 is followed by 0. With three cars around, car 3 is right ahead and comes first,
    // then cars 2 and 1 at the side, although their numbers run the other way.
    const NeighbourCase cases[] = {
        {"no neighbour", code(K::Middle, 3), {code(K::Middle, 10)}, 0, false, {}, {}},
        {"ahead", code(K::Middle, 3), {code(K::Middle, 4)}, 0, false, {1}, {C::CloseBehind}},
        {"ahead of a last partial space", code(K::Middle, 3), {code(K::Middle, 4)}, GapPartCode::LastPartial, false,
         {}, {}},
        {"behind without the rule", code(K::Middle, 3), {code(K::Middle, 2)}, 0, false, {}, {}},
        {"behind with the rule", code(K::Middle, 3), {code(K::Middle, 2)}, 0, true, {1}, {C::CloseFront}},
        {"behind a first partial space", code(K::Middle, 3), {code(K::Middle, 2)}, GapPartCode::FirstPartial, true,
         {}, {}},
        {"ahead wraps to space 0", code(K::Middle, 19), {code(K::Middle, 0)}, 0, false, {1}, {C::CloseBehind}},
        {"behind wraps to the last space", code(K::Middle, 0), {code(K::Middle, 19)}, 0, true, {1}, {C::CloseFront}},
        {"three around", code(K::Middle, 3), {code(K::Left, 3), code(K::Left, 4), code(K::Middle, 4)}, 0, false,
         {3, 2, 1}, {C::CloseBehind, C::CloseSide, C::CloseSide}},
        {"out of the race", code(K::Middle, 3), {OutOfRaceLocation}, 0, true, {}, {}},
    };
    for (const NeighbourCase& c : cases) {
        // One more than the listed cars, because car 0 is the mover.
        MoveKit kit(static_cast<int>(c.others.size()) + 1);
        kit.options.StandardInfoComments = true;
        kit.race.Rules.set(RuleKey::FrontCollisions, c.frontCollisions ? 1 : 0);
        kit.place(0, c.at);
        for (std::size_t i = 0; i < c.others.size(); ++i)
            kit.car(static_cast<int>(i) + 1).Location = c.others[i];
        kit.race.Track.spaceAt(c.at)->GapPart = c.gapPart;
        kit.race.CurrCar = 0;
        // A leftover count that no case expects: the check must start again from zero, not add to
        // it.
        kit.race.Snapshot.Clsn = 7;
        const bool any = kit.engine->collisions().CheckCollisions(c.at);
        EXPECT_EQ(any, !c.flagged.empty()) << c.name;
        EXPECT_EQ(kit.race.Snapshot.Clsn, static_cast<int>(c.flagged.size())) << c.name;
        // Stops the test on a mismatch, since the loop below uses the same index for the rows and
        // the flagged cars.
        ASSERT_EQ(kit.log.rows.size(), c.flagged.size()) << c.name;
        for (std::size_t i = 0; i < c.flagged.size(); ++i) {
            EXPECT_TRUE(kit.car(c.flagged[i]).ClsnFlag) << c.name;
            EXPECT_EQ(kit.log.rows[i].EntryType, GameLogEntryType::PossibleCollisions) << c.name;
            EXPECT_EQ(kit.log.rows[i].CellForeColor, GameLogColor::Red) << c.name;
            EXPECT_NE(kit.log.rows[i].Text.find(kit.car(c.flagged[i]).DriverName), std::string::npos) << c.name;
        }
        // The mover must not be flagged as its own neighbour.
        EXPECT_FALSE(kit.car(0).ClsnFlag) << c.name;
    }
}

TEST(CollisionCheck, RetiredCarsAreNeverLaneNeighbours)
{
    MoveKit kit(2);
    kit.place(0, code(K::Middle, 3));
    // The space ahead would count as a neighbour by location alone, so only the status can rule
    // the car out.
    kit.car(1).Location = code(K::Middle, 4);
    kit.car(1).Status = CarStatus::Crashed; // a stale location of a car already out
    kit.race.CurrCar = 0;
    EXPECT_FALSE(kit.engine->collisions().CheckCollisions(code(K::Middle, 3)));
}

TEST(CollisionCheck, LaneNeighbourOfTheLowestCarNumberDecides)
{
    struct Case {
        const char* name;
        std::vector<int> others;
        int gapPart;
        int expected;
    };
    // The result is 0 for a car ahead, 1 for one behind and 2 for neither. With cars on spaces 2
    // and 4 around space 3, car 1 decides: if it stands on 2 the result is 1, if on 4 it is 0. A
    // car beside, or one cut off by a gap, leaves 2.
    const Case cases[] = {
        {"ahead", {code(K::Middle, 4)}, 0, 0},
        {"behind", {code(K::Middle, 2)}, 0, 1},
        {"beside only", {code(K::Left, 3)}, 0, 2},
        {"ahead first by number", {code(K::Middle, 4), code(K::Middle, 2)}, 0, 0},
        {"behind first by number", {code(K::Middle, 2), code(K::Middle, 4)}, 0, 1},
        {"last partial space with a car ahead", {code(K::Middle, 4)}, GapPartCode::LastPartial, 2},
        {"first partial space with a car behind", {code(K::Middle, 2)}, GapPartCode::FirstPartial, 2},
    };
    for (const Case& c : cases) {
        MoveKit kit(static_cast<int>(c.others.size()) + 1);
        kit.place(0, code(K::Middle, 3));
        for (std::size_t i = 0; i < c.others.size(); ++i)
            kit.car(static_cast<int>(i) + 1).Location = c.others[i];
        // Must come before the search, which reads the gap from the mover's space.
        kit.race.Track.spaceAt(code(K::Middle, 3))->GapPart = c.gapPart;
        EXPECT_EQ(kit.engine->collisions().FindLaneNeighbour(code(K::Middle, 3)), c.expected) << c.name;
    }
}

} // namespace
} // namespace tvo::test

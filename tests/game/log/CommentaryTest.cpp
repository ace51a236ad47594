/*
 * Covers the path from a race event to its line in the game log. A kind of event selects a set of
 * phrases, the comment style decides whether the first phrase or a drawn one is used, the names
 * replace the [car] and [other] marks, and the kind's usage gives the row its icon, colour and
 * indentation. Random sources that throw, or that return a chosen index and record the range asked
 * for, show when a draw takes place. Events without phrases or with missing cars must give no text
 * and no row.
 */
#include "game/log/Commentary.h"
#include "game/log/CommentaryPhrases.h"

#include "platform/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tvo {
namespace {

using K = CommentaryKind;

// One expected phrase set. The choice between team mates and rivals matters for overtaking, which
// has a set for each; the other kinds are listed under Rivals.
struct PhraseSetCase {
    CommentaryKind kind;
    OvertakeSet set;
    std::size_t count;
    std::string_view first;
    std::string_view last;
};

// First and last phrases are checked because they mark the ends of a draw: the first is also the
// plain text used without drawing, and the last is reached by the highest roll.
TEST(CommentaryPhrasesTest, EverySetHasItsCountAndItsFirstAndLastPhrase)
{
    const std::vector<PhraseSetCase> cases{
        {K::Stalled, OvertakeSet::Rivals, 9, "[car] stalled on the grid!",
         "[car] is left sitting on the grid!"},
        {K::FlyingStart, OvertakeSet::Rivals, 13, "[car] got a flying start!",
         "[car] just showed what traction control is all about!"},
        {K::Leader, OvertakeSet::Rivals, 8, "[car] is in the lead!",
         "[car] is putting some space between himself and the pack!"},
        {K::Overtake, OvertakeSet::TeamMates, 8, "[car] has overtaken [other]",
         "I'm sure those two will have words later, as [car] passed [other]"},
        {K::Overtake, OvertakeSet::Rivals, 15, "[car] has overtaken [other]",
         "[car] is on the attack, passing [other]"},
        {K::CornerOvershoot, OvertakeSet::Rivals, 8, "[car] overshot the corner!",
         "[car] came screeching out of the corner!"},
        {K::SpunOut, OvertakeSet::Rivals, 9, "[car] has spun out!",
         "[car] just became a victim to oversteer!"},
        {K::BrakePoint, OvertakeSet::Rivals, 7, "[car] used a brake point!",
         "[car] gets unbelievable deceleration from braking!"},
        {K::FuelPoint, OvertakeSet::Rivals, 5, "[car] used a fuel point!",
         "[car]'s team will need to recalculate fuel after that shift!"},
        {K::GearSkippingLost, OvertakeSet::Rivals, 7, "[car] has lost the ability to skip gears!",
         "Nothing but gentle shifts for [car] from now on!"},
        {K::EngineInDanger, OvertakeSet::Rivals, 8, "[car] is in danger of damaging his engine!",
         "[car] is putting his engine's reliability to the test!"},
        {K::EngineDamage, OvertakeSet::Rivals, 8, "[car] has sustained engine damage!",
         "[car] momentarily took his engine over the limit!"},
        {K::RoadHoldingDamage, OvertakeSet::Rivals, 4, "[car] has sustained road holding damage!",
         "Something lying on the track just damaged [car]'s car!"},
        {K::CloseSide, OvertakeSet::Rivals, 10, "[car] is in danger of colliding with [other] from the side!",
         "[car] is on the verge of taking [other] out!"},
        {K::CloseBehind, OvertakeSet::Rivals, 10, "[car] is in danger of colliding with [other] from behind!",
         "[car] is about to drive right through [other]!"},
        {K::CloseFront, OvertakeSet::Rivals, 8, "[car] is in danger of colliding with [other] from the front!",
         "[car] might have made contact with the front of [other]!"},
        {K::Collision, OvertakeSet::Rivals, 15, "[car] has collided with [other]!",
         "[car] and [other] were just involved in a shunt!"},
        {K::CollisionMovingCar, OvertakeSet::Rivals, 7, "[car] has collided with another car!",
         "[car] just trashed another car!"},
        {K::NarrowEscape, OvertakeSet::Rivals, 9, "[car] barely avoided a collision with [other]!",
         "[car] couldn't have been more than 2 inches away from [other]!"},
        {K::NarrowEscapeMovingCar, OvertakeSet::Rivals, 9, "[car] barely avoided a collision!",
         "I have no doubt those two cars actually touched during that one!"},
        {K::CollisionAvoided, OvertakeSet::Rivals, 8, "[car] avoided a collision with [other]",
         "How [car] kept from hitting [other], we'll never know"},
        {K::CollisionAvoidedMovingCar, OvertakeSet::Rivals, 12, "[car] avoided a collision",
         "A dash of brilliant driving just kept [car] from an accident"},
        {K::MaximumSpeed, OvertakeSet::Rivals, 14, "[car] is on an absolute rampage!",
         "Just look at the straight-line speed of [car]'s car!"},
        {K::BoggedDown, OvertakeSet::Rivals, 11, "It looks as though [car] missed a shift",
         "[car]'s engine appears to be misfiring"},
        {K::TireCrash, OvertakeSet::Rivals, 6, "[car] just crashed due to tire failure!",
         "[car] just lost a tire and has gone off!"},
        {K::BodyCrash, OvertakeSet::Rivals, 4, "[car] just crashed due to body damage!",
         "[car]'s car was just destroyed in that collision!"},
        {K::BlockingCrash, OvertakeSet::Rivals, 3, "[car] just crashed due to blocking!",
         "[car] was taken out by another driver!"},
        {K::Slipstream, OvertakeSet::Rivals, 7, "[car] caught a slipstream!",
         "A nice bit of aerodynamic assistance for [car]!"},
        {K::Blocked, OvertakeSet::Rivals, 7, "[car] was blocked!",
         "[car] can't find any daylight, just the tails of other cars!"},
        {K::QuickPitStop, OvertakeSet::Rivals, 6, "[car] had a quick pit stop!",
         "[car]'s crew ought to give lessons with stops like that!"},
        {K::SlowPitStop, OvertakeSet::Rivals, 8, "[car] had a slow pit stop",
         "There appeared to be trouble disengaging the fuel hose during [car]'s stop"},
    };
    std::size_t total = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const auto phrases = commentaryPhrases(c.kind, c.set);
        // The size has to be asserted before front() and back(), which are undefined on an empty
        // set.
        ASSERT_EQ(phrases.size(), c.count);
        EXPECT_EQ(phrases.front(), c.first);
        EXPECT_EQ(phrases.back(), c.last);
        total += phrases.size();
    }
    // The sum over the 31 sets listed above, overtaking counted twice. A phrase added or removed
    // changes this total as well as the count of its set, and with it the range of the draw.
    EXPECT_EQ(total, 263u);
}

TEST(CommentaryPhrasesTest, MisspellingsAndOddPhrasesStandAsTheyAre)
{
    // Texts are compared letter for letter and picked by index from 0, so correcting a spelling or
    // rearranging a set breaks this test.
    EXPECT_EQ(commentaryPhrases(K::CornerOvershoot)[3], "Definately a bit of white smoke coming from [car]'s tires!");
    EXPECT_EQ(commentaryPhrases(K::GearSkippingLost)[2], "The gearbox in [car]'s is unable to handle skipping gears!");
    EXPECT_EQ(commentaryPhrases(K::Collision)[2], "[other] just waylayed [car]!");
    EXPECT_EQ(commentaryPhrases(K::MaximumSpeed)[9], "[car] is sqeezing every ounce out of his engine!");
    EXPECT_EQ(commentaryPhrases(K::BoggedDown)[2], "[car] might have slipped the cutch momentarily");
    EXPECT_EQ(commentaryPhrases(K::QuickPitStop)[4], "[car]'s crew just demostrated a textbook pit stop!");
    EXPECT_EQ(commentaryPhrases(K::Overtake, OvertakeSet::TeamMates)[2], "[car] just pushed past his own teamate");
    // A phrase may name no car at all; the marks are optional.
    EXPECT_EQ(commentaryPhrases(K::NarrowEscapeMovingCar)[7], "Now that was close!");
}

// Answers every roll with pick(n) and records the n asked for.
class PickingRandom final : public Random {
public:
    explicit PickingRandom(std::function<int(int)> pick) : pick_(std::move(pick)) {}
    int roll(int n) override
    {
        // The range is recorded before the answer is given, so a test can check which set was
        // drawn from and how many draws were made.
        asked.push_back(n);
        return pick_(n);
    }
    double real() override
    {
        // ADD_FAILURE marks the test failed but does not leave the method, so a value must still
        // be returned.
        ADD_FAILURE() << "phrases are chosen by whole-number rolls";
        return 0;
    }
    std::vector<int> asked;

private:
    std::function<int(int)> pick_;
};

PickingRandom picking(int index)
{
    // The range is ignored, so the index may lie outside the set; the tests with 99 and -5 rely on
    // that.
    return PickingRandom([index](int) { return index; });
}

// The order is driver and team of the car, then driver and team of the other car. Different teams
// make the pair rivals.
const CommentaryNames Rivals{"Ann", "Red", "Bob", "Blue"};
// Equal team names are what select the team mates' phrases; the drivers are the same as above, so
// differences in the text come from the set alone.
const CommentaryNames TeamMates{"Ann", "Red", "Bob", "Red"};

TEST(CommentaryTest, StandardInfoTakesTheFirstPhraseWithoutDrawing)
{
    ScriptedRandom noDraw; // any draw throws
    EXPECT_EQ(GetCommentary(K::Stalled, Rivals, CommentaryStyle::StandardInfo, noDraw), "Ann stalled on the grid!");
    EXPECT_EQ(GetCommentary(K::Overtake, Rivals, CommentaryStyle::StandardInfo, noDraw), "Ann has overtaken Bob");
    // The team mates' set starts with the same words as the rivals' set, so the plain text does
    // not depend on the teams.
    EXPECT_EQ(GetCommentary(K::Overtake, TeamMates, CommentaryStyle::StandardInfo, noDraw), "Ann has overtaken Bob");
    EXPECT_EQ(GetCommentary(K::SlowPitStop, Rivals, CommentaryStyle::StandardInfo, noDraw), "Ann had a slow pit stop");
}

TEST(CommentaryTest, MaximumSpeedAndBoggedDownAlwaysDraw)
{
    // Answering n - 1 picks the last phrase whatever the size of the set.
    PickingRandom last([](int n) { return n - 1; });
    EXPECT_EQ(GetCommentary(K::MaximumSpeed, Rivals, CommentaryStyle::StandardInfo, last),
              "Just look at the straight-line speed of Ann's car!");
    EXPECT_EQ(GetCommentary(K::BoggedDown, Rivals, CommentaryStyle::StandardInfo, last),
              "Ann's engine appears to be misfiring");
    // Even in the plain style these two kinds ask for a roll, once each, over their full sets of
    // 14 and 11.
    EXPECT_EQ(last.asked, (std::vector<int>{14, 11}));
}

TEST(CommentaryTest, ColorCommentsDrawFromTheWholeSet)
{
    // Rolls count from 0, so 1 picks the second phrase of a set.
    PickingRandom second = picking(1);
    EXPECT_EQ(GetCommentary(K::Overtake, Rivals, CommentaryStyle::Color, second), "Ann just flew by Bob");
    EXPECT_EQ(GetCommentary(K::Overtake, TeamMates, CommentaryStyle::Color, second),
              "Perhaps we're seeing team orders as Ann passes his teamate");
    EXPECT_EQ(GetCommentary(K::Leader, Rivals, CommentaryStyle::Color, second), "Ann is at the front of the pack!");
    // One roll for each comment, over the size of the set: 15 for rivals, 8 for team mates and 8
    // for the leader.
    EXPECT_EQ(second.asked, (std::vector<int>{15, 8, 8}));
}

TEST(CommentaryTest, TeamNamesDifferingOnlyInCaseAreRivals)
{
    const CommentaryNames names{"Ann", "Red Arrows", "Bob", "red arrows"};
    // Index 14 is the last of the fifteen rival phrases. If the teams were taken as equal, the set
    // of eight would be used, 14 would be held at its last entry, and the text would differ.
    PickingRandom last = picking(14);
    EXPECT_EQ(GetCommentary(K::Overtake, names, CommentaryStyle::Color, last),
              "Ann is on the attack, passing Bob");
}

TEST(CommentaryTest, SomePhrasesNameTheOtherCarFirst)
{
    struct Case {
        CommentaryKind kind;
        int index;
        std::string_view text;
    };
    // The marks are filled by role, not by their order in the phrase: at index 13 of the
    // collisions the other car, Bob, comes first and still hits Ann. Swapping the two names would
    // go unnoticed in no case of this list.
    const std::vector<Case> cases{
        {K::Overtake, 4, "Bob couldn't hold off Ann"},
        {K::Overtake, 7, "Bob could only watch Ann go by"},
        {K::Overtake, 11, "Bob succumbed to Ann"},
        {K::CloseSide, 5, "Bob is in the path of Ann!"},
        {K::CloseBehind, 5, "Bob's mirrors are filled with Ann!"},
        {K::Collision, 1, "Bob just augered into Ann!"},
        {K::Collision, 13, "Bob drilled Ann!"},
        {K::NarrowEscape, 7, "Bob got out of Ann's way in the nick of time!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        PickingRandom random = picking(c.index);
        EXPECT_EQ(GetCommentary(c.kind, Rivals, CommentaryStyle::Color, random), c.text);
    }
}

TEST(CommentaryTest, KindsWithoutPhrasesGiveNothing)
{
    // The missing set has to be noticed before any draw, since a roll over zero phrases has no
    // answer and this source throws on one.
    ScriptedRandom noDraw;
    for (int kind : {7, 24, 32, 49, 51, -1}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(GetCommentary(static_cast<CommentaryKind>(kind), Rivals, CommentaryStyle::Color, noDraw), "");
    }
}

TEST(CommentaryTest, NamesGoInExactlyAsStored)
{
    // Each name contains a mark of its own. The expected text keeps them, so inserted names must
    // not be searched again; replacing [car] first and then [other] in the result would put the
    // second name inside the first. Leading and trailing spaces stay too.
    const CommentaryNames names{"  ann [other] ", "A", "[car]O'Neil", "B"};
    ScriptedRandom noDraw;
    EXPECT_EQ(GetCommentary(K::CloseSide, names, CommentaryStyle::StandardInfo, noDraw),
              "  ann [other]  is in danger of colliding with [car]O'Neil from the side!");
}

TEST(CommentaryTest, DrawOutsideTheSetIsKeptInside)
{
    PickingRandom high = picking(99);
    PickingRandom low = picking(-5);
    // The draw is held at the nearest end and not wrapped: of three phrases 99 gives the last,
    // while 99 modulo 3 would be 0 and give the first. In the same way -5 gives the first.
    EXPECT_EQ(GetCommentary(K::BlockingCrash, Rivals, CommentaryStyle::Color, high),
              "Ann was taken out by another driver!");
    EXPECT_EQ(GetCommentary(K::BlockingCrash, Rivals, CommentaryStyle::Color, low),
              "Ann just crashed due to blocking!");
}

std::vector<Car> threeCars()
{
    // Cars 0 and 1 share a team and car 2 has another, so one list provides both a pair of team
    // mates and a pair of rivals.
    std::vector<Car> cars(3);
    cars[0].TeamName = "Red";
    cars[0].DriverName = "Ann";
    cars[1].TeamName = "Red";
    cars[1].DriverName = "Bob";
    cars[2].TeamName = "Blue";
    cars[2].DriverName = "Cid";
    return cars;
}

TEST(CommentaryTest, CarsByNumberGiveTheirNames)
{
    const auto cars = threeCars();
    ScriptedRandom noDraw;
    EXPECT_EQ(GetCommentary(K::Overtake, cars, 0, 2, CommentaryStyle::StandardInfo, noDraw), "Ann has overtaken Cid");
    PickingRandom second = picking(1);
    // The teams are read from the cars as well as the names: cars 0 and 1 get the team mates'
    // phrase, and cars 0 and 2 the rivals' phrase from the same index.
    EXPECT_EQ(GetCommentary(K::Overtake, cars, 0, 1, CommentaryStyle::Color, second),
              "Perhaps we're seeing team orders as Ann passes his teamate");
    EXPECT_EQ(GetCommentary(K::Overtake, cars, 0, 2, CommentaryStyle::Color, second), "Ann just flew by Cid");
    // One-car kinds never read the second number.
    EXPECT_EQ(GetCommentary(K::Stalled, cars, 2, 99, CommentaryStyle::StandardInfo, noDraw), "Cid stalled on the grid!");
}

TEST(CommentaryTest, MissingCarsGiveNothing)
{
    const auto cars = threeCars();
    ScriptedRandom noDraw;
    // With three cars, 3 is the first number past the end, and negative numbers are refused too.
    // No draw may happen before that check, or this source would throw.
    EXPECT_EQ(GetCommentary(K::Stalled, cars, 3, 0, CommentaryStyle::Color, noDraw), "");
    EXPECT_EQ(GetCommentary(K::Stalled, cars, -1, 0, CommentaryStyle::Color, noDraw), "");
    // Here the first car exists and only the second is missing, which is enough to drop a comment
    // that names both. The row below is left out for the same reason instead of appearing with an
    // empty text.
    EXPECT_EQ(GetCommentary(K::Collision, cars, 0, 7, CommentaryStyle::Color, noDraw), "");
    EXPECT_FALSE(commentaryLogRow(K::Collision, cars, 0, 7, CommentaryStyle::Color, noDraw));
}

TEST(CommentaryRowTest, OneCallGivesTheRowOfAnEvent)
{
    const auto cars = threeCars();
    ScriptedRandom noDraw;
    // The call with cars joins the steps: it picks the phrase, fills in the names and lays out the
    // row. The passed car matters only at the end, where Leader adds the words about the lead.
    EXPECT_EQ(commentaryLogRow(K::Overtake, cars, 0, 2, CommentaryStyle::StandardInfo, noDraw, PassedCar::Leader)->Text,
              "               'Ann has overtaken Cid for the lead!'");
    EXPECT_EQ(commentaryLogRow(K::BrakePoint, cars, 1, 0, CommentaryStyle::StandardInfo, noDraw)->Text,
              "                    Bob used a brake point!");
    // Number 24 has no phrases, so even valid cars give no row.
    EXPECT_FALSE(commentaryLogRow(static_cast<CommentaryKind>(24), cars, 0, 0, CommentaryStyle::Color, noDraw));
}

TEST(CommentaryRowTest, OvertakeRowsEndForTheLeadOrWithAnExclamation)
{
    // Overtaking phrases carry no closing mark, because the row adds either " for the lead!" or a
    // plain "!" inside the closing quote.
    const auto lead = commentaryLogRow(K::Overtake, "Ann has overtaken Bob", PassedCar::Leader);
    ASSERT_TRUE(lead);
    EXPECT_EQ(*lead, (GameLogRow{GameLogEntryType::OvertakingAnnouncements, GameLogIcon::AnnouncerComment,
                                 "               'Ann has overtaken Bob for the lead!'", false, GameLogColor::Green}));
    EXPECT_EQ(commentaryLogRow(K::Overtake, "Ann has overtaken Bob")->Text, "               'Ann has overtaken Bob!'");
}

TEST(CommentaryRowTest, RowsFollowTheUsageOfTheirKind)
{
    using T = GameLogEntryType;
    using I = GameLogIcon;
    struct Case {
        CommentaryKind kind;
        GameLogRow row;
    };
    // Indentation is 5, 15 or 20 spaces depending on the kind. Announcer lines stand in quotes,
    // while the brake point is a plain report and has none.
    const std::vector<Case> cases{
        {K::BrakePoint, {T::BrakeWear, I::BrakeWear, "                    Ann used a brake point!", false, GameLogColor::Red}},
        {K::Leader, {T::LeaderAnnouncements, I::AnnouncerComment, "     'Ann is in the lead!'", false, GameLogColor::Black}},
        {K::Stalled, {T::StartResult, I::WarningComment, "               'Ann is in the lead!'", false, GameLogColor::Red}},
        {K::SpunOut, {T::Comments, I::SpinOut, "                    'Ann is in the lead!'", false, GameLogColor::Red}},
        {K::MaximumSpeed, {T::Comments, I::InfoComment, "     'Ann is in the lead!'", false, GameLogColor::Blue}},
        {K::BlockingCrash, {T::Retirement, I::Retired, "               'Ann is in the lead!'", false, GameLogColor::Red}},
        {K::Slipstream, {T::Comments, I::GoodOutcome, "               'Ann is in the lead!'", false, GameLogColor::Green}},
        {K::QuickPitStop, {T::Comments, I::GoodOutcome, "               'Ann is in the lead!'", false, GameLogColor::Black}},
        {K::NarrowEscape, {T::Comments, I::AnnouncerComment, "                    'Ann is in the lead!'", false, GameLogColor::Black}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // The same sentence is used for the other kinds on purpose, even where it does not fit:
        // the differences between their rows can then come from the kind alone.
        const std::string phrase = c.kind == K::BrakePoint ? "Ann used a brake point!" : "Ann is in the lead!";
        EXPECT_EQ(commentaryLogRow(c.kind, phrase), c.row);
    }
    // This condition belongs to the usage and is not part of the row, so whoever adds the row to
    // the log has to look it up separately.
    EXPECT_TRUE(commentaryUsage(K::BoggedDown)->OnlyWhileCommentsShown);
    EXPECT_FALSE(commentaryUsage(K::Blocked)->OnlyWhileCommentsShown);
}

TEST(CommentaryRowTest, EveryKindWithPhrasesHasARowAndNoOtherKindHas)
{
    // The range goes one below 0 and on to 50, so it includes numbers that have no phrases, such
    // as 24.
    for (int kind = -1; kind <= 50; ++kind) {
        SCOPED_TRACE(kind);
        const auto k = static_cast<CommentaryKind>(kind);
        // Phrases and usages are looked up separately and must cover the same kinds. A new kind
        // given phrases but no usage, or the reverse, fails here with its number in the trace.
        EXPECT_EQ(commentaryUsage(k).has_value(), !commentaryPhrases(k).empty());
    }
}

} // namespace
} // namespace tvo

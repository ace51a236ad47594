/*
 * Checks the model behind the team slots: picking a team by list entry, checking its drivers,
 * counting them against a limit, and taking in edited teams. There are ten slots with two driver
 * boxes each, so slot i owns boxes 2i and 2i + 1. Entry 0 stands for no team, and the teams follow
 * from entry 1. The helpers build a filled model and render its slots as one line of text, so a
 * test can compare the whole arrangement after each step.
 */
#include "game/setup/TeamSlotsModel.h"

#include <gtest/gtest.h>

namespace tvo {
namespace {

// A single-driver team leaves both the second name and the second picture empty. Three different
// colours show which one a slot or box takes.
Team team(const std::string& name, bool twoDrivers = true)
{
    Team t;
    t.TeamName = name;
    t.TeamPicture = name + ".bmp";
    t.DriverName = {name + " One", twoDrivers ? name + " Two" : ""};
    t.DriverPicture = {name + "1.bmp", twoDrivers ? name + "2.bmp" : ""};
    t.Color = {0x0000FF, 0x00FF00, 0xFF0000};
    return t;
}

// Teams "T1".."T12" (T5 has a single driver), room for `max` drivers.
TeamSlotsModel model(int max = 20)
{
    TeamSlotsModel m;
    std::vector<Team> teams;
    for (int i = 1; i <= 12; ++i) teams.push_back(team("T" + std::to_string(i), i != 5));
    m.setMaxPlayers(max);
    m.UpdateTeamList(teams);
    return m;
}

// The team names the slots show, "-" for an empty one.
std::string shown(const TeamSlotsModel& m)
{
    std::string out;
    for (int i = 0; i < TeamSlotsModel::SlotCount; ++i) {
        const Team* t = m.teamOf(i);
        out += (out.empty() ? "" : " ") + (t ? t->TeamName : std::string("-"));
    }
    return out;
}

// Counts the boxes themselves, so that a test can compare the result with the model's own
// DriversSelected.
int checkedBoxes(const TeamSlotsModel& m)
{
    int n = 0;
    for (int k = 0; k < TeamSlotsModel::BoxCount; ++k) n += m.box(k).checked ? 1 : 0;
    return n;
}

TEST(TeamSlotsModelTest, ListsStartEmptyWithOnlyTheFirstSlotOpen)
{
    TeamSlotsModel m = model();
    // Twelve teams and the entry for no team. This makes entry n the team "Tn" in the tests below.
    EXPECT_EQ(m.entries().size(), 13u);
    EXPECT_EQ(m.entries()[0], "Not Participating");
    EXPECT_EQ(shown(m), "- - - - - - - - - -");
    EXPECT_TRUE(m.slot(0).listEnabled);
    EXPECT_TRUE(m.slot(0).editEnabled);
    // A slot opens once the one before it has a team, so at the start just the first can be used.
    EXPECT_FALSE(m.slot(1).listEnabled);
    EXPECT_FALSE(m.nextPageOpen());
    EXPECT_EQ(m.DriversSelected(), 0);
}

TEST(TeamSlotsModelTest, ChoosingATeamShowsItAndChecksItsDrivers)
{
    TeamSlotsModel m = model();
    m.select(0, 2);
    EXPECT_EQ(m.slot(0).colour, 0x0000FF);
    EXPECT_EQ(m.slot(0).picture, "T2.bmp");
    EXPECT_EQ(m.box(0).caption, "T2 One");
    EXPECT_EQ(m.box(1).caption, "T2 Two");
    // The slot shows the first of the team's colours and the second box the third, so the middle
    // one belongs to the first driver. "T22.bmp" is team T2 with picture 2.
    EXPECT_EQ(m.box(1).colour, 0xFF0000);
    EXPECT_EQ(m.box(1).picture, "T22.bmp");
    EXPECT_TRUE(m.box(0).checked && m.box(1).checked && m.box(1).enabled);
    EXPECT_TRUE(m.slot(1).listEnabled);
    EXPECT_EQ(m.DriversSelected(), 2);

    // Changing from two drivers to one must take the second off the count and put his box back to
    // its placeholder caption without a colour.
    m.select(0, 5); // a one-driver team
    EXPECT_EQ(m.box(1).caption, "Driver 2");
    EXPECT_FALSE(m.box(1).checked || m.box(1).enabled);
    EXPECT_FALSE(m.box(1).colour);
    EXPECT_EQ(m.DriversSelected(), 1);
}

TEST(TeamSlotsModelTest, ATeamShownElsewhereIsRefused)
{
    TeamSlotsModel m = model();
    m.select(0, 1);
    m.select(1, 2);
    // T1 is already in slot 0. Slot 1 does not fall back to T2 but ends up empty, so the count
    // drops from 4 to 2.
    m.select(1, 1);
    EXPECT_EQ(shown(m), "T1 - - - - - - - - -");
    EXPECT_EQ(m.DriversSelected(), 2);
    EXPECT_FALSE(m.slot(1).editEnabled);
}

TEST(TeamSlotsModelTest, EmptyingASlotMovesTheLaterTeamsUp)
{
    TeamSlotsModel m = model();
    for (int i = 0; i < 4; ++i) m.select(i, i + 1);
    // Slots 2 and 3 move up by one. Boxes 6 and 7 belong to the slot left free at the end, so they
    // must lose their marks and captions.
    m.select(1, 0);
    EXPECT_EQ(shown(m), "T1 T3 T4 - - - - - - -");
    EXPECT_EQ(m.DriversSelected(), 6);
    EXPECT_EQ(checkedBoxes(m), 6);
    EXPECT_FALSE(m.box(6).checked || m.box(7).checked);
    EXPECT_EQ(m.box(6).caption, "Driver 1");

    TeamSlotsModel full = model();
    // T5 has one driver, so ten teams make 19 drivers. Removing T3 leaves 17.
    for (int i = 0; i < 10; ++i) full.select(i, i + 1);
    EXPECT_TRUE(full.nextPageOpen());
    full.select(2, 0);
    EXPECT_EQ(shown(full), "T1 T2 T4 T5 T6 T7 T8 T9 T10 -");
    EXPECT_EQ(full.DriversSelected(), 17);
    EXPECT_EQ(checkedBoxes(full), 17);
    EXPECT_FALSE(full.box(18).checked || full.box(19).enabled);
}

TEST(TeamSlotsModelTest, AtTheLimitATeamChecksNothingAndOpensNoSlot)
{
    TeamSlotsModel m = model(3);
    m.select(0, 1);
    // T1 fills two of the three places, so T2 gets its first driver checked and its second not.
    // With no place left, slot 2 stays closed.
    m.select(1, 2);
    EXPECT_EQ(m.DriversSelected(), 3);
    EXPECT_TRUE(m.box(2).checked);
    EXPECT_FALSE(m.box(3).checked);
    EXPECT_FALSE(m.slot(2).listEnabled);
    EXPECT_FALSE(m.setChecked(3, true));
    EXPECT_FALSE(m.setChecked(3, true)); // refused again, the count stays
    EXPECT_EQ(m.DriversSelected(), 3);
    // Unchecking one driver frees a place, and the box refused before is now accepted.
    EXPECT_TRUE(m.setChecked(0, false));
    EXPECT_TRUE(m.setChecked(3, true));
}

TEST(TeamSlotsModelTest, TheThirteenthDriverIsRefusedTwice)
{
    TeamSlotsModel m = model(12);
    // Picks T1 to T4, then T6 and T7. Skipping the single driver of T5 lets six teams fill the
    // twelve places exactly.
    for (int i = 0; i < 6; ++i) m.select(i, i < 4 ? i + 1 : i + 2);
    EXPECT_EQ(m.DriversSelected(), 12);
    EXPECT_FALSE(m.slot(6).listEnabled);
    m.setChecked(1, false);
    m.setChecked(1, true);
    EXPECT_EQ(m.DriversSelected(), 12);
    // Both calls run only if the first returns false, so the expression checks two refusals in a
    // row.
    EXPECT_FALSE(m.setChecked(13, true) || m.setChecked(13, true));
    EXPECT_EQ(m.DriversSelected(), 12);
}

TEST(TeamSlotsModelTest, SavedTeamsUpdateOrJoinTheListsInTheirSlot)
{
    TeamSlotsModel m = model();
    m.select(0, 1);
    Team changed = team("T1");
    changed.DriverName[0] = "New Driver";
    // The name is already in the list, so the record is replaced and the list keeps its 13
    // entries. The slot shows the new driver at once.
    m.AddNewTeam(changed, 0);
    EXPECT_EQ(m.entries().size(), 13u);
    EXPECT_EQ(m.box(0).caption, "New Driver");

    // An unknown name is added at the end as entry 13 and picked in the given slot.
    m.AddNewTeam(team("Fresh"), 1);
    EXPECT_EQ(m.entries().back(), "Fresh");
    EXPECT_EQ(m.slot(1).entry, 13);
    EXPECT_EQ(shown(m), "T1 Fresh - - - - - - - -");

    TeamSlotsModel none;
    none.setMaxPlayers(20);
    none.UpdateTeamList({});
    none.AddNewTeam(team("Only"), 0);
    EXPECT_EQ(none.entries(), (std::vector<std::string>{"Not Participating", "Only"}));
    EXPECT_EQ(shown(none), "Only - - - - - - - - -");
}

TEST(TeamSlotsModelTest, SameNameInTwoFilesIsListedTwiceAndTheFirstIsUpdated)
{
    TeamSlotsModel m;
    m.setMaxPlayers(20);
    Team second = team("Twin");
    // The two records differ in this colour alone, which later tells which of them was replaced.
    second.Color[0] = 7;
    m.UpdateTeamList({team("Twin"), second});
    EXPECT_EQ(m.entries().size(), 3u);
    Team saved = team("Twin");
    saved.Color[0] = 9;
    m.AddNewTeam(saved, 0);
    EXPECT_EQ(m.records()[0].Color[0], 9);
    EXPECT_EQ(m.records()[1].Color[0], 7);
    EXPECT_EQ(m.slot(0).entry, 1);
}

} // namespace
} // namespace tvo

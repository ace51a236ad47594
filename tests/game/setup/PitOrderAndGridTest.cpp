/*
 * Checks the pit order and starting grid models directly, without widgets. PitOrderModel spreads
 * up to ten teams over ten boxes and pairs box i with box i + 5 while the latter has no team of
 * its own. GridModel keeps an order of driver numbers in which every choice or draw is a swap, so
 * no driver is lost or doubled. Expected values are written out in full, since the order of the
 * swaps decides the result.
 */
#include "game/setup/GridModel.h"
#include "game/setup/PitOrderModel.h"

#include "platform/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace tvo {
namespace {

constexpr int Grey = PitOrderModel::FreeColour;

// Colours start at 1, so the colour of a box is its team number plus one and cannot be mistaken
// for the number itself. Driver names hold team and driver, as in "D2b".
std::vector<PitTeam> teams(int n, bool both = true)
{
    std::vector<PitTeam> out;
    for (int i = 0; i < n; ++i)
        out.push_back({"T" + std::to_string(i), i + 1, {"D" + std::to_string(i) + "a", "D" + std::to_string(i) + "b"}, both});
    return out;
}

std::vector<std::string> labels(const PitOrderModel& m)
{
    std::vector<std::string> out;
    for (int b = 0; b < PitOrderModel::BoxCount; ++b) out.push_back(m.driverLabel(b));
    return out;
}

TEST(PitOrderModelTest, BoxesColoursAndLabelsByTeamCount)
{
    struct Case {
        int teams;
        std::array<int, 10> colours;
        std::vector<int> pairsWithLabels;
    };
    // With seven teams, boxes 5 and 6 belong to teams 5 and 6, and boxes 7 to 9 serve as second
    // boxes for teams 2 to 4. Only those three pairs have labels. With ten teams no box is left
    // over for a pair.
    const std::vector<Case> cases{
        {3, {1, 2, 3, Grey, Grey, 1, 2, 3, Grey, Grey}, {0, 1, 2}},
        {7, {1, 2, 3, 4, 5, 6, 7, 3, 4, 5}, {2, 3, 4}},
        {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.teams);
        const PitOrderModel m(teams(c.teams));
        EXPECT_EQ(m.colours(), c.colours);
        std::vector<int> shown;
        for (int i = 0; i < 5; ++i)
            if (m.pairLabelsShown(i)) shown.push_back(i);
        EXPECT_EQ(shown, c.pairsWithLabels);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(m.listAtOwnBox(i), c.teams > i + 5);
    }
}

TEST(PitOrderModelTest, ChoosingSwapsAndResetsTheLabelsAndSwitchExchangesThem)
{
    PitOrderModel m(teams(3));
    m.Switch(0);
    EXPECT_EQ(m.pitBoxOf(0, 0), 5);
    // Teams 0 and 2 trade places, and the earlier switch is dropped: the first driver of each team
    // is back in the front box.
    m.choose(0, 2);
    EXPECT_EQ(m.PitBoxTeam(0), 2);
    EXPECT_EQ(m.PitBoxTeam(2), 0);
    EXPECT_EQ(m.colours()[0], 3);
    EXPECT_EQ(m.colours()[7], 1);
    EXPECT_EQ(labels(m), (std::vector<std::string>{"D2a", "D1a", "D0a", "", "", "D2b", "D1b", "D0b", "", ""}));
    EXPECT_EQ(m.pitBoxOf(0, 0), 2);
    m.choose(0, 2); // choosing the team a box holds changes nothing
    EXPECT_EQ(m.PitBoxTeam(0), 2);
    // Box 0 now belongs to team 2, so the switch puts its second driver there and its first into
    // box 5.
    m.Switch(0);
    EXPECT_EQ(m.driverLabel(0), "D2b");
    EXPECT_EQ(m.pitBoxOf(2, 1), 0);
    EXPECT_EQ(m.pitBoxOf(2, 0), 5);
}

TEST(PitOrderModelTest, ATeamRacingOneDriverSharesItsBox)
{
    // Box 5 still takes the team's colour, but both driver numbers lead to the team's own box
    // because only one of them races.
    const PitOrderModel m(teams(2, false));
    EXPECT_FALSE(m.pairLabelsShown(0));
    EXPECT_EQ(m.colours()[5], 1);
    EXPECT_EQ(m.pitBoxOf(0, 1), 0);
    EXPECT_EQ(m.pitBoxOf(1, 0), 1);
}

TEST(GridModelTest, FiveDriversSwapAndRandomize)
{
    GridModel grid({"Ana", "Bo", "Cy", "Di", "Ed"});
    EXPECT_EQ(grid.drivers()[0], "ANA");
    EXPECT_EQ(grid.GridOrder(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(grid.frameHeight(), 120);
    EXPECT_EQ(grid.StartingGridMode(), "");
    grid.choose(0, 3);
    EXPECT_EQ(grid.GridOrder(), (std::vector<int>{3, 1, 2, 0, 4}));
    EXPECT_EQ(grid.StartingGridMode(), "Manual");
    ScriptedRandom random;
    // Starting from {3, 1, 2, 0, 4}, the draws give {4, 1, 2, 0, 3}, {1, 4, 2, 0, 3}, {1, 4, 0, 2,
    // 3}, {1, 4, 2, 0, 3} and {1, 3, 2, 0, 4}. The shuffle goes on from the present order and does
    // not reset it first.
    random.addRolls({4, 4, 0, 0, 4});
    grid.Randomize(random);
    // Each position in turn takes the drawn driver from wherever that driver stands.
    EXPECT_EQ(grid.GridOrder(), (std::vector<int>{1, 3, 2, 0, 4}));
    EXPECT_EQ(grid.StartingGridMode(), "Random");
}

} // namespace
} // namespace tvo

/*
 * Checks the designer's commands that rewrite a whole grid or lane at once: creating and clearing
 * the starting grid, renumbering lane positions and painting the pit boxes. Each test builds a
 * small model with lanes(), runs the command and compares the result. Refused commands are tested
 * as closely as successful ones, since they must leave existing data as it was.
 */
#include "designer/tools/LaneTools.h"
#include "designer/tools/StartGridTools.h"

#include "track/LocationCode.h"

#include <gtest/gtest.h>

#include <vector>

namespace tvo {
namespace {

// Builds one lane per entry of sizes, filled with default spaces. A lane without an entry in names
// is called "Lane", and the whole grid starts out as NoSpace, so a test sets just the positions it
// needs.
TrackModel lanes(std::vector<int> sizes, std::vector<std::string> names = {})
{
    TrackModel model;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        model.Lanes.push_back({i < names.size() ? names[i] : "Lane", std::vector<Space>(static_cast<std::size_t>(sizes[i]))});
    model.StartPositions.fill(NoSpace);
    return model;
}

TEST(StartGridTools, RowsStandTheirStepBehindTheFrontRowInItsLanes)
{
    struct Case {
        int step, pole, second;
        std::vector<std::pair<int, int>> positions; // position, code
    };
    // A code is lane * 1000 + space. Odd positions follow the pole's lane and even ones the second
    // place's, one step further back per row: with step 3, position 19 is nine rows behind 2040,
    // so 40 - 27 = 13 gives 2013. Below zero the count wraps within the lane: 10 - 27 = -17
    // becomes 33 in a lane of 50.
    const Case cases[] = {
        {NormalGridRowStep, 2040, 3041, {{3, 2037}, {4, 3038}, {5, 2034}, {6, 3035}, {19, 2013}, {20, 3014}}},
        {TightGridRowStep, 2040, 3041, {{3, 2038}, {4, 3039}, {19, 2022}, {20, 3023}}},
        {NormalGridRowStep, 2010, 3011, {{3, 2007}, {9, 2048}, {19, 2033}, {20, 3034}}}, // behind space 0: end of its own lane
        {NormalGridRowStep, 5, 1006, {{19, 28}, {20, 1029}}},                            // lane 0 wraps too
    };
    for (const Case& c : cases) {
        TrackModel model = lanes({50, 50, 50, 50});
        // Element 0 is no grid position; its 7 must survive, as must the two front places the grid
        // is built from.
        model.StartPositions[0] = 7;
        model.StartPositions[1] = c.pole;
        model.StartPositions[2] = c.second;
        EXPECT_EQ(CreateStartGrid(model, c.step), GridResult::Created);
        for (const auto& [position, code] : c.positions)
            EXPECT_EQ(model.StartPositions[static_cast<std::size_t>(position)], code) << c.pole << " position " << position;
        EXPECT_EQ(model.StartPositions[0], 7);
        EXPECT_EQ(model.StartPositions[1], c.pole);
        EXPECT_EQ(model.StartPositions[2], c.second);
    }
}

TEST(StartGridTools, RefusalsKeepTheGridAndClearingKeepsElementZero)
{
    struct Case {
        int pole, second;
        std::vector<int> sizes;
        int step;
        GridResult result;
    };
    // Nine rows behind the front need 9 * step + 1 spaces: 28 for step 3 and 19 for step 2. In a
    // lane of 27 the last row would come round to the front space itself. A front place whose
    // space or lane does not exist, such as 3060 or 9001, is refused as LanesTooShort too.
    const Case cases[] = {
        {2040, NoSpace, {50, 50, 50, 50}, 3, GridResult::NoFrontRow},
        {NoSpace, 3041, {50, 50, 50, 50}, 3, GridResult::NoFrontRow},
        {2040, 3060, {50, 50, 50, 50}, 3, GridResult::LanesTooShort},
        {2010, 9001, {50, 50, 50, 50}, 3, GridResult::LanesTooShort},
        {2010, 3011, {50, 50, 50, 27}, 3, GridResult::LanesTooShort},
        {2010, 3011, {50, 50, 50, 28}, 3, GridResult::Created},
        {2010, 3011, {50, 50, 18, 50}, 2, GridResult::LanesTooShort},
        {2010, 3011, {50, 50, 19, 50}, 2, GridResult::Created},
    };
    for (const Case& c : cases) {
        TrackModel model = lanes(c.sizes);
        model.StartPositions[1] = c.pole;
        model.StartPositions[2] = c.second;
        // A marker behind the front row: a refusal that had already begun writing the grid would
        // overwrite it.
        model.StartPositions[3] = 1234;
        EXPECT_EQ(CreateStartGrid(model, c.step), c.result) << c.pole << " " << c.second;
        if (c.result != GridResult::Created)
            EXPECT_EQ(model.StartPositions[3], 1234);
    }
    EXPECT_EQ(gridRefusalText(GridResult::LanesTooShort, 3),
              "The lanes of the Pole Position and 2nd place need at least 28 spaces for this grid.");
    EXPECT_EQ(gridRefusalText(GridResult::LanesTooShort, 2),
              "The lanes of the Pole Position and 2nd place need at least 19 spaces for this grid.");

    TrackModel model = lanes({50, 50, 50});
    model.StartPositions.fill(1001);
    ClearStartGrid(model);
    EXPECT_EQ(model.StartPositions[0], 1001);
    for (std::size_t p = 1; p < model.StartPositions.size(); ++p)
        EXPECT_EQ(model.StartPositions[p], NoSpace);
}

TEST(LaneTools, ReorderNumbersOnFromTheCurrentSpace)
{
    TrackModel model = lanes({2, 6});
    // Counting starts from the value of the given space, so 10.5 leads to 11.5, 12.5 and 13.5. The
    // 99 is overwritten, and the spaces before keep their 0.
    model.Lanes[1].Spaces[2].LanePosition = 10.5f;
    model.Lanes[1].Spaces[4].LanePosition = 99.0f;
    ReorderLane(model, 1, 2);
    std::vector<float> positions;
    for (const Space& s : model.Lanes[1].Spaces)
        positions.push_back(s.LanePosition);
    EXPECT_EQ(positions, (std::vector<float>{0, 0, 10.5f, 11.5f, 12.5f, 13.5f}));
    // Nothing follows the last space 5, while space 6 and lane 4 do not exist, so none of the
    // three calls may change the model.
    const TrackModel before = model;
    ReorderLane(model, 1, 5);
    ReorderLane(model, 1, 6);
    ReorderLane(model, 4, 0);
    EXPECT_EQ(model, before);
}

TEST(LaneTools, PitPaintStripesTenBoxesKeepingOneBoxPerTeam)
{
    TrackModel model = lanes({20, 10, 20}, {"Left", "Garages", "Pit"});
    model.Lanes[0].Spaces[3].Symbol = 36;  // an old box elsewhere
    // This old box lies before the new stripe and has to go, while symbol 25 below is no box and
    // has to stay.
    model.Lanes[2].Spaces[2].Symbol = 30;
    model.Lanes[2].Spaces[15].Symbol = 25;
    ASSERT_TRUE(CreatePitPaint(model, 4));
    std::vector<int> symbols;
    for (const Space& s : model.Lanes[2].Spaces)
        symbols.push_back(s.Symbol);
    EXPECT_EQ(symbols, (std::vector<int>{0, 0, 0, 0, 30, 35, 31, 36, 32, 37, 33, 38, 34, 39, 0, 25, 0, 0, 0, 0}));
    EXPECT_EQ(model.Lanes[0].Spaces[3].Symbol, 0);

    // Ten boxes must fit before the lane's end: from space 10 they fill 10 to 19 of 20, from 11
    // the last would fall on 20. A refusal must come before any old box is cleared.
    const TrackModel before = model;
    EXPECT_FALSE(CreatePitPaint(model, 11));
    EXPECT_FALSE(CreatePitPaint(model, 20));
    EXPECT_EQ(model, before);
    EXPECT_TRUE(CreatePitPaint(model, 10));
}

} // namespace
} // namespace tvo

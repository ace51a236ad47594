/*
 * Pins down how space codes, lanes and segments are read through TrackModel, and which SpaceSymbol
 * values stand for teams and grid positions. Most tests build a small model whose lanes differ in
 * length, then compare lookups with hand-worked results. Codes that match no space must give a
 * null pointer or NoSpace, so the tables mix valid codes with ones just past an end.
 */
#include "track/LocationCode.h"
#include "track/SpaceSymbol.h"
#include "track/TrackModel.h"

#include <gtest/gtest.h>

namespace tvo {
namespace {

// Makes one lane per count, in order, so {2, 0, 13} gives lane 0 two spaces, lane 1 none and lane
// 2 thirteen. The spaces keep their default values.
TrackModel modelWithLanes(std::initializer_list<int> spaceCounts)
{
    TrackModel model;
    for (int n : spaceCounts) {
        Lane lane;
        lane.Spaces.resize(static_cast<std::size_t>(n));
        model.Lanes.push_back(lane);
    }
    return model;
}

TEST(TrackModel, ClearTrackDataLeavesFiveEmptyLanesAndKeepsHeaderAndColour)
{
    // Seven lanes are more than the five left after clearing, so the test fails if the surplus
    // lanes are merely emptied.
    TrackModel model = modelWithLanes({3, 4, 5, 6, 7, 8, 9});
    model.Lanes[0].Name = "Left";
    model.StartPositions[0] = 12;
    model.StartPositions[20] = 3001;
    model.Corners.resize(2);
    model.BackgroundPolygons.resize(3);
    model.TrackBackColor = 0x1B7913;
    model.Header.TrackName = "Lakeside Ring";

    model.ClearTrackData();

    ASSERT_EQ(model.Lanes.size(), 5u);
    for (const Lane& lane : model.Lanes) {
        EXPECT_EQ(lane.Name, "");
        EXPECT_TRUE(lane.Spaces.empty());
    }
    for (int code : model.StartPositions) EXPECT_EQ(code, NoSpace);
    EXPECT_TRUE(model.Corners.empty());
    EXPECT_TRUE(model.BackgroundPolygons.empty());
    EXPECT_EQ(model.TrackBackColor, 0x1B7913);
    EXPECT_EQ(model.Header.TrackName, "Lakeside Ring");
}

TEST(TrackModel, FreshHeaderHoldsTheDefaults)
{
    const TrackHeader h;
    EXPECT_EQ(h.Version, "1.0");
    EXPECT_EQ(h.BuildDate, "N/A");
    EXPECT_EQ(h.BuildTime, "N/A");
    EXPECT_EQ(h.DesignerVersion, "N/A");
    EXPECT_EQ(h.RainyMax, "7");
    EXPECT_EQ(h.ChangeableMax, "12");
}

TEST(TrackModel, CodesDecodeAndCheckedAccessRefusesWhatDoesNotExist)
{
    // A code is lane times 1000 plus space: 3 * 1000 + 12 = 3012. Negative codes decode to -1 for
    // both parts.
    EXPECT_EQ(makeCode(3, 12), 3012);
    EXPECT_EQ(laneOf(3012), 3);
    EXPECT_EQ(spaceOf(3012), 12);
    EXPECT_EQ(laneOf(-1), -1);
    EXPECT_EQ(spaceOf(-999), -1);

    TrackModel model = modelWithLanes({2, 0, 13});
    EXPECT_EQ(model.spaceAt(0), &model.Lanes[0].Spaces[0]);   // code 0 is a real space
    EXPECT_EQ(model.spaceAt(2012), &model.Lanes[2].Spaces[12]);
    // Code 2 is one past the two spaces of lane 0, 1000 falls in the empty lane 1, 2013 is one
    // past lane 2, and 3000 names a lane that does not exist.
    for (int code : {-1, -999, 2, 1000, 2013, 3000, 32767, 99999})
        EXPECT_EQ(model.spaceAt(code), nullptr) << code;
    EXPECT_EQ(model.spaceAt(5, 0), nullptr);
    EXPECT_EQ(model.laneAt(3), nullptr);
    EXPECT_NE(model.laneAt(1), nullptr);
}

TEST(TrackModel, NextAheadWrapsAtTheLaneEnd)
{
    const TrackModel model = modelWithLanes({3, 0, 1});
    struct Case { int code, next; };
    // Space 2 is the last of lane 0 and wraps to 0, while the single space of lane 2 is its own
    // successor. Codes without a space give NoSpace instead of wrapping.
    const Case cases[] = {{0, 1}, {1, 2}, {2, 0}, {2000, 2000}, {1000, NoSpace}, {3, NoSpace}, {-1, NoSpace}};
    for (const Case& c : cases) EXPECT_EQ(model.nextAhead(c.code), c.next) << c.code;
}

TEST(TrackModel, SegmentsNameCorners)
{
    TrackModel model;
    model.Corners.resize(3);
    struct Case { int segment, corner; };
    // Odd segments are corners, found at (segment - 1) / 2, so 5 gives corner 2. Segment 7 would
    // need a fourth corner, and even or negative segments have none.
    const Case cases[] = {{1, 0}, {3, 1}, {5, 2}, {7, -1}, {4, -1}, {0, -1}, {-1, -1}, {-3, -1}};
    for (const Case& c : cases) {
        const Corner* corner = model.cornerOfSegment(c.segment);
        EXPECT_EQ(corner ? static_cast<int>(corner - model.Corners.data()) : -1, c.corner) << c.segment;
    }
}

TEST(TrackModel, SymbolRanges)
{
    // Symbols 30 to 39 run through teams 1 to 10; 45 comes from a second run and gives 6. Symbol
    // 50 belongs to no team and gives 0.
    EXPECT_EQ(SpaceSymbol::teamOf(30), 1);
    EXPECT_EQ(SpaceSymbol::teamOf(39), 10);
    EXPECT_EQ(SpaceSymbol::teamOf(45), 6);
    EXPECT_EQ(SpaceSymbol::teamOf(50), 0);
    EXPECT_TRUE(SpaceSymbol::isGridPosition(20));
    EXPECT_FALSE(SpaceSymbol::isGridPosition(0));
}

} // namespace
} // namespace tvo

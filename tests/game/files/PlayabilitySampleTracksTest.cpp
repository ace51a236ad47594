#include "game/files/RaceState.h"
#include "game/files/RaceTrackLoader.h"
#include "game/files/TrackJoins.h"

#include "support/FixturePaths.h"
#include "track/Geometry.h"
#include "track/ItemReader.h"
#include "track/LaneOrder.h"
#include "track/LocationCode.h"
#include "track/SpaceSymbol.h"

#include <gtest/gtest.h>

#include <set>

namespace tvo {
namespace {

struct SampleCase {
    const char* file;
    int finishNose;
};

std::string caseName(const ::testing::TestParamInfo<SampleCase>& info)
{
    std::string name;
    for (const char* c = info.param.file; *c && *c != '.'; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name + (info.param.finishNose == FinishEntireCarValue ? "EntireCar" : "NoseOfCar");
}

// Signed area of a space's joined corners: positive when they still run clockwise.
double quadArea(const Space& s)
{
    return TriangleArea(s.Vtx[1].X, s.Vtx[1].Y, s.Vtx[2].X, s.Vtx[2].Y, s.Vtx[3].X, s.Vtx[3].Y) +
           TriangleArea(s.Vtx[1].X, s.Vtx[1].Y, s.Vtx[3].X, s.Vtx[3].Y, s.Vtx[4].X, s.Vtx[4].Y);
}

class PlayabilityTest : public ::testing::TestWithParam<SampleCase> {
protected:
    void SetUp() override
    {
        bytes_ = readFileBytes(test::dataPath(std::string("Tracks/") + GetParam().file)).value_or("");
        ASSERT_FALSE(bytes_.empty());
        race_.Rules = RuleTable::defaults();
        race_.Rules.set(RuleKey::FinishNose, GetParam().finishNose);
        load_ = RaceTrackLoader::readRaceTrack(race_, bytes_);
        ASSERT_TRUE(load_.loaded()) << load_.problem;   // the pit joins completed too
    }
    const TrackModel& track() const { return race_.Track; }
    bool isRacingCode(int code) const
    {
        return track().isValidCode(code) && isRacingLane(track().Lanes[static_cast<std::size_t>(laneOf(code))]);
    }
    const Lane& lane(int index) const { return track().Lanes[static_cast<std::size_t>(index)]; }

    std::string bytes_;
    RaceState race_;
    RaceTrackLoad load_;
};

TEST_P(PlayabilityTest, EveryLinkAndGridCodeNamesASpace)
{
    for (const Lane& l : track().Lanes)
        for (const Space& s : l.Spaces) {
            for (int c : s.Nxt) EXPECT_TRUE(c == NoSpace || track().isValidCode(c)) << l.Name << " " << c;
            for (int c : s.Adj) EXPECT_TRUE(c == NoSpace || track().isValidCode(c)) << l.Name << " " << c;
        }
    std::set<int> grid;
    for (int p = 1; p <= 20; ++p) {
        const int code = track().StartPositions[static_cast<std::size_t>(p)];
        EXPECT_TRUE(isRacingCode(code)) << "grid position " << p;
        grid.insert(code);
    }
    EXPECT_EQ(grid.size(), 20u);
    EXPECT_EQ(ReadStartPositionCount(test::dataPath(std::string("Tracks/") + GetParam().file)), 20);
}

TEST_P(PlayabilityTest, RacingLanesRiseFromTheFinishAndTheirCornersExist)
{
    for (const Lane& l : track().Lanes) {
        if (!isRacingLane(l)) continue;
        SCOPED_TRACE(l.Name);
        const auto& s = l.Spaces;
        ASSERT_GT(s.size(), 20u);
        for (std::size_t i = 1; i < s.size(); ++i) EXPECT_LT(s[i - 1].LanePosition, s[i].LanePosition) << i;
        // With "Entire Car" the record the file gave space 0 is the lane's last.
        const Space& line = GetParam().finishNose == FinishEntireCarValue ? s.back() : s.front();
        EXPECT_TRUE(SpaceSymbol::isFinishLine(line.Symbol));
        for (const Space& space : s) {
            if (space.Segment % 2 == 0) continue;
            EXPECT_NE(track().cornerOfSegment(space.Segment), nullptr) << "segment " << space.Segment;
            EXPECT_TRUE(SpaceSymbol::isArrow(space.Symbol));
        }
    }
    EXPECT_GE(load_.numCorners, 5);
    for (const Corner& c : track().Corners) {
        EXPECT_GE(c.Stops, 1);
        EXPECT_LE(c.Stops, 3);
        EXPECT_GE(c.Short, c.Stops) << c.Name;
    }
}

TEST_P(PlayabilityTest, PitBoxesAndGaragesArePairedOnce)
{
    ASSERT_GE(race_.PitLane, 0);
    ASSERT_GE(race_.GarageLane, 0);
    // The link into the higher-numbered lane is Nxt(0).
    const std::size_t toGarage = race_.GarageLane > race_.PitLane ? 0 : 1;
    const std::size_t toPit = 1 - toGarage;
    std::set<int> boxes;
    for (std::size_t i = 0; i < lane(race_.PitLane).Spaces.size(); ++i) {
        const Space& box = lane(race_.PitLane).Spaces[i];
        if (!SpaceSymbol::isPitBox(box.Symbol)) continue;
        EXPECT_TRUE(boxes.insert(box.Symbol).second) << "box " << box.Symbol << " twice";
        const Space* garage = track().spaceAt(box.Nxt[toGarage]);
        ASSERT_NE(garage, nullptr) << "box " << box.Symbol;
        EXPECT_EQ(laneOf(box.Nxt[toGarage]), race_.GarageLane);
        EXPECT_EQ(garage->Symbol, box.Symbol + 10);
        EXPECT_EQ(garage->Nxt[toPit], makeCode(race_.PitLane, static_cast<int>(i)));
        EXPECT_EQ(garage->Nxt[toGarage], NoSpace);
        EXPECT_EQ(box.Nxt[toPit], NoSpace);
    }
    EXPECT_EQ(boxes.size(), 10u);
    std::set<int> garages;
    for (const Space& g : lane(race_.GarageLane).Spaces)
        if (SpaceSymbol::isGarage(g.Symbol)) garages.insert(g.Symbol);
    EXPECT_EQ(garages.size(), 10u);
}

TEST_P(PlayabilityTest, PitLaneLeavesBeforeTheLineAndRejoinsAfterIt)
{
    const auto& pit = lane(race_.PitLane).Spaces;
    const int entry = makeCode(race_.PitLane, 0);
    int entries = 0;
    for (const Lane& l : track().Lanes)
        if (isRacingLane(l))
            for (const Space& s : l.Spaces) entries += (s.Nxt[0] == entry) + (s.Nxt[1] == entry);
    EXPECT_EQ(entries, 1);
    for (int c : {pit.front().Adj[0], pit.front().Adj[1], pit.back().Nxt[0], pit.back().Nxt[1]}) {
        ASSERT_TRUE(isRacingCode(c)) << c;
    }
    // The racing spaces at the entry lie before the line (high indexes), those at the exit after it.
    const int laneSize = static_cast<int>(lane(laneOf(pit.front().Adj[1])).Spaces.size());
    EXPECT_GT(spaceOf(pit.front().Adj[1]), laneSize / 2);
    EXPECT_LT(spaceOf(pit.back().Nxt[0]), laneSize / 2);
    // The joined end spaces still run clockwise (a wedge, never a crossed shape).
    EXPECT_GE(quadArea(pit.front()), 0.0);
    EXPECT_GE(quadArea(pit.back()), 0.0);
}

TEST_P(PlayabilityTest, TheDesignerKeepsTheLaneOrder)
{
    TrackModel model;
    ASSERT_TRUE(TrackFileParser(model).parseBytes(bytes_).complete());
    const TrackModel before = model;
    const auto order = NormalizeLaneOrder(model);
    ASSERT_TRUE(order.has_value());
    EXPECT_EQ(model, before);
}

INSTANTIATE_TEST_SUITE_P(SampleTracks, PlayabilityTest,
                         ::testing::Values(SampleCase{"Kestrel Bay.trk", FinishNoseOfCar},
                                           SampleCase{"Kestrel Bay.trk", FinishEntireCarValue},
                                           SampleCase{"Millbrook Park.trk", FinishNoseOfCar},
                                           SampleCase{"Millbrook Park.trk", FinishEntireCarValue}),
                         caseName);

} // namespace
} // namespace tvo

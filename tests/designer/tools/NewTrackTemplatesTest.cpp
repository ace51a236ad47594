/*
 * Checks the starting tracks for three and four racing lanes: their lane names, space counts,
 * geometry, symbols and positions. NewTrack3Lane replaces the contents of a model but keeps its
 * header. WidenToFourLanes works on that result, so it is called second.
 */
#include "designer/tools/NewTrackTemplates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tvo {
namespace {

std::vector<std::string> laneNames(const TrackModel& model)
{
    std::vector<std::string> names;
    for (const Lane& lane : model.Lanes)
        names.push_back(lane.Name);
    return names;
}

std::vector<std::size_t> spaceCounts(const TrackModel& model)
{
    std::vector<std::size_t> counts;
    for (const Lane& lane : model.Lanes)
        counts.push_back(lane.Spaces.size());
    return counts;
}

// Puts something into each part the template must clear, and into two header fields it must keep,
// so that a part left alone shows up.
TrackModel earlierTrack()
{
    TrackModel model;
    model.Lanes = {{"Old", {Space{}}}};
    model.Corners.push_back({});
    model.BackgroundPolygons.push_back({});
    model.StartPositions[1] = 5;
    model.Header.TrackName = "Kept Name";
    model.Header.RainyMax = "3";
    return model;
}

TEST(NewTrackTemplates, ThreeLanesReplaceTheTrackAndKeepItsHeader)
{
    TrackModel model = earlierTrack();
    NewTrack3Lane(model);
    EXPECT_EQ(laneNames(model), (std::vector<std::string>{"Left", "Middle", "Right", "Garages", "Pit"}));
    EXPECT_EQ(spaceCounts(model), (std::vector<std::size_t>{1, 2, 1, 10, 1}));
    EXPECT_TRUE(model.Corners.empty());
    EXPECT_TRUE(model.BackgroundPolygons.empty());
    // Start position 1 held 5 before, so this also shows that the old value is gone.
    for (const int code : model.StartPositions)
        EXPECT_EQ(code, -1);
    EXPECT_EQ(model.Header.TrackName, "Kept Name");
    EXPECT_EQ(model.Header.RainyMax, "3");
    EXPECT_EQ(model.TrackBackColor, 0x1B7913);
    // A new track has no links yet; they are left for the tagging tools.
    for (const Lane& lane : model.Lanes)
        for (const Space& space : lane.Spaces) {
            EXPECT_EQ(space.Nxt, (std::array<int, 2>{-1, -1})) << lane.Name;
            EXPECT_EQ(space.Adj, (std::array<int, 4>{-1, -1, -1, -1})) << lane.Name;
            EXPECT_EQ(space.Scale, 1.0f);
        }
}

TEST(NewTrackTemplates, SpacesLieWhereTheTemplateSays)
{
    TrackModel model;
    NewTrack3Lane(model);
    struct Case {
        int lane, space;
        PointF centre;
        int symbol;
        float position;
    };
    // Racing spaces are 200 apart, so a centre's X is 200 times its position: Middle 0 at -0.5
    // lies at -100. Garage symbols do not follow the space order, as spaces 0, 1 and 2 carry 40,
    // 45 and 41.
    const Case cases[] = {
        {0, 0, {0, -200}, 50, 0},      {1, 0, {-100, -100}, 52, -0.5f}, {1, 1, {100, -100}, 51, 0.5f},
        {2, 0, {0, 0}, 50, 0},         {3, 0, {200, 200}, 40, 0},       {3, 1, {400, 200}, 45, 0},
        {3, 2, {600, 200}, 41, 0},     {3, 9, {2000, 200}, 49, 0},      {4, 0, {0, 300}, 0, 0},
    };
    for (const Case& c : cases) {
        const Space& s = *model.spaceAt(c.lane, c.space);
        EXPECT_EQ(s.Vtx[0], c.centre) << c.lane << '/' << c.space;
        EXPECT_EQ(s.Symbol, c.symbol) << c.lane << '/' << c.space;
        EXPECT_EQ(s.LanePosition, c.position) << c.lane << '/' << c.space;
    }
    // Vtx[0] is the centre, and Vtx[1] to Vtx[4] go round the corners from the smallest X and Y.
    // The space measures 200 by 100 about (0, 300).
    const Space& pit = *model.spaceAt(4, 0);
    EXPECT_EQ(pit.Vtx[1], (PointF{-100, 250}));
    EXPECT_EQ(pit.Vtx[2], (PointF{100, 250}));
    EXPECT_EQ(pit.Vtx[3], (PointF{100, 350}));
    EXPECT_EQ(pit.Vtx[4], (PointF{-100, 350}));
}

TEST(NewTrackTemplates, FourLanesAddAStaggeredLeftLaneAbove)
{
    TrackModel model;
    NewTrack3Lane(model);
    WidenToFourLanes(model);
    // The former Left and Middle become Mid-Left and Mid-Right, and the new Left goes in front,
    // which moves each later lane number up by one.
    EXPECT_EQ(laneNames(model), (std::vector<std::string>{"Left", "Mid-Left", "Mid-Right", "Right", "Garages", "Pit"}));
    EXPECT_EQ(spaceCounts(model), (std::vector<std::size_t>{2, 1, 2, 1, 10, 1}));
    // The three old rows keep their Y, and the new lane lies 100 above them at -300.
    const float rows[] = {-300, -200, -100, 0};
    for (int lane = 0; lane < 4; ++lane)
        for (const Space& space : model.Lanes[static_cast<std::size_t>(lane)].Spaces)
            EXPECT_EQ(space.Vtx[0].Y, rows[lane]) << lane;
    EXPECT_EQ(model.spaceAt(0, 0)->Symbol, 52);
    EXPECT_EQ(model.spaceAt(0, 1)->LanePosition, 0.5f);
    // Space 1 of the new lane is centred on (100, -300), so this corner lies 100 to the right and
    // 50 up.
    EXPECT_EQ(model.spaceAt(0, 1)->Vtx[2], (PointF{200, -350}));
}

} // namespace
} // namespace tvo

/*
 * Builds the starting layouts of a new track. Coordinates are multiples of a space's half length
 * and half width, with the finish line at X = 0 and lanes stacked along Y. The 4-lane layout is
 * made from the 3-lane one, so the template must be created before it is widened.
 */
#include "designer/tools/NewTrackTemplates.h"

#include "designer/tools/PolyColors.h"
#include "track/SpaceSymbol.h"
#include "track/SpaceVertices.h"

namespace tvo {

namespace {

constexpr float L = SpaceHalfLength;
constexpr float W = SpaceHalfWidth;
constexpr int GrassColor = 4;

Space templateSpace(PointF centre, int symbol = SpaceSymbol::Regular, float lanePosition = 0.0f)
{
    Space space;
    space.Vtx[0] = centre;
    space.Scale = 1.0f;
    space.Symbol = symbol;
    space.LanePosition = lanePosition;
    space.Nxt.fill(-1);
    space.Adj.fill(-1);
    // Needs the centre and scale set above.
    calcSpaceVertices(space);
    return space;
}

// A lane of two spaces staggered across the finish line: one behind it, one ahead.
Lane staggeredLane(const std::string& name, float y)
{
    // The centres lie one half length either side of X = 0, so the two spaces meet at the line.
    return {name,
            {templateSpace({-L, y}, SpaceSymbol::FinishRight, -0.5f), templateSpace({L, y}, SpaceSymbol::FinishLeft, 0.5f)}};
}

Lane garages()
{
    Lane lane{"Garages", {}};
    // For j = 3 the symbol is FirstGarage + 6, the garage of team 7.
    for (int j = 0; j < 10; ++j) {
        // Teams 1, 6, 2, 7, ...: the garages of teams 1 to 5 alternate with those of 6 to 10.
        const int symbol = j % 2 == 0 ? SpaceSymbol::FirstGarage + j / 2 : SpaceSymbol::FirstGarage + 5 + (j - 1) / 2;
        lane.Spaces.push_back(templateSpace({2 * L * static_cast<float>(j + 1), 4 * W}, symbol));
    }
    return lane;
}

} // namespace

void NewTrack3Lane(TrackModel& model)
{
    model.ClearTrackData();
    model.Lanes = {
        {"Left", {templateSpace({0, -4 * W}, SpaceSymbol::FinishCenter)}},
        staggeredLane("Middle", -2 * W),
        {"Right", {templateSpace({0, 0}, SpaceSymbol::FinishCenter)}},
        garages(),
        {"Pit", {templateSpace({0, 6 * W})}},
    };
    model.TrackBackColor = static_cast<int>(PolyColors[GrassColor].colour);
}

void WidenToFourLanes(TrackModel& model)
{
    // Inserting in front moves every lane up one index: the old "Left" is now lane 1 and "Middle"
    // lane 2. The template holds no links, so no location codes need adjusting.
    model.Lanes.insert(model.Lanes.begin(), staggeredLane("Left", -6 * W));
    model.Lanes[1].Name = "Mid-Left";
    model.Lanes[2].Name = "Mid-Right";
}

} // namespace tvo

#include "tools/trackgen/TrackAssembler.h"

#include "tools/trackgen/Scenery.h"
#include "track/LocationCode.h"
#include "track/SpaceSymbol.h"
#include "track/SpaceVertices.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tvo::trackgen {

namespace {

constexpr double RowLength = 2.0 * SpaceHalfLength;
constexpr double LaneSpacing = 2.0 * SpaceHalfWidth;
constexpr int GridPositions = 20;

Space toSpace(const PlannedSpace& p)
{
    Space s;
    s.Vtx[0] = {static_cast<float>(p.x), static_cast<float>(p.y)};
    s.Rotation = p.rotation;
    s.Scale = static_cast<float>(p.scale);
    s.Symbol = p.symbol;
    s.LanePosition = static_cast<float>(p.lanePosition);
    s.Nxt = {NoSpace, NoSpace};
    s.Adj = {NoSpace, NoSpace, NoSpace, NoSpace};
    s.Segment = p.segment;
    calcSpaceVertices(s);
    return s;
}

// The first space of `lane` with a LanePosition beyond `position` (space 0 of the next lap
// when there is none): the space diagonally ahead. The one before it lies level.
int firstBeyond(const Lane& lane, float position)
{
    const auto& spaces = lane.Spaces;
    for (std::size_t i = 0; i < spaces.size(); ++i)
        if (spaces[i].LanePosition > position) return static_cast<int>(i);
    return 0;
}

struct Assembler {
    const CircuitPlan& plan;
    const CircuitLayout layout;
    TrackModel model;
    int firstRacing = 0;    // model index of the leftmost racing lane
    int pitLane = 0;
    int garageLane = 0;

    Assembler(const CircuitPlan& p) : plan(p), layout(layOutCircuit(p)) {}

    bool pitOnRight() const { return plan.pitSide == PitSide::Right; }
    int racingCount() const { return static_cast<int>(layout.lanes.size()); }
    int racingLane(int i) const { return firstRacing + i; }
    // The racing lane beside the pit lane.
    int pitSideLane() const { return pitOnRight() ? racingLane(racingCount() - 1) : racingLane(0); }
    double pitSideOffset() const { return pitOnRight() ? layout.laneOffsets.back() : layout.laneOffsets.front(); }
    double outward() const { return pitOnRight() ? 1.0 : -1.0; }

    // Index in `lane` of the main straight row `row` (negative rows lie before the line).
    int rowIndex(int lane, int row) const
    {
        const int n = static_cast<int>(model.Lanes[static_cast<std::size_t>(lane)].Spaces.size());
        return row >= 0 ? row : n + row;
    }
    int rowCode(int lane, int row) const { return makeCode(lane, rowIndex(lane, row)); }

    void build()
    {
        if (layout.rowsBeforeLine < 1 - PitFirstRow + 1 || layout.rowsAfterLine < PitFirstRow + PitSpaces + 2)
            throw std::runtime_error("the main straight is too short for the pit lane");
        makeLanes();
        linkRacingLanes();
        makePitLane();
        makeGarages();
        makeGrid();
        makeCorners();
        model.Header = plan.header;
        model.TrackBackColor = plan.backColor;
        model.BackgroundPolygons = buildScenery(plan, layout, model);
    }

    void makeLanes()
    {
        std::vector<Lane> racing;
        for (std::size_t i = 0; i < layout.lanes.size(); ++i) {
            Lane lane{plan.racingLanes[i], {}};
            for (const PlannedSpace& p : layout.lanes[i]) lane.Spaces.push_back(toSpace(p));
            racing.push_back(std::move(lane));
        }
        // The pit lane lies next to the racing lanes and the garages beyond it, so the
        // saved order runs across the track from left to right.
        if (pitOnRight()) {
            pitLane = racingCount();
            garageLane = pitLane + 1;
        } else {
            garageLane = 0;
            pitLane = 1;
            firstRacing = 2;
        }
        model.Lanes.resize(static_cast<std::size_t>(racingCount() + 2));
        for (int i = 0; i < racingCount(); ++i) model.Lanes[static_cast<std::size_t>(racingLane(i))] = racing[static_cast<std::size_t>(i)];
        model.Lanes[static_cast<std::size_t>(pitLane)].Name = "Pit";
        model.Lanes[static_cast<std::size_t>(garageLane)].Name = "Garages";
    }

    // Side 0 of a space links into the next higher lane, side 1 into the next lower one;
    // Nxt names the space diagonally ahead, Adj the one level beside it.
    void linkRacingLanes()
    {
        for (int i = 0; i < racingCount(); ++i) {
            const int lane = racingLane(i);
            for (Space& s : model.Lanes[static_cast<std::size_t>(lane)].Spaces) {
                if (i + 1 < racingCount()) link(s, 0, lane + 1);
                if (i > 0) link(s, 1, lane - 1);
            }
        }
    }

    void link(Space& s, int side, int toLane)
    {
        const Lane& other = model.Lanes[static_cast<std::size_t>(toLane)];
        const int ahead = firstBeyond(other, s.LanePosition);
        const int n = static_cast<int>(other.Spaces.size());
        s.Nxt[static_cast<std::size_t>(side)] = makeCode(toLane, ahead);
        s.Adj[static_cast<std::size_t>(side)] = makeCode(toLane, (ahead + n - 1) % n);
    }

    // A space beside the main straight, `across` lanes outwards from the pit-side lane.
    Space besideStraight(int row, int across, float lanePosition, int symbol) const
    {
        PlannedSpace p;
        const double h = plan.heading * 3.14159265358979323846 / 180.0;
        const double ahead = (row + 0.5) * RowLength;
        const double right = pitSideOffset() + outward() * across * LaneSpacing;
        p.x = std::round((plan.lineX + ahead * std::cos(h) - right * std::sin(h)) * 10.0) / 10.0;
        p.y = std::round((plan.lineY + ahead * std::sin(h) + right * std::cos(h)) * 10.0) / 10.0;
        p.rotation = normalizedRotation(plan.heading);
        p.scale = 1.0;
        p.symbol = symbol;
        p.lanePosition = lanePosition;
        return toSpace(p);
    }

    float lapPosition(int row) const { return static_cast<float>(layout.lapLength + row); }

    void makePitLane()
    {
        auto& pit = model.Lanes[static_cast<std::size_t>(pitLane)].Spaces;
        for (int i = 0; i < PitSpaces; ++i) {
            const bool box = i >= 1 && i <= PitBoxes;
            pit.push_back(besideStraight(PitFirstRow + i, 1, lapPosition(PitFirstRow + i),
                                         box ? SpaceSymbol::FirstPitBox + i - 1 : SpaceSymbol::Regular));
        }
        // Entry: the pit-side racing space behind the pit lane leads into it; the pit lane's
        // first space knows the racing spaces it branches from (behind and beside it).
        const int side = pitLane > pitSideLane() ? 0 : 1;
        const int entryRow = PitFirstRow - 1;
        model.Lanes[static_cast<std::size_t>(pitSideLane())].Spaces[static_cast<std::size_t>(rowIndex(pitSideLane(), entryRow))]
            .Nxt[static_cast<std::size_t>(side)] = makeCode(pitLane, 0);
        pit.front().Adj[0] = rowCode(pitSideLane(), PitFirstRow);
        pit.front().Adj[1] = rowCode(pitSideLane(), entryRow);
        // Exit: the last pit space rejoins the race on the row ahead of it.
        const int exitRow = PitFirstRow + PitSpaces;
        pit.back().Nxt = {rowCode(pitSideLane(), exitRow), rowCode(pitSideLane(), exitRow)};
    }

    // Garage k stands beside pit box k; each pair is linked once, the link into the higher
    // lane being Nxt(0).
    void makeGarages()
    {
        auto& garages = model.Lanes[static_cast<std::size_t>(garageLane)].Spaces;
        auto& pit = model.Lanes[static_cast<std::size_t>(pitLane)].Spaces;
        for (int k = 0; k < PitBoxes; ++k) {
            const int row = PitFirstRow + 1 + k;
            garages.push_back(besideStraight(row, 2, lapPosition(row), SpaceSymbol::FirstGarage + k));
            Space& box = pit[static_cast<std::size_t>(1 + k)];
            if (pitLane < garageLane) {
                box.Nxt[0] = makeCode(garageLane, k);
                garages.back().Nxt[1] = makeCode(pitLane, 1 + k);
            } else {
                box.Nxt[1] = makeCode(garageLane, k);
                garages.back().Nxt[0] = makeCode(pitLane, 1 + k);
            }
        }
    }

    // Rows of the grid behind the line, the pole nearest to it; each row fills from the
    // inside of the first corner outwards.
    void makeGrid()
    {
        const bool firstTurnRight = layout.corners.front().turn > 0.0;
        int position = 1;
        for (int row = -1; position <= GridPositions; --row) {
            for (int k = 0; k < racingCount() && position <= GridPositions; ++k) {
                const int lane = firstTurnRight ? racingLane(racingCount() - 1 - k) : racingLane(k);
                model.StartPositions[static_cast<std::size_t>(position++)] = rowCode(lane, row);
            }
        }
    }

    void makeCorners()
    {
        for (const PlannedCorner& k : layout.corners) {
            Corner c;
            c.Name = k.name;
            c.Stops = k.stops;
            c.Long = k.longPath;
            c.Short = k.shortPath;
            c.Vtx[0] = flagFoot(k);
            calcCornerFlagPoints(c);
            model.Corners.push_back(c);
        }
    }

    // True when the flag standing at `foot` (pole and cloth reach 250 up and 180 to the
    // right) keeps clear of every space.
    bool flagClear(PointF foot) const
    {
        for (const Lane& lane : model.Lanes) {
            for (const Space& s : lane.Spaces) {
                const double dx = std::max({foot.X - s.Vtx[0].X, 0.0f, s.Vtx[0].X - (foot.X + 180.0f)});
                const double dy = std::max({(foot.Y - 250.0f) - s.Vtx[0].Y, 0.0f, s.Vtx[0].Y - foot.Y});
                if (std::hypot(dx, dy) < 1.6 * SpaceHalfLength) return false;
            }
        }
        return true;
    }

    // The flag stands inside the bend, as near to the road as it can without covering it.
    PointF flagFoot(const PlannedCorner& k) const
    {
        const double s = k.turn < 0.0 ? -1.0 : 1.0;
        for (double r = k.innerRadius - 100.0; r >= 0.0; r -= 40.0) {
            for (double share : {0.5, 0.35, 0.65, 0.2, 0.8}) {
                const double h = (k.startHeading + k.turn * share) * 3.14159265358979323846 / 180.0;
                const PointF foot{static_cast<float>(std::round(k.centreX + s * r * std::sin(h))),
                                  static_cast<float>(std::round(k.centreY - s * r * std::cos(h)))};
                if (flagClear(foot)) return foot;
            }
        }
        return {static_cast<float>(std::round(k.centreX)), static_cast<float>(std::round(k.centreY))};
    }
};

} // namespace

TrackModel assembleTrack(const CircuitPlan& plan)
{
    Assembler a(plan);
    a.build();
    return a.model;
}

} // namespace tvo::trackgen

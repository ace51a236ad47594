/*
 * Builds a small track model in code for tests, through chained calls that each change one model
 * held by the builder. Lanes are numbered from 0 in the order they are added, and links, symbols
 * and segments reach spaces by that number, so the lanes must come first. The geometry derived
 * from the spaces and corners is worked out only in build().
 */
#include "support/TrackBuilder.h"

#include "track/LocationCode.h"
#include "track/SpaceSymbol.h"
#include "track/SpaceVertices.h"

#include <stdexcept>

namespace tvo::test {

TrackBuilder& TrackBuilder::lane(const std::string& name, int spaces)
{
    return laneAt(name, spaces, LaneStep * static_cast<float>(model_.Lanes.size()));
}

TrackBuilder& TrackBuilder::laneAt(const std::string& name, int spaces, float y, float x0)
{
    Lane lane{name, {}};
    for (int i = 0; i < spaces; ++i) {
        Space s;
        s.Vtx[0] = {x0 + SpaceStep * static_cast<float>(i), y};
        s.Scale = 1.0f;
        s.LanePosition = static_cast<float>(i);
        s.Nxt = {NoSpace, NoSpace};
        s.Adj = {NoSpace, NoSpace, NoSpace, NoSpace};
        lane.Spaces.push_back(s);
    }
    model_.Lanes.push_back(lane);
    return *this;
}

Space& TrackBuilder::at(int lane, int space)
{
    // A missing lane or space throws here, so a wrong index stops the setup instead of writing
    // through null.
    Space* s = model_.spaceAt(lane, space);
    if (!s) throw std::out_of_range("TrackBuilder: no space " + std::to_string(makeCode(lane, space)));
    return *s;
}

TrackBuilder& TrackBuilder::linkSideBySide(int a, int b)
{
    const int n = static_cast<int>(model_.laneAt(a)->Spaces.size());
    const int m = static_cast<int>(model_.laneAt(b)->Spaces.size());
    // Stops at the shorter lane, leaving the longer one's extra spaces unlinked. The modulo closes
    // the lap: with 20 spaces each, space 19 leads to space 0 opposite. Lane a uses slot 0 and
    // lane b slot 1, so a middle lane can be linked on both sides without overwriting.
    for (int i = 0; i < n && i < m; ++i) {
        at(a, i).Nxt[0] = makeCode(b, (i + 1) % m);
        at(a, i).Adj[0] = makeCode(b, i);
        at(b, i).Nxt[1] = makeCode(a, (i + 1) % n);
        at(b, i).Adj[1] = makeCode(a, i);
    }
    return *this;
}

TrackBuilder& TrackBuilder::segment(int lane, int first, int last, int segment)
{
    // The last space is included. Odd segments also replace the space's symbol, so a symbol set
    // earlier is lost there.
    for (int i = first; i <= last; ++i) {
        at(lane, i).Segment = segment;
        if (segment % 2 == 1) at(lane, i).Symbol = SpaceSymbol::ArrowLight;
    }
    return *this;
}

TrackBuilder& TrackBuilder::symbol(int lane, int space, int symbol)
{
    at(lane, space).Symbol = symbol;
    return *this;
}

TrackBuilder& TrackBuilder::gapPart(int lane, int space, int code)
{
    at(lane, space).GapPart = code;
    return *this;
}

TrackBuilder& TrackBuilder::nxt(int lane, int space, int side, int code)
{
    at(lane, space).Nxt.at(static_cast<std::size_t>(side)) = code;
    return *this;
}

TrackBuilder& TrackBuilder::adj(int lane, int space, int which, int code)
{
    at(lane, space).Adj.at(static_cast<std::size_t>(which)) = code;
    return *this;
}

TrackBuilder& TrackBuilder::corner(const std::string& name, int stops, int longPath, int shortPath, PointF foot)
{
    Corner c;
    c.Name = name;
    c.Stops = stops;
    c.Long = longPath;
    c.Short = shortPath;
    c.Vtx[0] = foot;
    model_.Corners.push_back(c);
    return *this;
}

TrackBuilder& TrackBuilder::startPosition(int position, int code)
{
    model_.StartPositions.at(static_cast<std::size_t>(position)) = code;
    return *this;
}

TrackBuilder& TrackBuilder::polygon(int detail, int fill, int outline, std::initializer_list<PolyPoint> vertices)
{
    // The colours are stored outline first, the reverse of the parameters.
    model_.BackgroundPolygons.push_back({detail, {outline, fill}, vertices});
    return *this;
}

TrackBuilder& TrackBuilder::backColor(int color)
{
    model_.TrackBackColor = color;
    return *this;
}

TrackBuilder& TrackBuilder::pitLanes(int spaces, int entryCode, int exitCode)
{
    // Teams take spaces 1 to 10, with the entry at space 0 and the exit at the last one.
    if (spaces < 12) throw std::invalid_argument("TrackBuilder: a pit lane needs 12 spaces");
    const float x0 = model_.spaceAt(entryCode) ? model_.spaceAt(entryCode)->Vtx[0].X : 0.0f;
    const float y = LaneStep * static_cast<float>(model_.Lanes.size());
    // Counted before the lanes are added: after three lanes, the garages become lane 3 and the pit
    // lane 4.
    const int garages = static_cast<int>(model_.Lanes.size());
    const int pit = garages + 1;
    laneAt("Garages", spaces, y, x0);
    laneAt("Pit", spaces, y + LaneStep, x0);
    for (int team = 1; team <= 10; ++team) {
        symbol(pit, team, SpaceSymbol::FirstPitBox + team - 1);
        symbol(garages, team, SpaceSymbol::FirstGarage + team - 1);
        adj(pit, team, 1, makeCode(garages, team));
        adj(garages, team, 0, makeCode(pit, team));
    }
    adj(pit, 0, 0, entryCode);
    adj(pit, 0, 1, entryCode);
    nxt(pit, spaces - 1, 1, exitCode);
    return *this;
}

TrackModel TrackBuilder::build() const
{
    // Works on a copy, so the builder can be extended and built again.
    TrackModel model = model_;
    for (Lane& lane : model.Lanes)
        for (Space& s : lane.Spaces) calcSpaceVertices(s);
    for (Corner& c : model.Corners) calcCornerFlagPoints(c);
    return model;
}

TrackBuilder TrackBuilder::threeLane(int spaces)
{
    TrackBuilder b;
    b.lane("Left", spaces).lane("Middle", spaces).lane("Right", spaces);
    b.linkSideBySide(0, 1).linkSideBySide(1, 2);
    b.symbol(1, 0, SpaceSymbol::FinishCenter);
    b.segment(0, 5, 8, 1).segment(1, 5, 8, 1).segment(2, 5, 8, 1);
    b.corner("Hairpin", 2, 9, 6, {1300, -200});
    // Fills rows of three backwards from the lane ends: with 20 spaces, position 1 is lane 0 space
    // 19 and position 4 is lane 0 space 18.
    for (int pos = 1; pos <= 6; ++pos) b.startPosition(pos, makeCode((pos - 1) % 3, spaces - 1 - (pos - 1) / 3));
    // The modulo keeps the exit on a short lap: 12 spaces give space 2, 20 give 14.
    b.pitLanes(12, makeCode(2, 2), makeCode(2, 14 % spaces));
    return b;
}

} // namespace tvo::test

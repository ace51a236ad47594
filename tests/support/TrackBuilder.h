#pragma once

#include "track/TrackModel.h"

#include <initializer_list>
#include <string>

namespace tvo::test {

// Builds small tracks in code. Every lane is a straight row of spaces at rotation 0 (travel
// along +X, side 0 of a space faces -Y), 200 world units from centre to centre; each lane is
// a closed loop by index. Unless placed with laneAt, lane k lies at y = 100 k, so the lanes
// are side by side from the left (top) to the right (bottom), as saved tracks order them.
// Links are -1 until set; build() derives every corner point.
class TrackBuilder {
public:
    static constexpr float SpaceStep = 200.0f;
    static constexpr float LaneStep = 100.0f;

    // The next lane of `spaces` spaces, one row below the last.
    TrackBuilder& lane(const std::string& name, int spaces);
    // A lane whose row lies at `y`, its first centre at x = `x0`.
    TrackBuilder& laneAt(const std::string& name, int spaces, float y, float x0 = 0.0f);
    // Links lanes a and b = a + 1 space by space as the designer's tagging does: side 0
    // (Nxt(0), Adj(0)) into the higher-numbered lane, side 1 (Nxt(1), Adj(1)) into the lower.
    TrackBuilder& linkSideBySide(int a, int b);
    // Spaces first..last of a lane get `segment`; an odd (corner) segment also gets arrow 26.
    TrackBuilder& segment(int lane, int first, int last, int segment);
    TrackBuilder& symbol(int lane, int space, int symbol);
    TrackBuilder& gapPart(int lane, int space, int code);
    TrackBuilder& nxt(int lane, int space, int side, int code);
    TrackBuilder& adj(int lane, int space, int which, int code);
    TrackBuilder& corner(const std::string& name, int stops, int longPath, int shortPath, PointF foot);
    TrackBuilder& startPosition(int position, int code);
    TrackBuilder& polygon(int detail, int fill, int outline, std::initializer_list<PolyPoint> vertices);
    TrackBuilder& backColor(int color);
    // Garages and Pit lanes of `spaces` spaces (at least 12) one and two rows below the last
    // lane: pit space 0 is the entry, linked by Adj(0)/Adj(1) to `entryCode`; pit spaces
    // 1..10 are the boxes 30..39 and garage spaces 1..10 the garages 40..49, linked to each
    // other; the last pit space leads back by Nxt(1) to `exitCode`.
    TrackBuilder& pitLanes(int spaces, int entryCode, int exitCode);

    Space& at(int lane, int space);
    TrackModel build() const;

    // Left, Middle and Right of `spaces` spaces, linked, with Garages and Pit below them,
    // a finish line on space 0 of Middle, a corner on spaces 5..8 and a six-car grid.
    static TrackBuilder threeLane(int spaces = 20);

private:
    TrackModel model_;
};

} // namespace tvo::test

#pragma once

#include "track/TrackRecords.h"

#include <string>
#include <vector>

namespace tvo::trackgen {

// One piece of a circuit's centre line. A circuit is driven from the finish line through
// its pieces and back to the line; straights and corners alternate.
struct PlanPiece {
    enum class Kind { Straight, Corner };
    Kind kind = Kind::Straight;
    // Straight: rows of spaces side by side, each row 2 x SpaceHalfLength long.
    int rows = 0;
    // Straight whose length the layout solves so that the loop closes (two per circuit).
    bool closesLoop = false;
    // Corner: turn in degrees (positive turns right, clockwise on the screen), radius of the
    // centre line, the stops a car must make in it and its name.
    double turn = 0.0;
    double radius = 0.0;
    int stops = 0;
    std::string name;

    static PlanPiece straight(int rows) { return {Kind::Straight, rows, false, 0.0, 0.0, 0, {}}; }
    static PlanPiece closingStraight() { return {Kind::Straight, 0, true, 0.0, 0.0, 0, {}}; }
    static PlanPiece corner(std::string name, double turn, double radius, int stops)
    {
        return {Kind::Corner, 0, false, turn, radius, stops, std::move(name)};
    }
};

// Which side of the racing lanes, seen in the direction of travel, holds the pit lane and
// beyond it the garages.
enum class PitSide { Left, Right };

// A circle of scenery (trees, bushes) or a lake outline centre, in world units.
struct ScenerySpot {
    double x = 0.0;
    double y = 0.0;
    double radius = 0.0;
};

// Everything that makes one sample circuit: the header texts, the racing lanes from left to
// right, where the finish line lies and which way the main straight points, the centre line
// and the scenery.
struct CircuitPlan {
    std::string fileName;
    TrackHeader header;
    std::vector<std::string> racingLanes;
    double lineX = 0.0;
    double lineY = 0.0;
    int heading = 0;
    std::vector<PlanPiece> pieces;
    PitSide pitSide = PitSide::Right;
    int backColor = 0;
    // Scenery: trees scattered over a rectangle (x0, y0, x1, y1) wherever they keep clear of
    // the road, lakes as rough ellipses, and a sea beyond a straight line of the plan's choosing.
    std::vector<double> treeArea;
    int treeCount = 0;
    unsigned treeSeed = 1;
    std::vector<ScenerySpot> lakes;
};

} // namespace tvo::trackgen

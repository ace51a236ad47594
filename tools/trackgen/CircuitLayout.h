#pragma once

#include "tools/trackgen/CircuitPlan.h"

#include <string>
#include <vector>

namespace tvo::trackgen {

// A space as the layout places it, before links are made.
struct PlannedSpace {
    double x = 0.0;
    double y = 0.0;
    int rotation = 0;
    double scale = 1.0;
    int symbol = 0;
    double lanePosition = 0.0;
    int segment = 0;
};

// A corner as the layout finds it: its spaces in the shortest and the longest lane and the
// circle of its bend.
struct PlannedCorner {
    std::string name;
    int stops = 0;
    int longPath = 0;
    int shortPath = 0;
    // Turn centre, radius of the outer road edge and the headings where the bend starts and ends.
    double centreX = 0.0;
    double centreY = 0.0;
    double outerRadius = 0.0;
    double innerRadius = 0.0;
    double startHeading = 0.0;
    double turn = 0.0;
};

// The racing lanes of a circuit laid out from its plan: every lane closes on itself, lanes
// stay 2 x SpaceHalfWidth apart, straights hold the same rows in every lane and corners as
// many spaces as fit each lane's arc. LanePosition counts rows along the track; a corner
// spans as many rows as its shortest lane has spaces, so the longer lanes step by less.
struct CircuitLayout {
    std::vector<std::vector<PlannedSpace>> lanes;   // racing lanes, left to right
    std::vector<double> laneOffsets;               // to the right of the centre line
    std::vector<PlannedCorner> corners;
    double lapLength = 0.0;                         // LanePosition where the lap closes
    int rowsAfterLine = 0;                          // rows of the main straight after the line
    int rowsBeforeLine = 0;                         // and before it
};

// Lays out the plan; throws std::runtime_error when it cannot close the loop.
CircuitLayout layOutCircuit(const CircuitPlan& plan);

// The heading of travel in whole degrees from 0 to 359.
int normalizedRotation(double degrees);

} // namespace tvo::trackgen

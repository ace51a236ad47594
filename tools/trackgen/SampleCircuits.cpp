/*
 * Describes two circuits as plain data: header texts, lane names, an ordered list of road pieces
 * and scenery settings. No geometry is worked out here; assembleTrack turns a plan into a track
 * model, and writeSampleTrack saves that model under the plan's fileName.
 */
#include "tools/trackgen/SampleCircuits.h"

#include "tools/trackgen/Scenery.h"

namespace tvo::trackgen {

namespace {

// The red byte ends up lowest, so this value is 0x1B7913.
constexpr int Grass = rgb(0x13, 0x79, 0x1B);
constexpr int DarkGrass = rgb(0x2E, 0x6B, 0x22);

TrackHeader header(const char* name, const char* description, const char* location, const char* rainy,
                   const char* changeable)
{
    TrackHeader h;
    h.TrackName = name;
    h.Description = description;
    h.TrackLocation = location;
    h.Version = "1.0";
    h.Author = "Torvalo sample tracks";
    h.RainyMax = rainy;
    h.ChangeableMax = changeable;
    return h;
}

} // namespace

CircuitPlan kestrelBay()
{
    CircuitPlan p;
    p.fileName = "Kestrel Bay.trk";
    p.header = header("Kestrel Bay Circuit",
                      "Harbour-side circuit: a long main straight into Lighthouse Bend and a slow hairpin by the quay",
                      "Kestrel Bay - Westmarch coast", "9", "14");
    // Names run from left to right across the road, and assembleTrack reads one for each racing
    // lane of the layout.
    p.racingLanes = {"Left", "Middle", "Right"};
    p.heading = 0;
    p.pitSide = PitSide::Right;
    p.backColor = Grass;
    // Positive turns go right. Together they make 90 - 45 + 135 + 180 - 90 + 90 = 360, so the lap
    // ends on its starting heading; a changed angle needs another to balance it.
    p.pieces = {
        PlanPiece::straight(9),
        PlanPiece::corner("Lighthouse Bend", 90, 450, 2),
        PlanPiece::straight(5),
        PlanPiece::corner("Gull Kink", -45, 650, 1),
        PlanPiece::straight(3),
        PlanPiece::corner("Quay Sweep", 135, 520, 2),
        PlanPiece::closingStraight(),
        PlanPiece::corner("Harbour Hairpin", 180, 330, 3),
        PlanPiece::straight(3),
        PlanPiece::corner("Chapel Corner", -90, 400, 1),
        PlanPiece::closingStraight(),
        PlanPiece::corner("Pier Turn", 90, 450, 2),
        PlanPiece::straight(9),
    };
    // Order is lowest x, lowest y, highest x, highest y. The count is an upper limit, since trees
    // that find no room are left out.
    p.treeArea = {-6000, -2500, 6000, 6000};
    p.treeCount = 150;
    p.treeSeed = 20011;
    p.lakes = {{-900, 2200, 420}};
    return p;
}

CircuitPlan millbrookPark()
{
    CircuitPlan p;
    p.fileName = "Millbrook Park.trk";
    p.header = header("Millbrook Park Raceway",
                      "Four lanes wide through parkland: the Weir Esses and a tight hairpin in the spinney",
                      "Millbrook - Eastvale", "5", "11");
    p.racingLanes = {"Left", "Mid-Left", "Mid-Right", "Right"};
    p.heading = 0;
    p.pitSide = PitSide::Left;
    p.backColor = DarkGrass;
    // The turns add up to -360, one full lap to the left.
    p.pieces = {
        PlanPiece::straight(8),
        PlanPiece::corner("Mill Bend", -90, 500, 2),
        PlanPiece::straight(4),
        PlanPiece::corner("Weir Esses", -60, 600, 1),
        PlanPiece::straight(2),
        PlanPiece::corner("Beacon Curve", 60, 600, 1),
        PlanPiece::closingStraight(),
        PlanPiece::corner("Spinney Hairpin", -180, 420, 3),
        PlanPiece::straight(3),
        PlanPiece::corner("Keeper's Curve", 90, 500, 2),
        PlanPiece::closingStraight(),
        PlanPiece::corner("Abbey Corner", -90, 450, 1),
        PlanPiece::straight(4),
        PlanPiece::corner("Paddock Turn", -90, 500, 2),
        PlanPiece::straight(8),
    };
    p.treeArea = {-6000, -7000, 6000, 2500};
    p.treeCount = 170;
    p.treeSeed = 4242;
    // Each lake is x, y and radius; one whose shore comes too near the road is dropped from the
    // scenery.
    p.lakes = {{-2300, -3900, 420}, {600, -1900, 260}};
    return p;
}

std::vector<CircuitPlan> sampleCircuits() { return {kestrelBay(), millbrookPark()}; }

} // namespace tvo::trackgen

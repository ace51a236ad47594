/*
 * Assembles a large, fully repeatable track through TrackBuilder, linking each racing lane to its
 * right-hand neighbour before adding the pit lanes.
 */
#include "support/BenchmarkTrack.h"

#include "support/TrackBuilder.h"

namespace tvo::test {

TrackModel benchmarkTrack()
{
    TrackBuilder b;
    for (const char* name : {"Left", "Mid-Left", "Mid-Right", "Right"}) b.lane(name, 400);
    for (int lane = 0; lane < 3; ++lane) b.linkSideBySide(lane, lane + 1);
    b.pitLanes(400, 3002, 3390);
    // The same eight-cornered shape moves one unit per step, so the polygons overlap heavily.
    for (int i = 0; i < 200; ++i)
        b.polygon(2 + i % 3, 0x1B7913, 0x8C8C8C,
                  {{i, 0}, {i + 100, -20}, {i + 180, 40}, {i + 200, 150}, {i + 120, 260}, {i, 300}, {i - 80, 200}, {i - 90, 90}});
    TrackModel m = b.build();
    m.Header.TrackName = "Benchmark Ring";
    return m;
}

} // namespace tvo::test

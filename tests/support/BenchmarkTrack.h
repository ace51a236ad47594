#pragma once

#include "track/TrackModel.h"

namespace tvo::test {

// The large track of the benchmarks: six lanes of 400 spaces (four racing lanes, garages and
// pit, linked) and 200 polygons of 8 vertices.
TrackModel benchmarkTrack();

} // namespace tvo::test

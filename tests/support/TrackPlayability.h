#pragma once

#include <string>
#include <vector>

namespace tvo::test {

// What keeps a track file from being raced, found from the file's bytes. Returns one line per
// fault, each starting with where it was found ("Nose of Car: ", "Entire Car: " or
// "Designer: "); an empty list means the track is playable. Use it as
//     EXPECT_THAT(test::playabilityFaults(bytes), ::testing::IsEmpty());
//
// The track is read with RaceTrackLoader::readRaceTrack under both finish settings, and each
// load must:
// - read to the end with its pit joins made;
// - have every Nxt and Adj link empty (-1) or naming a space;
// - fill the grid from position 1 on without a gap, each position a different racing space;
// - have racing lanes whose LanePosition rises from the finish line (space 0, or the last
//   space under "Entire Car"), whose corner spaces (odd Segment) carry arrows and name a
//   corner; every corner needs 1 to 3 stops and a shortest path of at least its stops;
// - pair ten different pit boxes with their garages (box 30 + k, garage 40 + k), each box
//   and garage linking only to the other;
// - enter the pit lane from one racing space before the line (pit space 0's two adjacent
//   links name racing spaces in the back half of their lane) and leave it after the line:
//   the last pit space has one or two next links, each naming a racing space in the front
//   half of its lane (the designer's single exit link sits in Nxt(1), Nxt(0) -1); the joined
//   end spaces keep their corners clockwise.
// The designer's reader must take the file whole and leave its lane order as it is.
// Sample-only figures (twenty grid positions, lane lengths, corner counts) are the caller's.
std::vector<std::string> playabilityFaults(const std::string& trackBytes);

} // namespace tvo::test

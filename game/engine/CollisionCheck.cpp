#include "game/engine/CollisionCheck.h"

#include "game/engine/RaceEngine.h"

namespace tvo {

bool CollisionCheck::CheckCollisions(int) { return false; }

int CollisionCheck::FindLaneNeighbour(int) { return 2; }

} // namespace tvo

#pragma once

#include "game/files/Car.h"
#include "game/files/GameFileHost.h"
#include "platform/Paths.h"

#include <vector>

namespace tvo {

// Where each car's team and driver pictures lie in the Teams folders, in car order.
std::vector<CarPictureFiles> carPictureFiles(const Paths& paths, const std::vector<Car>& cars);

} // namespace tvo

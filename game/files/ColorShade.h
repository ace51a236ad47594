#pragma once

#include <string>

namespace tvo {

// "Light" when the red, green or blue byte of the colour is 128 or more, else "Dark".
// Negative values (system colours) are always "Dark". Callers put black text on a light
// colour and white text on a dark one.
std::string ColorShade(int colour);
bool isLightColor(int colour);

} // namespace tvo

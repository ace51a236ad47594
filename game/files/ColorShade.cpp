#include "game/files/ColorShade.h"

namespace tvo {

bool isLightColor(int colour)
{
    // Remainders keep the sign and divisions truncate, so a negative colour has no byte
    // of 128 or more.
    const int red = colour % 65536 % 256;
    const int green = colour % 65536 / 256;
    const int blue = colour / 65536;
    return red >= 128 || green >= 128 || blue >= 128;
}

std::string ColorShade(int colour) { return isLightColor(colour) ? "Light" : "Dark"; }

} // namespace tvo

#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace tvo {

// Screen measures are given in twips; a logical pixel is always 15 of them.
inline constexpr int TwipsPerPixel = 15;

constexpr int pixelsToTwips(int pixels) { return pixels * TwipsPerPixel; }
constexpr double twipsToPixels(double twips) { return twips / TwipsPerPixel; }

// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2), whatever the floating-point rounding mode.
inline double roundHalfEven(double x)
{
    const double below = std::floor(x);
    const double fraction = x - below;
    if (fraction < 0.5)
        return below;
    if (fraction > 0.5)
        return below + 1;
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

// roundHalfEven as an int; values beyond the int range give its nearest end, NaN gives 0.
inline int roundToInt(double x)
{
    if (std::isnan(x))
        return 0;
    const double r = roundHalfEven(x);
    if (r >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

// Colours are stored as the files and settings write them: &HBBGGRR, blue in the high byte.
using BgrColor = std::uint32_t;

constexpr int redOf(BgrColor c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(BgrColor c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(BgrColor c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr BgrColor bgr(int red, int green, int blue)
{
    return static_cast<BgrColor>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

} // namespace tvo

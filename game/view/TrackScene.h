#pragma once

#include "game/view/primitives/ViewTransform.h"
#include "platform/Surface.h"

namespace tvo {

struct RaceState;

// Track detail levels, the list index of the Options dialog's detail combo.
namespace TrackDetail {
inline constexpr int VeryLow = 0;
inline constexpr int Low = 1;
inline constexpr int Medium = 2;
inline constexpr int High = 3;
inline constexpr int VeryHigh = 4;
} // namespace TrackDetail

// Colours the track painters share.
namespace TrackColors {
inline constexpr BgrColor Black = 0x000000;
inline constexpr BgrColor White = 0xFFFFFF;
inline constexpr BgrColor Red = 0x0000FF;
inline constexpr BgrColor Yellow = 0x00FFFF;
inline constexpr BgrColor Green = 0x008000;
inline constexpr BgrColor SpaceGrey = 0xC0C0C0;
inline constexpr BgrColor GapFill = 0x4B4B4B;
} // namespace TrackColors

// Everything a track painter reads: the surface it draws on, the view transform in force,
// the race, and the two view settings that change what is drawn.
struct TrackScene {
    Surface& surface;
    ViewTransform view;
    const RaceState& race;
    int trackDetail = TrackDetail::Medium;
    bool hideCars = false;
};

} // namespace tvo

#pragma once

#include "tools/teamgen/SampleTeams.h"

#include <QByteArray>

namespace tvo::teamgen {

inline constexpr int PictureWidth = 32;
inline constexpr int PictureHeight = 24;

// The team's logo as a 24-bit BMP file: the team colour with an emblem in the drivers' colours.
QByteArray logoBitmap(const SampleTeam& team);
// A driver's picture as a 24-bit BMP file: a helmet in the driver's colour.
QByteArray driverBitmap(const SampleTeam& team, int driver);

} // namespace tvo::teamgen

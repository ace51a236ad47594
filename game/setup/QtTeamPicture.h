#pragma once

#include "platform/Paths.h"

#include <QPixmap>

#include <string>

namespace tvo {

inline constexpr int StockTeamPicture = 1;
inline constexpr int StockDriverPicture = 2;

// The picture a team file names, or the stock picture (1 team, 2 driver) when it cannot be
// found or read, whatever the reason.
QPixmap teamPicture(const Paths& paths, const std::string& name, int stock);

// Shows a colour as a widget's solid background.
void showColour(QWidget* widget, int colour);

} // namespace tvo

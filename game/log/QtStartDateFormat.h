#pragma once

#include "game/log/PreRaceLog.h"

namespace tvo {

// The race start in the system locale: its long date format, and hh:mm:ss on the
// 12-hour clock followed by the locale's AM or PM text.
StartDateFormat qtStartDateFormat();

} // namespace tvo

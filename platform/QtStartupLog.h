#pragma once

#include <QLoggingCategory>

class QWidget;

namespace tvo {

// The start-up stamps of both programs, off unless QT_LOGGING_RULES turns on
// "tvo.startup.debug=true": each names its moment and the wall-clock time in milliseconds
// since the epoch, for scripts/startup-time.
Q_DECLARE_LOGGING_CATEGORY(startupLog)

void startupStamp(const char* moment);
// Stamps `moment` when the widget is first painted.
void stampFirstFrame(QWidget& widget, const char* moment);

} // namespace tvo

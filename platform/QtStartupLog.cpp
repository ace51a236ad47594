/*
 * Logs named wall-clock moments of the start-up, either at once or at a widget's first paint;
 * while the category's debug output is off, no time is read and no filter is installed.
 */
#include "platform/QtStartupLog.h"

#include <QEvent>
#include <QWidget>

#include <chrono>

namespace tvo {

Q_LOGGING_CATEGORY(startupLog, "tvo.startup", QtWarningMsg)

namespace {

// Removes itself at the widget's first paint, after stamping it.
class FirstFrameStamp final : public QObject {
public:
    // Only the pointer is kept, so the text must live until the first paint, as a literal does.
    FirstFrameStamp(QWidget& widget, const char* moment) : QObject(&widget), moment_(moment) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            startupStamp(moment_);
            watched->removeEventFilter(this);
            // The filter is still running here, so its deletion waits for the event loop.
            deleteLater();
        }
        return false;
    }

private:
    const char* moment_;
};

} // namespace

void startupStamp(const char* moment)
{
    if (!startupLog().isDebugEnabled()) return;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const double ms = std::chrono::duration<double, std::milli>(now).count();
    qCDebug(startupLog, "%s %.3f", moment, ms);
}

void stampFirstFrame(QWidget& widget, const char* moment)
{
    if (!startupLog().isDebugEnabled()) return;
    widget.installEventFilter(new FirstFrameStamp(widget, moment));
}

} // namespace tvo

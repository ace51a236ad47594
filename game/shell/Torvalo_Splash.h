#pragma once

#include "platform/Timer.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace tvo {

// The splash shown while the main window loads: the splash picture with the version at its
// lower right. It closes once, 4 s after it was shown or at a click on the picture, and then
// runs its close action (outside any timer's handler, so what follows may open windows).
class Torvalo_Splash : public QWidget {
    Q_OBJECT
public:
    Torvalo_Splash(TimerFactory& timers, std::function<void()> closed);

    // Shows the splash centred on the screen and paints it at once.
    void showCentred();
    // Closes it now; a second close does nothing.
    void closeSplash();
    bool closedOnce() const { return closed_; }

private:
    std::unique_ptr<Timer> splashTimer_;
    std::function<void()> onClosed_;
    bool closed_ = false;
};

} // namespace tvo

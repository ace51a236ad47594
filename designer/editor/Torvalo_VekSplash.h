#pragma once

#include "platform/Timer.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;

namespace tvo {

// The designer's splash: a frameless picture with the version at its lower right, centred on
// the screen and kept out of the taskbar. It closes after four seconds, on a click, or when it
// loses the activation it had, and then tells its owner once.
class Torvalo_VekSplash : public QWidget {
    Q_OBJECT
public:
    Torvalo_VekSplash(TimerFactory& timers, std::function<void()> onClosed);
    ~Torvalo_VekSplash() override;

    QLabel* versionLabel() const { return versionLbl_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void finish();

    QLabel* versionLbl_ = nullptr;
    std::unique_ptr<Timer> splashTimer_;
    std::function<void()> onClosed_;
    bool wasActive_ = false;
    bool finished_ = false;
};

} // namespace tvo

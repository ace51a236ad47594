#pragma once

#include "game/shell/AboutCredits.h"
#include "platform/Timer.h"

#include <QDialog>

#include <memory>

class QLabel;

namespace tvo {

// "About Torvalo": the splash picture, the maker's logo, the program's name, version and
// icon, and the credit texts in turn. Any click on it closes it. The credits' index is the
// caller's, so that it outlives the window.
class Torvalo_About : public QDialog {
    Q_OBJECT
public:
    Torvalo_About(QWidget* owner, TimerFactory& timers, AboutCredits& credits);

    // Centred over the owner, with the first credit text and the scroll timer started.
    void start();
    QString creditShown() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLabel* text(const char* name, const QString& caption, int left, int top, int width, int height);

    AboutCredits& credits_;
    std::unique_ptr<Timer> scrollTimer_;
    QLabel* scrollLbl_ = nullptr;
};

} // namespace tvo

/*
 * Shows a picture with the version text and reports once when it goes away. showCentred paints the
 * window and then starts the one-shot timer; the timer or a press on the picture calls
 * closeSplash, which hides the window and queues the close action.
 */
#include "game/shell/Torvalo_Splash.h"

#include "game/shell/QtPictureLabel.h"
#include "pictures/Pictures.h"
#include "platform/QtDialogLayout.h"
#include "platform/Version.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace tvo {

namespace {

constexpr int SplashMilliseconds = 4000;

} // namespace

Torvalo_Splash::Torvalo_Splash(TimerFactory& timers, std::function<void()> closed)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
    , splashTimer_(timers.createTimer("SplashTimer", SplashMilliseconds, TimerMode::OneShot))
    , onClosed_(std::move(closed))
{
    setObjectName(QStringLiteral("Torvalo_Splash"));
    // startUp holds the splash in a smart pointer, so Qt must not delete it as well.
    setAttribute(Qt::WA_DeleteOnClose, false);
    fixTwipsSize(this, 5985, 3420);
    auto* logo = new QtPictureLabel(this);
    logo->setObjectName(QStringLiteral("TorvaloLogo"));
    placeTwips(logo, 0, 0, 6000, 3420);
    logo->setPixmap(windowImage(QStringLiteral("Splash"), devicePixelRatioF()));
    logo->setScaledContents(true);
    connect(logo, &QtPictureLabel::pressed, this, &Torvalo_Splash::closeSplash);
    auto* version = new QLabel(QString::fromStdString(gameVersion.text()), this);
    version->setObjectName(QStringLiteral("VersionLbl"));
    version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    version->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent;"));
    version->setFont(pixelFont(QStringLiteral("Arial"), 6.75));
    placeTwips(version, 5385, 3240, 555, 195);
    splashTimer_->setHandler([this] { closeSplash(); });
}

void Torvalo_Splash::showCentred()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The screen's own left and top are added because it need not start at 0. A 400 pixel wide
    // splash on a 1920 wide screen starts 760 from its left edge.
    move(screen.left() + (screen.width() - width()) / 2, screen.top() + (screen.height() - height()) / 2);
    show();
    repaint();
    // Pending paint events run now, while user input stays queued, so a press cannot close the
    // splash before its timer is started.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    splashTimer_->setEnabled(true);
}

void Torvalo_Splash::closeSplash()
{
    // A press and the timer can both get here; the flag lets the close action be queued once.
    if (closed_)
        return;
    closed_ = true;
    splashTimer_->setEnabled(false);
    hide();
    // The action runs from the event loop after the current handler has returned. With this as the
    // context, it is dropped if the splash is destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (onClosed_)
            onClosed_();
    });
}

} // namespace tvo

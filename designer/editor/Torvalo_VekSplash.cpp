/*
 * Builds the picture and the version text, then starts a one-shot timer. The timer, a mouse press
 * and a lost activation all call close(), which reaches finish() through closeEvent(). There the
 * timer stops, the window hides and the owner's callback runs, if one was given.
 */
#include "designer/editor/Torvalo_VekSplash.h"

#include "pictures/Pictures.h"
#include "platform/Version.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace tvo {

namespace {
constexpr int SplashInterval = 4000;
}

Torvalo_VekSplash::Torvalo_VekSplash(TimerFactory& timers, std::function<void()> onClosed)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
    , splashTimer_(timers.createTimer("SplashTimer", SplashInterval, TimerMode::OneShot))
    , onClosed_(std::move(onClosed))
{
    setObjectName(QStringLiteral("Torvalo_VekSplash"));
    const QPixmap logo = windowImage(QStringLiteral("VekSplash"), devicePixelRatioF());
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("TorvaloLogo"));
    picture->setPixmap(logo);
    // The size is in logical pixels: a picture 800 pixels wide with a pixel ratio of 2 makes a
    // window 400 wide.
    const QSize size = logo.deviceIndependentSize().toSize();
    picture->setGeometry(QRect(QPoint(0, 0), size));
    setFixedSize(size);

    versionLbl_ = new QLabel(QStringLiteral("Version ") + QString::fromStdString(designerVersion.text()), this);
    versionLbl_->setObjectName(QStringLiteral("VersionLbl"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(9);
    versionLbl_->setFont(font);
    versionLbl_->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    versionLbl_->setAttribute(Qt::WA_TranslucentBackground);
    versionLbl_->setStyleSheet(QStringLiteral("color: white"));
    // A box of 120 by 14 placed at width - 124 and height - 18 leaves 4 pixels free at the right
    // and bottom.
    versionLbl_->setGeometry(size.width() - 124, size.height() - 18, 120, 14);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - QPoint(size.width() / 2, size.height() / 2));
    splashTimer_->setHandler([this] { close(); });
    splashTimer_->setEnabled(true);
}

Torvalo_VekSplash::~Torvalo_VekSplash() = default;

void Torvalo_VekSplash::mousePressEvent(QMouseEvent*) { close(); }

void Torvalo_VekSplash::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        // Losing the activation counts only after the window once had it, so a change reported
        // while it is still inactive does not close it.
        if (isActiveWindow())
            wasActive_ = true;
        else if (wasActive_)
            close();
    }
    QWidget::changeEvent(event);
}

void Torvalo_VekSplash::closeEvent(QCloseEvent* event)
{
    event->accept();
    finish();
}

void Torvalo_VekSplash::finish()
{
    if (finished_)
        return;
    // Set before hide() and the callback, so that a close triggered by either returns at once.
    finished_ = true;
    splashTimer_->setEnabled(false);
    hide();
    if (onClosed_)
        onClosed_();
}

} // namespace tvo

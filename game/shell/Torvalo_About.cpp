/*
 * Lays out the About window in twips and changes its credit text on a timer. The constructor only
 * builds the widgets and sets the timer's handler; start() must follow to place the window, show
 * the first credit and enable the timer, and hiding the window stops it again. Clicks reach
 * close() by two routes: the pictures through their pressed signal, the text labels by letting the
 * mouse through to mousePressEvent.
 */
#include "game/shell/Torvalo_About.h"

#include "game/shell/QtPictureLabel.h"
#include "pictures/Pictures.h"
#include "platform/QtDialogLayout.h"
#include "platform/Version.h"

#include <QMouseEvent>

namespace tvo {

Torvalo_About::Torvalo_About(QWidget* owner, TimerFactory& timers, AboutCredits& credits)
    : QDialog(owner, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , credits_(credits)
    , scrollTimer_(timers.createTimer("AboutScrollTmr", AboutCredits::FirstInterval, TimerMode::Periodic))
{
    setObjectName(QStringLiteral("Torvalo_About"));
    setWindowTitle(QStringLiteral("About Torvalo"));
    fixTwipsSize(this, 6000, 5145);
    const qreal dpr = devicePixelRatioF();
    auto* splash = new QtPictureLabel(this);
    splash->setObjectName(QStringLiteral("TorvaloSplash"));
    // At 6015 twips the picture is 15 wider than the window's 6000, so it reaches past the right
    // edge and leaves no gap there.
    placeTwips(splash, 0, 0, 6015, 3435);
    splash->setPixmap(windowImage(QStringLiteral("Splash"), dpr));
    splash->setScaledContents(true);
    auto* maker = new QtPictureLabel(this);
    maker->setObjectName(QStringLiteral("ZelkarLogo"));
    placeTwips(maker, 60, 3540, 1560, 1515);
    maker->setPixmap(windowImage(QStringLiteral("MakerLogo"), dpr));
    maker->setScaledContents(true);
    for (QtPictureLabel* picture : {splash, maker})
        connect(picture, &QtPictureLabel::pressed, this, &QDialog::close);
    QLabel* name = text("AboutLbl(0)", QStringLiteral("Torvalo"), 1740, 3540, 3555, 255);
    // text() gives its labels the plain font; this one is made bold afterwards.
    name->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    // Left empty here, because start() writes the first credit.
    scrollLbl_ = text("AboutScrollLbl", QString(), 1740, 3840, 3555, 435);
    scrollLbl_->setWordWrap(true);
    text("AboutLbl(1)", QStringLiteral("Version ") + QString::fromStdString(gameVersion.text()), 1740, 4320, 3555, 255);
    text("AboutLbl(2)", QStringLiteral("A Torvalo team production"), 1740, 4620, 3555, 255);
    text("AboutLbl(3)", QStringLiteral("Free to play, share and race"), 1740, 4860, 3555, 255);
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("IconImage"));
    placeTwips(icon, 5400, 3840, 480, 480);
    icon->setPixmap(programIconImage(QStringLiteral("Torvalo"), dpr));
    icon->setScaledContents(true);
    scrollTimer_->setHandler([this] {
        // The first credit stays for FirstInterval; from the first tick on, the timer runs at
        // LaterInterval. Setting it again on later ticks changes nothing.
        scrollTimer_->setInterval(AboutCredits::LaterInterval);
        scrollLbl_->setText(QString::fromStdString(credits_.advance()));
    });
}

// Labels pass their presses on to the window, which closes.
QLabel* Torvalo_About::text(const char* name, const QString& caption, int left, int top, int width, int height)
{
    auto* label = new QLabel(caption, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 8.25));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    placeTwips(label, left, top, width, height);
    return label;
}

void Torvalo_About::start()
{
    centreOver(this, parentWidget());
    scrollLbl_->setText(QString::fromStdString(credits_.opened()));
    // The handler may have moved the timer to LaterInterval, so a new start sets the first
    // interval again before enabling it.
    scrollTimer_->setInterval(AboutCredits::FirstInterval);
    scrollTimer_->setEnabled(true);
}

QString Torvalo_About::creditShown() const { return scrollLbl_->text(); }

void Torvalo_About::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        close();
    QDialog::mousePressEvent(event);
}

// Closing a dialog hides it, so the timer is stopped here whichever way the window goes away. The
// owner, if there is one, is then asked to repaint.
void Torvalo_About::hideEvent(QHideEvent* event)
{
    scrollTimer_->setEnabled(false);
    if (parentWidget())
        parentWidget()->update();
    QDialog::hideEvent(event);
}

} // namespace tvo

/*
 * Brings the window from stored settings to its first usable state. startUp shows the splash,
 * reads the settings, places the window, applies the options and then opens a game named on the
 * command line. Each step relies on the ones before it: the options must be in options_ before
 * applyStartupOptions reads them, and the splash must be decided before startUp knows whether to
 * show the window itself.
 */
#include "game/shell/Torvalo.h"

#include "game/shell/CommandLine.h"
#include "game/shell/TorvaloToolbar.h"
#include "game/shell/Torvalo_Splash.h"
#include "game/view/QtDrawArea.h"
#include "platform/QtStartupLog.h"
#include "platform/Units.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

namespace tvo {

namespace {

constexpr int CheckMailInterval = 60 * 1000;

LayoutRect twipsToPixels(const WindowSettings& w)
{
    return {w.WindowLeft / TwipsPerPixel, w.WindowTop / TwipsPerPixel, w.WindowWidth / TwipsPerPixel,
            w.WindowHeight / TwipsPerPixel};
}

LayoutRect toLayoutRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

} // namespace

// Start-up in its fixed order; the random generator is seeded once, before the window.
void Torvalo::startUp(const std::string& commandLineArgument)
{
    showSplash();
    registerFileAssociations();
    insertFontSubstitutions();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The screen size goes in as twips, the unit in which window positions and sizes are stored.
    const StartupSettings read =
        settings_.readAtStartup(pixelsToTwips(screen.width()), pixelsToTwips(screen.height()));
    placeWindow(read.window);
    layout_.setPanelHeight(read.window.GameInfoFrameHeight / TwipsPerPixel);
    setMode(read.window.Mode);
    viewport_.setZoom(read.window.Zoom);
    // The values are copied into the existing object, so a reference to options_, such as the
    // options dialog holds, stays valid.
    options_ = read.options;
    applyStartupOptions();
    fileHost_.LoadRecentGames();
    // The start window is wanted only without a command line argument, even if the argument turns
    // out to name no game file.
    startWindowWanted_ = commandLineArgument.empty();
    // With a splash up, the main window is not shown here.
    if (!splash_)
        show();
    if (const std::optional<std::string> game = commandLineGameFile(commandLineArgument))
        openGame(*game);
    startupStamp("start-up done");
}

void Torvalo::showSplash()
{
    // Without a splash splash_ stays null, which startUp takes as the sign to show the main window
    // at once.
    if (!platform_.splashAndStart)
        return;
    splash_ = std::make_unique<Torvalo_Splash>(platform_.timers, [this] { splashClosed(); });
    stampFirstFrame(*splash_, "splash first frame");
    splash_->showCentred();
}

void Torvalo::placeWindow(const WindowSettings& window)
{
    std::vector<LayoutRect> screens;
    // The available geometry leaves out task bars and docks, so the window is not placed beneath
    // them.
    for (const QScreen* screen : QGuiApplication::screens())
        screens.push_back(toLayoutRect(screen->availableGeometry()));
    const LayoutRect primary = toLayoutRect(QGuiApplication::primaryScreen()->availableGeometry());
    // The size is limited first, because the position that keeps the window on a screen depends on
    // the final size.
    const auto [width, height] = WindowLayout::limitWindowSize(window.WindowWidth / TwipsPerPixel,
                                                               window.WindowHeight / TwipsPerPixel);
    LayoutRect wanted = twipsToPixels(window);
    wanted.width = width;
    wanted.height = height;
    const LayoutRect placed = WindowLayout::ontoScreens(wanted, screens, primary);
    setGeometry(placed.x, placed.y, placed.width, placed.height);
    // The normal geometry is set before maximizing, so restoring the window returns to it. A
    // window stored as minimized gets no state here and opens at its normal size.
    if (window.WindowState == WindowSettings::Maximized)
        setWindowState(Qt::WindowMaximized);
}

void Torvalo::applyStartupOptions()
{
    optionsChanged();
    layout_.setScrollBars(options_.ScrollBarChk, scrollBarExtent());
    // The timer is created before the stored option switches it on or off, and its handler is set
    // before it can run. Each tick, one minute apart, goes to the mail object.
    checkMailTmr_ = platform_.timers.createTimer("CheckMailTmr", CheckMailInterval, TimerMode::Periodic);
    checkMailTmr_->setHandler([this] { mail_.CheckMailTick(); });
    checkMailTmr_->setEnabled(options_.AutoCheckMailChk);
    toolbar_->showBeforeFirstGame(options_.EnableEMailChk);
}

// The display faces the game names, on the free fonts that stand in for them. The dialogs'
// fixed boxes were measured for a narrow sans: Liberation Sans, of Arial's widths, keeps
// their captions whole, where a desktop's sans is often wider; the desktop's sans stands in
// when it is missing.
void Torvalo::insertFontSubstitutions()
{
    const QString sans = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    // The substitutes are tried in the order given, so the desktop's sans comes second.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), sans});
    for (const char* futura : {"Futura Bk BT", "Futura Book BT", "Futura Medium BT"})
        QFont::insertSubstitution(QString::fromLatin1(futura), QStringLiteral("URW Gothic"));
    for (const char* condensed : {"Futura XBlkCn BT", "Futura Extra Black Condensed BT"})
        QFont::insertSubstitution(QString::fromLatin1(condensed), QStringLiteral("DejaVu Sans Condensed"));
}

} // namespace tvo

/*
 * Starts the program: creates the platform services, gives them to the main window, starts it with
 * the first command-line argument or an empty string, and runs the Qt event loop. A fatal start-up
 * error returns 1 without entering the loop.
 */
#include "game/shell/Torvalo.h"
#include "platform/QtFileDialog.h"
#include "platform/QtMessageBox.h"
#include "platform/QtSettingsStore.h"
#include "platform/QtStartupLog.h"
#include "platform/QtTimerFactory.h"
#include "platform/SystemRandom.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    tvo::startupStamp("main entered");
    // Must exist before any widget. As the first local it is also destroyed last, after the window
    // and services.
    QApplication app(argc, argv);
    tvo::QtSettingsStore settings;
    tvo::QtMessageBox messages;
    tvo::QtFileDialog fileDialog;
    tvo::QtTimerFactory timers;
    tvo::SystemRandom random;
    tvo::ShellPlatform platform{settings, messages, fileDialog, timers, random, tvo::Paths::forThisProgram()};
    platform.splashAndStart = true;
    platform.desktopIntegration = true;
    tvo::Torvalo window(platform);
    // The engine's questions are centred over the window, also when it is not the active one.
    messages.setParentWindow(&window);
    tvo::stampFirstFrame(window, "main window first frame");
    window.startUp(argc > 1 ? argv[1] : "");
    if (window.endedAfterFatalError())
        return 1;
    return app.exec();
}

/*
 * Starts the designer: builds the platform services, hands them to the main window, loads the
 * track named on the command line and runs the event loop until the program ends.
 */
#include "designer/editor/Torvalo_Vek.h"
#include "platform/Paths.h"
#include "platform/QtFileDialog.h"
#include "platform/QtMessageBox.h"
#include "platform/QtSettingsStore.h"
#include "platform/QtStartupLog.h"
#include "platform/QtTimerFactory.h"

#include <QApplication>

#include <string>

int main(int argc, char* argv[])
{
    tvo::startupStamp("main entered");
    QApplication app(argc, argv);
    // Declared before the window, so that they are destroyed after it.
    tvo::QtSettingsStore settings;
    tvo::QtTimerFactory timers;
    tvo::QtMessageBox messages;
    tvo::QtFileDialog dialogs;
    const tvo::Paths paths = tvo::Paths::forThisProgram();
    // The whole command line is one path, blanks and all.
    std::string commandLine;
    // Arguments a, b and c become "a b c"; without arguments the path is empty.
    for (int i = 1; i < argc; ++i)
        commandLine += (i > 1 ? " " : "") + std::string(argv[i]);
    tvo::Torvalo_Vek window({settings, messages, timers, dialogs, paths.folderForWriting(tvo::DataFolder::Tracks)});
    tvo::stampFirstFrame(window, "main window first frame");
    window.Load(commandLine);
    return app.exec();
}

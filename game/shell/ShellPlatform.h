#pragma once

#include "platform/Paths.h"

namespace tvo {

class FileDialogPort;
class MessageBoxPort;
class ProcessRunner;
class Random;
class SettingsStore;
class TimerFactory;

// The platform services the game window runs on: the real ones in the program, doubles in
// tests. They must outlive the window.
struct ShellPlatform {
    SettingsStore& settings;
    MessageBoxPort& messages;
    FileDialogPort& fileDialog;
    TimerFactory& timers;
    Random& random; // seeded once for the whole run
    Paths paths;
    ProcessRunner* processes = nullptr; // the mail commands; null: the real programs
    bool splashAndStart = false;        // the splash and then the start window frame the start-up
    bool desktopIntegration = false;    // start-up registers the file types with the desktop
};

} // namespace tvo

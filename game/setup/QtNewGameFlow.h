#pragma once

#include "game/setup/NewGameSetup.h"
#include "platform/Paths.h"

#include <functional>

class QWidget;

namespace tvo {

class FileDialogPort;
class MessageBoxPort;
class Random;
class SettingsStore;

// What setting up a new race needs from the main window.
struct NewGameFlowServices {
    Paths paths;
    SettingsStore& settings;
    FileDialogPort& files;
    MessageBoxPort& boxes;
    Random& random;
    std::function<bool()> emailGaming;   // "Enable E-Mail Gaming"
    std::function<bool()> mailAvailable; // whether mail can be sent; none: never
    std::function<bool(const NewGameSetup&)> build; // builds and starts the race
};

// Runs the setup of one new race: New Game, then in an e-mail game the Address Book, then
// Pit Order and, for a set grid, Starting Grid; then the race is built. Each dialog is shown
// after the one before has closed. Cancelling New Game changes nothing.
class NewGameFlow {
public:
    NewGameFlow(NewGameFlowServices services, QWidget* owner);

    // True when a race was built.
    bool run();
    bool isRunning() const { return running_; }

private:
    bool chooseGame(NewGameSetup& setup);
    void askAddresses(NewGameSetup& setup);
    void choosePitsAndGrid(NewGameSetup& setup);

    NewGameFlowServices services_;
    QWidget* owner_;
    bool running_ = false;
};

} // namespace tvo

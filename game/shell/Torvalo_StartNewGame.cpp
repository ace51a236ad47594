/*
 * Runs the new game setup and has the finished setup built into the window's race and engine. The
 * loaders, the builder and the callbacks are locals that the flow uses by reference, so they must
 * outlive its run.
 */
#include "game/shell/Torvalo.h"

#include "game/files/ClassFileLoader.h"
#include "game/log/QtStartDateFormat.h"
#include "game/setup/NewGameBuilder.h"
#include "game/setup/QtNewGameFlow.h"

namespace tvo {

void Torvalo::NewGame()
{
    // A second setup is refused while one is open, and so is any setup during an engine step,
    // since building writes to the race and engine in use.
    if (settingUpNewGame_ || engine_->isRunningStep()) return;
    ClassFileLoader classes(platform_.paths.foldersForReading(DataFolder::Classes), platform_.messages, fatalError_);
    RaceTrackLoader tracks(platform_.messages, fatalError_);
    NewGameBuilder builder(platform_.paths, classes, tracks, newGameHost_, qtStartDateFormat());
    const auto build = [&](const NewGameSetup& setup) {
        // The local address is read at each build, not when the setup opens.
        engineOptions_.LocalEMail = settings_.localEMail();
        return builder.build(setup, race_, *engine_, oleDateNow());
    };
    // Whether mail can be sent is asked once for the whole setup.
    std::optional<bool> mailAvailable;
    const auto canMail = [&] {
        if (!mailAvailable)
            mailAvailable = mail_.MAPIEnabled();
        return *mailAvailable;
    };
    NewGameFlow flow({platform_.paths, platform_.settings, platform_.fileDialog, platform_.messages, platform_.random,
                      [this] { return options_.EnableEMailChk; }, canMail, build},
                     this);
    settingUpNewGame_ = true;
    // A setup that returns false leaves the unsaved mark as it was.
    if (flow.run()) setUnsaved(true);
    settingUpNewGame_ = false;
    showTurnControls();
}

} // namespace tvo

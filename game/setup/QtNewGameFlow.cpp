/*
 * Passes one NewGameSetup through a chain of modal dialogs, each filling its own part, and hands
 * the result to the build callback. Only New Game can stop the chain; the later dialogs just add
 * to the setup.
 */
#include "game/setup/QtNewGameFlow.h"

#include "game/setup/Torvalo_AddressBook.h"
#include "game/setup/Torvalo_NewGame.h"
#include "game/setup/Torvalo_PitOrder.h"
#include "game/setup/Torvalo_StartingGrid.h"

namespace tvo {

NewGameFlow::NewGameFlow(NewGameFlowServices services, QWidget* owner) : services_(std::move(services)), owner_(owner) {}

bool NewGameFlow::run()
{
    // exec spins an event loop, so the main window could call run again while a dialog is open;
    // the flag turns that call away.
    if (running_) return false;
    running_ = true;
    NewGameSetup setup;
    bool built = false;
    if (chooseGame(setup)) {
        if (setup.gameType == GameType::EMail) askAddresses(setup);
        choosePitsAndGrid(setup);
        built = services_.build && services_.build(setup);
    }
    running_ = false;
    return built;
}

bool NewGameFlow::chooseGame(NewGameSetup& setup)
{
    NewGameServices dialogServices{services_.paths, services_.settings, services_.files, services_.boxes,
                                   services_.emailGaming && services_.emailGaming(), services_.mailAvailable};
    Torvalo_NewGame dialog(setup, std::move(dialogServices), owner_);
    return dialog.exec() == QDialog::Accepted;
}

void NewGameFlow::askAddresses(NewGameSetup& setup)
{
    // The exec result is not looked at: the addresses are taken however the dialog closes.
    Torvalo_AddressBook dialog(gridDriversOf(setup.teamSlots), services_.settings, owner_);
    dialog.exec();
    setup.addresses = dialog.addresses();
    setup.localEMail = dialog.localEMail();
}

void NewGameFlow::choosePitsAndGrid(NewGameSetup& setup)
{
    // Both models are filled before Pit Order opens, so the grid has its drivers even when
    // Starting Grid is never shown.
    setup.pitOrder = PitOrderModel(pitTeamsOf(setup.teamSlots));
    setup.grid = GridModel(gridDriversOf(setup.teamSlots));
    Torvalo_PitOrder pits(setup.pitOrder, owner_);
    if (pits.exec() != Torvalo_PitOrder::SetStartingGrid) return;
    setup.grid.setMode(GridMode::Manual);
    Torvalo_StartingGrid grid(setup.grid, services_.random, owner_);
    grid.exec();
}

} // namespace tvo

/*
 * Opens the windows that belong to the main window: start choice, game loading, track info, corner
 * properties and About. When the splash closes, the main window is shown and, if wanted, the start
 * window runs; its choice is carried out through StartChoices, which calls back into the main
 * window. Loading ends in openGame(), whether the path comes from the file dialog or from the
 * recent files. The dialogs differ in lifetime: some live on the stack for one call, while track
 * info and the About window stay in members.
 */
#include "game/shell/Torvalo.h"

#include "game/shell/GameMenuItems.h"
#include "game/shell/StartChoice.h"
#include "game/shell/Torvalo_About.h"
#include "game/shell/Torvalo_Start.h"
#include "game/shell/Torvalo_CornerProp.h"
#include "game/shell/Torvalo_TrackInfo.h"
#include "platform/FileDialogHistory.h"
#include "platform/QtStartupLog.h"
#include "platform/FileDialogPort.h"
#include "platform/QtDialogLayout.h"

namespace tvo {

namespace {

// The start window's choices run on the main window.
class StartChoices final : public StartChoiceHost {
public:
    explicit StartChoices(Torvalo& window) : window_(window) {}
    void NewGame() override { window_.NewGame(); }
    void LoadGame() override { window_.LoadGame(); }
    void LoadLastGame() override { window_.LoadLastGame(); }
    void GameFileRetrieve() override { window_.mail().GameFileRetrieve(); }

private:
    Torvalo& window_;
};

} // namespace

void Torvalo::splashClosed()
{
    startupStamp("splash closed");
    show();
    if (startWindowWanted_)
        runStartWindow();
}

void Torvalo::runStartWindow()
{
    // The choice is kept outside the block so that the start window is destroyed before the choice
    // runs; a dialog opened by the choice then does not appear with the start window still there.
    std::optional<StartChoice> choice;
    {
        Torvalo_Start start(this, hasRecentGame(), [this] { showAboutModal(); });
        choice = start.choose();
    }
    StartChoices choices(*this);
    runStartChoice(choice, choices);
}

bool Torvalo::hasRecentGame() const
{
    return !FileDialogHistory(platform_.settings, GameSettings::Application).recent("tvo").empty();
}

void Torvalo::LoadGame()
{
    FileDialogRequest request;
    request.title = "Load Game";
    request.initDir = platform_.paths.folderForWriting(DataFolder::Games).string();
    request.filters = parseFilterList(GameFileFilter);
    request.filterIndex = 2;
    const auto chosen = platform_.fileDialog.ShowOpen(request);
    update();
    // A cancelled file dialog leaves the current game and the recorded files as they are.
    if (!chosen)
        return;
    recordGameFile(chosen->path);
    openGame(chosen->path);
}

void Torvalo::LoadLastGame()
{
    const auto recent = FileDialogHistory(platform_.settings, GameSettings::Application).recent("tvo");
    // The first of the recent files is opened; with an empty list nothing happens.
    if (!recent.empty())
        openGame(recent.front());
}

void Torvalo::ShowTrackInfo()
{
    // Created on first use and kept as a child of the window; later calls refill the same dialog
    // with the current track.
    if (!trackInfoDialog_)
        trackInfoDialog_ = new Torvalo_TrackInfo(this);
    trackInfoDialog_->showTrack(trackInfo_, laneLengthRows(race_.Track, race_.PitLane));
}

void Torvalo::ShowCornerProp(int corner)
{
    // A corner without properties opens no dialog.
    const auto values = cornerProperties(race_.Track, corner);
    if (!values)
        return;
    Torvalo_CornerProp dialog(this);
    dialog.fill(*values);
    centreOver(&dialog, this);
    dialog.exec();
    update();
}

void Torvalo::showAbout()
{
    // Only one such window is kept: if it is still showing, it is brought to the front.
    if (about_ && about_->isVisible()) {
        about_->raise();
        about_->activateWindow();
        return;
    }
    // A closed About window is only hidden and still held here, so it is deleted before the new
    // one is made; deleting null is harmless. The place in the credits carries on because credits_
    // belongs to the main window.
    delete about_;
    about_ = new Torvalo_About(this, platform_.timers, credits_);
    about_->start();
    about_->show();
}

void Torvalo::showAboutModal()
{
    // A separate window for the duration of this call, so about_ is not touched; both use the same
    // credits_.
    Torvalo_About about(this, platform_.timers, credits_);
    about.start();
    about.exec();
}

} // namespace tvo

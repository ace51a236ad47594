/*
 * Connects e-mail play with the main window. The public operations enter through play, which
 * refreshes the transport's settings and hands out the MailPlay object; that object calls back
 * here for the race, files, options and busy state. Steps, saves and opens are passed on to the
 * window and its engine.
 */
#include "game/shell/TorvaloMail.h"

#include "game/shell/Torvalo.h"

#include <QApplication>

namespace tvo {

namespace {

MailSettings currentMailSettings(const Torvalo& window, const ProcessRunner& processes)
{
    return readMailSettings(window.platform().settings, GameSettings::Application, processes, processEnvironment);
}

} // namespace

// The members are built in declaration order, which this list depends on: processes_ must be bound
// before transport_ uses it to run commands and read settings, and transport_ must exist before
// play_ receives it. A runner passed in is not owned and has to outlive this object.
TorvaloMail::TorvaloMail(Torvalo& window, ProcessRunner* processes)
    : window_(window)
    , processes_(processes ? *processes : realProcesses_)
    , transport_(processes_, currentMailSettings(window, processes_))
    , play_(*this, transport_, window.platform().messages, window.platform().paths)
{
}

MailPlay& TorvaloMail::play()
{
    // Operations should get play_ through this method; using the member directly would leave the
    // transport with the settings of an earlier call.
    transport_.setSettings(currentMailSettings(window_, processes_));
    return play_;
}

void TorvaloMail::GameFileSend() { play().GameFileSend(); }

void TorvaloMail::GameFileRetrieve() { play().GameFileRetrieve(MailCheck::ByPlayer); }

bool TorvaloMail::MAPIEnabled() { return play().MAPIEnabled(); }

void TorvaloMail::CheckMailTick() { play().CheckMailTick(); }

const RaceState& TorvaloMail::race() const { return window_.race(); }

void TorvaloMail::DoGameStep(const std::string& step)
{
    // The step is issued before the controls are shown, so they reflect its outcome.
    window_.engine().issue(step);
    window_.showTurnControls();
}

bool TorvaloMail::GameFileSave(const std::string& path) { return window_.saveGameTo(path); }

void TorvaloMail::GameFileOpen(const std::string& path) { window_.openGame(path); }

std::string TorvaloMail::currentGameFile() const { return window_.currentGameFile(); }

std::optional<std::string> TorvaloMail::chooseSavePath()
{
    if (!window_.chooseGameFileToSave())
        return std::nullopt;
    // The choice comes back through the window's current game file, so it is read only after the
    // chooser has reported success.
    return window_.currentGameFile();
}

bool TorvaloMail::hasUnsavedChanges() const { return window_.unsaved(); }

// A mailed game never replaces the race while the die rolls, a new race is being set up, or a
// dialog or message box is open (which may be inside a step).
bool TorvaloMail::isBusy() const
{
    return window_.engine().isRolling() || window_.engine().isRunningStep() || window_.settingUpNewGame() ||
           QApplication::activeModalWidget() != nullptr;
}

void TorvaloMail::repaint() { window_.repaintWindow(); }

std::string TorvaloMail::localEMail() const { return window_.settings().localEMail(); }

bool TorvaloMail::showMessageBeforeSending() const { return window_.options().ShowMessageChk; }

std::string TorvaloMail::autoCheckMailText() const { return window_.options().AutoCheckMailTxt; }

} // namespace tvo

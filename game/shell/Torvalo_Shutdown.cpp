#include "game/shell/Torvalo.h"

#include "platform/MessageBox.h"
#include "platform/Units.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace tvo {

void TorvaloFatalError::endAfterFatalError() { window_.endAfterFatalError(); }

void Torvalo::closeEvent(QCloseEvent* event)
{
    // A roll still showing its faces ends unrecorded: the game waits for it as it was.
    engine_->cancelRoll();
    if (!shutDown_)
        shutDown();
    event->accept();
}

// Runs once, whether the window is closed or a fatal error ends the program.
void Torvalo::shutDown()
{
    shutDown_ = true;
    offerToSave();
    settings_.storeWindow(windowValues());
    if (checkMailTmr_)
        checkMailTmr_->setEnabled(false);
}

// While the game has unsaved changes: Yes saves through the save dialog (a failed save is
// reported and the question comes again), No or a cancelled dialog closes without saving.
bool Torvalo::offerToSave()
{
    while (unsaved_) {
        const int answer = platform_.messages.MsgBox("Save changes to the current game before exiting?",
                                                     vbYesNo + vbQuestion, "Save Current Game");
        if (answer != vbYes || !askSaveFileName())
            return false;
        if (shellPort_.saveReportingFailure(currentGameFile()))
            return true;
    }
    return false;
}

WindowSettings Torvalo::windowValues() const
{
    WindowSettings w;
    w.WindowState = isMinimized() ? WindowSettings::Minimized
                                  : (isMaximized() ? WindowSettings::Maximized : WindowSettings::Normal);
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    w.WindowLeft = pixelsToTwips(normal.x());
    w.WindowTop = pixelsToTwips(normal.y());
    w.WindowWidth = pixelsToTwips(normal.width());
    w.WindowHeight = pixelsToTwips(normal.height());
    w.GameInfoFrameHeight = pixelsToTwips(layout_.panelHeight());
    w.Mode = viewport_.Mode;
    w.Zoom = viewport_.Zoom();
    return w;
}

// The half-loaded game is never saved: files open into a temporary, so the current game is
// whole, and it is offered for saving only when it has unsaved changes.
void Torvalo::endAfterFatalError()
{
    fatalEnded_ = true;
    if (!shutDown_)
        shutDown();
    close();
    QCoreApplication::exit(1);
}

} // namespace tvo

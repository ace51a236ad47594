/*
 * Builds the main window and keeps its widgets in step with the engine. Options, paths and the
 * local address flow into engineOptions_, while the turn state flows back from the engine's
 * controls through showTurnControls. That method runs at the end of construction, after a game is
 * opened, when the race view is shown and after each engine timer tick.
 */
#include "game/shell/Torvalo.h"

#include "game/shell/Torvalo_About.h"
#include "game/shell/Torvalo_Splash.h"

#include "game/shell/EngineOptionsFill.h"
#include "game/shell/TorvaloKeys.h"
#include "game/log/QtInfoPages.h"
#include "game/shell/Torvalo_Options.h"
#include "game/view/QtBigDie.h"
#include "game/view/QtDriverCard.h"
#include "game/view/QtMoveFrame.h"
#include "platform/QtColor.h"
#include "game/view/QtDrawArea.h"
#include "game/view/TrackView.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

namespace tvo {

// The steps depend on each other: the engine options are filled before the engine is made with
// them, and the track view needs both the engine and the drawing area's surface. showTurnControls
// comes last because it uses the engine and the widgets without null checks.
Torvalo::Torvalo(ShellPlatform platform, QWidget* parent)
    : QMainWindow(parent)
    , platform_(std::move(platform))
    , settings_(platform_.settings)
    , engineTimers_(platform_.timers, [this] { showTurnControls(); })
{
    setObjectName(QStringLiteral("Torvalo"));
    setWindowTitle(QStringLiteral("Torvalo"));
    engineOptions_.AutosaveFile = (platform_.paths.folderForWriting(DataFolder::Games) / "autosave.tmp").string();
    engineOptions_.LocalEMail = settings_.localEMail();
    fillEngineOptions(options_, engineOptions_);
    engine_ = std::make_unique<RaceEngine>(race_, EngineServices{logPort_, viewPort_, shellPort_, platform_.messages,
                                                                 platform_.random, engineTimers_, engineOptions_});
    reader_ = std::make_unique<GameFileReader>(platform_.paths, platform_.messages, fatalError_, fileHost_,
                                               &windowReset_);
    createWidgets();
    trackView_ = std::make_unique<TrackView>(*engine_, drawArea_->surface(), engineTimers_, options_, viewport_);
    drawArea_->setTrackView(trackView_.get());
    createMenus();
    createToolbar();
    keys_ = std::make_unique<TorvaloKeys>(*this);
    setMinimumSize(WindowLayout::MinWindowWidth, WindowLayout::MinWindowHeight);
    showTurnControls();
}

// The drawing area outlives the members, so it must not paint through the view once it is gone.
Torvalo::~Torvalo() { drawArea_->setTrackView(nullptr); }

// Both actions start as null pointers, so this must not run before the menu and the toolbar are
// built.
void Torvalo::setUnsaved(bool unsaved)
{
    unsaved_ = unsaved;
    mnuSaveGame_->setEnabled(unsaved);
    saveGameButton_->setEnabled(unsaved);
}

void Torvalo::repaintWindow()
{
    update();
    drawArea_->raisePaint();
}

void Torvalo::setCurrentGameFile(const std::string& path) { engineOptions_.CurrentGameFile = path; }

void Torvalo::optionsChanged()
{
    fillEngineOptions(options_, engineOptions_);
    // The race state carries its own speed factor, which would otherwise keep the old value.
    race_.SpeedFactor = options_.SpeedFactor();
}

// Updates the stored setting and the running engine's options together. The constructor reads the
// setting only once, so storing it alone would not reach engineOptions_ in this run.
void Torvalo::setLocalEMail(const std::string& address)
{
    settings_.setLocalEMail(address);
    engineOptions_.LocalEMail = address;
}

bool Torvalo::saveGameTo(const std::string& path) { return shellPort_.GameFileSave(path); }

GameFileOpenResult Torvalo::openGame(const std::string& path)
{
    setCurrentGameFile(path);
    const GameFileOpenResult result = reader_->GameFileOpen(race_, path);
    // Runs whatever the result, so the widgets match the engine even when the open failed.
    showTurnControls();
    return result;
}

void Torvalo::showRaceView(bool withScrollBars)
{
    // The flag and the scroll bar choice are set first, because showTurnControls derives the
    // widgets' visibility from both. The panels are arranged after that.
    engine_->controls().RaceViewVisible = true;
    layout_.setScrollBars(withScrollBars, scrollBarExtent());
    showTurnControls();
    ArrangePanels();
}

void Torvalo::showTurnControls()
{
    const TurnControls& controls = engine_->controls();
    const bool raceShown = controls.RaceViewVisible;
    drawArea_->setVisible(raceShown);
    // A scroll bar needs both a shown race and the layout's consent, so the bars stay hidden
    // before a race even when the option is on.
    drawAreaHScroll_->setVisible(raceShown && layout_.scrollBars());
    drawAreaVScroll_->setVisible(raceShown && layout_.scrollBars());
    driverCardFrm_->setVisible(raceShown);
    // The frames receive the whole turn state and take from it what they show; nothing is written
    // back to the controls here.
    driverCardFrm_->mirror(controls);
    bigDieFrm_->mirror(controls);
    moveFrm_->mirror(controls);
    infoPages_->setCurrStandCaption(QString::fromStdString(controls.CurrStandCaption));
}

// The Corner Properties dialog opens here once it exists; the press has set the drag points.

} // namespace tvo

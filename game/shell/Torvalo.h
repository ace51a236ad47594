#pragma once

#include "game/engine/EngineOptions.h"
#include "game/engine/RaceEngine.h"
#include "game/files/GameFileReader.h"
#include "game/files/GameOptions.h"
#include "game/files/RaceState.h"
#include "game/log/GameLogGrid.h"
#include "game/log/InfoPanel.h"
#include "game/shell/GameSettings.h"
#include "game/shell/MirroringTimerFactory.h"
#include "game/shell/ShellPlatform.h"
#include "game/shell/TorvaloFatalError.h"
#include "game/shell/TorvaloFileHost.h"
#include "game/shell/TorvaloLogPort.h"
#include "game/shell/AboutCredits.h"
#include "game/shell/TorvaloMail.h"
#include "game/shell/TrackInfo.h"
#include "game/shell/TorvaloNewGameHost.h"
#include "game/shell/TorvaloShellPort.h"
#include "game/shell/TorvaloViewInput.h"
#include "game/shell/TorvaloViewPort.h"
#include "game/shell/TorvaloWindowReset.h"
#include "game/shell/WindowLayout.h"
#include "game/view/Viewport.h"
#include "platform/CellGrid.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace tvo {

class QtBigDie;
class QtCellGrid;
class QtDrawAreaMouse;
class QtDriverCard;
class QtInfoMenus;
class QtInfoPages;
class QtMoveFrame;
class QtDrawArea;
class QtViewScrollBars;
class TrackClicks;
class TrackView;
class Torvalo_About;
class Torvalo_Options;
class TorvaloKeys;
class TorvaloToolbar;
class Torvalo_Splash;
class Torvalo_TrackInfo;

// The race game's main window; it lives for the whole run. It owns the race state, the
// options, the engine and the game file reader, implements the ports the engine and the
// reader call (each in a small class of its own that forwards to the window's parts), and
// mirrors the engine's TurnControls into its widgets after every engine call and tick.
class Torvalo : public QMainWindow {
    Q_OBJECT
public:
    explicit Torvalo(ShellPlatform platform, QWidget* parent = nullptr);
    ~Torvalo() override;

    // Start-up after construction: settings into the window and the options, placement,
    // and the game named by the command line's first argument (empty: none).
    void startUp(const std::string& commandLineArgument);
    // True once a fatal error has ended the program (its exit status is 1).
    bool endedAfterFatalError() const { return fatalEnded_; }

    // Opens a game file; CurrentGameFile is set to it first.
    GameFileOpenResult openGame(const std::string& path);
    // Sets up and starts a new race through the setup dialogs (Game > New Game, "NewGame").
    void NewGame();
    // True while the setup dialogs of a new race are open; the mail check waits meanwhile.
    bool settingUpNewGame() const { return settingUpNewGame_; }
    // The Options dialog, modal, then its view options applied to the window.
    void ShowOptions();
    // The Options dialog on one tab, without applying the view options afterwards.
    void showOptionsTab(int tab);
    // Mirrors the engine's turn state into the widgets.
    void showTurnControls();
    void ArrangePanels();
    // The explicit repaint of the window (after a dialog, a splitter step, a mail): the widgets
    // are repainted and the track view gets its Paint event.
    void repaintWindow();
    // The Corner Properties dialog of corner k, asked for by a press on its sign.
    void ShowCornerProp(int corner);
    // Track Information with the loaded track's lane figures, modal.
    void ShowTrackInfo();
    // The About window, modeless and one at a time; or modal over the start window.
    void showAbout();
    void showAboutModal();
    // The open dialog over the Games folder, then the game chosen; a cancel opens nothing.
    void LoadGame();
    // Opens the most recent game of the file-dialog history; none: nothing.
    void LoadLastGame();
    bool hasRecentGame() const;
    const TrackInfo& trackInfo() const { return trackInfo_; }
    // The track view, its scroll bars when asked, and the driver card.
    void showRaceView(bool withScrollBars);

    // Toolbar and menu commands (Torvalo_Menus.cpp, Torvalo_Commands.cpp).
    // Fills "MnuRecentGame(0..4)" and "Separator3" from the game file history.
    void LoadRecentGames();
    // A click on "MnuRecentGame(index)": the game whose path the item holds.
    void openRecentGame(int index);
    // The save dialog, then the save; a cancel saves nothing.
    void saveGameAs();
    // The race's rules in the Rules dialog, read-only.
    void GameRules();
    // The toolbar's driver comment: asked without the offer to stop asking, then logged.
    void DriverComment();
    // The Driver Comment dialog; the comment or "". Taking "Don't ask me again" unchecks
    // the option that asks at the end of each turn.
    std::string askDriverComment(bool offerDontAsk);
    // The local address picked among an opened e-mail game's addresses, and stored.
    void SelectLocalEMail(const std::vector<std::string>& addresses);
    // What each game built or loaded enables: the game's toolbar entries and menu items.
    void enableGameCommands();
    void setMailButtonsVisible(bool visible);
    void setSendMailEnabled(bool enabled);
    void setDriverCommentEnabled(bool enabled);
    // The focus to the track view, as after every toolbar command; nothing while it is hidden.
    void FocusDrawArea();

    // The unsaved-changes flag behind "&Save Game" and the "SaveGame" button.
    bool unsaved() const { return unsaved_; }
    void setUnsaved(bool unsaved);
    const std::string& currentGameFile() const { return engineOptions_.CurrentGameFile; }
    void setCurrentGameFile(const std::string& path);
    // The address of the player at this machine, stored and given to the engine.
    void setLocalEMail(const std::string& address);
    // Options changed: the engine's copy follows.
    void optionsChanged();

    RaceState& race() { return race_; }
    RaceEngine& engine() { return *engine_; }
    GameOptions& options() { return options_; }
    const EngineOptions& engineOptions() const { return engineOptions_; }
    GameSettings& settings() { return settings_; }
    Viewport& viewport() { return viewport_; }
    TrackView& trackView() { return *trackView_; }
    WindowLayout& layout() { return layout_; }
    TorvaloLogPort& logPort() { return logPort_; }
    GameLogGrid& gameLog() { return *gameLog_; }
    InfoPanel& infoPanel() { return *infoPanel_; }
    QtInfoPages& infoPages() { return *infoPages_; }
    // The podium window, modal over the window.
    void ShowResults();
    const ShellPlatform& platform() const { return platform_; }
    Torvalo_Options& optionsDialog();
    TorvaloMail& mail() { return mail_; }
    // Saves the game to the path; false when it could not be written.
    bool saveGameTo(const std::string& path);
    // The save dialog over the Games folder; a chosen name becomes CurrentGameFile.
    bool chooseGameFileToSave() { return askSaveFileName(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TorvaloFatalError;
    friend class TorvaloFileHost;
    friend class TorvaloKeys;
    friend class TorvaloLogPort;
    friend class TorvaloNewGameHost;
    friend class TorvaloShellPort;
    friend class TorvaloViewInput;
    friend class TorvaloViewPort;
    friend class TorvaloWindowReset;

    // Torvalo_Layout.cpp
    void createWidgets();
    void createInfoPanel();
    void placeWidgets(const WindowPlacement& placement);
    void stretchGridColumns();
    int scrollBarExtent() const;
    // The track view's mouse, its scroll bars and the move frame bound to the viewport and the engine.
    void bindTrackInput();
    QCursor modeCursor() const;
    // Torvalo_InfoPanel.cpp
    void bindInfoPanel();
    GameLogFilter gameLogFilter() const;
    CurrStandOptions standingsOptions() const;
    std::optional<std::string> shownDriver() const;
    void showLapTrace(int car, int lap);
    // Torvalo_Menus.cpp
    void createMenus();
    void createToolbar();
    void toolbarButtonClick(const QString& key);
    QAction* menuItem(const QString& name) const;
    void setMode(ViewMode mode);
    void saveGame();
    // Keeps a game file chosen in the window's file dialog in the recent-games history.
    void recordGameFile(const std::string& path);
    // The save dialog over the Games folder; a chosen name becomes CurrentGameFile.
    bool askSaveFileName();
    // Torvalo_Startup.cpp
    void showSplash();
    // After the splash: the main window, then with an empty command line the start window.
    void splashClosed();
    void runStartWindow();
    void registerFileAssociations();
    void placeWindow(const WindowSettings& window);
    void applyStartupOptions();
    void insertFontSubstitutions();
    // Torvalo_Shutdown.cpp
    void shutDown();
    bool offerToSave();
    WindowSettings windowValues() const;
    void endAfterFatalError();
    // Torvalo_ShowOptions.cpp
    void optionsOk();
    void applyViewOptions();
    void applyScrollBars();
    void applyViewBackColor();

    ShellPlatform platform_;
    GameSettings settings_;
    GameOptions options_;
    EngineOptions engineOptions_;
    RaceState race_;
    TorvaloLogPort logPort_{*this};
    TorvaloViewPort viewPort_{*this};
    TorvaloViewInput viewInput_{*this};
    TorvaloShellPort shellPort_{*this};
    TorvaloFileHost fileHost_{*this};
    TorvaloWindowReset windowReset_{*this};
    TorvaloMail mail_{*this, platform_.processes};
    TorvaloFatalError fatalError_{*this};
    TorvaloNewGameHost newGameHost_{*this};
    MirroringTimerFactory engineTimers_;
    std::unique_ptr<RaceEngine> engine_;
    std::unique_ptr<GameFileReader> reader_;
    Viewport viewport_{viewPort_};
    std::unique_ptr<TrackView> trackView_; // paints into drawArea_, made with it
    WindowLayout layout_;
    std::unique_ptr<TrackClicks> trackClicks_;
    std::optional<RaceTrackDisplay> trackDisplay_; // of the loaded track
    bool unsaved_ = false;
    bool shutDown_ = false;
    bool fatalEnded_ = false;
    bool settingUpNewGame_ = false;

    // The info panel's grids; "Game log" and "Info panel" fill them.
    CellGrid gameLogGrid_;
    CellGrid currStandGrid_;
    CellGrid startGridGrid_;
    std::unique_ptr<GameLogGrid> gameLog_;
    std::unique_ptr<InfoPanel> infoPanel_;
    QtInfoPages* infoPages_ = nullptr;
    QtInfoMenus* infoMenus_ = nullptr;

    // Widgets, owned by Qt's parent chain; named after their controls.
    QWidget* central_ = nullptr;
    QtDrawArea* drawArea_ = nullptr;
    QScrollBar* drawAreaHScroll_ = nullptr;
    QScrollBar* drawAreaVScroll_ = nullptr;
    QtBigDie* bigDieFrm_ = nullptr;
    QtMoveFrame* moveFrm_ = nullptr;
    QtViewScrollBars* scrollBars_ = nullptr;
    QtDrawAreaMouse* drawAreaMouse_ = nullptr;
    QtDriverCard* driverCardFrm_ = nullptr;
    QWidget* gameInfoFrm_ = nullptr;
    std::array<QPushButton*, 3> infoButtons_{}; // GameLogBtn, CurrStandBtn, StartGridBtn
    QtCellGrid* gameLogView_ = nullptr;
    QtCellGrid* currStandView_ = nullptr;
    QtCellGrid* startGridView_ = nullptr;
    TorvaloToolbar* toolbar_ = nullptr;
    QAction* mnuSaveGame_ = nullptr;
    QAction* saveGameButton_ = nullptr;
    Torvalo_Options* optionsDialog_ = nullptr;
    TrackInfo trackInfo_;
    AboutCredits credits_;
    Torvalo_TrackInfo* trackInfoDialog_ = nullptr;
    Torvalo_About* about_ = nullptr;
    std::unique_ptr<Torvalo_Splash> splash_;
    bool startWindowWanted_ = false;
    QAction* mnuTrackInfo_ = nullptr;
    std::unique_ptr<TorvaloKeys> keys_; // the keyboard commands, while the window lives
    std::unique_ptr<Timer> checkMailTmr_; // "E-mail play" gives it its tick
};

} // namespace tvo

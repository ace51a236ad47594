#pragma once

#include "game/files/GameLogRow.h"
#include "game/files/RaceTrackLoader.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tvo {

// What a game-file save changes in the main window.
class GameFileSaveHost {
public:
    virtual ~GameFileSaveHost() = default;
    // The game counts as saved: the Save Game menu item and the "SaveGame" button go off.
    virtual void clearUnsaved() = 0;
    // Refills the recent-games menu.
    virtual void LoadRecentGames() = 0;
    virtual void RefreshCaption() = 0;
};

// The Options dialog's boxes that opening a game reads.
struct GameFileOpenOptions {
    bool autoMail = false;       // "Auto-Mail to Next Player"
    bool showScrollBars = false; // "Show Scroll Bars"
    bool blinkCar = false;       // "Blinking Current Car"
};

// Where a car's pictures lie in the Teams folders; none when the name is empty, leaves the
// folder or names no file. The host shows the stock team or driver picture for none and for
// a file that cannot be loaded, so every car keeps one picture of each kind.
struct CarPictureFiles {
    std::optional<std::filesystem::path> team;
    std::optional<std::filesystem::path> driver;
};

// What opening a game file does in the main window, called in this order once the file has
// been read and the race state replaced. The race state itself is passed to the reader.
class GameFileHost : public GameFileSaveHost {
public:
    virtual GameFileOpenOptions options() const = 0;
    // The LocalEMail setting: the address of the player at this machine.
    virtual std::string localEMail() const = 0;

    // Gear pictures and tool tips of the race class just loaded.
    virtual void showRaceClass() = 0;
    // Track Information labels, view and frame colours and the scroll ranges of the track.
    virtual void showTrackDisplay(const RaceTrackDisplay& display) = 0;
    // TeamImages and DriverImages, one item each per car in car order.
    virtual void setCarPictures(const std::vector<CarPictureFiles>& pictures) = 0;
    // The game log's rows, in order: FormatInfoGrids, the rows, then RefreshGameLogGrid.
    virtual void setGameLogRows(std::vector<GameLogRow> rows) = 0;
    // The Select Local E-Mail Address dialog, shown modally with these addresses in car
    // order and the first selected; its OK button stores the choice as LocalEMail.
    virtual void SelectLocalEMail(const std::vector<std::string>& addresses) = 0;
    virtual void enableTrackInfo() = 0;
    virtual void setSendMailEnabled(bool enabled) = 0;
    // DrawArea, with its scroll bars when asked.
    virtual void showTrackView(bool withScrollBars) = 0;
    virtual void CenterOnCar(int car) = 0;
    // The starting grid panel; it refills the standings and the caption too.
    virtual void FillStartGridGrid() = 0;
    virtual void showGameInfo() = 0;
    // Shows the car on the driver card and the card itself.
    virtual void ShowCar(int car) = 0;
    // A game saved while a move was plotted: the die label shows the spaces still to move,
    // black while CurrentDie is below 3, else white, and becomes visible.
    virtual void RestoreDieLabel(int remainingMove) = 0;
    virtual void startCarBlink() = 0;
    // Last of all: executes the last recorded step again (DoGameStep through the engine's
    // resume), GameLog(CurrRound)(CurrStep) of the race state. Called only when the game
    // has a step.
    virtual void resumeLastStep() = 0;
};

} // namespace tvo

#pragma once

#include "game/files/CarPictureFiles.h"
#include "game/files/RaceState.h"
#include "game/files/RaceTrackLoader.h"
#include "game/log/PreRaceLog.h"
#include "game/setup/NewGameSetup.h"
#include "platform/Paths.h"

namespace tvo {

class ClassFileLoader;
class RaceEngine;

// What building a new race changes in the main window besides the race state.
class NewGameHost : public RaceWindowReset {
public:
    // The new game has no file name and is unsaved.
    virtual void clearCurrentGameFile() = 0;
    // The toolbar's "MailSeparator" and "SendMail", shown only in an e-mail game.
    virtual void setMailButtonsVisible(bool visible) = 0;
    virtual void showRaceClass() = 0;
    virtual void showTrackDisplay(const RaceTrackDisplay& display) = 0;
    // TeamImages and DriverImages, one item each per car in car order.
    virtual void setCarPictures(const std::vector<CarPictureFiles>& pictures) = 0;
    // The game log the pre-race block and the grid row are written into.
    virtual Round0LogTarget& round0Log() = 0;
    virtual void FormatInfoGrids() = 0;
    virtual void showGameInfo() = 0;
    virtual void showBigDie() = 0;
    // The track view; its scroll bars stay hidden through the grid roll.
    virtual void showTrackView(bool withScrollBars) = 0;
    virtual void RefreshCaption() = 0;
    virtual void ShowGameLog() = 0;
};

// Builds a new race from the setup dialogs' choices (GetNewGameInfo) and starts it
// (NewGameRound0). The race is built into a scratch race state together with its class and
// track: a class or track that does not load keeps the running game (a missing one ends the
// program through the loaders' fatal hook).
class NewGameBuilder {
public:
    NewGameBuilder(Paths paths, ClassFileLoader& classes, RaceTrackLoader& tracks, NewGameHost& host,
                   StartDateFormat dates);

    // Builds and starts the race; false when its class or track did not load. `now` is the
    // start as an OLE Automation date.
    bool build(const NewGameSetup& setup, RaceState& race, RaceEngine& engine, double now);

    // The race before its track: game record, cars, pit colours, rules and addresses.
    bool GetNewGameInfo(const NewGameSetup& setup, RaceState& scratch, double now);
    // Writes the pre-race block and opens the grid roll or round 1 on the set grid.
    void NewGameRound0(const NewGameSetup& setup, RaceState& race, RaceEngine& engine);

private:
    void addCars(const NewGameSetup& setup, RaceState& race) const;
    void setAddresses(const NewGameSetup& setup, RaceState& race) const;
    void startOnSetGrid(const NewGameSetup& setup, RaceState& race, RaceEngine& engine);
    void startGridRoll(RaceState& race, RaceEngine& engine);

    Paths paths_;
    ClassFileLoader& classes_;
    RaceTrackLoader& tracks_;
    NewGameHost& host_;
    StartDateFormat dates_;
};

// The current local date and time as an OLE Automation date (days since 30 December 1899).
double oleDateNow();

} // namespace tvo

#pragma once

#include "support/RaceBuilder.h"
#include "support/TrackBuilder.h"

#include "game/files/FatalErrorHook.h"
#include "game/files/GameFileHost.h"
#include "game/files/GameFileWriter.h"
#include "game/files/RaceState.h"
#include "platform/Paths.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tvo::test {

// The race of the golden file: two cars, two laps, an e-mail game mailed after car 1's
// gear roll wait, with a little of everything the file holds.
RaceState goldenRace();
std::vector<GameLogRow> goldenRows();
GameFileStamp goldenStamp();

// The lines of a file's bytes, each without its CR LF; a last line without one is kept.
std::vector<std::string> splitLines(const std::string& bytes);

// Records the window calls of a save or an open as short texts.
class RecordingGameFileHost final : public GameFileHost {
public:
    void clearUnsaved() override { add("clearUnsaved"); }
    void LoadRecentGames() override { add("LoadRecentGames"); }
    void RefreshCaption() override { add("RefreshCaption"); }
    GameFileOpenOptions options() const override { return openOptions; }
    std::string localEMail() const override { return local; }
    void showRaceClass() override { add("showRaceClass"); }
    void showTrackDisplay(const RaceTrackDisplay& display) override
    {
        trackName = display.TrackInfoTxt[0].value_or("");
        add("showTrackDisplay");
    }
    void setCarPictures(const std::vector<CarPictureFiles>& files) override
    {
        pictures = files;
        add("setCarPictures");
    }
    void setGameLogRows(std::vector<GameLogRow> r) override
    {
        rows = std::move(r);
        add("setGameLogRows");
    }
    void SelectLocalEMail(const std::vector<std::string>& addresses) override
    {
        offered = addresses;
        if (!chosen.empty()) local = chosen;
        add("SelectLocalEMail");
    }
    void enableTrackInfo() override { add("enableTrackInfo"); }
    void setSendMailEnabled(bool enabled) override { add(std::string("setSendMailEnabled ") + (enabled ? "1" : "0")); }
    void showTrackView(bool scrollBars) override { add(std::string("showTrackView ") + (scrollBars ? "1" : "0")); }
    void CenterOnCar(int car) override { add("CenterOnCar " + std::to_string(car)); }
    void FillStartGridGrid() override { add("FillStartGridGrid"); }
    void showGameInfo() override { add("showGameInfo"); }
    void ShowCar(int car) override { add("ShowCar " + std::to_string(car)); }
    void RestoreDieLabel(int remaining) override { add("RestoreDieLabel " + std::to_string(remaining)); }
    void startCarBlink() override { add("startCarBlink"); }
    void resumeLastStep() override { add("resumeLastStep"); }

    bool called(const std::string& call) const;

    GameFileOpenOptions openOptions;
    std::string local;
    std::string chosen;
    std::vector<std::string> offered;
    std::vector<CarPictureFiles> pictures;
    std::vector<GameLogRow> rows;
    std::string trackName;
    std::vector<std::string> calls;

private:
    void add(std::string call) { calls.push_back(std::move(call)); }
};

class CountingFatalHook final : public FatalErrorHook {
public:
    void endAfterFatalError() override { ++ends; }
    int ends = 0;
};

// A program folder in a fresh temporary directory with Games, Tracks (the race's track as
// RaceBuilder::TrackFile), Teams (team0.bmp only) and Classes (the sample class as
// RaceBuilder::ClassFile). Removed again at the end.
class ProgramFolder {
public:
    explicit ProgramFolder(const TrackModel& track);
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path games() const { return root_ / "Games"; }
    Paths paths() const;

private:
    std::filesystem::path root_;
};

std::string fileBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::string& bytes);

} // namespace tvo::test

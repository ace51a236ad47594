/*
 * Turns the choices of the setup dialogs into a new race and starts it. build prepares the race in
 * a scratch state, loads its track, and only then resets the window and replaces the running race.
 * NewGameRound0 writes the opening log and either rolls for the grid or starts on the one that was
 * set. The cars are made in the order of newCarEntries, and addresses, grid order and pictures
 * refer to them by that index.
 */
#include "game/setup/NewGameBuilder.h"

#include "game/engine/RaceEngine.h"
#include "game/files/ClassFileLoader.h"

#include <algorithm>
#include <ctime>
#include <numeric>

namespace tvo {
namespace {

// Days from 30 December 1899 to 1 January 1970, where Unix time starts.
constexpr double OleDaysBeforeUnixEpoch = 25569.0;

std::string trimmed(const std::string& text)
{
    // Only spaces and tabs are cut. Blank text returns early, so the search from the end below is
    // sure to find a character.
    const auto begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

GameLogRow informationRow(std::string text)
{
    GameLogRow row;
    row.EntryType = GameLogEntryType::HeaderInformation;
    row.IconNumber = GameLogIcon::Information;
    row.Text = std::move(text);
    row.CellForeColor = GameLogColor::Black;
    return row;
}

// The roll, whose mode is empty, and unknown modes give an empty text, for which startOnSetGrid
// writes no row.
std::string gridModeText(const std::string& mode)
{
    if (mode == GridMode::Random) return "Starting grid positions set randomly";
    if (mode == GridMode::Manual) return "Starting grid positions set manually";
    if (mode == GridMode::Load) return "Starting grid positions loaded from disk";
    return {};
}

} // namespace

double oleDateNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is the local offset from UTC in seconds, daylight saving included, so the sum is
    // local time. At offset 0, noon on 1 January 1970 is 43200 seconds and gives 25569.5.
    return OleDaysBeforeUnixEpoch + static_cast<double>(now + local.tm_gmtoff) / 86400.0;
}

NewGameBuilder::NewGameBuilder(Paths paths, ClassFileLoader& classes, RaceTrackLoader& tracks, NewGameHost& host,
                               StartDateFormat dates)
    : paths_(std::move(paths)), classes_(classes), tracks_(tracks), host_(host), dates_(std::move(dates))
{
}

bool NewGameBuilder::build(const NewGameSetup& setup, RaceState& race, RaceEngine& engine, double now)
{
    RaceState scratch;
    // Up to the last early return the work goes into scratch, so a failed load leaves race, the
    // engine's roll and the window as they were.
    if (!GetNewGameInfo(setup, scratch, now)) return false;
    const auto trackFile = paths_.find(DataFolder::Tracks, scratch.Game.Track);
    // If the track is not found in the data folders, the loader still gets a full path, the one in
    // the program's own track folder.
    const RaceTrackLoad load =
        tracks_.LoadRaceTrack(scratch, trackFile.value_or(paths_.programData(DataFolder::Tracks) / scratch.Game.Track));
    if (!load.loaded()) return false;
    // A roll still pending belongs to the old race, so it is cancelled before the state is
    // replaced.
    engine.cancelRoll();
    host_.clearCurrentGameFile();
    // The old race is reset through the host first, then overwritten. After the move scratch is
    // spent, so the steps below read race.
    race.InitializeVariables(&host_);
    race = std::move(scratch);
    host_.setMailButtonsVisible(race.Game.Type == GameType::EMail);
    host_.showRaceClass();
    host_.showTrackDisplay(load.display);
    host_.setCarPictures(carPictureFiles(paths_, race.Cars));
    NewGameRound0(setup, race, engine);
    return true;
}

bool NewGameBuilder::GetNewGameInfo(const NewGameSetup& setup, RaceState& race, double now)
{
    race.InitializeVariables();
    race.Game.StartDate = now;
    race.Game.Type = setup.gameType;
    race.Game.Class = setup.classFile;
    // The class has to be loaded before addCars, which copies its cars from the class's table.
    if (!classes_.LoadClassFile(race, setup.classFile)) return false;
    // The clamped lap count has to be set before addCars, which uses it as an index and as a size:
    // a setup with 0 laps becomes 1.
    race.Game.Laps = std::clamp(setup.laps, 1, MaxLaps);
    race.Game.Track = setup.trackFile;
    addCars(setup, race);
    race.Game.PitColor = setup.pitOrder.colours();
    race.Rules = setup.rules.buildTable();
    // This goes through race.Cars, so it has to follow addCars.
    if (race.Game.Type == GameType::EMail) setAddresses(setup, race);
    return true;
}

void NewGameBuilder::addCars(const NewGameSetup& setup, RaceState& race) const
{
    const int laps = race.Game.Laps;
    for (const NewCarEntry& entry : newCarEntries(setup.teamSlots)) {
        const TeamSlot& slot = setup.teamSlots.slot(entry.slot);
        // Each slot has two driver boxes in a row: slot 3, driver 1 is box 7.
        const DriverBox& box = setup.teamSlots.box(2 * entry.slot + entry.driver);
        // The class has one car per race length; the copy for this number of laps is the template
        // for the fields not set below.
        Car car = race.RaceClass.ClassCar[laps];
        car.TireType = 1;
        // One entry more than there are laps, so that the lap number itself is a valid index.
        car.LapLength.assign(laps + 1, 0);
        car.TotalSpeed.assign(laps + 1, 0.0f);
        car.AvgSpeed.assign(laps + 1, 0.0f);
        // newCarEntries skips slots without a team, so the team can be read here without a check.
        car.TeamName = setup.teamSlots.teamOf(entry.slot)->TeamName;
        car.TeamPicture = slot.picture.value_or("");
        car.DriverName = box.caption;
        car.DriverPicture = box.picture.value_or("");
        car.Color = {slot.colour.value_or(0), box.colour.value_or(0)};
        car.PitSpace = setup.pitOrder.pitBoxOf(entry.slot, entry.driver);
        race.Cars.push_back(std::move(car));
    }
    // These are placeholders; NewGameRound0 puts the real order in.
    race.Game.Positions.assign(race.Cars.size(), 0);
}

void NewGameBuilder::setAddresses(const NewGameSetup& setup, RaceState& race) const
{
    const std::string local = trimmed(setup.localEMail);
    for (std::size_t c = 0; c < race.Cars.size(); ++c) {
        // A missing address, a blank one and LocalAddress all end up as the local player's own
        // address.
        const std::string address = c < setup.addresses.size() ? trimmed(setup.addresses[c]) : LocalAddress;
        race.Cars[c].EMail = address == LocalAddress || address.empty() ? local : address;
    }
}

void NewGameBuilder::NewGameRound0(const NewGameSetup& setup, RaceState& race, RaceEngine& engine)
{
    // The pre-race block has to come first, so that the row about the grid follows it in the log.
    WriteRound0Log(preRaceInfoOf(race), dates_, host_.round0Log());
    if (setup.grid.StartingGridMode().empty()) startGridRoll(race, engine);
    else startOnSetGrid(setup, race, engine);
}

void NewGameBuilder::startOnSetGrid(const NewGameSetup& setup, RaceState& race, RaceEngine& engine)
{
    if (const std::string text = gridModeText(setup.grid.StartingGridMode()); !text.empty())
        host_.round0Log().WriteToGameLog(informationRow(text));
    // Positions beyond the set grid fall back to car order: three cars with a grid order of 1, 0
    // give 1, 0, 2.
    for (std::size_t p = 0; p < race.Game.Positions.size(); ++p)
        race.Game.Positions[p] = p < setup.grid.GridOrder().size() ? setup.grid.GridOrder()[p] : static_cast<int>(p);
    host_.FormatInfoGrids();
    host_.showGameInfo();
    host_.showBigDie();
    // The race starts last, once the positions are set and the window has been refreshed.
    engine.StartRace();
}

void NewGameBuilder::startGridRoll(RaceState& race, RaceEngine& engine)
{
    host_.round0Log().WriteToGameLog(informationRow("Players roll for starting grid positions"));
    // Car order stands in until the roll has settled the grid.
    std::iota(race.Game.Positions.begin(), race.Game.Positions.end(), 0);
    host_.FormatInfoGrids();
    host_.showGameInfo();
    host_.showTrackView(false);
    host_.RefreshCaption();
    host_.showBigDie();
    host_.ShowGameLog();
    // The commands go out only after the positions and the window are ready for the roll.
    engine.issue("DRVR 0");
    engine.issue("ROLL POSN WAIT");
}

} // namespace tvo

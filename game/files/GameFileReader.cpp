/*
 * Opens a saved game in stages, so that a refusal at any stage leaves the race being played as it
 * was. The bytes are parsed into a GameFileContents and checked by gameFileDamage, the race class
 * and track are loaded into a scratch RaceState, and commit then moves the result into the
 * caller's race. Last, the host receives the class, track, pictures and log rows, and
 * bringUpWindow resumes the last recorded step.
 */
#include "game/files/GameFileReader.h"

#include "game/files/CarPictureFiles.h"
#include "game/files/ClassFileLoader.h"
#include "game/files/GameFileFormat.h"
#include "game/files/GameFileHost.h"
#include "game/files/RaceState.h"
#include "game/files/RaceTrackLoader.h"
#include "platform/AsciiCase.h"
#include "platform/MessageBox.h"
#include "track/ItemReader.h"

#include <algorithm>

namespace tvo {

namespace {

// The version messages end with where to get a newer program; we name no address.
constexpr const char* DownloadLine = "the place you obtained Torvalo from.";

// Text without a leading number counts as 0.0, so an unreadable version compares below any
// positive one.
double versionNumber(const std::string& text) { return parseLeadingNumber(text).value_or(0.0); }

// What the reset keeps of the current game's settings: a value the file lacks stays so.
Game gameAfterReset(const Game& current)
{
    Game game = current;
    game.PitColor.fill(FreePitColor);
    game.TrapSpeed = 0;
    game.TrapCar = 0;
    game.LeadChange = 0;
    return game;
}

std::vector<Car> carsFromFile(const std::vector<GameFileCar>& parsed, const Car& wearTemplate)
{
    std::vector<Car> cars;
    cars.reserve(parsed.size());
    for (const GameFileCar& p : parsed) {
        Car car = p.car;
        // The order here must match that of wearRead, since k indexes both. With only wearRead[1]
        // false, Brakes comes from the template and the other five keep the file's values.
        int Car::*wear[] = {&Car::Tires, &Car::Brakes, &Car::Fuel, &Car::Body, &Car::Engine, &Car::RoadHold};
        for (std::size_t k = 0; k < p.wearRead.size(); ++k)
            if (!p.wearRead[k]) car.*wear[k] = wearTemplate.*wear[k];
        cars.push_back(std::move(car));
    }
    return cars;
}

} // namespace

std::string gameFileNotFoundText(const std::string& path)
{
    return "The game file you specified:\r\n" + path +
           "\r\ncould not be found. Please check the file location and try again";
}

std::string gameFileDamagedText(const std::string& path, const std::string& problem)
{
    return "The game file you specified:\r\n" + path + "\r\nis damaged and cannot be opened.\r\n" + problem;
}

// A lower part counts only when the parts above it are equal. Against program 2.3.1, a file of
// 3.0.0 gives the critical style, 2.3.2 or 2.4.0 the exclamation, and 1.9.9 gives 0.
int versionWarningStyle(const std::array<int, 3>& file, const ProgramVersion& program)
{
    if (file[0] > program.major) return vbOKOnly + vbCritical;
    if (file[0] == program.major &&
        (file[1] > program.minor || (file[1] == program.minor && file[2] > program.revision)))
        return vbOKOnly + vbExclamation;
    return 0;
}

std::string versionWarningText(int style)
{
    if (style == vbOKOnly + vbCritical)
        return std::string("Your version of Torvalo is older than the one used to create this\r\n"
                           "save game. You will most likely experience gameplay problems and\r\n"
                           "should download the newest version immediately from:\r\n") +
               DownloadLine;
    return std::string("Your version of Torvalo is slightly older than the one used to\r\n"
                       "create this save game. If you experience gameplay problems\r\n"
                       "you should download the newest version immediately from:\r\n") +
           DownloadLine;
}

std::string trackVersionWarningText(const std::string& track)
{
    return "Your version of the track file:\r\n" + track +
           "\r\nis older than the one used to create this save game.\r\n"
           "You will most likely experience gameplay problems and\r\n"
           "should download the newest Torvalo version immediately from:\r\n" +
           DownloadLine;
}

// boxes, fatal and host are kept by reference and must outlive the reader. windowReset may be null
// and is handed on as it is to InitializeVariables.
GameFileReader::GameFileReader(Paths paths, MessageBoxPort& boxes, FatalErrorHook& fatal, GameFileHost& host,
                               RaceWindowReset* windowReset, ProgramVersion version)
    : paths_(std::move(paths)), boxes_(boxes), fatal_(fatal), host_(host), windowReset_(windowReset), version_(version)
{
}

GameFileOpenResult GameFileReader::GameFileOpen(RaceState& race, const std::filesystem::path& path)
{
    const std::optional<std::string> bytes = readFileBytes(path);
    if (!bytes) {
        boxes_.MsgBox(gameFileNotFoundText(path.string()), vbOKOnly + vbCritical, GameFileNotFoundTitle);
        return GameFileOpenResult::NotFound;
    }
    return GameFileOpen(race, path, *bytes);
}

GameFileOpenResult GameFileReader::GameFileOpen(RaceState& race, const std::filesystem::path& path,
                                                std::string_view bytes)
{
    GameFileContents contents = parseGameFile(bytes, gameAfterReset(race.Game), race.Snapshot);
    // This comes before the damage check, so the warning also appears for a file that is then
    // refused.
    warnVersion(contents.versionLine);
    if (const std::string problem = gameFileDamage(contents); !problem.empty()) {
        boxes_.MsgBox(gameFileDamagedText(path.string(), problem), vbOKOnly + vbCritical, GameFileDamagedTitle);
        return GameFileOpenResult::Damaged;
    }

    // The class and the track are loaded into a race of their own, so that a refusal
    // leaves the current game whole. The rules come first: the track loader applies the
    // game's finish setting.
    RaceState scratch;
    scratch.Game = contents.game;
    scratch.Rules = contents.rules;
    ClassFileLoader classes(paths_.foldersForReading(DataFolder::Classes), boxes_, fatal_);
    if (!classes.LoadClassFile(scratch, scratch.Game.Class)) return GameFileOpenResult::ClassRefused;
    // When find yields nothing, the path under the program data folder is used, so the loader has
    // a definite path to try.
    const std::filesystem::path trackPath =
        paths_.find(DataFolder::Tracks, scratch.Game.Track).value_or(paths_.programData(DataFolder::Tracks) / scratch.Game.Track);
    const RaceTrackLoad track = RaceTrackLoader(boxes_, fatal_).LoadRaceTrack(scratch, trackPath);
    if (track.status == RaceTrackLoad::Status::Missing || track.status == RaceTrackLoad::Status::Refused)
        return GameFileOpenResult::TrackRefused;
    // The comparison must come before the next statement, which puts the file's version over the
    // one in scratch.Game; after it both sides would be equal and no warning could appear.
    warnTrackVersion(contents.trackVersion, scratch.Game.TrackVersion, scratch.Game.Track);
    scratch.Game.TrackVersion = contents.trackVersion;

    commit(race, scratch, contents);
    host_.showRaceClass();
    host_.showTrackDisplay(track.display);
    host_.setCarPictures(carPictureFiles(paths_, race.Cars));
    host_.setGameLogRows(std::move(contents.rows));
    bringUpWindow(race);
    return GameFileOpenResult::Opened;
}

void GameFileReader::warnVersion(const std::string& versionLine)
{
    const int style = versionWarningStyle(versionDigits(versionLine), version_);
    if (style != 0) boxes_.MsgBox(versionWarningText(style), style, VersionWarningTitle);
}

void GameFileReader::warnTrackVersion(const std::string& gameTrackVersion, const std::string& trackVersion,
                                      const std::string& track)
{
    if (versionNumber(gameTrackVersion) > versionNumber(trackVersion))
        boxes_.MsgBox(trackVersionWarningText(track), vbOKOnly + vbCritical, VersionWarningTitle);
}

// Relies on gameFileDamage having passed, since the race length and pit boxes serve as indexes
// here without a further check. The reset goes first; run later, it could wipe what the other
// statements assign.
void GameFileReader::commit(RaceState& race, RaceState& scratch, GameFileContents& contents)
{
    race.InitializeVariables(windowReset_);
    race.RaceClass = std::move(scratch.RaceClass);
    race.Track = std::move(scratch.Track);
    race.PitLane = scratch.PitLane;
    race.GarageLane = scratch.GarageLane;
    race.Rules = contents.rules;
    race.Game = std::move(scratch.Game);
    // Needs RaceClass and Game already in place: the wear template is the class car for this race
    // length, so a two-lap game takes ClassCar[2].
    race.Cars = carsFromFile(contents.cars, race.RaceClass.ClassCar[race.Game.Laps]);
    // The file has no pit colours of its own; they follow from each car's first colour. Where cars
    // share a box, the later one in the list sets it.
    for (const Car& car : race.Cars) race.Game.PitColor[car.PitSpace] = car.Color[0];
    race.CurrPos = contents.CurrPos;
    race.CurrCar = contents.CurrCar;
    race.Results = contents.Results;
    race.Moves = std::move(contents.Moves);
    race.Snapshot = contents.Snapshot;
    race.GameLog.assign(std::move(contents.rounds));
    // assign leaves at least round 0, so the round is valid, but a last round without steps gives
    // CurrStep -1. Four lists, the last holding three steps, give round 3 and step 2.
    race.CurrRound = race.GameLog.lastRound();
    race.CurrStep = race.GameLog.stepCount(race.CurrRound) - 1;
}

// Asks the host for a choice when no car carries the local address, ignoring case. The list
// offered follows car order and keeps duplicates.
void GameFileReader::askLocalEMail(const RaceState& race)
{
    const std::string local = host_.localEMail();
    if (std::ranges::any_of(race.Cars, [&](const Car& car) { return equalsIgnoringCase(car.EMail, local); })) return;
    std::vector<std::string> addresses;
    for (const Car& car : race.Cars) addresses.push_back(car.EMail);
    host_.SelectLocalEMail(addresses);
}

// Must run after commit, as it reads the new race. askLocalEMail goes before localEMail is read
// again for the send button, and resumeLastStep goes last, once the window shows the game.
void GameFileReader::bringUpWindow(const RaceState& race)
{
    const bool email = race.Game.Type == GameType::EMail;
    if (email) askLocalEMail(race);
    const GameFileOpenOptions options = host_.options();
    host_.clearUnsaved();
    host_.LoadRecentGames();
    host_.enableTrackInfo();
    const Car& current = race.Cars[race.CurrCar];
    host_.setSendMailEnabled(!options.autoMail && email && !equalsIgnoringCase(current.EMail, host_.localEMail()));
    host_.showTrackView(options.showScrollBars);
    host_.CenterOnCar(race.CurrCar);
    host_.FillStartGridGrid();
    host_.showGameInfo();
    host_.ShowCar(race.CurrCar);
    // A CurrStep of -1 is allowed here, as step answers it with an empty text.
    const std::string& last = race.GameLog.step(race.CurrRound, race.CurrStep);
    if (last == "MOVE WAIT" && race.Snapshot.Move >= 1) {
        // Each brake point spent in this move took one space off the roll as well.
        const int plotted = static_cast<int>(race.Moves.size()) - 1;
        const int braked = std::max(0, current.Brakes - race.Snapshot.Brakes);
        // What is left of the roll. With a roll of 12, five entries in Moves (one of them not
        // counted as a space) and Brakes risen from 1 to 2, it is 12 - 4 - 1 = 7.
        host_.RestoreDieLabel(std::max(0, race.Snapshot.Move - plotted - braked));
    }
    if (options.blinkCar) host_.startCarBlink();
    if (race.CurrStep >= 0) host_.resumeLastStep();
}

} // namespace tvo

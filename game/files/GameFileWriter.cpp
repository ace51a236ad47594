/*
 * Turns a race and its log rows into the bytes of a game file and saves them. writeGameFile sends
 * header, cars, state, steps and rows in that order through one GameFileLinesOut. Car, rule and
 * state values stand on lines of their own without a name, so their order is the format: a line
 * added, dropped or moved shifts the meaning of those after it. GameFileSave turns to the host
 * once the atomic write has succeeded.
 */
#include "game/files/GameFileWriter.h"

#include "game/files/GameFileFormat.h"
#include "game/files/GameFileHost.h"
#include "game/files/RaceState.h"
#include "platform/Cp1252.h"
#include "track/NumberFormat.h"

#include <algorithm>
#include <cstring>

namespace tvo {

namespace {

// Collects the file's lines, each ended by CR LF, in one buffer written through a cursor.
class GameFileLinesOut {
public:
    // The length of bytes_ is the room available, while size_ tells how much of it has been
    // written.
    explicit GameFileLinesOut(std::size_t expected) { bytes_.resize(expected); }

    void line(std::string_view bytes)
    {
        char* out = room(bytes.size() + 2);
        std::memcpy(out, bytes.data(), bytes.size());
        lineEnd(out + bytes.size());
    }
    // rowLineBound is an upper limit; lineEnd then counts just the bytes written, so unused room
    // goes to the next line.
    void rowLine(const GameLogRow& row) { lineEnd(writeRowLine(room(rowLineBound(row) + 2), row)); }
    // A text as held, in CP1252; a CR or LF inside would end the line and is dropped.
    void text(std::string_view utf8)
    {
        // Most texts are plain ASCII and go in as they stand.
        if (isPrintableAscii(utf8)) return line(utf8);
        std::string bytes = utf8ToCp1252(utf8);
        std::erase_if(bytes, [](char c) { return c == '\r' || c == '\n'; });
        line(bytes);
    }
    void whole(long long value) { line(formatWhole(value)); }
    void flag(bool value) { whole(value ? -1 : 0); }
    void real(float value) { line(formatReal(static_cast<double>(value))); }

    // Cuts off the unwritten tail and moves the buffer out. size_ is not reset, so nothing may be
    // written afterwards.
    std::string take()
    {
        bytes_.resize(size_);
        return std::move(bytes_);
    }

private:
    // Where the next `count` bytes go; the buffer grows when they do not fit.
    char* room(std::size_t count)
    {
        // At least doubling keeps moves rare. With 100 bytes, 90 of them used, a request for 30
        // grows the buffer to 200 and one for 250 to 340. Growing can move the bytes, so a pointer
        // from an earlier call must not be kept.
        if (bytes_.size() - size_ < count) bytes_.resize(std::max(2 * bytes_.size(), size_ + count));
        return bytes_.data() + size_;
    }
    // Ends the line whose bytes run up to `end`.
    void lineEnd(char* end)
    {
        end[0] = '\r';
        end[1] = '\n';
        size_ = static_cast<std::size_t>(end + 2 - bytes_.data());
    }

    std::string bytes_;
    std::size_t size_ = 0;
};

// A lap without an entry is written as zero rather than left out, which keeps the number of lines
// fixed by the race length.
template <class T> T lapValue(const std::vector<T>& values, int lap)
{
    return lap >= 0 && lap < static_cast<int>(values.size()) ? values[lap] : T{};
}

// The number of lines per car depends on the game: e-mail games add the address, and each lap adds
// three lines. writeHeader puts type and laps ahead of the cars, so both are known before the
// first car is read.
void writeCar(GameFileLinesOut& out, const Car& car, const Game& game)
{
    out.text(std::string(TeamLinePrefix) + car.TeamName);
    out.text(car.TeamPicture);
    out.text(std::string(DriverLinePrefix) + car.DriverName);
    out.text(car.DriverPicture);
    if (game.Type == GameType::EMail) out.text(car.EMail);
    out.whole(car.Color[0]);
    out.whole(car.Color[1]);
    out.whole(car.PitSpace);
    out.whole(car.Lap);
    out.real(car.Pos);
    for (int v : {car.Segment, car.Stops}) out.whole(v);
    out.flag(car.ClsnFlag);
    out.flag(car.EngnFlag);
    for (int v : {car.TireType, car.Tires, car.Brakes, car.Fuel, car.Body, car.Engine, car.RoadHold, car.Repair,
                  car.Gear, car.Location, car.Status, car.StartGrid})
        out.whole(v);
    out.real(car.Speed);
    for (int lap = 1; lap <= game.Laps; ++lap) {
        out.whole(lapValue(car.LapLength, lap));
        out.real(lapValue(car.TotalSpeed, lap));
        out.real(lapValue(car.AvgSpeed, lap));
    }
    out.real(car.DisplaySpeed);
    out.real(car.SpacesPerRound);
    for (int v : {car.LastRoundPos, car.PossCollCaused, car.PossCollVictim, car.RoundsLed}) out.whole(v);
}

void writeHeader(GameFileLinesOut& out, const RaceState& race, const GameFileStamp& stamp)
{
    for (std::string_view comment : gameFileComments()) out.line(comment);
    out.line(std::string(VersionLinePrefix) + stamp.version.text());
    // stamp.dateText must hold a function, as calling an empty std::function throws.
    out.text('"' + stamp.dateText(race.Game.StartDate) + '"');
    out.real(static_cast<float>(race.Game.StartDate));
    out.whole(race.Game.Type);
    out.text(race.Game.Class);
    out.whole(race.Game.Laps);
    out.text(race.Game.Track);
    out.text(race.Game.TrackVersion);
    for (int position = 1; position <= RuleTable::Count; ++position) out.whole(race.Rules.at(position));
}

void writeState(GameFileLinesOut& out, const RaceState& race)
{
    out.line(GameFileLabel::Positions);
    // Writes one line per car whatever the length of Positions: with four cars and three positions
    // the fourth line is 0, and surplus positions are left out.
    for (int i = 0; i < race.carCount(); ++i)
        out.whole(i < static_cast<int>(race.Game.Positions.size()) ? race.Game.Positions[i] : 0);
    out.line(GameFileLabel::State);
    out.whole(race.CurrPos);
    out.whole(race.CurrCar);
    for (int result : race.Results) out.whole(result);
    out.whole(race.Game.TrapCar);
    out.real(race.Game.TrapSpeed);
    out.whole(race.Game.LeadChange);
    out.line(GameFileLabel::Moves);
    // An empty list still gets one line, so the section is never without a value.
    if (race.Moves.empty()) out.whole(0);
    for (int code : race.Moves) out.whole(code);
    const Snapshot& s = race.Snapshot;
    out.line(GameFileLabel::Snapshot);
    out.whole(s.Move);
    for (int lane = 0; lane < SnapshotFileLanes; ++lane) out.flag(s.laneUsed(lane));
    for (int v : {s.Segment, s.Stops, s.Lap, s.Clsn, s.Tires, s.Brakes, s.Fuel, s.Engine, s.Gear, s.Slipstream})
        out.whole(v);
}

// Room for the whole file, so that the bytes are never moved while they grow.
std::size_t expectedSize(const RaceState& race, const std::vector<GameLogRow>& rows)
{
    // An estimate, not a limit, since room covers a shortfall. Four cars and ten moves give 16384
    // + 4096 + 80 = 20560 bytes before steps and rows are added.
    std::size_t size = 16 * 1024 + race.Cars.size() * 1024 + race.Moves.size() * 8;
    for (int r = 0; r <= race.GameLog.lastRound(); ++r)
        for (const std::string& step : race.GameLog.steps(r)) size += step.size() + 2;
    for (const GameLogRow& row : rows) size += row.Text.size() + 32;
    return size;
}

} // namespace

std::string writeGameFile(const RaceState& race, const std::vector<GameLogRow>& rows, const GameFileStamp& stamp)
{
    GameFileLinesOut out(expectedSize(race, rows));
    writeHeader(out, race, stamp);
    for (const Car& car : race.Cars) writeCar(out, car, race.Game);
    writeState(out, race);
    out.line(GameFileLabel::StepLists);
    // Steps are picked by forEachStepToSave and rows by rowIsSaved, so the file can hold fewer
    // than the race does.
    forEachStepToSave(race.GameLog, [&out](const std::string& step) { out.text(step); });
    out.line(GameFileLabel::LogRows);
    for (const GameLogRow& row : rows)
        if (rowIsSaved(row)) out.rowLine(row);
    return out.take();
}

SaveResult GameFileSave(const std::filesystem::path& path, const RaceState& race, const std::vector<GameLogRow>& rows,
                        GameFileSaveHost& host, const GameFileStamp& stamp)
{
    SaveResult result = writeFileAtomically(path, writeGameFile(race, rows, stamp));
    if (!result) return result;
    if (!isAutosavePath(path.string())) host.clearUnsaved();
    host.LoadRecentGames();
    host.RefreshCaption();
    return result;
}

std::string gameFileSaveFailedText(const std::filesystem::path& path, const std::string& reason)
{
    return "The game could not be saved to:\r\n" + path.string() + "\r\n" + reason;
}

} // namespace tvo

/*
 * Reads the bytes of a game file into GameFileContents in one forward pass, then judges whether
 * the result holds together. The parser's sections run in file order on one shared line reader, so
 * each must use up exactly its own lines; one too many or too few shifts every value after it. A
 * line that gives no value leaves its field as it was, which for the game and the snapshot means
 * the base passed in. gameFileDamage then checks the finished contents and returns an empty text
 * when it finds nothing to report.
 */
#include "game/files/GameFileParser.h"

#include "game/files/GameFileFormat.h"
#include "game/files/GameFileLines.h"
#include "game/files/RaceState.h"
#include "platform/Cp1252.h"
#include "platform/Paths.h"

#include <algorithm>
#include <cmath>

namespace tvo {

namespace {

bool startsWith(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

// Assigns a value that was read; a missing one leaves the field as it was.
template <class T, class F> bool take(F& field, const std::optional<T>& value)
{
    if (value) field = static_cast<F>(*value);
    return value.has_value();
}

void takeFlag(bool& field, const std::optional<int>& value)
{
    if (value) field = *value != 0;
}

// The text after a fixed prefix of `count` characters (shorter texts give "").
std::string dropPrefix(const std::string& text, std::size_t count)
{
    return text.size() > count ? text.substr(count) : std::string{};
}

class Parser {
public:
    Parser(std::string_view bytes, GameFileContents& out) : in_(bytes), out_(out) {}

    void run()
    {
        header();
        // A bad lap count ends the read here, before car() sizes its lap lists by it.
        if (!out_.stopReason.empty()) return;
        if (!cars()) return;
        state();
        moves();
        snapshot();
        steps();
        rows();
    }

private:
    void header()
    {
        while (const auto line = in_.next()) {
            if (line->empty() || line->front() != ';') {
                // The first line without ";" ends the comment block, however long the block was.
                // It is already used up, so it has to be stored now.
                out_.versionLine = std::string(*line);
                break;
            }
        }
        Game& g = out_.game;
        // The content of this line is not used, but it must be consumed so that the start date is
        // read from its own line.
        in_.skip();
        take(g.StartDate, in_.real());
        take(g.Type, in_.int16());
        take(g.Class, in_.text());
        take(g.Laps, in_.int16());
        if (g.Laps < 0 || g.Laps > MaxLaps) {
            out_.stopReason = "The race length is " + std::to_string(g.Laps) + " laps.";
            return;
        }
        take(g.Track, in_.text());
        take(out_.trackVersion, in_.text());
        for (int position = 1; position <= RuleTable::Count; ++position)
            if (const auto v = in_.int16()) out_.rules.setAt(position, *v);
    }

    bool cars()
    {
        while (const auto line = in_.next()) {
            // The first line that is not a team line ends the list and is used up here, so state()
            // begins directly with the positions.
            if (!startsWith(*line, "Team")) return true;
            // Tested before the next car is read: exactly MaxCars cars pass, and one more team
            // line stops the whole read.
            if (static_cast<int>(out_.cars.size()) == MaxCars) {
                out_.stopReason = "It holds more than " + std::to_string(MaxCars) + " cars.";
                return false;
            }
            out_.cars.push_back(car(*line));
        }
        return true;
    }

    GameFileCar car(std::string_view teamLine)
    {
        GameFileCar parsed;
        Car& c = parsed.car;
        const int laps = out_.game.Laps;
        // The prefix is cut by its length without being compared: "Team:Red" gives "Red", and a
        // blank after the colon would stay in the name.
        c.TeamName = dropPrefix(cp1252ToUtf8(teamLine), TeamLinePrefix.size());
        take(c.TeamPicture, in_.text());
        if (const auto driver = in_.text()) c.DriverName = dropPrefix(*driver, DriverLinePrefix.size());
        take(c.DriverPicture, in_.text());
        // Only an e-mail game has this line. In a local game the read would swallow the first
        // colour and shift the rest, so the header must have set Type before.
        if (out_.game.Type == GameType::EMail) take(c.EMail, in_.text());
        take(c.Color[0], in_.int32());
        take(c.Color[1], in_.int32());
        take(c.PitSpace, in_.int16());
        take(c.Lap, in_.int16());
        take(c.Pos, in_.single());
        take(c.Segment, in_.int16());
        take(c.Stops, in_.int16());
        takeFlag(c.ClsnFlag, in_.int16());
        takeFlag(c.EngnFlag, in_.int16());
        take(c.TireType, in_.int16());
        // The order of these pointers is the order of the lines in the file, and wearRead is
        // indexed the same way.
        int* wear[] = {&c.Tires, &c.Brakes, &c.Fuel, &c.Body, &c.Engine, &c.RoadHold};
        // Notes which wear values were really read, so that a missing one can be told from one the
        // file gave.
        for (std::size_t k = 0; k < parsed.wearRead.size(); ++k) parsed.wearRead[k] = take(*wear[k], in_.int16());
        for (int* field : {&c.Repair, &c.Gear, &c.Location, &c.Status, &c.StartGrid}) take(*field, in_.int16());
        take(c.Speed, in_.single());
        // Laps count from 1 and entry 0 is not read from the file, so a race of 3 laps needs 4
        // entries.
        c.LapLength.assign(laps + 1, 0);
        c.TotalSpeed.assign(laps + 1, 0.0f);
        c.AvgSpeed.assign(laps + 1, 0.0f);
        for (int lap = 1; lap <= laps; ++lap) {
            take(c.LapLength[lap], in_.int16());
            take(c.TotalSpeed[lap], in_.single());
            take(c.AvgSpeed[lap], in_.single());
        }
        take(c.DisplaySpeed, in_.single());
        take(c.SpacesPerRound, in_.single());
        for (int* field : {&c.LastRoundPos, &c.PossCollCaused, &c.PossCollVictim, &c.RoundsLed})
            take(*field, in_.int16());
        return parsed;
    }

    void state()
    {
        // The number of cars read tells how many position lines follow, so cars() must have
        // finished.
        out_.game.Positions.assign(out_.cars.size(), 0);
        for (int& entry : out_.game.Positions) take(entry, in_.int16());
        in_.skip();
        take(out_.CurrPos, in_.int16());
        take(out_.CurrCar, in_.int16());
        for (int& result : out_.Results) take(result, in_.int16());
        take(out_.game.TrapCar, in_.int16());
        take(out_.game.TrapSpeed, in_.single());
        take(out_.game.LeadChange, in_.int16());
    }

    void moves()
    {
        in_.skip();
        out_.Moves.clear();
        while (const auto line = in_.next()) {
            // The label is used up here, so snapshot() starts with the Move value.
            if (*line == GameFileLabel::Snapshot) break;
            const std::optional<double> v = GameFileLines::number(*line);
            // A number out of range is left out, not stored as 0. The test comes before the cast,
            // so the value fits an int.
            if (v && *v >= -32768.0 && *v <= 32767.0) out_.Moves.push_back(static_cast<int>(std::nearbyint(*v)));
        }
        // The move always has its start space.
        if (out_.Moves.empty()) out_.Moves.push_back(0);
    }

    void snapshot()
    {
        Snapshot& s = out_.Snapshot;
        take(s.Move, in_.int16());
        for (int lane = 0; lane < SnapshotFileLanes; ++lane)
            if (const auto v = in_.int16()) s.setLaneUsed(lane, *v != 0);
        for (int* field : {&s.Segment, &s.Stops, &s.Lap, &s.Clsn, &s.Tires, &s.Brakes, &s.Fuel, &s.Engine, &s.Gear,
                           &s.Slipstream})
            take(*field, in_.int16());
        // Left unread, this line would become the first step of round 0.
        in_.skip();
    }

    // A CR inside a line is dropped, as a save drops it: the steps read are the steps a
    // save of the game writes, and a line that is the rows' label but for a CR ends them.
    void steps()
    {
        // Round 0 exists from the start, so back() is valid for steps that come before the first
        // "ROUN".
        out_.rounds.assign(1, {});
        while (const auto line = in_.next()) {
            std::string step = cp1252ToUtf8(*line);
            std::erase(step, '\r');
            if (step == GameFileLabel::LogRows) break;
            // Only this longer prefix is dropped; other "MAIL" steps stay in their round.
            if (startsWith(step, MailSentPrefix)) continue;
            if (startsWith(step, "ROUN")) {
                // Rounds of a race are much alike: room for as many steps as the last one had.
                const std::size_t previous = out_.rounds.back().size();
                // The size had to be taken before this call, after which back() is the new, empty
                // round.
                out_.rounds.emplace_back().reserve(previous);
            }
            // A "ROUN" step lands in the round it has just opened and is its first step.
            out_.rounds.back().push_back(std::move(step));
        }
    }

    void rows()
    {
        // Every line left is a row: room for them all at once, up to twice the rows of a
        // long race (a larger file still reads, the list growing as it goes).
        constexpr std::size_t MostRowsReserved = 1u << 16;
        out_.rows.reserve(std::min(in_.linesLeft(), MostRowsReserved));
        while (const auto line = in_.next()) out_.rows.push_back(parseRowLine(*line));
        // Only the very last row is dropped for having no text; empty rows further up stay.
        if (!out_.rows.empty() && out_.rows.back().Text.empty()) out_.rows.pop_back();
    }

    GameFileLines in_;
    // A reference to the caller's object, so whatever was read before a stop remains there.
    GameFileContents& out_;
};

bool isCarNumber(int number, int cars) { return number >= 0 && number < cars; }

std::string orderDamage(const GameFileContents& c)
{
    const int n = static_cast<int>(c.cars.size());
    std::vector<bool> seen(n, false);
    for (int number : c.game.Positions) {
        // The range test must come first because `seen` is indexed by the number. The list has one
        // entry per car, so without a repeat no car can be missing: 1, 0, 1 with three cars fails
        // at the third entry.
        if (!isCarNumber(number, n) || seen[number]) return "The running order does not hold every car once.";
        seen[number] = true;
    }
    if (!isCarNumber(c.CurrPos, n)) return "The current race position is " + std::to_string(c.CurrPos) + ".";
    if (!isCarNumber(c.CurrCar, n)) return "The current car is " + std::to_string(c.CurrCar) + ".";
    // EmptyResult passes as a place without a car; any other entry has to name one.
    for (int result : c.Results)
        if (result != EmptyResult && !isCarNumber(result, n)) return "The results name car " + std::to_string(result) + ".";
    if (!isCarNumber(c.game.TrapCar, n)) return "The trap speed belongs to car " + std::to_string(c.game.TrapCar) + ".";
    return {};
}

} // namespace

GameFileContents parseGameFile(std::string_view bytes, const Game& base, const Snapshot& baseSnapshot)
{
    GameFileContents contents;
    contents.game = base;
    contents.Snapshot = baseSnapshot;
    // Filled before parsing, so that a result the file does not give counts as empty in
    // orderDamage.
    contents.Results.fill(EmptyResult);
    Parser(bytes, contents).run();
    return contents;
}

std::string gameFileDamage(const GameFileContents& c)
{
    // Comes before the other checks, since a stopped read leaves the later sections unfilled and
    // they would report a misleading reason.
    if (!c.stopReason.empty()) return c.stopReason;
    if (c.cars.empty()) return "It holds no car.";
    // Without a step there is nothing to resume: the file ended before its steps.
    if (std::ranges::all_of(c.rounds, [](const GameLog::Steps& steps) { return steps.empty(); }))
        return "It holds no step.";
    // Class and track name files in fixed folders, so a name that is not a bare file name is
    // refused.
    if (!confinedName(c.game.Class, NameRule::BareName)) return "The race class name is not a plain file name.";
    if (!confinedName(c.game.Track, NameRule::BareName)) return "The track name is not a plain file name.";
    for (const GameFileCar& car : c.cars)
        if (car.car.PitSpace < 0 || car.car.PitSpace >= PitBoxCount)
            return "A car has pit box " + std::to_string(car.car.PitSpace) + ".";
    return orderDamage(c);
}

} // namespace tvo

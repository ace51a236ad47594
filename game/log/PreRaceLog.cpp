/*
 * Builds the log rows that describe a race before its first round and sends them to a log.
 * preRaceInfoOf gathers the facts from the race, round0LogRows turns them into rows with the help
 * of a Block, and WriteRound0Log empties the target and then writes the rows one by one. The order
 * of the rows in the log is the order of the calls in round0LogRows.
 */
#include "game/log/PreRaceLog.h"

#include "game/files/Game.h"
#include "game/files/RuleTexts.h"
#include "tvo/BuildVersion.h"

#include <array>
#include <string_view>

namespace tvo {
namespace {

using namespace std::string_literals;
namespace K = RuleKey;

const std::string Indent5(5, ' ');
const std::string Indent10(10, ' ');
const std::string Indent15(15, ' ');

// Collects rows in the order they are added, with shortcuts for the plain black kind. It refers to
// the rule table without copying it, so the table must outlive the block. take() moves the rows
// out and is meant as the last call.
class Block {
public:
    explicit Block(const RuleTable& rules) : rules_(rules) {}

    void push(GameLogRow row) { rows_.push_back(std::move(row)); }
    void add(GameLogIcon icon, std::string text)
    {
        rows_.push_back({GameLogEntryType::HeaderInformation, icon, std::move(text), false, GameLogColor::Black});
    }
    void rule(std::string text) { add(GameLogIcon::ActiveRule, std::move(text)); }
    void extra(std::string text) { rule(Indent5 + text); }
    int value(std::string_view key) const { return rules_.value(key); }

    // "<what> on rolls of: 1 - n", or ": 1" alone when only a one does.
    void rollsAndLower(std::string_view what, std::string_view key)
    {
        // A value of 4 gives "1 - 4", a value of 1 just "1".
        const int roll = value(key);
        extra(std::string(what) + " on rolls of: 1" + (roll == 1 ? "" : " - " + std::to_string(roll)));
    }

    std::vector<GameLogRow> take() { return std::move(rows_); }

private:
    const RuleTable& rules_;
    std::vector<GameLogRow> rows_;
};

// Adds the indented detail rows below an active rule, with numbers read from other keys of the
// same table. A key without a branch here adds nothing, so a new rule with a range needs its own
// branch.
void addRuleRanges(Block& block, std::string_view key)
{
    if (key == K::BadStarts) {
        block.rollsAndLower("Bad Starts", K::BadStartRoll);
    } else if (key == K::FlyingStarts) {
        // This range runs up to 20 instead of down to 1: a value of 17 gives "17 - 20", and 20
        // stands alone.
        const int roll = block.value(K::FlyingStartRoll);
        block.extra(roll == 20 ? "Flying Starts on rolls of: 20"s
                               : "Flying Starts on rolls of: " + std::to_string(roll) + " - 20");
        block.extra("Flying Start moves player " + std::to_string(block.value(K::FlyingStartMove)) + " spaces");
    } else if (key == K::EngineDamage) {
        block.extra("Possible Engine Damage in: " +
                    std::string(ruleListText(K::EngineDamageGear, block.value(K::EngineDamageGear))));
        block.rollsAndLower("Engine Damage", K::EngineDamageRoll);
    } else if (key == K::Collisions) {
        block.rollsAndLower("Collisions", K::CollisionRoll);
    } else if (key == K::TirePitStops) {
        block.rollsAndLower("Quick Pit Stops", K::FastPitRoll);
    } else if (key == K::Slipstreaming) {
        block.extra("Possible Slipstreaming in: " +
                    std::string(ruleListText(K::SlipstreamGear, block.value(K::SlipstreamGear))));
        block.extra("Slipstream adds " + std::to_string(block.value(K::SlipstreamMove)) + " spaces to move");
    }
}

void addActiveRules(Block& block, const RuleTable& rules)
{
    for (const RuleDef& def : RuleTable::definitions()) {
        // Rules of the check kind are listed if their value is exactly 1, in the order of the
        // definitions.
        if (def.control != RuleControl::Check || rules.value(def.key) != 1)
            continue;
        block.rule("Active Rule: " + std::string(ruleToolTip(def.key)));
        addRuleRanges(block, def.key);
    }
    // The finish rule gets its row either way: 0 names the entire-car rule, any other value the
    // nose rule.
    const bool nose = rules.value(K::FinishNose) != 0;
    block.rule("Active Rule: " + std::string(ruleToolTip(nose ? K::FinishNose : K::FinishEntireCar)));
}

std::string raceLength(int laps)
{
    static constexpr std::array<std::string_view, 4> lengths{
        "Qualifying (1 lap)", "1 lap", "2 laps", "3 laps"};
    // The index is not checked here, so laps must be 0 to 3. round0LogRows tests this first and
    // leaves the row out for other values.
    return "Race length: " + std::string(lengths[static_cast<std::size_t>(laps)]);
}

void addCars(Block& block, const PreRaceInfo& info)
{
    block.add(GameLogIcon::Information, "Participating Teams and Drivers:");
    const Car* previous = nullptr;
    for (const Car& car : info.Cars) {
        // A team row is added when the name differs from that of the car before, so teammates must
        // stand next to each other: teams A, A, B give two team rows, but A, B, A give three.
        if (!previous || car.TeamName != previous->TeamName)
            block.add(GameLogIcon::Team, Indent5 + "Team: " + car.TeamName);
        block.add(GameLogIcon::Driver, Indent10 + "Driver: " + car.DriverName);
        if (info.GameType == GameType::EMail)
            block.add(GameLogIcon::EMail, Indent15 + "Player's E-Mail: " + car.EMail);
        previous = &car;
    }
}

std::string formatted(const std::function<std::string(double)>& format, double date)
{
    // Calling an empty std::function would throw, so a format that is not set yields empty text
    // and the row is still written.
    return format ? format(date) : std::string();
}

} // namespace

PreRaceInfo preRaceInfoOf(const RaceState& race)
{
    PreRaceInfo info;
    info.StartDate = race.Game.StartDate;
    info.VersionMajor = build::GameMajor;
    info.VersionMinor = build::GameMinor;
    info.VersionRevision = build::GameRevision;
    info.GameType = race.Game.Type;
    info.Laps = race.Game.Laps;
    info.TrackName = race.Track.Header.TrackName;
    info.TrackFile = race.Game.Track;
    info.TrackVersion = race.Game.TrackVersion;
    info.Rules = race.Rules;
    info.Cars = race.Cars;
    return info;
}

std::vector<GameLogRow> round0LogRows(const PreRaceInfo& info, const StartDateFormat& format)
{
    Block block(info.Rules);
    // GameLogGrid looks for "Round 0" at the start of the text and then writes over the one row
    // clearToOneRow has left, so a header worded differently could end up below an empty row.
    block.push({GameLogEntryType::RoundHeader, GameLogIcon::None, "Round 0 (Pre-Race)", true, GameLogColor::Black});
    block.add(GameLogIcon::Waiting, "Race start date/time: " + formatted(format.LongDate, info.StartDate) + ", " +
                                        formatted(format.Time, info.StartDate));
    block.add(GameLogIcon::Information, "Created with Torvalo version: " + std::to_string(info.VersionMajor) + "." +
                                            std::to_string(info.VersionMinor) + "." +
                                            std::to_string(info.VersionRevision));
    // A type other than these two adds no row.
    if (info.GameType == GameType::Local)
        block.add(GameLogIcon::Information, "Game Type: Local");
    else if (info.GameType == GameType::EMail)
        block.add(GameLogIcon::Information, "Game Type: E-Mail");
    if (info.Laps >= 0 && info.Laps <= 3)
        block.add(GameLogIcon::Information, raceLength(info.Laps));
    block.add(GameLogIcon::Circuit, "Circuit: " + info.TrackName + " (" + info.TrackFile + ")");
    block.add(GameLogIcon::Circuit, "Circuit File Version: " + info.TrackVersion);
    addActiveRules(block, info.Rules);
    addCars(block, info);
    return block.take();
}

void WriteRound0Log(const PreRaceInfo& info, const StartDateFormat& format, Round0LogTarget& log)
{
    log.clearToOneRow();
    for (const GameLogRow& row : round0LogRows(info, format))
        log.WriteToGameLog(row);
}

} // namespace tvo

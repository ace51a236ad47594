/*
 * Reads and writes teams as flat runs of nine items, six texts followed by three colours. Nothing
 * marks where a record starts, so the reader relies on counting items and on the same field order
 * as the writer.
 */
#include "game/setup/TeamFile.h"

#include "track/ItemReader.h"
#include "track/NumberFormat.h"
#include "track/TextFileWriter.h"

#include <optional>

namespace tvo {
namespace {

std::optional<Team> readRecord(ItemReader& items)
{
    Team team;
    // This order must match writeTeamRecord, or names and pictures would change places.
    for (std::string* text : {&team.TeamName, &team.TeamPicture, &team.DriverName[0], &team.DriverPicture[0],
                              &team.DriverName[1], &team.DriverPicture[1]}) {
        auto item = items.readText();
        // A partly filled team is dropped here.
        if (!item) return std::nullopt;
        *text = std::move(*item);
    }
    for (int& colour : team.Color) {
        const auto value = items.readInt32();
        if (!value) return std::nullopt;
        colour = *value;
    }
    return team;
}

} // namespace

std::vector<Team> readTeamFile(std::string cp1252Bytes)
{
    ItemReader items(std::move(cp1252Bytes));
    std::vector<Team> teams;
    while (!items.atEnd()) {
        auto team = readRecord(items);
        // After a bad item the start of the next record is unknown, so reading ends; the teams
        // read so far are kept.
        if (!team) break;
        teams.push_back(std::move(*team));
    }
    return teams;
}

std::string writeTeamRecord(const Team& team)
{
    TextFileWriter out;
    for (const std::string* text : {&team.TeamName, &team.TeamPicture, &team.DriverName[0], &team.DriverPicture[0],
                                    &team.DriverName[1], &team.DriverPicture[1]})
        out.writeQuotedLine(*text);
    for (int colour : team.Color) out.writeLine(formatWhole(colour));
    return out.takeBytes();
}

SaveResult saveTeamFile(const std::filesystem::path& path, const Team& team)
{
    return writeFileAtomically(path, writeTeamRecord(team));
}

} // namespace tvo

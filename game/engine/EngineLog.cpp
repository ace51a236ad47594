/*
 * Turns the engine's events into game-log rows and hands them to the log port. Plain lines are
 * filled in field by field here, commentary rows come laid out from the commentary table, and a
 * phrase alone goes back to the caller for a row of its own.
 */
#include "game/engine/EngineLog.h"

#include "game/engine/EngineOptions.h"
#include "game/engine/GameLogPort.h"
#include "game/engine/RaceEngine.h"
#include "game/log/Commentary.h"

namespace tvo {

namespace {

CommentaryStyle styleOf(const EngineOptions& options)
{
    return options.StandardInfoComments ? CommentaryStyle::StandardInfo : CommentaryStyle::Color;
}

} // namespace

void EngineLog::line(int indent, std::string_view text, GameLogEntryType type, GameLogIcon icon, BgrColor color,
                     bool bold)
{
    GameLogRow row;
    row.EntryType = type;
    row.IconNumber = icon;
    row.Text = blanks(indent) + std::string(text);
    row.CellFontBold = bold;
    row.CellForeColor = color;
    engine_.services().log.WriteToGameLog(row);
}

std::string EngineLog::phrase(CommentaryKind kind, int car, int otherCar)
{
    const EngineServices& services = engine_.services();
    return GetCommentary(kind, engine_.race().Cars, car, otherCar, styleOf(services.options), services.random);
}

void EngineLog::commentary(CommentaryKind kind, int car, int otherCar, bool forTheLead)
{
    const EngineServices& services = engine_.services();
    // A kind marked for shown comments only is dropped here, before services.random is handed on,
    // so a hidden comment draws no phrase. A kind without a usage entry goes on, and is logged
    // only if a row comes back.
    const auto usage = commentaryUsage(kind);
    if (usage && usage->OnlyWhileCommentsShown && !services.options.CommentsShown)
        return;
    const auto row = commentaryLogRow(kind, engine_.race().Cars, car, otherCar, styleOf(services.options),
                                      services.random, forTheLead ? PassedCar::Leader : PassedCar::Other);
    if (row)
        services.log.WriteToGameLog(*row);
}

std::string EngineLog::name(int car) const
{
    const Car* c = engine_.race().car(car);
    return c ? c->DriverName : std::string();
}

} // namespace tvo

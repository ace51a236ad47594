#include "game/engine/EngineLog.h"

#include "game/engine/EngineOptions.h"
#include "game/engine/GameLogPort.h"
#include "game/engine/RaceEngine.h"
#include "game/log/Commentary.h"
#include "platform/Random.h"

namespace tvo {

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
    const RaceState& race = engine_.race();
    const Car* first = race.car(car);
    const Car* second = race.car(otherCar);
    CommentaryNames names;
    if (first) {
        names.Driver = first->DriverName;
        names.Team = first->TeamName;
    }
    if (second) {
        names.OtherDriver = second->DriverName;
        names.OtherTeam = second->TeamName;
    }
    const CommentaryStyle style =
        engine_.services().options.StandardInfoComments ? CommentaryStyle::StandardInfo : CommentaryStyle::Color;
    Random& random = engine_.services().random;
    return GetCommentary(kind, names, style, [&random](int n) { return random.roll(n); });
}

void EngineLog::commentary(CommentaryKind kind, int car, int otherCar, bool forTheLead)
{
    const auto usage = commentaryUsage(kind);
    if (usage && usage->OnlyWhileCommentsShown && !engine_.services().options.CommentsShown)
        return;
    const std::string text = phrase(kind, car, otherCar);
    const auto row = commentaryLogRow(kind, text, forTheLead ? PassedCar::Leader : PassedCar::Other);
    if (row)
        engine_.services().log.WriteToGameLog(*row);
}

std::string EngineLog::name(int car) const
{
    const Car* c = engine_.race().car(car);
    return c ? c->DriverName : std::string();
}

} // namespace tvo

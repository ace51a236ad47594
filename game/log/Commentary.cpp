/*
 * Turns a race event into an announcer's sentence and, if wanted, into a finished game-log row.
 * Car numbers are first resolved to names, then a phrase template is picked from the set of the
 * kind, its name slots are filled, and the usage table supplies indent, quotes, icon and colour.
 * The only state touched is the caller's Random, which advances just when a phrase is really
 * drawn. Missing cars and kinds without phrases end in an empty result.
 */
#include "game/log/Commentary.h"

#include "game/log/CommentaryPhrases.h"

#include <algorithm>
#include <array>

namespace tvo {
namespace {

// Both slots must match the brackets in the phrase templates letter for letter; a misspelt slot
// would be printed as ordinary text.
constexpr std::string_view CarSlot = "[car]";
constexpr std::string_view OtherSlot = "[other]";

// Fills the name slots in one pass over the template, so a name that itself reads like a
// slot is never expanded again.
std::string expandPhrase(std::string_view phrase, const CommentaryNames& names)
{
    std::string text;
    for (std::size_t i = 0; i < phrase.size();) {
        // Near the end of the phrase substr returns a shorter piece, which simply doesn't match,
        // so no length check is needed.
        if (phrase.substr(i, CarSlot.size()) == CarSlot) {
            text += names.Driver;
            i += CarSlot.size();
        } else if (phrase.substr(i, OtherSlot.size()) == OtherSlot) {
            // For one-car kinds OtherDriver is empty, so a slot for it would vanish from the
            // sentence.
            text += names.OtherDriver;
            i += OtherSlot.size();
        } else {
            text += phrase[i++];
        }
    }
    return text;
}

// These two kinds draw a phrase even with StandardInfo, so they use up a random number in either
// style.
bool alwaysDrawn(CommentaryKind kind)
{
    return kind == CommentaryKind::MaximumSpeed || kind == CommentaryKind::BoggedDown;
}

struct UsageEntry {
    CommentaryKind Kind;
    CommentaryUsage Usage;
};

using T = GameLogEntryType;
using I = GameLogIcon;
using K = CommentaryKind;
constexpr BgrColor Red = GameLogColor::Red;
constexpr BgrColor Green = GameLogColor::Green;
constexpr BgrColor Black = GameLogColor::Black;
constexpr BgrColor Blue = GameLogColor::Blue;

// Each row gives blanks, entry type, icon and colour; the last two flags default to quoted and not
// tied to the comments option. Only BrakePoint turns the quotes off. A kind needs a row here as
// well as a phrase set, or it gets no log row.
constexpr std::array<UsageEntry, 30> Usages{{
    {K::Stalled, {15, T::StartResult, I::WarningComment, Red}},
    {K::FlyingStart, {15, T::StartResult, I::AnnouncerComment, Green}},
    {K::Leader, {5, T::LeaderAnnouncements, I::AnnouncerComment, Black}},
    {K::Overtake, {15, T::OvertakingAnnouncements, I::AnnouncerComment, Green}},
    {K::CornerOvershoot, {20, T::CornerStops, I::WarningComment, Red}},
    {K::SpunOut, {20, T::Comments, I::SpinOut, Red}},
    {K::BrakePoint, {20, T::BrakeWear, I::BrakeWear, Red, false}},
    {K::FuelPoint, {20, T::FuelWear, I::FuelWear, Red}},
    {K::GearSkippingLost, {20, T::Comments, I::LostAbility, Red}},
    {K::EngineInDanger, {15, T::PossibleEngineDamage, I::WarningComment, Red}},
    {K::EngineDamage, {15, T::EngineWear, I::WarningComment, Red}},
    {K::RoadHoldingDamage, {15, T::RoadHoldingWear, I::WarningComment, Red}},
    {K::CloseSide, {15, T::PossibleCollisions, I::WarningComment, Red}},
    {K::CloseBehind, {15, T::PossibleCollisions, I::WarningComment, Red}},
    {K::CloseFront, {15, T::PossibleCollisions, I::WarningComment, Red}},
    {K::Collision, {20, T::Comments, I::WarningComment, Red}},
    {K::CollisionMovingCar, {20, T::Comments, I::WarningComment, Red}},
    {K::NarrowEscape, {20, T::Comments, I::AnnouncerComment, Black}},
    {K::NarrowEscapeMovingCar, {20, T::Comments, I::AnnouncerComment, Black}},
    {K::CollisionAvoided, {20, T::Comments, I::AnnouncerComment, Black}},
    {K::CollisionAvoidedMovingCar, {20, T::Comments, I::AnnouncerComment, Black}},
    {K::MaximumSpeed, {5, T::Comments, I::InfoComment, Blue, true, true}},
    {K::BoggedDown, {5, T::Comments, I::InfoComment, Blue, true, true}},
    {K::TireCrash, {20, T::Retirement, I::Retired, Red}},
    {K::BodyCrash, {20, T::Retirement, I::Retired, Red}},
    {K::BlockingCrash, {15, T::Retirement, I::Retired, Red}},
    {K::Slipstream, {15, T::Comments, I::GoodOutcome, Green}},
    {K::Blocked, {15, T::Comments, I::Penalty, Red}},
    {K::QuickPitStop, {15, T::Comments, I::GoodOutcome, Black}},
    {K::SlowPitStop, {15, T::Comments, I::Penalty, Red}},
}};

} // namespace

std::string GetCommentary(CommentaryKind kind, const CommentaryNames& names, CommentaryStyle style,
                          Random& random)
{
    // Only Overtake reads this choice. Two empty team names are equal too and count as team mates.
    const OvertakeSet set = names.Team == names.OtherTeam ? OvertakeSet::TeamMates : OvertakeSet::Rivals;
    const auto phrases = commentaryPhrases(kind, set);
    if (phrases.empty())
        return {};
    int index = 0;
    const int count = static_cast<int>(phrases.size());
    if (style == CommentaryStyle::Color || alwaysDrawn(kind))
        index = std::clamp(random.roll(count), 0, count - 1);
    return expandPhrase(phrases[static_cast<std::size_t>(index)], names);
}

// Must agree with the templates: a kind whose phrases contain [other] has to be listed here, or
// the second name is never looked up. The MovingCar kinds are left out because their phrases name
// one car.
bool namesOtherCar(CommentaryKind kind)
{
    switch (kind) {
    case K::Overtake:
    case K::CloseSide:
    case K::CloseBehind:
    case K::CloseFront:
    case K::Collision:
    case K::NarrowEscape:
    case K::CollisionAvoided: return true;
    default: return false;
    }
}

namespace {

const Car* carAt(std::span<const Car> Cars, int number)
{
    return number >= 0 && number < static_cast<int>(Cars.size()) ? &Cars[static_cast<std::size_t>(number)] : nullptr;
}

// The names of the cars an event reads; none when one of them is missing.
std::optional<CommentaryNames> namesOf(CommentaryKind kind, std::span<const Car> Cars, int car, int otherCar)
{
    const Car* first = carAt(Cars, car);
    // One-car kinds reuse the first car, so the null test below serves both cases and otherCar is
    // ignored, even when out of range.
    const Car* second = namesOtherCar(kind) ? carAt(Cars, otherCar) : first;
    if (!first || !second)
        return std::nullopt;
    CommentaryNames names{first->DriverName, first->TeamName, {}, {}};
    if (namesOtherCar(kind)) {
        names.OtherDriver = second->DriverName;
        names.OtherTeam = second->TeamName;
    }
    return names;
}

} // namespace

std::string GetCommentary(CommentaryKind kind, std::span<const Car> Cars, int car, int otherCar,
                          CommentaryStyle style, Random& random)
{
    const auto names = namesOf(kind, Cars, car, otherCar);
    return names ? GetCommentary(kind, *names, style, random) : std::string();
}

std::optional<CommentaryUsage> commentaryUsage(CommentaryKind kind)
{
    const auto* entry = std::find_if(Usages.begin(), Usages.end(), [kind](const UsageEntry& e) { return e.Kind == kind; });
    if (entry == Usages.end())
        return std::nullopt;
    return entry->Usage;
}

// Expects a phrase with its names already filled in. An overtake phrase "A has overtaken B"
// becomes 15 blanks, then 'A has overtaken B for the lead!' in apostrophes when the leader was
// passed. The OnlyWhileCommentsShown flag isn't applied here; the row is built regardless.
std::optional<GameLogRow> commentaryLogRow(CommentaryKind kind, std::string_view phrase, PassedCar passed)
{
    const auto usage = commentaryUsage(kind);
    if (!usage)
        return std::nullopt;
    std::string text(static_cast<std::size_t>(usage->Blanks), ' ');
    if (usage->Quoted)
        text += '\'';
    text += phrase;
    // Overtake phrases are stored without an end mark, because the ending depends on who was
    // passed.
    if (kind == CommentaryKind::Overtake)
        text += passed == PassedCar::Leader ? " for the lead!" : "!";
    if (usage->Quoted)
        text += '\'';
    return GameLogRow{usage->EntryType, usage->Icon, std::move(text), false, usage->Color};
}

std::optional<GameLogRow> commentaryLogRow(CommentaryKind kind, std::span<const Car> Cars, int car, int otherCar,
                                           CommentaryStyle style, Random& random, PassedCar passed)
{
    const auto names = namesOf(kind, Cars, car, otherCar);
    // The usage is tested before the phrase is made, so a kind without a row draws nothing from
    // random.
    if (!names || !commentaryUsage(kind))
        return std::nullopt;
    return commentaryLogRow(kind, GetCommentary(kind, *names, style, random), passed);
}

} // namespace tvo

/*
 * Builds the main window's title from the race state and the two names passed in. captionText
 * joins the fixed parts and takes the ending from standing, which brings its own separator, so an
 * empty answer leaves no dangling dash.
 */
#include "game/log/WindowCaption.h"

#include <filesystem>

namespace tvo {

namespace {

// " - X leading" or, once a car has finished, " - X has won the race!".
std::string standing(const RaceState& race)
{
    // A filled first result takes precedence over the running order, and the same test picks the
    // wording.
    const bool won = race.Results[0] != EmptyResult;
    const Car* car = race.car(won ? race.Results[0] : race.carAt(0));
    if (!car)
        return {};
    return " - " + car->DriverName + (won ? " has won the race!" : " leading");
}

} // namespace

std::string captionText(const RaceState& race, std::string_view currentGameFile, std::string_view trackName)
{
    std::string caption = "Torvalo - ";
    // Only the last path component is used: "games/spa.dat" adds "spa.dat - ".
    if (!currentGameFile.empty())
        caption += std::filesystem::path(currentGameFile).filename().string() + " - ";
    caption += std::string(trackName) + " - Round " + std::to_string(race.CurrRound);
    if (race.CurrRound >= 2)
        caption += standing(race);
    return caption;
}

} // namespace tvo

/*
 * Holds the picture tables as compile-time arrays and answers lookups in them; nothing is loaded
 * or drawn here. A list value is switched to a span over its array, and both searches walk that
 * span from the front and hand back a pointer to the matching row. The arrays live as long as the
 * program, so callers may keep these pointers and never own them. A new list needs its array, a
 * case in each of the two switches and a place in the array of lists.
 */
#include "pictures/PictureList.h"

#include <array>

namespace tvo {
namespace {

using E = PictureEntry;
// An int for the number column, not PictureEffect::None. Rows without an effect simply leave out
// the last field and take the default from PictureEntry.
constexpr int None = PictureEntry::NoNumber;
// A row with an effect names the same drawing as its plain partner, so one SVG serves both and an
// edit to it shows in both. The file name alone therefore does not identify a picture; the effect
// has to be compared as well, as the renderer's cache key does.
constexpr auto Slashed = PictureEffect::Slashed;
constexpr auto Greyed = PictureEffect::Greyed;

// Row pictures of the game log, numbered as the rows' icon numbers.
constexpr E GameLog[] = {
    {1, "RollResult", "die/d20-small.svg", 14, 14},
    {2, "Gear1", "gear/gear1.svg", 14, 14},
    {3, "Gear2", "gear/gear2.svg", 14, 14},
    {4, "Gear3", "gear/gear3.svg", 14, 14},
    {5, "Gear4", "gear/gear4.svg", 14, 14},
    {6, "Gear5", "gear/gear5.svg", 14, 14},
    {7, "Gear6", "gear/gear6.svg", 14, 14},
    {8, "Information", "log/info.svg", 14, 14},
    {9, "Penalty", "log/warning.svg", 14, 14},
    {10, "GoodNews", "log/goodnews.svg", 14, 14},
    {11, "Clock", "log/clock.svg", 14, 14},
    {12, "Circuit", "log/circuit.svg", 14, 14},
    {13, "Team", "log/helmet-goggles.svg", 14, 14},
    {14, "Driver", "log/helmet.svg", 14, 14},
    {15, "Distance", "log/arrow.svg", 14, 14},
    {16, "StopMade", "log/red-disc.svg", 14, 14},
    {17, "StopsCompleted", "log/green-disc.svg", 14, 14},
    {18, "Tire", "wear/tire.svg", 14, 14},
    {19, "Brake", "wear/brake.svg", 14, 14},
    {20, "Fuel", "wear/fuel.svg", 14, 14},
    {21, "Body", "wear/body.svg", 14, 14},
    {22, "Engine", "wear/engine.svg", 14, 14},
    {23, "RoadHolding", "wear/roadholding.svg", 14, 14},
    {24, "Repair", "wear/repair.svg", 14, 14},
    {25, "Spinout", "wear/spinout.svg", 14, 14},
    {26, "Explosion", "wear/explosion.svg", 14, 14},
    {27, "GoldCup", "log/cup-gold.svg", 14, 14},
    {28, "Finished", "log/chequered-flag.svg", 14, 14},
    {29, "DriverComment", "log/bubble.svg", 14, 14},
    {30, "Sun", "log/sun.svg", 14, 14},
    {31, "SunAndCloud", "log/sun-cloud.svg", 14, 14},
    {32, "Rain", "log/rain.svg", 14, 14},
    {33, "SilverCup", "log/cup-silver.svg", 14, 14},
    {34, "BronzeCup", "log/cup-bronze.svg", 14, 14},
    {35, "ComputerRoll", "die/d20-auto.svg", 14, 14},
    {36, "ActiveRule", "log/ticked-box.svg", 14, 14},
    {37, "InfoComment", "log/bubble-info.svg", 14, 14},
    {38, "WarningComment", "log/bubble-warning.svg", 14, 14},
    {39, "AnnouncerComment", "log/bubble-announce.svg", 14, 14},
    {40, "LostAbility", "log/bubble-lost.svg", 14, 14},
    {41, "EMail", "log/envelope.svg", 14, 14},
    {42, "ExpandRound", "log/expand.svg", 14, 14},
    {43, "CollapseRound", "log/collapse.svg", 14, 14},
};

// The big die: picture die + 1.
constexpr E Dice[] = {
    {1, "Die20", "die/d20.svg", 96, 96},
    {2, "Die1", "die/die1.svg", 96, 96},
    {3, "Die2", "die/die2.svg", 96, 96},
    {4, "Die3", "die/die3.svg", 96, 96},
    {5, "Die4", "die/die4.svg", 96, 96},
    {6, "Die5", "die/die5.svg", 96, 96},
    {7, "Die6", "die/die6.svg", 96, 96},
};

// The greyed picture of a gear is its number plus 6: gear 3 is picture 3 when allowed and picture
// 9 when greyed, both drawn from gear/icon3.svg. Keep the two halves in the same order, or this
// sum breaks.
constexpr E DieIconList[] = {
    {1, "Gear1", "gear/icon1.svg", 24, 24},
    {2, "Gear2", "gear/icon2.svg", 24, 24},
    {3, "Gear3", "gear/icon3.svg", 24, 24},
    {4, "Gear4", "gear/icon4.svg", 24, 24},
    {5, "Gear5", "gear/icon5.svg", 24, 24},
    {6, "Gear6", "gear/icon6.svg", 24, 24},
    {7, "GreyGear1", "gear/icon1.svg", 24, 24, Greyed},
    {8, "GreyGear2", "gear/icon2.svg", 24, 24, Greyed},
    {9, "GreyGear3", "gear/icon3.svg", 24, 24, Greyed},
    {10, "GreyGear4", "gear/icon4.svg", 24, 24, Greyed},
    {11, "GreyGear5", "gear/icon5.svg", 24, 24, Greyed},
    {12, "GreyGear6", "gear/icon6.svg", 24, 24, Greyed},
};

// Wear symbols of the driver card; 13 and 14 are not used by the card.
constexpr E DriverCard[] = {
    {1, "Tire", "wear/tire.svg", 20, 20},
    {2, "SlashedTire", "wear/tire.svg", 20, 20, Slashed},
    {3, "Brake", "wear/brake.svg", 20, 20},
    {4, "SlashedBrake", "wear/brake.svg", 20, 20, Slashed},
    {5, "Fuel", "wear/fuel.svg", 20, 20},
    {6, "SlashedFuel", "wear/fuel.svg", 20, 20, Slashed},
    {7, "Body", "wear/body.svg", 20, 20},
    {8, "SlashedBody", "wear/body.svg", 20, 20, Slashed},
    {9, "Engine", "wear/engine.svg", 20, 20},
    {10, "SlashedEngine", "wear/engine.svg", 20, 20, Slashed},
    {11, "RoadHolding", "wear/roadholding.svg", 20, 20},
    {12, "SlashedRoadHolding", "wear/roadholding.svg", 20, 20, Slashed},
    {15, "Spinout", "wear/spinout.svg", 20, 20},
    {16, "SlashedSpinout", "wear/spinout.svg", 20, 20, Slashed},
    {17, "Explosion", "wear/explosion.svg", 20, 20},
    {18, "SlashedExplosion", "wear/explosion.svg", 20, 20, Slashed},
    {None, "Stop", "wear/stop.svg", 20, 20},
    {None, "GreyStop", "wear/stop-grey.svg", 20, 20},
    {None, "HardTires", "wear/tires-hard.svg", 37, 20},
    {None, "SoftTires", "wear/tires-soft.svg", 23, 20},
    {None, "WetTires", "wear/tires-wet.svg", 27, 20},
    {None, "Repair", "wear/repair.svg", 20, 20},
};

// Numbers start at 0 here, while the other numbered tables start at 1. Zero is an ordinary number
// because NoNumber is -1.
constexpr E MoveButtons[] = {
    {0, "MoveLeft", "move/left.svg", 16, 16},
    {1, "MoveForward", "move/forward.svg", 16, 16},
    {2, "MoveRight", "move/right.svg", 16, 16},
};

// The renderer stretches a drawing over the full width and height given here, so each pair should
// keep the proportions of its SVG. The trophies shrink by 25 pixels of width per place at nearly
// the same shape: 150 x 199, 125 x 166, 100 x 133.
constexpr E Results[] = {
    {None, "RaceResults", "results/title.svg", 400, 128},
    {None, "GoldTrophy", "results/trophy-gold.svg", 150, 199},
    {None, "SilverTrophy", "results/trophy-silver.svg", 125, 166},
    {None, "BronzeTrophy", "results/trophy-bronze.svg", 100, 133},
};

// A request for a number other than 1 or 2 finds no row and ends in a null pixmap.
constexpr E Missing[] = {
    {1, "MissingTeam", "missing/team.svg", 32, 24},
    {2, "MissingDriver", "missing/driver.svg", 32, 24},
};

// These rows can be found by key only. A key has to be unique within its own list but may return
// in another one with a different drawing: "ZoomView" is a 16 x 16 button here and a 32 x 32
// pointer in Cursors.
constexpr E ToolBar[] = {
    {None, "NewGame", "tool/newgame.svg", 16, 16},
    {None, "LoadGame", "tool/open.svg", 16, 16},
    {None, "SaveGame", "tool/save.svg", 16, 16},
    {None, "GameRules", "tool/rules.svg", 16, 16},
    {None, "TrackInfo", "tool/trackinfo.svg", 16, 16},
    {None, "RefreshView", "tool/refresh.svg", 16, 16},
    {None, "CenterView", "tool/centerview.svg", 16, 16},
    {None, "CenterCar", "tool/centercar.svg", 16, 16},
    {None, "HideCars", "tool/hidecars.svg", 16, 16},
    {None, "Select", "tool/select.svg", 16, 16},
    {None, "ZoomView", "tool/zoom.svg", 16, 16},
    {None, "TranslateView", "tool/pan.svg", 16, 16},
    {None, "DriverComment", "tool/comment.svg", 16, 16},
    {None, "SendMail", "tool/sendmail.svg", 16, 16},
    {None, "CheckMail", "tool/checkmail.svg", 16, 16},
    {None, "Options", "tool/options.svg", 16, 16},
};

// Several buttons share their drawing with the game's toolbar under another key or the same one.
// LoadTrack and LoadGame both use tool/open.svg, for example, so changing that file changes both
// programs.
constexpr E VekToolbar[] = {
    {None, "New3Lane", "tool/new3lane.svg", 16, 16},
    {None, "New4Lane", "tool/new4lane.svg", 16, 16},
    {None, "LoadTrack", "tool/open.svg", 16, 16},
    {None, "SaveTrack", "tool/save.svg", 16, 16},
    {None, "TrackInfo", "tool/trackinfo.svg", 16, 16},
    {None, "RefreshView", "tool/refresh.svg", 16, 16},
    {None, "CenterView", "tool/centerview.svg", 16, 16},
    {None, "CenterSpace", "tool/centerspace.svg", 16, 16},
    {None, "ZoomView", "tool/zoom.svg", 16, 16},
    {None, "TranslateView", "tool/pan.svg", 16, 16},
    {None, "TranslateSpace", "tool/movespace.svg", 16, 16},
    {None, "RotateSpace", "tool/rotatespace.svg", 16, 16},
    {None, "TranslateTrack", "tool/movetrack.svg", 16, 16},
    {None, "RotateTrack", "tool/rotatetrack.svg", 16, 16},
    {None, "EditCorner", "tool/editcorner.svg", 16, 16},
    {None, "PolyMode", "tool/polymode.svg", 16, 16},
    {None, "AddSpace", "tool/addspace.svg", 16, 16},
    {None, "DeleteSpace", "tool/deletespace.svg", 16, 16},
    {None, "ResetSpace", "tool/resetspace.svg", 16, 16},
    {None, "ChangeCOR", "tool/changecor.svg", 16, 16},
    {None, "ScaleSpaceUp", "tool/scaleup.svg", 16, 16},
    {None, "ScaleSpaceDown", "tool/scaledown.svg", 16, 16},
    {None, "PrimarySpace", "tool/primary.svg", 16, 16},
    {None, "NextSpace", "tool/next.svg", 16, 16},
    {None, "AdjacentSpace", "tool/adjacent.svg", 16, 16},
    {None, "GridFine", "tool/gridfine.svg", 16, 16},
    {None, "GridMedium", "tool/gridmedium.svg", 16, 16},
    {None, "GridCoarse", "tool/gridcoarse.svg", 16, 16},
    {None, "Options", "tool/options.svg", 16, 16},
    {None, "NewPoly", "tool/newpoly.svg", 16, 16},
    {None, "NewRectangle", "tool/newrect.svg", 16, 16},
    {None, "NewRoad", "tool/newroad.svg", 16, 16},
    {None, "EditPolyVertex", "tool/editvertex.svg", 16, 16},
    {None, "TranslatePoly", "tool/movepoly.svg", 16, 16},
    {None, "RotatePoly", "tool/rotatepoly.svg", 16, 16},
    {None, "DeletePoly", "tool/deletepoly.svg", 16, 16},
    {None, "PolyFillcolor", "tool/fillcolor.svg", 16, 16},
    {None, "PolyOutline", "tool/outlinecolor.svg", 16, 16},
    {None, "PolyFront", "tool/polyfront.svg", 16, 16},
    {None, "PolyForward", "tool/polyforward.svg", 16, 16},
    {None, "PolyBackward", "tool/polybackward.svg", 16, 16},
    {None, "PolyBack", "tool/polyback.svg", 16, 16},
};

// Each key also needs a row in the HotSpots table of Pictures.cpp, spelled the same way; without
// one the pointer would act from its top left corner. The hot spots are measured on this 32 x 32
// size, so a new size means new hot spots.
constexpr E Cursors[] = {
    {None, "ZoomView", "cursor/zoom.svg", 32, 32},
    {None, "TranslateView", "cursor/pan.svg", 32, 32},
    {None, "TranslateSpace", "cursor/movespace.svg", 32, 32},
    {None, "RotateSpace", "cursor/rotatespace.svg", 32, 32},
    {None, "TranslateTrack", "cursor/movetrack.svg", 32, 32},
    {None, "RotateTrack", "cursor/rotatetrack.svg", 32, 32},
    {None, "EditCorner", "cursor/editcorner.svg", 32, 32},
    {None, "EditPolyVertex", "cursor/editvertex.svg", 32, 32},
    {None, "Resize", "cursor/resize.svg", 32, 32},
};

// Sizes are logical pixels and are multiplied by the screen's factor when rendered: the 400 x 228
// splash becomes 800 x 456 device pixels at a factor of 2.
constexpr E Windows[] = {
    {None, "Splash", "window/splash.svg", 400, 228},
    {None, "StartLogo", "window/start-logo.svg", 200, 64},
    {None, "StartNew", "window/start-new.svg", 200, 64},
    {None, "StartLoad", "window/start-load.svg", 200, 64},
    {None, "StartLoadLast", "window/start-loadlast.svg", 200, 64},
    {None, "StartCheckEmail", "window/start-checkmail.svg", 200, 64},
    {None, "MakerLogo", "window/maker-logo.svg", 104, 101},
    {None, "VekSplash", "window/vek-splash.svg", 400, 228},
    {None, "PrevTeams", "window/prev-teams.svg", 17, 17},
    {None, "NextTeams", "window/next-teams.svg", 17, 17},
};

// The 32 x 32 size counts only when one of these is fetched as a single pixmap. The program icon
// is built from its own series of sizes and ignores it.
constexpr E Programs[] = {
    {None, "Torvalo", "app/torvalo.svg", 32, 32},
    {None, "TVO_Vek", "app/tvo-vek.svg", 32, 32},
    {None, "GameFile", "app/game-file.svg", 32, 32},
    {None, "TrackFile", "app/track-file.svg", 32, 32},
};

// Kept in the order of the enumeration, as the header promises. The array takes its length from
// this text, so a list left out here still compiles and can be looked up, but code that walks all
// lists would skip it.
constexpr std::array Lists = {
    PictureList::GameLogImages, PictureList::DieImages,       PictureList::DieIcons,
    PictureList::DriverCardImages, PictureList::MoveButtonImages, PictureList::ResultsImages,
    PictureList::MissingImages, PictureList::ToolBarImages,   PictureList::VekToolbarImages,
    PictureList::CursorImages,  PictureList::WindowImages,    PictureList::ProgramIcons,
};

} // namespace

// The span takes its length from the array, so rows can be added or removed without changing a
// count anywhere.
std::span<const PictureEntry> pictureTable(PictureList list)
{
    // There is no default label, so a compiler that checks switches over enumerations can warn
    // when a new list has no case.
    switch (list) {
    case PictureList::GameLogImages: return GameLog;
    case PictureList::DieImages: return Dice;
    case PictureList::DieIcons: return DieIconList;
    case PictureList::DriverCardImages: return DriverCard;
    case PictureList::MoveButtonImages: return MoveButtons;
    case PictureList::ResultsImages: return Results;
    case PictureList::MissingImages: return Missing;
    case PictureList::ToolBarImages: return ToolBar;
    case PictureList::VekToolbarImages: return VekToolbar;
    case PictureList::CursorImages: return Cursors;
    case PictureList::WindowImages: return Windows;
    case PictureList::ProgramIcons: return Programs;
    }
    // Reached only by a value that is none of the enumerators, such as a cast integer. The empty
    // span makes both searches return nullptr for it.
    return {};
}

// Returns fixed text, not meant for translation, and has to be extended together with the switch
// above.
QString pictureListName(PictureList list)
{
    switch (list) {
    case PictureList::GameLogImages: return QStringLiteral("GameLogImages");
    case PictureList::DieImages: return QStringLiteral("DieImages");
    case PictureList::DieIcons: return QStringLiteral("DieIcons");
    case PictureList::DriverCardImages: return QStringLiteral("DriverCardImages");
    case PictureList::MoveButtonImages: return QStringLiteral("MoveButtonImages");
    case PictureList::ResultsImages: return QStringLiteral("ResultsImages");
    case PictureList::MissingImages: return QStringLiteral("MissingImages");
    case PictureList::ToolBarImages: return QStringLiteral("ToolBarImages");
    // The one name that differs from its enumerator: it has an underscore after Vek. Don't rebuild
    // names from the enumerators or compare them on that basis.
    case PictureList::VekToolbarImages: return QStringLiteral("Vek_ToolbarImages");
    case PictureList::CursorImages: return QStringLiteral("CursorImages");
    case PictureList::WindowImages: return QStringLiteral("WindowImages");
    case PictureList::ProgramIcons: return QStringLiteral("ProgramIcons");
    }
    // A value outside the enumeration gives a null string.
    return {};
}

// The span views a static array, so it stays valid after the call.
std::span<const PictureList> allPictureLists() { return Lists; }

const PictureEntry* findPicture(PictureList list, int number)
{
    // NoNumber is shared by all rows that have only a key, so it identifies none of them. Without
    // this test, -1 in ToolBarImages would match the first such row and return NewGame.
    if (number == PictureEntry::NoNumber)
        return nullptr;
    // Compares the stored number instead of using it as an index, because tables may start at 0 or
    // have gaps. In DriverCardImages number 15 is the row at index 12, and 13 matches nothing.
    for (const PictureEntry& e : pictureTable(list))
        if (e.number == number)
            return &e;
    // A missing number is a normal result, not an error, so callers must test the pointer before
    // using it.
    return nullptr;
}

// Numbered rows can be found this way too: "GreyGear3" in DieIcons gives the same row as number 9.
const PictureEntry* findPicture(PictureList list, const QString& key)
{
    // The comparison is exact and respects case, so "gear1" does not find "Gear1". Should a key
    // appear twice in a list, the earlier row wins. QLatin1String wraps the stored text without
    // copying it, which requires keys to stay within Latin-1.
    for (const PictureEntry& e : pictureTable(list))
        if (key == QLatin1String(e.key))
            return &e;
    return nullptr;
}

} // namespace tvo

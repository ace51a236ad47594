#pragma once

#include <QString>

#include <span>

namespace tvo {

// The image lists of both programs. Each list is a small table from the number
// or key that the windows use to one drawing of a fixed size.
enum class PictureList {
    GameLogImages,     // the game log's row pictures, 1..43, 14 x 14
    DieImages,         // the big die: 1 = twenty-sided die, 2..7 = gear dice 1..6, 96 x 96
    DieIcons,          // driver card gears: 1..6 allowed, 7..12 greyed, 24 x 24
    DriverCardImages,  // wear points whole and slashed, stop lights, tire types, repair
    MoveButtonImages,  // arrows of the move buttons 0..2
    ResultsImages,     // title and trophies of the podium window
    MissingImages,     // stock team (1) and driver (2) pictures, 32 x 24
    ToolBarImages,     // the game's toolbar, 16 x 16
    VekToolbarImages,  // the designer's two toolbars, 16 x 16
    CursorImages,      // pointer pictures of both track views, 32 x 32
    WindowImages,      // splash, start window choices and maker logo
    ProgramIcons,      // the two programs and their two file types, 32 x 32
};

// How a table entry is made from its drawing.
enum class PictureEffect {
    None,
    Slashed,  // struck through: a point that is spent or about to be
    Greyed,   // not available this turn
};

// One entry of an image list. Entries the windows address only by key have
// number NoNumber; every entry has a key, which the contact sheet shows.
struct PictureEntry {
    static constexpr int NoNumber = -1;
    int number;
    const char* key;
    const char* file;  // below the resource folder ":/pictures/"
    int width;         // logical pixels
    int height;
    PictureEffect effect = PictureEffect::None;
};

// The entries of one list, in list order.
std::span<const PictureEntry> pictureTable(PictureList list);

// The entry with that number or key, or nullptr when the list has none.
const PictureEntry* findPicture(PictureList list, int number);
const PictureEntry* findPicture(PictureList list, const QString& key);

// A readable name of the list, for messages and the contact sheet.
QString pictureListName(PictureList list);

// Every list, in the order above.
std::span<const PictureList> allPictureLists();

} // namespace tvo

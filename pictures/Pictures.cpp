/*
 * Turns a list and a number or key into pixmaps, icons and cursors for the windows. A request is
 * looked up in the tables and the row found goes to the renderer; most functions only fix which
 * list is searched. A picture that isn't found gives a null pixmap or an icon without pictures
 * instead of an error. Single pixmaps and toolbar icons come through the renderer's cache, while
 * program icons are drawn anew on each call.
 */
#include "pictures/Pictures.h"

#include "pictures/PictureRenderer.h"

#include <array>

namespace tvo {
namespace {

// Takes the search result as it is, so nullptr is allowed. A drawing that cannot be read also ends
// in a null pixmap, so callers cannot tell the two cases apart.
QPixmap render(const PictureEntry* entry, qreal dpr)
{
    return entry ? renderPicture(*entry, dpr) : QPixmap();
}

// Coordinates count from the top left of the 32 x 32 pointer picture and are not scaled with dpr.
struct HotSpot {
    const char* key;
    int x;
    int y;
};

// Where each pointer picture points: the lens centre of the magnifier, the
// middle of the move and turn pictures, the foot of the flag pole, the pen tip.
constexpr std::array HotSpots = {
    HotSpot{"ZoomView", 13, 13},      HotSpot{"TranslateView", 16, 16},
    HotSpot{"TranslateSpace", 16, 16}, HotSpot{"RotateSpace", 16, 16},
    HotSpot{"TranslateTrack", 16, 16}, HotSpot{"RotateTrack", 16, 16},
    HotSpot{"EditCorner", 6, 29},      HotSpot{"EditPolyVertex", 3, 29},
    HotSpot{"Resize", 16, 16},
};

// Edge lengths in pixels of the square program icon. Each is drawn separately from the SVG rather
// than scaled from a larger bitmap.
constexpr std::array IconSizes = {16, 24, 32, 48, 64, 128, 256};

} // namespace

QPixmap picture(PictureList list, int number, qreal dpr) { return render(findPicture(list, number), dpr); }

QPixmap picture(PictureList list, const QString& key, qreal dpr) { return render(findPicture(list, key), dpr); }

QIcon pictureIcon(PictureList list, const QString& key)
{
    QIcon icon;
    if (const PictureEntry* entry = findPicture(list, key)) {
        // Two densities let QIcon serve normal and double-density screens: a 16 x 16 row adds
        // pixmaps of 16 and 32 device pixels.
        icon.addPixmap(renderPicture(*entry, 1.0));
        icon.addPixmap(renderPicture(*entry, 2.0));
    }
    return icon;
}

QPixmap gameLogImage(int index, qreal dpr) { return picture(PictureList::GameLogImages, index, dpr); }

QPixmap gameLogImage(const QString& key, qreal dpr) { return picture(PictureList::GameLogImages, key, dpr); }

// The index is the picture number, one above the gear die: gear die 3 is index 4, and index 1 is
// the twenty-sided die. dieIcon below has no such shift.
QPixmap dieImage(int index, qreal dpr) { return picture(PictureList::DieImages, index, dpr); }

QPixmap dieIcon(int index, qreal dpr) { return picture(PictureList::DieIcons, index, dpr); }

// Odd numbers are whole symbols and the next even number is the same symbol slashed: 1 is Tire, 2
// is SlashedTire.
QPixmap driverCardImage(int index, qreal dpr) { return picture(PictureList::DriverCardImages, index, dpr); }

QPixmap driverCardImage(const QString& key, qreal dpr) { return picture(PictureList::DriverCardImages, key, dpr); }

QPixmap tireTypeImage(int tireType, qreal dpr)
{
    static constexpr std::array Keys = {"HardTires", "SoftTires", "WetTires"};
    // Tested before the array is indexed; types such as 0 or 4 give a null pixmap. Type 2 reads
    // Keys[1], "SoftTires".
    if (tireType < 1 || tireType > static_cast<int>(Keys.size()))
        return {};
    return driverCardImage(QLatin1String(Keys[tireType - 1]), dpr);
}

QPixmap moveButtonImage(int index, qreal dpr) { return picture(PictureList::MoveButtonImages, index, dpr); }

QPixmap resultsImage(const QString& key, qreal dpr) { return picture(PictureList::ResultsImages, key, dpr); }

QPixmap missingImage(int index, qreal dpr) { return picture(PictureList::MissingImages, index, dpr); }

QPixmap toolBarImage(const QString& key, qreal dpr) { return picture(PictureList::ToolBarImages, key, dpr); }

QIcon toolBarIcon(const QString& key) { return pictureIcon(PictureList::ToolBarImages, key); }

QPixmap vekToolbarImage(const QString& key, qreal dpr) { return picture(PictureList::VekToolbarImages, key, dpr); }

QIcon vekToolbarIcon(const QString& key) { return pictureIcon(PictureList::VekToolbarImages, key); }

QPixmap cursorImage(const QString& key, qreal dpr) { return picture(PictureList::CursorImages, key, dpr); }

QPoint cursorHotSpot(const QString& key)
{
    for (const HotSpot& h : HotSpots)
        if (key == QLatin1String(h.key))
            return {h.x, h.y};
    // An unknown key gives (0, 0), the top left corner.
    return {};
}

QCursor pictureCursor(const QString& key, qreal dpr)
{
    const QPixmap pixmap = cursorImage(key, dpr);
    // Covers both an unknown key and an unreadable drawing, so the caller always gets a usable
    // cursor.
    if (pixmap.isNull())
        return QCursor(Qt::ArrowCursor);
    const QPoint hot = cursorHotSpot(key);
    return QCursor(pixmap, hot.x(), hot.y());
}

QPixmap windowImage(const QString& key, qreal dpr) { return picture(PictureList::WindowImages, key, dpr); }

// Draws every size in IconSizes without the pixmap cache, so keep the icon rather than asking for
// it repeatedly. The factor is 1.0 because the sizes are already device pixels.
QIcon programIcon(const QString& key)
{
    QIcon icon;
    if (const PictureEntry* entry = findPicture(PictureList::ProgramIcons, key))
        for (int size : IconSizes)
            icon.addPixmap(QPixmap::fromImage(renderPictureImage(*entry, size, size, 1.0)));
    return icon;
}

QPixmap programIconImage(const QString& key, qreal dpr) { return picture(PictureList::ProgramIcons, key, dpr); }

// Gives the resource path without rendering, or a null string for an unknown key.
QString programIconSource(const QString& key)
{
    const PictureEntry* entry = findPicture(PictureList::ProgramIcons, key);
    return entry ? pictureSourcePath(*entry) : QString();
}

} // namespace tvo

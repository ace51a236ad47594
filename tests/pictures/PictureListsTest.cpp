/*
 * Checks the picture lists against tables of the numbers, keys and sizes that callers ask for. Two
 * tables drive the main test: one gives a single size for a whole group of pictures, the other a
 * size per key. Both feed one helper that compares a 1x and a 2x rendering of the same picture.
 * The remaining tests cover the named accessors, lookups that must find nothing, the consistency
 * of the tables themselves, and the visible difference between paired pictures. A GUI application
 * has to exist before the first pixmap is made, so the fixture sets it up for the suite.
 */
#include "pictures/GuiApp.h"

#include "pictures/Pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <QSvgRenderer>

#include <vector>

namespace tvo {
namespace {

// One list with the lookups that must succeed in it. Numbers and keys are tried separately and
// need not name the same pictures; either may be empty, as the keys are for DieImages.
struct Expected {
    PictureList list;
    std::vector<int> numbers;
    std::vector<const char*> keys;
    QSize size;  // the size every listed picture must have
};

// Both ends are included, so range(1, 7) gives seven numbers; a last below first gives an empty
// vector.
std::vector<int> range(int first, int last)
{
    std::vector<int> v;
    for (int i = first; i <= last; ++i)
        v.push_back(i);
    return v;
}

// What the windows ask for, list by list.
std::vector<Expected> expectations()
{
    // The driver card numbers are spelled out because they jump from 12 to 15; the lookup of 13 is
    // expected to fail in a later test.
    return {
        {PictureList::GameLogImages, range(1, 43), {"ExpandRound", "CollapseRound"}, {14, 14}},
        {PictureList::DieImages, range(1, 7), {}, {96, 96}},
        {PictureList::DieIcons, range(1, 12), {}, {24, 24}},
        {PictureList::DriverCardImages,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 17, 18},
         {"Tire", "SlashedTire", "Brake", "SlashedBrake", "Fuel", "SlashedFuel", "Body", "SlashedBody", "Engine",
          "SlashedEngine", "RoadHolding", "SlashedRoadHolding", "Spinout", "SlashedSpinout", "Explosion",
          "SlashedExplosion", "Stop", "GreyStop", "Repair"},
         {20, 20}},
        {PictureList::MoveButtonImages, range(0, 2), {}, {16, 16}},
        {PictureList::MissingImages, range(1, 2), {}, {32, 24}},
        {PictureList::ToolBarImages,
         {},
         {"ZoomView", "TranslateView", "RefreshView", "CenterView", "CenterCar", "HideCars", "TrackInfo", "Select",
          "SaveGame", "LoadGame", "NewGame", "CheckMail", "GameRules", "Options", "SendMail", "DriverComment"},
         {16, 16}},
        {PictureList::VekToolbarImages,
         {},
         {"New3Lane",       "New4Lane",     "LoadTrack",      "SaveTrack",    "TrackInfo",     "RefreshView",
          "CenterView",     "CenterSpace",  "ZoomView",       "TranslateView", "TranslateSpace", "RotateSpace",
          "TranslateTrack", "RotateTrack",  "EditCorner",     "PolyMode",     "AddSpace",      "DeleteSpace",
          "ResetSpace",     "ChangeCOR",    "ScaleSpaceUp",   "ScaleSpaceDown", "PrimarySpace", "NextSpace",
          "AdjacentSpace",  "GridFine",     "GridMedium",     "GridCoarse",   "Options",       "NewPoly",
          "NewRectangle",   "NewRoad",      "EditPolyVertex", "TranslatePoly", "RotatePoly",   "DeletePoly",
          "PolyFillcolor",  "PolyOutline",  "PolyFront",      "PolyForward",  "PolyBackward",  "PolyBack"},
         {16, 16}},
        {PictureList::CursorImages,
         {},
         {"ZoomView", "TranslateView", "TranslateSpace", "RotateSpace", "TranslateTrack", "RotateTrack", "EditCorner",
          "EditPolyVertex", "Resize"},
         {32, 32}},
        {PictureList::ProgramIcons, {}, {"Torvalo", "TVO_Vek", "GameFile", "TrackFile"}, {32, 32}},
    };
}

// Pictures whose sizes differ within their list, each at its control's size.
struct Sized {
    PictureList list;
    const char* key;
    QSize size;
};
// Looked up by key only. To cover a picture with a size of its own, add a row here, since a row of
// expectations() applies one size to everything it names.
const Sized SizedPictures[] = {
    {PictureList::DriverCardImages, "HardTires", {37, 20}},
    {PictureList::DriverCardImages, "SoftTires", {23, 20}},
    {PictureList::DriverCardImages, "WetTires", {27, 20}},
    {PictureList::ResultsImages, "RaceResults", {400, 128}},
    {PictureList::ResultsImages, "GoldTrophy", {150, 199}},
    {PictureList::ResultsImages, "SilverTrophy", {125, 166}},
    {PictureList::ResultsImages, "BronzeTrophy", {100, 133}},
    {PictureList::WindowImages, "Splash", {400, 228}},
    {PictureList::WindowImages, "StartLogo", {200, 64}},
    {PictureList::WindowImages, "StartNew", {200, 64}},
    {PictureList::WindowImages, "StartLoad", {200, 64}},
    {PictureList::WindowImages, "StartLoadLast", {200, 64}},
    {PictureList::WindowImages, "StartCheckEmail", {200, 64}},
    {PictureList::WindowImages, "MakerLogo", {104, 101}},
    {PictureList::WindowImages, "VekSplash", {400, 228}},
    {PictureList::WindowImages, "PrevTeams", {17, 17}},
    {PictureList::WindowImages, "NextTeams", {17, 17}},
};

// A picture is there when it has its logical size at both ratios and draws something.
void expectPicture(const QPixmap& pm1, const QPixmap& pm2, QSize size, const QString& what)
{
    // A failed ASSERT leaves only this helper, so the calling loop still goes on to the next
    // picture. The size and pixel checks below need pixmaps that are not null.
    ASSERT_FALSE(pm1.isNull()) << what.toStdString();
    ASSERT_FALSE(pm2.isNull()) << what.toStdString();
    // The logical size is the pixel size divided by the device pixel ratio: 32x32 pixels at ratio
    // 2 count as 16x16.
    EXPECT_EQ(pm1.deviceIndependentSize().toSize(), size) << what.toStdString();
    EXPECT_EQ(pm2.deviceIndependentSize().toSize(), size) << what.toStdString();
    // Pins the real pixel count as well. A 16x16 pixmap left at ratio 1 would pass the logical
    // check but fail here, where 32x32 is wanted.
    EXPECT_EQ(pm2.size(), size * 2) << what.toStdString();
    const QImage image = pm2.toImage();
    // Each comparison adds 0 or 1, so this counts the pixels that are more than about half opaque.
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) > 128;
    // More than a twentieth of the area must be covered. A 16x16 picture has 32 * 32 = 1024 pixels
    // at 2x, and 1024 / 20 is 51, so at least 52 must be opaque.
    EXPECT_GT(opaque, image.width() * image.height() / 20) << what.toStdString() << " is nearly empty";
}

class PictureListsTest : public ::testing::Test {
protected:
    // GoogleTest calls this once, before the first test of the suite, so the tests share one
    // application.
    static void SetUpTestSuite() { test::ensureGuiApp(); }
};

TEST_F(PictureListsTest, EveryNumberAndKeyInUseResolvesAtItsSize)
{
    // The returned vector lives until the loop ends, so the references into it stay valid.
    for (const Expected& e : expectations()) {
        const QString name = pictureListName(e.list);
        for (int n : e.numbers)
            expectPicture(picture(e.list, n, 1.0), picture(e.list, n, 2.0), e.size,
                          name + " #" + QString::number(n));
        for (const char* k : e.keys)
            expectPicture(picture(e.list, k, 1.0), picture(e.list, k, 2.0), e.size, name + " " + k);
    }
    for (const Sized& s : SizedPictures)
        expectPicture(picture(s.list, s.key, 1.0), picture(s.list, s.key, 2.0), s.size,
                      pictureListName(s.list) + " " + s.key);
}

TEST_F(PictureListsTest, NamedAccessorsAgreeWithTheTables)
{
    // Ties each key to its number: the two named pictures are the last two of the 43 in the list.
    EXPECT_EQ(gameLogImage("ExpandRound").toImage(), gameLogImage(42).toImage());
    EXPECT_EQ(gameLogImage("CollapseRound").toImage(), gameLogImage(43).toImage());
    EXPECT_EQ(driverCardImage("SlashedExplosion").toImage(), driverCardImage(18).toImage());
    // The width tells the tire types apart: 23 belongs to SoftTires, while HardTires is 37 wide
    // and WetTires 27.
    EXPECT_EQ(tireTypeImage(2).size(), QSize(23, 20));
    // The icon is asked for 16x16 logical pixels at ratio 2, and size() counts device pixels,
    // hence 32x32.
    EXPECT_EQ(toolBarIcon("SaveGame").pixmap(QSize(16, 16), 2.0).size(), QSize(32, 32));
    EXPECT_FALSE(programIcon("Torvalo").pixmap(256, 256).isNull());
    EXPECT_EQ(programIconSource("TrackFile"), QStringLiteral(":/pictures/app/track-file.svg"));
    EXPECT_EQ(cursorHotSpot("EditCorner"), QPoint(6, 29));
    EXPECT_EQ(pictureCursor("RotateSpace").shape(), Qt::BitmapCursor);
}

TEST_F(PictureListsTest, UnknownNumbersAndKeysGiveNoPicture)
{
    // The numbers tried from here on lie just outside a list's range or, like driver card 13, in a
    // gap within it.
    EXPECT_TRUE(gameLogImage(0).isNull());  // icon number 0 means no picture
    EXPECT_TRUE(gameLogImage(44).isNull());
    EXPECT_TRUE(gameLogImage(-1).isNull());
    EXPECT_TRUE(dieImage(8).isNull());
    EXPECT_TRUE(driverCardImage(13).isNull());
    EXPECT_TRUE(tireTypeImage(0).isNull());
    EXPECT_TRUE(tireTypeImage(4).isNull());
    EXPECT_TRUE(moveButtonImage(3).isNull());
    EXPECT_TRUE(toolBarImage("MailSeparator").isNull());
    EXPECT_TRUE(toolBarImage("savegame").isNull());  // keys compare exactly
    EXPECT_TRUE(toolBarIcon("Nothing").isNull());
    // Select is a tool bar key but no cursor key; a cursor lookup that finds nothing falls back to
    // the arrow.
    EXPECT_EQ(pictureCursor("Select").shape(), Qt::ArrowCursor);
    EXPECT_TRUE(programIconSource("Other").isEmpty());
    EXPECT_FALSE(gameLogImage(1, 0.0).isNull());  // a nonsense ratio renders at 1x
}

TEST_F(PictureListsTest, EveryTableEntryHasAValidSourceAndAUniqueKey)
{
    for (PictureList list : allPictureLists()) {
        // Fresh sets for each list, because uniqueness holds only within one: ZoomView is a key in
        // both tool bar lists and in the cursor list.
        QSet<QString> keys;
        QSet<int> numbers;
        for (const PictureEntry& e : pictureTable(list)) {
            const QString what = pictureListName(list) + " " + e.key;
            // The renderer is invalid when the resource is missing or does not parse as SVG, so a
            // wrong file name in a table fails here.
            EXPECT_TRUE(QSvgRenderer(QStringLiteral(":/pictures/") + e.file).isValid()) << what.toStdString();
            EXPECT_FALSE(keys.contains(e.key)) << what.toStdString();
            keys.insert(e.key);
            // NoNumber marks entries reached by key alone. Several entries may carry it, so it
            // must stay out of the duplicate check.
            if (e.number != PictureEntry::NoNumber) {
                EXPECT_FALSE(numbers.contains(e.number)) << what.toStdString();
                numbers.insert(e.number);
            }
        }
    }
}

// Counts clearly coloured pixels that are more than half opaque. Saturation runs from 0 to 255 and
// is 0 for pure grey: (200, 100, 100) has about 127 and counts, (200, 180, 180) has about 25 and
// does not.
int saturatedPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.alpha() > 128 && c.hsvSaturation() > 60;
        }
    return count;
}

TEST_F(PictureListsTest, SlashedAndGreyedFormsDifferFromTheWholeOnes)
{
    // Each slashed or grey form has the number right after its whole form. The step from 11 to 15
    // passes over the unused 13 and 14.
    for (int whole : {1, 3, 5, 7, 9, 11, 15, 17})
        EXPECT_NE(driverCardImage(whole).toImage(), driverCardImage(whole + 1).toImage()) << whole;
    // Icons 1 to 6 are the coloured forms and 7 to 12 the greyed ones in the same order, so gear 2
    // pairs with icon 8.
    for (int gear = 1; gear <= 6; ++gear) {
        EXPECT_GT(saturatedPixels(dieIcon(gear).toImage()), 50) << gear;
        EXPECT_EQ(saturatedPixels(dieIcon(gear + 6).toImage()), 0) << gear;
    }
    EXPECT_GT(saturatedPixels(driverCardImage("Stop").toImage()), saturatedPixels(driverCardImage("GreyStop").toImage()));
}

} // namespace
} // namespace tvo

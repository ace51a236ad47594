/*
 * Builds the card's labels once at fixed pixel places and afterwards updates their pictures,
 * texts, colours and visibility. refresh() and mirror() both pass the car's record through card_,
 * which yields a DriverCardFace, and showFace() lays that face on the labels. mirror() needs an
 * earlier refresh() to know which car is shown. Presses go to the engine and are then signalled;
 * the card does not redraw itself, so the change shows with the next refresh() or mirror(). Where
 * labels overlap, the one made later lies on top, which makes the order of building matter.
 */
#include "game/view/QtDriverCard.h"

#include "game/engine/RaceEngine.h"
#include "game/files/RaceClass.h"
#include "game/view/QtClickLabel.h"
#include "pictures/Pictures.h"
#include "platform/QtColor.h"

namespace tvo {

namespace {

constexpr int CardWidth = 405;
constexpr int CardHeight = 137;
constexpr int GearSize = 24;
constexpr int GearFrameSize = 28;
constexpr int GearFrameBorder = 3;
constexpr int GearFrameTop = 2;
constexpr int SymbolSize = 20;
constexpr int NameFontPixels = 11;
constexpr int CarPictureWidth = 32;
constexpr int CarPictureHeight = 24;
// Positions 0 to 8 form the first row of a kind; the second row starts at position 9.
constexpr int FirstRowLength = 9;

// Slot 0 is a filler in this and the following gear tables, so a gear number is its own index.
constexpr std::array<int, 7> GearLeft{0, 4, 54, 106, 158, 210, 262};
// The frame starts a little left of its picture. For gear 2 it covers 52 to 79 and the picture 54
// to 77, so the three pixel border reaches one pixel under the picture on each side.
constexpr std::array<int, 7> GearFrameLeft{0, 1, 52, 104, 156, 208, 260};
constexpr std::array<BgrColor, 7> GearFrameColor{0, 0x00FFFF, 0x0080FF, 0x0000FF, 0x008000, 0x800080, 0xFF0000};
constexpr std::array<const char*, 7> DefaultGearTips{
    "", "1st Gear, 1-2", "2nd Gear, 2-4", "3rd Gear, 4-8", "4th Gear, 7-12", "5th Gear, 11-20", "6th Gear, 21-30"};

// Tip and left edge of one tire type's picture. The places overlap, since the pictures share one
// spot on the card and are shown or hidden by the face.
struct TireTypePlace {
    const char* tip;
    int left;
};
// Slot 0 is a filler, so the tire type is the index.
constexpr std::array<TireTypePlace, 4> TireTypes{{
    {"", 0},
    {"Hard Tires Selected", 312},
    {"Soft Tires Selected", 325},
    {"Wet Tires Selected", 320},
}};

// Where a row of wear symbols lies and what its symbols say.
struct RowPlace {
    const char* name;
    int top;
    bool fromRight; // body, engine and road holding run to the left from the right edge
    const char* firstTip;
    const char* tip;
};
// Must stay in the order of WearRow, because the row number indexes this table, wearPic_ and the
// face's symbols alike.
constexpr std::array<RowPlace, WearRowCount> RowPlaces{{
    {"TirePic", 64, false, "Spin Out!", "Tire Wear Point"},
    {"BrakePic", 88, false, "Brake Wear Point (Click to use)", "Brake Wear Point (Click to use)"},
    {"FuelPic", 112, false, "Fuel Wear Point", "Fuel Wear Point"},
    {"BodyworkPic", 64, true, "Crash!", "Bodywork Wear Point"},
    {"EnginePic", 88, true, "Engine Failure!", "Engine Wear Point"},
    {"RoadHoldPic", 112, true, "Crash!", "Road Holding Wear Point"},
}};

// Positions 9 to 14 lie four pixels lower and half a symbol inward, over positions 1 to 7.
QRect symbolPlace(const RowPlace& row, int position)
{
    const bool second = position >= FirstRowLength;
    const int step = SymbolSize * (second ? position - FirstRowLength : position);
    // Position 3 lies at 60 in a row from the left and at 324 in one from the right. Position 10
    // is the second of the upper layer, so its step is 20 and it lies at 50 or 334.
    const int left = row.fromRight ? (second ? 354 - step : 384 - step) : (second ? 30 + step : step);
    return {left, row.top + (second ? 4 : 0), SymbolSize, SymbolSize};
}

// Sets the picture only when it changes, so that a mirror after every engine call costs little.
void setPicture(QLabel* label, const QPixmap& picture)
{
    // Copies of one pixmap share a cache key, so this compares identity and not pixels: the same
    // picture loaded twice counts as a change.
    if (label->pixmap().cacheKey() != picture.cacheKey())
        label->setPixmap(picture);
}

// Shows only on a widget that fills its own background, which buildNames() turns on for the two
// colour boxes.
void fill(QWidget* widget, BgrColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    widget->setPalette(palette);
}

void setTextColour(QLabel* label, BgrColor colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, toQColor(colour));
    label->setPalette(palette);
}

// Yields a picture in every case, which keeps the picture lists in step with the car numbers. No
// file, a missing file and an unreadable one all leave the pixmap null and end in the stock
// picture.
QPixmap loadCarPicture(const std::optional<std::filesystem::path>& file, int stock)
{
    QPixmap picture;
    if (file)
        picture.load(QString::fromStdString(file->string()));
    if (picture.isNull())
        return missingImage(stock);
    // Squeezes other sizes to 32 by 24 without keeping their proportions, so a square picture
    // comes out flattened.
    if (picture.size() != QSize(CarPictureWidth, CarPictureHeight))
        picture = picture.scaled(CarPictureWidth, CarPictureHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return picture;
}

} // namespace

QtDriverCard::QtDriverCard(RaceEngine& engine, QWidget* parent) : QFrame(parent), engine_(engine)
{
    setObjectName(QStringLiteral("DriverCardFrm"));
    setFrameShape(QFrame::NoFrame);
    setFixedSize(CardWidth, CardHeight);
    buildNames();
    buildGears();
    buildTiresAndStops();
    buildWearRows();
}

// Makes a hidden label owned by the card. Callers show the parts that are always visible; the
// others wait for the first face, so an unused card shows no wear symbols or stop lights.
QtClickLabel* QtDriverCard::makePicture(const QString& name, const QRect& place, const QString& tip)
{
    auto* picture = new QtClickLabel(this);
    picture->setObjectName(name);
    picture->setGeometry(place);
    picture->setToolTip(tip);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->hide();
    return picture;
}

// The names are made after the colour boxes, or the filled boxes would cover them.
void QtDriverCard::buildNames()
{
    teamImage_ = makePicture(QStringLiteral("TeamImage"), {0, 36, 32, 24}, QStringLiteral("Team Logo"));
    driverImage_ = makePicture(QStringLiteral("DriverImage"), {224, 36, 32, 24}, QStringLiteral("Driver's Picture"));
    teamColorBox_ = makePicture(QStringLiteral("TeamColorBox"), {32, 36, 193, 25}, {});
    driverColorBox_ = makePicture(QStringLiteral("DriverColorBox"), {256, 36, 149, 25}, {});
    QFont bold = font();
    bold.setPixelSize(NameFontPixels);
    bold.setBold(true);
    teamNameLbl_ = makePicture(QStringLiteral("TeamNameLbl"), {36, 42, 184, 13}, QStringLiteral("Team Name"));
    driverNameLbl_ = makePicture(QStringLiteral("DriverNameLbl"), {260, 42, 141, 13}, QStringLiteral("Driver's name"));
    for (QLabel* box : {teamColorBox_, driverColorBox_}) {
        box->setAutoFillBackground(true);
        box->show();
    }
    for (QLabel* name : {teamNameLbl_, driverNameLbl_}) {
        name->setFont(bold);
        name->show();
    }
    teamNameLbl_->setWordWrap(true);
    teamImage_->show();
    driverImage_->show();
}

void QtDriverCard::buildGears()
{
    for (int g = 1; g <= MaxGears; ++g) {
        const auto i = static_cast<std::size_t>(g);
        // Made before its gear picture so that the picture stays on top.
        auto* frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("GearFrame%1").arg(g));
        frame->setGeometry(GearFrameLeft[i], GearFrameTop, GearFrameSize, GearFrameSize);
        frame->setStyleSheet(QStringLiteral("QFrame { border: %1px solid %2; }")
                                 .arg(GearFrameBorder)
                                 .arg(toQColor(GearFrameColor[i]).name()));
        frame->hide();
        gearFrame_[i] = frame;
        gearImage_[i] = makePicture(QStringLiteral("GearImage%1").arg(g), {GearLeft[i], 4, GearSize, GearSize},
                                    QString::fromUtf8(DefaultGearTips[i]));
        // A starting picture, replaced by the icon the face names as soon as a car is shown.
        gearImage_[i]->setPixmap(dieIcon(g + MaxGears, devicePixelRatioF()));
        // Captures the gear by value, as the loop variable is gone when the press comes.
        gearImage_[i]->setPressHandler([this, g](Qt::MouseButton button) {
            if (button != Qt::LeftButton)
                return;
            engine_.SelectGear(g);
            emit engineCalled();
        });
        gearImage_[i]->show();
    }
}

void QtDriverCard::buildTiresAndStops()
{
    for (int t = 1; t <= TireTypeCount; ++t) {
        const TireTypePlace& place = TireTypes[static_cast<std::size_t>(t)];
        QLabel* image = makePicture(QStringLiteral("TireTypeImage%1").arg(t), {place.left, 6, 37, 20},
                                    QString::fromUtf8(place.tip));
        image->setPixmap(tireTypeImage(t, devicePixelRatioF()));
        // Replaces the nominal 37 by 20 with the picture's size in logical pixels. A picture of 74
        // by 40 pixels with a device ratio of 2 gives a label of 37 by 20.
        image->resize(image->pixmap().deviceIndependentSize().toSize());
        tireTypeImage_[static_cast<std::size_t>(t)] = image;
    }
    for (int r = 0; r < 2; ++r) {
        QLabel* repair = makePicture(QStringLiteral("RepairPic%1").arg(r), {364 + 20 * r, 6, SymbolSize, SymbolSize},
                                     QStringLiteral("Repair Point"));
        repair->setPixmap(driverCardImage(QStringLiteral("Repair"), devicePixelRatioF()));
        repairPic_[static_cast<std::size_t>(r)] = repair;
    }
    // The lights get no picture here; showFace() sets one before it makes them visible. Their tops
    // of 64, 88 and so on match those of the wear rows. Light 0 reads "1 stop remaining", light 1
    // "2 stops remaining".
    for (int s = 0; s < StopLightCount; ++s)
        stopPic_[static_cast<std::size_t>(s)] =
            makePicture(QStringLiteral("StopPic%1").arg(s), {192, 64 + 24 * s, SymbolSize, SymbolSize},
                        QStringLiteral("When lit, driver has %1 stop%2 remaining").arg(s + 1).arg(s == 0 ? "" : "s"));
}

void QtDriverCard::buildWearRows()
{
    // The second row of a kind is made last, so that it lies over the first.
    for (int pass = 0; pass < 2; ++pass) {
        for (int row = 0; row < WearRowCount; ++row) {
            const RowPlace& place = RowPlaces[static_cast<std::size_t>(row)];
            const int from = pass == 0 ? 0 : FirstRowLength;
            const int to = pass == 0 ? FirstRowLength : DriverCardPoints;
            for (int p = from; p < to; ++p) {
                // Object names join kind and position, as in "TirePic0". Position 0 carries the
                // kind's first tip, which for tires is "Spin Out!".
                QtClickLabel* symbol = makePicture(QStringLiteral("%1%2").arg(QString::fromUtf8(place.name)).arg(p),
                                                   symbolPlace(place, p),
                                                   QString::fromUtf8(p == 0 ? place.firstTip : place.tip));
                wearPic_[static_cast<std::size_t>(row)][static_cast<std::size_t>(p)] = symbol;
            }
        }
    }
    // Brake symbols alone react to presses. Both layers get a handler, since where they overlap
    // the upper symbol receives the press; a hidden symbol receives none, so the one beneath it
    // can still be pressed.
    for (int p = 0; p < DriverCardPoints; ++p)
        wearPic_[static_cast<std::size_t>(WearRow::Brakes)][static_cast<std::size_t>(p)]->setPressHandler(
            [this, p](Qt::MouseButton button) {
                if (button != Qt::LeftButton)
                    return;
                engine_.BrakePicClick(p);
                emit engineCalled();
            });
}

void QtDriverCard::setGearToolTips(const RaceClass& raceClass)
{
    // The smaller count bounds the loop, so a class with more gears than the card has does not run
    // past the picture array.
    for (int g = 1; g <= std::min(raceClass.NumGears, MaxGears); ++g) {
        QtClickLabel* gear = gearImage_[static_cast<std::size_t>(g)];
        gear->setToolTip(QString::fromStdString(raceClass.GearToolTip[static_cast<std::size_t>(g)]));
        gear->show();
    }
}

// Each car adds one entry to both lists, so the index is the car number. The labels keep their old
// pictures until the next face is shown.
void QtDriverCard::setCarPictures(const std::vector<CarPictureFiles>& pictures)
{
    teamImages_.clear();
    driverImages_.clear();
    for (const CarPictureFiles& files : pictures) {
        teamImages_.push_back(loadCarPicture(files.team, 1));
        driverImages_.push_back(loadCarPicture(files.driver, 2));
    }
}

// Empties the labels as well as the lists, so no picture of an earlier race stays up while no face
// is drawn.
void QtDriverCard::clearCarPictures()
{
    teamImages_.clear();
    driverImages_.clear();
    teamImage_->clear();
    driverImage_->clear();
}

// A car outside the list, as when no pictures were set yet, gets the stock picture instead of an
// invalid access.
QPixmap QtDriverCard::carPicture(const std::vector<QPixmap>& pictures, int car, int stock) const
{
    if (car >= 0 && car < static_cast<int>(pictures.size()))
        return pictures[static_cast<std::size_t>(car)];
    return missingImage(stock, devicePixelRatioF());
}

void QtDriverCard::refresh(int car)
{
    // The record must be read into card_ first, because shown() builds the face from it together
    // with the turn's controls.
    card_.refresh(engine_.race(), car);
    showFace(card_.shown(engine_.race(), engine_.controls()));
}

void QtDriverCard::mirror(const TurnControls& controls)
{
    // Before the first refresh() the car is -1 and there is no record to draw.
    const int car = card_.drawn().car;
    if (car < 0)
        return;
    // The card follows the record at once, also where no refresh was asked for: the wear of
    // a shift made after the card was last drawn shows with the roll that made it.
    card_.refresh(engine_.race(), car);
    showFace(card_.shown(engine_.race(), controls));
}

// Sets the visibility of every gear frame, tire type, repair point, light and wear symbol, shown
// or not, so nothing of the previously shown car is left over.
void QtDriverCard::showFace(const DriverCardFace& face)
{
    showNames(face);
    // Read anew on each call, so the pictures fit the screen the card is on now.
    const qreal dpr = devicePixelRatioF();
    for (int g = 1; g <= MaxGears; ++g) {
        const auto i = static_cast<std::size_t>(g);
        setPicture(gearImage_[i], dieIcon(face.gearIcon[i], dpr));
        gearFrame_[i]->setVisible(face.gearFramed[i]);
    }
    for (int t = 1; t <= TireTypeCount; ++t)
        tireTypeImage_[static_cast<std::size_t>(t)]->setVisible(face.tireType[static_cast<std::size_t>(t)]);
    for (QLabel* repair : repairPic_)
        repair->setVisible(face.repairShown);
    for (int s = 0; s < StopLightCount; ++s) {
        const StopLight& light = face.stops[static_cast<std::size_t>(s)];
        QLabel* stop = stopPic_[static_cast<std::size_t>(s)];
        setPicture(stop, driverCardImage(light.lit ? QStringLiteral("Stop") : QStringLiteral("GreyStop"), dpr));
        stop->setVisible(light.visible);
    }
    showWearRows(face);
}

void QtDriverCard::showNames(const DriverCardFace& face)
{
    teamNameLbl_->setText(QString::fromStdString(face.teamName));
    driverNameLbl_->setText(QString::fromStdString(face.driverName));
    setTextColour(teamNameLbl_, face.teamTextColor);
    setTextColour(driverNameLbl_, face.driverTextColor);
    fill(teamColorBox_, face.teamColor);
    fill(driverColorBox_, face.driverColor);
    // Looked up by the face's car, so names and pictures change together. The last argument picks
    // the stock picture: 1 for the team, 2 for the driver.
    setPicture(teamImage_, carPicture(teamImages_, face.car, 1));
    setPicture(driverImage_, carPicture(driverImages_, face.car, 2));
}

void QtDriverCard::showWearRows(const DriverCardFace& face)
{
    const qreal dpr = devicePixelRatioF();
    for (int row = 0; row < WearRowCount; ++row) {
        for (int p = 0; p < DriverCardPoints; ++p) {
            const WearSymbol& symbol = face.symbol(static_cast<WearRow>(row), p);
            QtClickLabel* picture = wearPic_[static_cast<std::size_t>(row)][static_cast<std::size_t>(p)];
            // Picture 0 stands for no picture to set: the label keeps its last one, and the
            // visible flag alone decides whether it is seen.
            if (symbol.picture != 0)
                setPicture(picture, driverCardImage(symbol.picture, dpr));
            picture->setVisible(symbol.visible);
        }
    }
}

} // namespace tvo

#pragma once

#include "game/engine/TurnControls.h"
#include "game/files/GameFileHost.h"
#include "game/view/DriverCard.h"

#include <QFrame>
#include <QPixmap>

#include <array>
#include <vector>

class QLabel;

namespace tvo {

class RaceEngine;
struct RaceClass;
class QtClickLabel;

// The driver card below the track view: the shown car's names on its colours, its team and
// driver pictures, the six gear pictures with the chosen gear framed, the tire type, the
// repair points, the stop lights and the rows of wear symbols. A click on a gear picture
// chooses that gear, one on a brake symbol spends or takes back that brake point; both go to
// the engine, after which engineCalled() lets the window show what changed.
class QtDriverCard : public QFrame {
    Q_OBJECT
public:
    explicit QtDriverCard(RaceEngine& engine, QWidget* parent = nullptr);

    // Draws the card for the car from its record (the engine's ShowCar and RefreshDriverCard).
    void refresh(int car);
    // Draws the shown car again from its record with what follows the turn: the gears
    // allowed, the chosen one, the costs struck through.
    void mirror(const TurnControls& controls);
    // Tool tips of the gear pictures from the race class just loaded.
    void setGearToolTips(const RaceClass& raceClass);
    // The team and driver pictures of every car, in car order; a file that is missing or
    // cannot be read shows the stock picture.
    void setCarPictures(const std::vector<CarPictureFiles>& pictures);
    void clearCarPictures();

    const DriverCard& card() const { return card_; }
    // The number of the car shown, -1 before the first.
    int shownCar() const { return card_.drawn().car; }

signals:
    void engineCalled();

private:
    void buildNames();
    void buildGears();
    void buildTiresAndStops();
    void buildWearRows();
    QtClickLabel* makePicture(const QString& name, const QRect& place, const QString& tip);
    void showFace(const DriverCardFace& face);
    void showNames(const DriverCardFace& face);
    void showWearRows(const DriverCardFace& face);
    QPixmap carPicture(const std::vector<QPixmap>& pictures, int car, int stock) const;

    RaceEngine& engine_;
    DriverCard card_;
    std::vector<QPixmap> teamImages_;
    std::vector<QPixmap> driverImages_;
    QLabel* teamColorBox_ = nullptr;
    QLabel* driverColorBox_ = nullptr;
    QLabel* teamNameLbl_ = nullptr;
    QLabel* driverNameLbl_ = nullptr;
    QLabel* teamImage_ = nullptr;
    QLabel* driverImage_ = nullptr;
    std::array<QtClickLabel*, 7> gearImage_{};
    std::array<QFrame*, 7> gearFrame_{};
    std::array<QLabel*, TireTypeCount + 1> tireTypeImage_{};
    std::array<QLabel*, 2> repairPic_{};
    std::array<QLabel*, StopLightCount> stopPic_{};
    std::array<std::array<QtClickLabel*, DriverCardPoints>, WearRowCount> wearPic_{};
};

} // namespace tvo

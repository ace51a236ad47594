#pragma once

#include "game/setup/PitOrderModel.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace tvo {

// The Pit Order dialog: the teams in the ten pit boxes, the drivers' own boxes and the
// choice of how the grid is formed. Its two buttons are its only exits.
class Torvalo_PitOrder : public QDialog {
    Q_OBJECT
public:
    // What the dialog was left with.
    enum Choice { SetStartingGrid = 1, RollForStartingGrid = 2 };

    Torvalo_PitOrder(PitOrderModel& model, QWidget* parent = nullptr);
    void render();

public slots:
    void reject() override {} // Esc does nothing

private:
    void build();
    void choose(int box, int team);

    PitOrderModel& model_;
    std::array<QLabel*, PitOrderModel::BoxCount> colours_{};
    std::array<QComboBox*, PitOrderModel::BoxCount> lists_{};
    std::array<QLabel*, PitOrderModel::BoxCount> drivers_{};
    std::array<QPushButton*, PitOrderModel::PairCount> switches_{};
    QPushButton* roll_ = nullptr;
};

} // namespace tvo

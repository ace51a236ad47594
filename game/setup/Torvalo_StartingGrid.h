#pragma once

#include "game/setup/GridModel.h"

#include <QDialog>

#include <array>

class QComboBox;
class QFrame;
class QPushButton;

namespace tvo {

class Random;

// The Starting Grid dialog: the drivers on the grid positions, chosen by hand or at random.
// "Start Game" is its only exit.
class Torvalo_StartingGrid : public QDialog {
    Q_OBJECT
public:
    Torvalo_StartingGrid(GridModel& model, Random& random, QWidget* parent = nullptr);
    void render();

public slots:
    void reject() override {} // Esc does nothing

private:
    void build();

    GridModel& model_;
    Random& random_;
    QFrame* frame_ = nullptr;
    std::array<QComboBox*, GridModel::MaxPositions> lists_{};
};

} // namespace tvo

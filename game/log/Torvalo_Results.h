#pragma once

#include "game/log/Podium.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace tvo {

// The podium at the end of a race: a black frameless window with the title picture, the
// three trophies and each place's caption and driver in white over a black shadow. OK,
// the default button, is the only way out. It centres itself over its owner when shown.
class Torvalo_Results : public QDialog {
    Q_OBJECT
public:
    explicit Torvalo_Results(QWidget* owner);

    // Writes the drivers of the podium, hiding the places the race has too few cars for.
    void fill(const Podium& podium);
    // Centred over the owner, modal; returns at once, the window closes by OK.
    void showModal();

    void reject() override {}

private:
    using PlaceLabels = std::array<QLabel*, 4>;
    void centreOverOwner();

    QLabel* raceResultsImage_;
    QLabel* goldTrophyImage_;
    QLabel* silverTrophyImage_;
    QLabel* bronzeTrophyImage_;
    PlaceLabels firstPlaceLbl_{};
    PlaceLabels secondPlaceLbl_{};
    PlaceLabels thirdPlaceLbl_{};
    QPushButton* okBtn_;
};

} // namespace tvo

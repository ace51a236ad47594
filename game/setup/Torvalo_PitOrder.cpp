/*
 * Shows the pit boxes as one column and keeps their colours, team lists and driver labels in step
 * with a PitOrderModel. The constructor builds the widgets once and renders them; after that a
 * list choice or a Switch click changes the model first and then redraws every box from it. Code
 * that changes the model elsewhere has to call render itself. The dialog ends through done() with
 * the Choice of the button pressed.
 */
#include "game/setup/Torvalo_PitOrder.h"

#include "game/setup/QtTeamPicture.h"
#include "platform/QtDialogLayout.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace tvo {
namespace {

// Tops of the pit boxes 0..9 in twips: one column from "Enter" up to "Exit".
constexpr std::array<int, PitOrderModel::BoxCount> boxTops{4200, 3360, 2520, 1680, 840, 3780, 2940, 2100, 1260, 420};
// Each button is centred on its pair: boxes 0 and 5 together span 3780 to 4635, and 4080 puts the
// 255 high button in the middle.
constexpr std::array<int, PitOrderModel::PairCount> switchTops{4080, 3240, 2400, 1560, 720};
// 15 more than the 420 between neighbouring tops, so adjacent frames overlap slightly instead of
// leaving a gap.
constexpr int BoxHeight = 435;

QLabel* boldLabel(QWidget* parent, const char* caption, int top)
{
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(QString::fromLatin1(caption) + QStringLiteral("Lbl"));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    placeTwips(label, 120, top, 735, 255);
    return label;
}

} // namespace

Torvalo_PitOrder::Torvalo_PitOrder(PitOrderModel& model, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), model_(model)
{
    setObjectName(QStringLiteral("Torvalo_PitOrder"));
    setWindowTitle(QStringLiteral("Pit Order"));
    setModal(true);
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 8.25));
    fixTwipsSize(this, 6585, 5445);
    build();
    render();
    centreOver(this, parent);
}

void Torvalo_PitOrder::build()
{
    boldLabel(this, "Exit", 120);
    boldLabel(this, "Enter", 4740);
    for (int b = 0; b < PitOrderModel::BoxCount; ++b) {
        colours_[b] = new QLabel(this);
        colours_[b]->setObjectName(controlName("PitColorLbl", b));
        colours_[b]->setFrameShape(QFrame::Box);
        placeTwips(colours_[b], 300, boxTops[b], 255, BoxHeight);
        lists_[b] = new QComboBox(this);
        lists_[b]->setObjectName(controlName("TeamNameCombo", b));
        lists_[b]->setToolTip(QStringLiteral("Select the team to occupy the pit position"));
        for (const PitTeam& team : model_.teams()) lists_[b]->addItem(QString::fromStdString(team.name));
        // activated fires only for the user's picks, so setCurrentIndex in render cannot call
        // choose again. The lists are filled once, so the order of model_.teams() must not change
        // while the dialog is open.
        connect(lists_[b], &QComboBox::activated, this, [this, b](int team) { choose(b, team); });
        drivers_[b] = new QLabel(this);
        drivers_[b]->setObjectName(controlName("DriverNameLbl", b));
        placeTwips(drivers_[b], 3180, boxTops[b] + (b < PitOrderModel::PairCount ? 60 : 180), 2235, 195 + 30);
    }
    for (int i = 0; i < PitOrderModel::PairCount; ++i) {
        switches_[i] = new QPushButton(QStringLiteral("Switch"), this);
        switches_[i]->setObjectName(controlName("SwitchDriverBtn", i));
        switches_[i]->setToolTip(QStringLiteral("Swtich the order of the drivers on the same team"));
        placeTwips(switches_[i], 5520, switchTops[i], 975, 255);
        connect(switches_[i], &QPushButton::clicked, this, [this, i] {
            model_.Switch(i);
            render();
            // roll_ is created further down but read only at click time. Moving the focus off
            // Switch lets Enter press the roll button rather than switch the drivers again.
            roll_->setFocus();
        });
    }
    auto* set = new QPushButton(QStringLiteral("Set Starting Grid"), this);
    set->setObjectName(QStringLiteral("SetStartGridBtn"));
    set->setToolTip(QStringLiteral("Manually set the starting grid"));
    placeTwips(set, 3180, 4980, 1635, 375);
    // SetStartingGrid equals QDialog::Accepted (1) but RollForStartingGrid is 2, so callers must
    // compare the result with the Choice values.
    connect(set, &QPushButton::clicked, this, [this] { done(SetStartingGrid); });
    roll_ = new QPushButton(QStringLiteral("Roll for Starting Grid"), this);
    roll_->setObjectName(QStringLiteral("RollStartGridBtn"));
    roll_->setToolTip(QStringLiteral("Players roll for their starting grid location"));
    roll_->setDefault(true);
    placeTwips(roll_, 4860, 4980, 1635, 375);
    connect(roll_, &QPushButton::clicked, this, [this] { done(RollForStartingGrid); });
}

void Torvalo_PitOrder::choose(int box, int team)
{
    model_.choose(box, team);
    render();
}

void Torvalo_PitOrder::render()
{
    for (int b = 0; b < PitOrderModel::BoxCount; ++b) {
        showColour(colours_[b], model_.boxColour(b));
        const QSignalBlocker block(lists_[b]);
        lists_[b]->setVisible(model_.inUse(b));
        lists_[b]->setCurrentIndex(model_.PitBoxTeam(b));
        // Only the lower box of a pair moves its list. For box 0 the top is 4200 + 60 = 4260 at
        // its own box, or 3780 + 217 + 60 = 4057 between boxes 0 and 5.
        const bool between = b < PitOrderModel::PairCount && !model_.listAtOwnBox(b);
        const int top = between ? boxTops[b + PitOrderModel::PairCount] + BoxHeight / 2 + 60 : boxTops[b] + 60;
        placeTwips(lists_[b], 660, top, 2415, 315);
        const std::string label = model_.driverLabel(b);
        drivers_[b]->setText(QString::fromStdString(label));
        drivers_[b]->setVisible(!label.empty());
    }
    for (int i = 0; i < PitOrderModel::PairCount; ++i) switches_[i]->setVisible(model_.pairLabelsShown(i));
}

} // namespace tvo

/*
 * Shows the die as a picture with a number label over it and passes presses on either to the
 * engine. mirror() copies the whole state from the turn controls, while showFace() sets just the
 * die and its number in between, for a roll in progress. Both go through showDie(), which
 * remembers the current die in die_ to avoid loading its picture again.
 */
#include "game/view/QtBigDie.h"

#include "game/engine/RaceEngine.h"
#include "game/view/QtClickLabel.h"
#include "pictures/Pictures.h"
#include "platform/QtColor.h"

namespace tvo {

namespace {

constexpr int FrameWidth = 96;
constexpr int FrameHeight = 105;
constexpr int DieSize = 96;
constexpr int DieTop = 8;
// Centres the label on the die: 33 plus half of 29 is 47.5, about half of the 96 pixel picture.
constexpr int LabelLeft = 33;
constexpr int LabelWidth = 29;
constexpr int LabelHeight = 25;
constexpr int LabelFontPixels = 24;
// The face sits lower on the first gear's die, whose number is drawn lower down.
constexpr int FirstGearLabelTop = 50;
constexpr int LabelTop = 41;

} // namespace

QtBigDie::QtBigDie(RaceEngine& engine, QWidget* parent) : QGroupBox(QStringLiteral("Die"), parent), engine_(engine)
{
    setObjectName(QStringLiteral("BigDieFrm"));
    setFixedSize(FrameWidth, FrameHeight);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    image_ = new QtClickLabel(this);
    image_->setObjectName(QStringLiteral("BigDieImage"));
    image_->setGeometry(0, DieTop, DieSize, DieSize);
    image_->setToolTip(QStringLiteral("Left-click to roll die, right-click to move on"));
    // A sibling of the picture made after it, so it lies on top and its place counts from the
    // frame, not from the picture.
    label_ = new QtClickLabel(image_->parentWidget());
    label_->setObjectName(QStringLiteral("DieRollLbl"));
    label_->setAlignment(Qt::AlignCenter);
    QFont big = font();
    big.setPixelSize(LabelFontPixels);
    big.setBold(true);
    label_->setFont(big);
    label_->hide();
    // The label covers part of the die, so it needs the same press handler or presses on the
    // number would be lost.
    for (QtClickLabel* part : {image_, label_}) {
        part->setCursor(Qt::ArrowCursor);
        part->setPressHandler([this](Qt::MouseButton button) { pressed(button); });
    }
    // die_ starts at -1, so this first call does load a picture.
    showDie(0);
    hide();
}

void QtBigDie::pressed(Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
        engine_.RollDie();
    else if (button == Qt::RightButton)
        engine_.SkipRollDelay();
    else
        return;
    emit engineCalled();
}

void QtBigDie::showDie(int die)
{
    if (die == die_)
        return;
    die_ = die;
    image_->setPixmap(tvo::dieImage(die + 1, devicePixelRatioF()));
    label_->setGeometry(LabelLeft, die == 1 ? FirstGearLabelTop : LabelTop, LabelWidth, LabelHeight);
}

void QtBigDie::mirror(const TurnControls& controls)
{
    showDie(controls.CurrentDie);
    QPalette colours = label_->palette();
    colours.setColor(QPalette::WindowText, toQColor(controls.DieLabelColor));
    label_->setPalette(colours);
    label_->setText(QString::number(controls.RemainingMove));
    label_->setVisible(controls.DieLabelVisible);
    setVisible(controls.DieFrameVisible);
}

void QtBigDie::showFace(int die, int value)
{
    showDie(die);
    label_->setText(QString::number(value));
    label_->show();
    // Paints at once instead of waiting for the event loop, so a face shows even while the caller
    // keeps running.
    label_->repaint();
}

} // namespace tvo

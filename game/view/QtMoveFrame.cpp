/*
 * Builds a fixed-size panel of six buttons and passes each click on to the race engine. A click
 * calls the engine first and then emits engineCalled; the buttons do not change themselves but
 * take their enabled state from the controls handed to mirror. The constructor leaves the frame
 * hidden, and mirror shows it when the turn asks for it. One index ties a move button's place,
 * picture, enabled flag and target space together.
 */
#include "game/view/QtMoveFrame.h"

#include "game/engine/MoveOptions.h"
#include "game/engine/RaceEngine.h"
#include "pictures/Pictures.h"
#include "platform/QtColor.h"

#include <QPushButton>
#include <QToolButton>

namespace tvo {

namespace {

struct MoveButtonPlace {
    const char* tip;
    QRect geometry;
};

constexpr int FrameWidth = 96;
constexpr int FrameHeight = 105;
constexpr int ButtonLeft = 8;
constexpr int ButtonWidth = 81;
constexpr int ButtonHeight = 21;

// The order is the button index, so an entry cannot be moved without changing what its button
// does. Neighbours overlap by one pixel to share a border: the first spans x 8 to 33 and the
// second starts at 32. The row ends at 64 + 25 = 89, as do the wide buttons with 8 + 81.
const std::array<MoveButtonPlace, MoveButtonCount> MovePlaces{{
    {"Move one lane to the left", QRect(8, 16, 25, 21)},
    {"Move straight forward", QRect(32, 16, 33, 21)},
    {"Move one lane to the right", QRect(64, 16, 25, 21)},
}};

QIcon arrowIcon(int index)
{
    QIcon icon;
    // One pixmap for each pixel ratio lets Qt pick the sharp one on normal and high-density
    // screens.
    for (qreal dpr : {1.0, 2.0})
        icon.addPixmap(moveButtonImage(index, dpr));
    return icon;
}

} // namespace

QtMoveFrame::QtMoveFrame(RaceEngine& engine, QWidget* parent)
    : QGroupBox(QStringLiteral("Move Options"), parent), engine_(engine)
{
    setObjectName(QStringLiteral("MoveFrm"));
    setFixedSize(FrameWidth, FrameHeight);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    for (int i = 0; i < MoveButtonCount; ++i)
        moveBtn_[static_cast<std::size_t>(i)] = makeMoveButton(i);
    accept_ = makeButton("AcceptMoveBtn", "Accept Move", "Accept the current move", 36);
    stepBack_ = makeButton("StepBackBtn", "Step Back", "Reset the move cursors", 56);
    reset_ = makeButton("ResetMoveBtn", "Reset Move", "Reset the move cursors", 76);
    // This must follow makeButton, which gives its buttons no focus.
    accept_->setFocusPolicy(Qt::StrongFocus);
    connect(accept_, &QPushButton::clicked, this, [this] {
        engine_.AcceptMove();
        called(false);
    });
    connect(stepBack_, &QPushButton::clicked, this, [this] {
        engine_.StepBack();
        called(false);
    });
    connect(reset_, &QPushButton::clicked, this, [this] {
        engine_.ResetMove();
        called(true);
    });
    hide();
}

QToolButton* QtMoveFrame::makeMoveButton(int index)
{
    const MoveButtonPlace& place = MovePlaces[static_cast<std::size_t>(index)];
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("MoveBtn%1").arg(index));
    button->setToolTip(QString::fromUtf8(place.tip));
    button->setGeometry(place.geometry);
    button->setIcon(arrowIcon(index));
    button->setIconSize(moveButtonImage(index).size());
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, [this, index] { moveClicked(index); });
    return button;
}

QPushButton* QtMoveFrame::makeButton(const char* name, const char* caption, const char* tip, int top)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), this);
    button->setObjectName(QString::fromUtf8(name));
    button->setToolTip(QString::fromUtf8(tip));
    button->setGeometry(ButtonLeft, top, ButtonWidth, ButtonHeight);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    button->setEnabled(false);
    return button;
}

void QtMoveFrame::moveClicked(int index)
{
    const RaceState& race = engine_.race();
    // The target is worked out from the last plotted space, and back() on an empty list would be
    // undefined, so without a plotted space the click adds nothing. The signals still go out.
    if (!race.Moves.empty())
        engine_.AddMoveSpace(moveTarget(race.Track, race.Moves.back(), index));
    called(true);
}

void QtMoveFrame::called(bool focusDrawArea)
{
    emit engineCalled();
    if (focusDrawArea)
        emit drawAreaFocusWanted();
}

void QtMoveFrame::mirror(const TurnControls& controls)
{
    for (int i = 0; i < MoveButtonCount; ++i)
        moveButton(i)->setEnabled(controls.MoveBtnEnabled[static_cast<std::size_t>(i)]);
    // The old state has to be read before setEnabled overwrites it. Focus is taken only on the
    // change from disabled to enabled, so a repeated mirror with the same controls does not pull
    // it away from another widget.
    const bool acceptWasEnabled = accept_->isEnabled();
    accept_->setEnabled(controls.AcceptMoveEnabled);
    stepBack_->setEnabled(controls.StepBackEnabled);
    reset_->setEnabled(controls.ResetMoveEnabled);
    setVisible(controls.MoveFrameVisible);
    if (controls.AcceptMoveEnabled && !acceptWasEnabled && controls.MoveFrameVisible)
        accept_->setFocus(Qt::OtherFocusReason);
}

void QtMoveFrame::setColors(BgrColor back, BgrColor fore)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, toQColor(back));
    colours.setColor(QPalette::WindowText, toQColor(fore));
    setPalette(colours);
    // A plain child widget does not fill its background by itself, so the Window colour needs this
    // to show.
    setAutoFillBackground(true);
}

} // namespace tvo

#pragma once

#include "game/engine/TurnControls.h"
#include "platform/Units.h"

#include <QGroupBox>

#include <array>

class QPushButton;
class QToolButton;

namespace tvo {

class RaceEngine;

// The "Move Options" frame over the track view: three arrow buttons that add the next space
// of the move, "Accept Move", "Step Back" and "Reset Move". It shows the engine's move
// controls and forwards each click to the engine; only "Accept Move" takes the keyboard
// focus, since the keys belong to the window's commands.
class QtMoveFrame : public QGroupBox {
    Q_OBJECT
public:
    QtMoveFrame(RaceEngine& engine, QWidget* parent = nullptr);

    // Shows the frame and its buttons as the turn has them; "Accept Move" takes the focus
    // when it becomes enabled.
    void mirror(const TurnControls& controls);
    // The track's back colour behind the frame and the text colour that reads on it.
    void setColors(BgrColor back, BgrColor fore);

    QToolButton* moveButton(int index) const { return moveBtn_.at(static_cast<std::size_t>(index)); }
    QPushButton* acceptButton() const { return accept_; }
    QPushButton* stepBackButton() const { return stepBack_; }
    QPushButton* resetButton() const { return reset_; }

signals:
    // A click reached the engine: the window shows the controls it left.
    void engineCalled();
    // After a move button or "Reset Move" the keyboard focus goes to the track view.
    void drawAreaFocusWanted();

private:
    QToolButton* makeMoveButton(int index);
    QPushButton* makeButton(const char* name, const char* caption, const char* tip, int top);
    void moveClicked(int index);
    void called(bool focusDrawArea);

    RaceEngine& engine_;
    std::array<QToolButton*, MoveButtonCount> moveBtn_{};
    QPushButton* accept_ = nullptr;
    QPushButton* stepBack_ = nullptr;
    QPushButton* reset_ = nullptr;
};

} // namespace tvo

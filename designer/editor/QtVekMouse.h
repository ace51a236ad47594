#pragma once

#include <QEvent>
#include <QObject>

class QMouseEvent;
class QWidget;

namespace tvo {

class TrackEditor;

// The modifiers as the editor's handlers take them: 1 Shift, 2 Ctrl, 4 Alt.
int shiftMask(Qt::KeyboardModifiers modifiers);

// The designer's drawing-area mouse: press, move, release and double click reach the editor
// with the button masks and the position in twips. The double click stands for the second
// press, so it is no press of its own. It watches the widget's events, so the widget needs
// no mouse code.
class QtVekMouse : public QObject {
    Q_OBJECT
public:
    QtVekMouse(QWidget& area, TrackEditor& editor);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void forward(QEvent::Type type, const QMouseEvent& event);

    QWidget& area_;
    TrackEditor& editor_;
};

} // namespace tvo

#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

namespace tvo {

class TrackEditor;

// The designer window's key preview: watches the application's key presses and releases and
// hands those of the window's own widgets (not of its dialogs or pop-ups) to the editor
// before the focused control gets them. It never consumes a key.
class QtVekKeyPreview : public QObject {
    Q_OBJECT
public:
    QtVekKeyPreview(QWidget& window, TrackEditor& editor);
    ~QtVekKeyPreview() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isFirstDelivery(QWidget& receiver, const QKeyEvent& event);

    QWidget& window_;
    TrackEditor& editor_;
    // The key event last handed on and its first receiver: a key a control does not take
    // travels on to the control's parents as the same event, which must not run twice.
    const QKeyEvent* lastEvent_ = nullptr;
    QEvent::Type lastType_ = QEvent::None;
    QPointer<QWidget> lastReceiver_;
};

} // namespace tvo

#pragma once

#include <QObject>
#include <QString>

class QMouseEvent;
class QWidget;

namespace tvo {

class SplitterPort;
class TrackClicks;
class Viewport;

// The mouse on the track view: presses go to the track clicks, moves with the left button
// to the viewport's zoom and pan drags (or to a splitter drag under way), moves without a
// button show the mode cursor, a release ends the drag and a double click re-centres. Then
// the splitter's grip test has the last word on the cursor. Positions reach the logic in
// twips. It watches the widget's events, so the widget itself needs no mouse code.
class QtDrawAreaMouse : public QObject {
    Q_OBJECT
public:
    // The splitter may be null (a view without panels below it).
    QtDrawAreaMouse(QWidget& area, Viewport& viewport, TrackClicks& clicks, SplitterPort* splitter);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // A press reached the engine: the window shows the controls it left.
    void engineCalled();

private:
    void press(const QMouseEvent& event);
    void move(const QMouseEvent& event);
    void release();
    void gripTest(int y);
    void showCursor(const QString& key);

    QWidget& area_;
    Viewport& viewport_;
    TrackClicks& clicks_;
    SplitterPort* splitter_;
    QString cursorKey_ = QStringLiteral("-");
};

} // namespace tvo

#pragma once

#include "track/TrackRecords.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>

class QWidget;

namespace tvo {
class Torvalo_Vek;
}

namespace tvo::test {

// A person at the track designer. It presses the toolbar's buttons, opens the menus and picks
// their items, works the property panel and the Corner Properties window, and clicks and drags
// on the drawing area, always with Qt Test mouse and key events on widgets found by their
// object names. Whatever modal dialog a command opens is answered by a watcher, each answer
// from a timer of its own: message boxes with OK (or Yes), the file dialog with the file name
// given, the Track Information dialog with the track name given.
class DesignerHand : public QObject {
public:
    explicit DesignerHand(Torvalo_Vek& window);

    // The splash closes on a click; the window shows.
    void closeSplash();
    // A button of the main toolbar by its key.
    void press(const QString& key);
    // A menu of the menu bar, then items down to the one to choose (sub-menus on the way).
    void choose(const QString& menu, const QStringList& items);
    // An item of a property-panel combo, chosen with the keyboard.
    void select(const QString& combo, const QString& item);
    // A key pressed on the drawing area: the window's keyboard commands see it.
    void key(Qt::Key key);
    // Add Space by its key, Enter.
    void addSpace();
    // A left click on the drawing area at a world point.
    void clickAt(PointF world);
    // A drag on empty ground in the Rotate Space mode: `steps` angle steps, to the left when negative.
    void turn(int steps);
    // A new corner flag at a world point, its four boxes filled and OK pressed.
    void addCorner(PointF foot, const QStringList& texts);

    QPoint pixelOf(PointF world) const;
    QWidget& drawArea() const;

    // What the watcher types into the file dialog and into the track's name box.
    QString fileName;
    QString trackName;
    const QStringList& messageTexts() const { return texts_; }
    // The first thing the hand could not do, or nothing.
    QString failure() const { return failure_; }

private:
    void fail(const QString& why)
    {
        if (failure_.isEmpty()) failure_ = why;
    }
    void watch();
    void answer(QWidget& modal);
    void answerFileDialog(QWidget& dialog);
    void answerTrackInfo(QWidget& dialog);
    void answerMessageBox(QWidget& box);

    Torvalo_Vek& window_;
    QTimer watcher_;
    bool answering_ = false;
    QStringList texts_;
    QString failure_;
};

} // namespace tvo::test

/*
 * Drives the designer window with simulated mouse and keyboard input and answers the modal dialogs
 * that come up on the way. The public methods look up their widget, check that a user could reach
 * it and send the events. Meanwhile watcher_ polls for a modal dialog and hands it to answer(),
 * which works even while a click is still held up in that dialog's event loop. Problems do not
 * throw: fail() keeps the first one, so a test has to look at failure(). The fileName and
 * trackName must be set before a command opens the dialog that needs them.
 */
#include "DesignerHand.h"

#include "designer/editor/Torvalo_Vek.h"
#include "platform/Units.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <cmath>

namespace tvo::test {
namespace {

constexpr int WatchMs = 5;
constexpr int DragPixels = 12; // more than the coarse grid step of 10 pixels

// Without a point the click goes to the widget's centre. QPoint(0, 0) counts as null, so it means
// the centre as well.
void click(QWidget* widget, QPoint at = {})
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at.isNull() ? widget->rect().center() : at);
}

// Replaces the text of a line edit as a typist would: the old text selected from its end.
void retype(QLineEdit* box, const QString& text)
{
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(box, text);
}

} // namespace

DesignerHand::DesignerHand(Torvalo_Vek& window) : window_(window)
{
    // The watcher runs from construction on, so a dialog is answered whichever method brought it
    // up.
    watcher_.setInterval(WatchMs);
    connect(&watcher_, &QTimer::timeout, this, &DesignerHand::watch);
    watcher_.start();
}

void DesignerHand::closeSplash()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("Torvalo_VekSplash") && top->isVisible())
            click(top);
    // qWaitFor keeps processing events while it waits, which lets the window appear.
    if (!QTest::qWaitFor([&] { return window_.isVisible(); }, 2000)) fail(QStringLiteral("the window did not show"));
}

void DesignerHand::press(const QString& key)
{
    QApplication::processEvents(); // the toolbar lays out the buttons a command has just shown
    QAction* action = window_.findChild<QAction*>(key);
    QWidget* button = action ? window_.vekToolbar()->widgetForAction(action) : nullptr;
    // A disabled button ignores clicks, so without this check the test would go on and fail later,
    // far from the cause.
    if (!button || !button->isVisible() || !button->isEnabled()) {
        fail(QStringLiteral("the button %1 is missing, hidden or disabled").arg(key));
        return;
    }
    click(button);
}

void DesignerHand::choose(const QString& menu, const QStringList& items)
{
    QMenuBar* bar = window_.menuBar();
    QAction* top = window_.findChild<QAction*>(menu);
    if (!top || !top->menu()) {
        fail(QStringLiteral("no menu ") + menu);
        return;
    }
    click(bar, bar->actionGeometry(top).center());
    QMenu* open = top->menu();
    for (const QString& name : items) {
        QAction* item = open->findChild<QAction*>(name);
        // An action shown in a menu may belong to another object, so the search widens from the
        // menu's own children to the whole window.
        if (!item) item = window_.findChild<QAction*>(name);
        if (!open->isVisible() || !item || !item->isEnabled() || !item->isVisible()) {
            fail(QStringLiteral("menu item %1 cannot be chosen").arg(name));
            QTest::keyClick(open, Qt::Key_Escape);
            return;
        }
        // If the item runs a modal dialog, this click returns only after the watcher has had it
        // closed.
        click(open, open->actionGeometry(item).center());
        // A sub-menu becomes the place to look for the next name. After a plain item the menu has
        // closed, so a further name fails the visibility check above.
        if (item->menu()) open = item->menu();
    }
}

void DesignerHand::select(const QString& combo, const QString& item)
{
    auto* box = qobject_cast<QComboBox*>(window_.panelControl(combo.toStdString()));
    // A control that is missing or no combo box gives -1 too, so one check covers both cases.
    const int index = box ? box->findText(item) : -1;
    if (index < 0) {
        fail(QStringLiteral("no \"%1\" in %2").arg(item, combo));
        return;
    }
    // In the opened list, since the keys on the closed box would choose every item on the way.
    click(box);
    QAbstractItemView* list = box->view();
    if (!list->isVisible()) {
        fail(QStringLiteral("the list of %1 does not open").arg(combo));
        return;
    }
    // Home gives a known start whatever was selected before: for index 2 the keys are Home, Down,
    // Down, Return.
    QTest::keyClick(list, Qt::Key_Home);
    for (int k = 0; k < index; ++k) QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
}

void DesignerHand::key(Qt::Key key) { QTest::keyClick(&drawArea(), key); }

void DesignerHand::addSpace() { key(Qt::Key_Return); }

QWidget& DesignerHand::drawArea() const { return *window_.drawArea(); }

QPoint DesignerHand::pixelOf(PointF world) const
{
    // The view is read afresh at each call because commands may scroll or zoom it. For X 100,
    // ViewZoom 2 and ViewX 500 the sum is 700 twips, which is then divided by TwipsPerPixel and
    // rounded to the nearest pixel.
    const EditorState& view = window_.editor().state();
    return {static_cast<int>(std::lround((world.X * view.ViewZoom + view.ViewX) / TwipsPerPixel)),
            static_cast<int>(std::lround((world.Y * view.ViewZoom + view.ViewY) / TwipsPerPixel))};
}

void DesignerHand::clickAt(PointF world) { click(&drawArea(), pixelOf(world)); }

// Sends one mouse move of DragPixels per step. A drag to the left starts further in, so that it
// stays inside the area: -3 steps begin at 20 + 36 = 56 and end at 20.
void DesignerHand::turn(int steps)
{
    const int sign = steps < 0 ? -1 : 1;
    // The lower left corner of the drawing area lies far from the track: no space is picked there.
    QPoint at(20 + (sign < 0 ? DragPixels * -steps : 0), drawArea().height() - 20);
    QTest::mousePress(&drawArea(), Qt::LeftButton, Qt::NoModifier, at);
    for (int k = 0; k < sign * steps; ++k) {
        at.rx() += sign * DragPixels;
        QTest::mouseMove(&drawArea(), at);
    }
    QTest::mouseRelease(&drawArea(), Qt::LeftButton, Qt::NoModifier, at);
}

void DesignerHand::addCorner(PointF foot, const QStringList& texts)
{
    clickAt(foot);
    // answer() has no branch for this window, so it must not be modal: it has to be open still
    // when the click above returns.
    auto* dialog = window_.findChild<QWidget*>(QStringLiteral("Torvalo_VekCornerProp"));
    if (!dialog || !dialog->isVisible()) {
        fail(QStringLiteral("no Corner Properties window"));
        return;
    }
    for (int row = 0; row < texts.size(); ++row)
        if (auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("CornerPropTxt(%1)").arg(row)))
            retype(box, texts[row]);
    click(dialog->findChild<QPushButton*>(QStringLiteral("OKBtn")));
}

void DesignerHand::watch()
{
    QWidget* modal = QApplication::activeModalWidget();
    // While an answer is waiting to run, further ticks must not queue a second one for the same
    // dialog.
    if (answering_ || !modal) return;
    answering_ = true;
    // Answering may open another dialog and block in it. Qt does not fire a timer again while its
    // slot is running, so the answer gets its own timer and the watcher stays free for the next
    // dialog.
    QTimer::singleShot(0, this, [this, dialog = QPointer<QWidget>(modal)] {
        answering_ = false;
        // By now the dialog may be destroyed or covered by another; then nothing is done, and a
        // later tick deals with whatever is active.
        if (dialog && dialog == QApplication::activeModalWidget()) answer(*dialog);
    });
}

void DesignerHand::answer(QWidget& modal)
{
    if (qobject_cast<QFileDialog*>(&modal)) return answerFileDialog(modal);
    if (qobject_cast<QMessageBox*>(&modal)) return answerMessageBox(modal);
    if (modal.objectName() == QLatin1String("Torvalo_VekTrackInfo")) return answerTrackInfo(modal);
    fail(QStringLiteral("a dialog the designer's user cannot answer: ") + modal.windowTitle());
    // Escape lets an unknown dialog close, so that the command waiting for it can return and the
    // test can report the failure.
    QTest::keyClick(&modal, Qt::Key_Escape);
}

void DesignerHand::answerFileDialog(QWidget& dialog)
{
    // This is the name box of Qt's own file dialog; a native one has no such child, so native
    // dialogs must be switched off.
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name) {
        fail(QStringLiteral("a file dialog without its name box"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return;
    }
    retype(name, fileName);
    QTest::keyClick(name, Qt::Key_Return);
}

void DesignerHand::answerTrackInfo(QWidget& dialog)
{
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("TrackInfoTxt0"))) retype(name, trackName);
    click(dialog.findChild<QPushButton*>(QStringLiteral("OKBtn")));
}

void DesignerHand::answerMessageBox(QWidget& modal)
{
    auto& box = static_cast<QMessageBox&>(modal);
    // The text is noted before the click, which closes the box and may end its life.
    texts_ << box.windowTitle() + QStringLiteral(": ") + box.text();
    QAbstractButton* button = box.button(QMessageBox::Ok);
    if (!button) button = box.button(QMessageBox::Yes);
    if (!button) {
        fail(QStringLiteral("a message box without Ok or Yes: ") + box.text());
        return;
    }
    click(button);
}

} // namespace tvo::test

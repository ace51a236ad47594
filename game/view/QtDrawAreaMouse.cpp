#include "game/view/QtDrawAreaMouse.h"

#include "game/view/SplitterPort.h"
#include "game/view/TrackClicks.h"
#include "game/view/Viewport.h"
#include "pictures/Pictures.h"
#include "platform/Units.h"

#include <QMouseEvent>
#include <QWidget>

#include <cmath>

namespace tvo {

namespace {

float twips(qreal pixels) { return static_cast<float>(pixels * TwipsPerPixel); }

int pixelRow(const QMouseEvent& event) { return static_cast<int>(std::floor(event.position().y())); }

MouseButton buttonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    default: return MouseButton::Middle; // presses nothing on the track
    }
}

} // namespace

QtDrawAreaMouse::QtDrawAreaMouse(QWidget& area, Viewport& viewport, TrackClicks& clicks, SplitterPort* splitter)
    : QObject(&area), area_(area), viewport_(viewport), clicks_(clicks), splitter_(splitter)
{
    area.setFocusPolicy(Qt::StrongFocus);
    // The mode cursor and the splitter grip follow the mouse with no button held.
    area.setMouseTracking(true);
    area.installEventFilter(this);
}

bool QtDrawAreaMouse::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &area_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: press(static_cast<QMouseEvent&>(*event)); return true;
    case QEvent::MouseMove: move(static_cast<QMouseEvent&>(*event)); return true;
    case QEvent::MouseButtonRelease: release(); return true;
    // Qt sends press, release, double click, release: the double click stands for the second
    // press, so the press point stays the first one's.
    case QEvent::MouseButtonDblClick: viewport_.doubleClick(); return true;
    default: return false;
    }
}

void QtDrawAreaMouse::press(const QMouseEvent& event)
{
    const QPointF at = event.position();
    clicks_.mouseDown(buttonOf(event.button()), twips(at.x()), twips(at.y()));
    if (event.button() == Qt::LeftButton && splitter_)
        splitter_->press(pixelRow(event));
    emit engineCalled();
}

void QtDrawAreaMouse::move(const QMouseEvent& event)
{
    const Qt::MouseButtons held = event.buttons();
    if (held == Qt::NoButton) {
        showCursor(QString::fromUtf8(viewport_.cursorKey().data(), qsizetype(viewport_.cursorKey().size())));
    } else if (held == Qt::LeftButton) {
        if (splitter_ && splitter_->resizing()) {
            splitter_->dragStep(pixelRow(event));
            return;
        }
        viewport_.dragTo(twips(event.position().x()), twips(event.position().y()));
    }
    gripTest(pixelRow(event));
}

void QtDrawAreaMouse::release()
{
    viewport_.mouseUp();
    if (splitter_)
        splitter_->mouseUp();
}

void QtDrawAreaMouse::gripTest(int y)
{
    if (splitter_ && splitter_->gripTest(y))
        showCursor(QStringLiteral("Resize"));
}

void QtDrawAreaMouse::showCursor(const QString& key)
{
    // Cursors are drawn from their pictures: make one only when the key changes.
    if (key == cursorKey_)
        return;
    cursorKey_ = key;
    if (key.isEmpty())
        area_.setCursor(Qt::ArrowCursor);
    else
        area_.setCursor(pictureCursor(key, area_.devicePixelRatioF()));
}

} // namespace tvo

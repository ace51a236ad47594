/*
 * Selects a line edit's text on focus, through an event filter that the box owns as its child and
 * deletes with itself.
 */
#include "platform/QtSelectOnFocus.h"

#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QTimer>

namespace tvo {

namespace {

class SelectOnFocus : public QObject {
public:
    explicit SelectOnFocus(QLineEdit& box) : QObject(&box), box_(box) { box.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &box_ && event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, &box_, &QLineEdit::selectAll);
        // The event is only watched; returning true would keep it from the box.
        return false;
    }

private:
    QLineEdit& box_;
};

} // namespace

void selectAllOnFocus(QLineEdit& box) { new SelectOnFocus(box); }

} // namespace tvo

/*
 * Couples two scroll bars to the viewport in both directions. User input goes from the bar's
 * signals to the viewport, while valueSet and showRanges write the viewport's numbers into the
 * bars. Both directions end in valueChanged, so the shared flag programSet_ tells them apart and
 * keeps a program write from being reported back as a user change.
 */
#include "game/view/QtViewScrollBars.h"

#include <QScrollBar>
#include <QWidget>

#include <utility>

namespace tvo {

QtViewScrollBars::QtViewScrollBars(QScrollBar& horizontal, QScrollBar& vertical, Viewport& viewport,
                                   QWidget& drawArea)
    : QObject(&drawArea), bars_{&horizontal, &vertical}, viewport_(viewport), drawArea_(drawArea)
{
    horizontal.setObjectName(QStringLiteral("DrawAreaHScroll"));
    vertical.setObjectName(QStringLiteral("DrawAreaVScroll"));
    bind(ScrollAxis::Horizontal);
    bind(ScrollAxis::Vertical);
    showRanges();
}

QScrollBar& QtViewScrollBars::bar(ScrollAxis axis) const
{
    return *bars_[axis == ScrollAxis::Horizontal ? 0 : 1];
}

void QtViewScrollBars::bind(ScrollAxis axis)
{
    QScrollBar& scrollBar = bar(axis);
    // Dragging the thumb raises only sliderMoved; the value changes on release.
    scrollBar.setTracking(false);
    scrollBar.setSingleStep(1);
    connect(&scrollBar, &QScrollBar::sliderMoved, this, [this, axis](int position) {
        viewport_.barScrolled(axis, position);
    });
    connect(&scrollBar, &QScrollBar::valueChanged, this, [this, axis](int value) {
        if (!programSet_)
            userChanged(axis, value);
    });
}

void QtViewScrollBars::userChanged(ScrollAxis axis, int value)
{
    viewport_.barChangedByUser(axis, value);
    drawArea_.setFocus(Qt::OtherFocusReason);
}

void QtViewScrollBars::valueSet(ScrollAxis axis, int value)
{
    // The former flag is put back afterwards rather than cleared, so a call nested in another
    // program write does not end the outer one's guard.
    const bool before = std::exchange(programSet_, true);
    bar(axis).setValue(value);
    programSet_ = before;
}

void QtViewScrollBars::showRanges()
{
    const bool before = std::exchange(programSet_, true);
    for (ScrollAxis axis : {ScrollAxis::Horizontal, ScrollAxis::Vertical}) {
        const ScrollRange& range = viewport_.bar(axis);
        // Narrowing the range can clamp the old value and raise valueChanged before setValue runs,
        // so the guard has to cover this call too.
        bar(axis).setRange(range.Min, range.Max);
        bar(axis).setPageStep(range.LargeChange);
        bar(axis).setValue(range.Value);
    }
    programSet_ = before;
}

} // namespace tvo

#pragma once

#include "platform/Units.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

namespace tvo {

// A rectangle given in twips, in logical pixels.
inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(left / TwipsPerPixel, top / TwipsPerPixel, width / TwipsPerPixel, height / TwipsPerPixel);
}

// Places a child at a rectangle given in twips, relative to its parent.
inline void placeTwips(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
}

// A window of fixed size given in twips.
inline void fixTwipsSize(QWidget* window, int width, int height)
{
    window->setFixedSize(width / TwipsPerPixel, height / TwipsPerPixel);
}

// Moves a window to the centre of its owner: left = owner left + (owner width - width) \ 2,
// top likewise. Without an owner the window stays where it is.
inline void centreOver(QWidget* window, const QWidget* owner)
{
    if (!owner) return;
    const QRect o = owner->frameGeometry();
    window->move(o.left() + (o.width() - window->width()) / 2, o.top() + (o.height() - window->height()) / 2);
}

// The object name of control i of a control array: "TeamChk(3)".
inline QString controlName(const char* array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

// A font of the programs, sized in pixels so that texts fit the fixed layouts: 8.25 pt is
// 11 px, 9.75 pt 13 px.
inline QFont pixelFont(const QString& family, double points, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(static_cast<int>(points * 96.0 / 72.0 + 0.5));
    font.setBold(bold);
    return font;
}

} // namespace tvo

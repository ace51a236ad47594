/*
 * Converts a BgrColor to an opaque QColor and back, dropping any alpha.
 */
#pragma once

#include "platform/Units.h"

#include <QColor>

namespace tvo {

inline QColor toQColor(BgrColor c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }
inline BgrColor fromQColor(const QColor& c) { return bgr(c.red(), c.green(), c.blue()); }

} // namespace tvo

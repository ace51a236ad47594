#include "game/shell/TorvaloViewInput.h"

#include "game/shell/Torvalo.h"

namespace tvo {

void TorvaloViewInput::press(int y) { window_.layout_.press(y); }

bool TorvaloViewInput::gripTest(int y) { return window_.layout_.gripTest(y); }

bool TorvaloViewInput::resizing() const { return window_.layout_.resizing(); }

// The view's bottom edge follows the mouse; the whole window is laid out and repainted at once.
void TorvaloViewInput::dragStep(int y)
{
    if (!window_.layout_.dragStep(y))
        return;
    window_.placeWidgets(window_.layout_.placement());
    window_.stretchGridColumns();
    window_.repaint();
}

void TorvaloViewInput::mouseUp() { window_.layout_.mouseUp(); }

void TorvaloViewInput::ShowCornerProp(int corner) { window_.ShowCornerProp(corner); }

} // namespace tvo

#include "game/shell/Torvalo.h"

namespace tvo {

Torvalo::Torvalo(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Torvalo"));
    resize(1024, 720);
}

} // namespace tvo

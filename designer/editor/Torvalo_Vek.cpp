#include "designer/editor/Torvalo_Vek.h"

namespace tvo {

Torvalo_Vek::Torvalo_Vek(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Torvalo Track Designer"));
    resize(1024, 720);
}

} // namespace tvo

/*
 * Connects a track view to the surface widget's paint handler. The handler keeps a bare pointer,
 * so pass null before the view is destroyed.
 */
#include "game/view/QtDrawArea.h"

#include "game/view/TrackView.h"

namespace tvo {

QtDrawArea::QtDrawArea(QWidget* parent) : QtSurfaceWidget(parent)
{
    setObjectName("DrawArea");
    SurfaceFont font = surface().state().font;
    font.name = "Arial";
    surface().setFont(font);
}

void QtDrawArea::setTrackView(TrackView* view)
{
    if (view)
        setPaintHandler([view] { view->paint(); });
    else
        setPaintHandler({});
}

} // namespace tvo

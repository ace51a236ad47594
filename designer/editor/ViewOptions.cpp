/*
 * Words the view menu item's caption from the current view and whether it was ever clicked.
 */
#include "designer/editor/ViewOptions.h"

namespace tvo {

std::string ViewOptions::fullDetailCaption() const
{
    if (filled_)
        return std::string(OfferWireframeCaption);
    return clicked_ ? std::string(OfferFilledCaption) : std::string("Draw &Filled Polygons");
}

} // namespace tvo

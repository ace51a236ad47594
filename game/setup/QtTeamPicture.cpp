/*
 * Loads team and driver pictures with a stock fallback, and paints colour boxes through the
 * widget's palette.
 */
#include "game/setup/QtTeamPicture.h"

#include "game/setup/TeamPictureNames.h"
#include "pictures/Pictures.h"
#include "platform/QtColor.h"

#include <QWidget>

namespace tvo {

QPixmap teamPicture(const Paths& paths, const std::string& name, int stock)
{
    if (const auto file = findTeamPicture(paths, name)) {
        QPixmap pixmap(QString::fromStdString(file->string()));
        // A file that exists but that Qt cannot decode gives a null pixmap.
        if (!pixmap.isNull()) return pixmap;
    }
    return missingImage(stock);
}

void showColour(QWidget* widget, int colour)
{
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), toQColor(static_cast<BgrColor>(colour)));
    widget->setPalette(palette);
    // Without this a child widget would not paint the palette colour.
    widget->setAutoFillBackground(true);
}

} // namespace tvo

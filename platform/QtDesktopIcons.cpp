/*
 * Builds the desktop icon files in memory: a fixed table pairs each program icon key with its
 * target path, and the bytes are read from the picture source for that key. Nothing is written to
 * disk here.
 */
#include "platform/QtDesktopIcons.h"

#include "pictures/Pictures.h"

#include <QFile>

namespace tvo {

namespace {

struct IconFile {
    const char* key;
    const char* relative; // below icons/hicolor/scalable
};

constexpr IconFile iconFiles[] = {
    {"Torvalo", "apps/torvalo.svg"},
    {"TVO_Vek", "apps/tvo_vek.svg"},
    {"GameFile", "mimetypes/application-x-torvalo-game.svg"},
    {"TrackFile", "mimetypes/application-x-torvalo-track.svg"},
};

} // namespace

std::vector<DesktopFile> desktopIcons()
{
    std::vector<DesktopFile> icons;
    for (const IconFile& icon : iconFiles) {
        QFile source(programIconSource(QString::fromLatin1(icon.key)));
        // An icon whose source cannot be opened is left out, so the list may be shorter than the
        // table.
        if (source.open(QIODevice::ReadOnly))
            icons.push_back({std::filesystem::path("icons/hicolor/scalable") / icon.relative,
                             source.readAll().toStdString()});
    }
    return icons;
}

} // namespace tvo

#include "game/shell/Torvalo.h"

#include "pictures/Pictures.h"
#include "platform/FileAssociations.h"
#include "platform/QtProcessRunner.h"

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

std::vector<DesktopFile> programIcons()
{
    std::vector<DesktopFile> icons;
    for (const IconFile& icon : iconFiles) {
        QFile source(programIconSource(QString::fromLatin1(icon.key)));
        if (source.open(QIODevice::ReadOnly))
            icons.push_back({std::filesystem::path("icons/hicolor/scalable") / icon.relative,
                             source.readAll().toStdString()});
    }
    return icons;
}

} // namespace

// The game and track file types, the two programs' desktop entries and icons, written only
// where the desktop has none of them yet.
void Torvalo::registerFileAssociations()
{
    if (!platform_.desktopIntegration)
        return;
    QtProcessRunner system;
    ProcessRunner& programs = platform_.processes ? *platform_.processes : system;
    FileAssociations(XdgDataFolders::fromEnvironment(), programs).registerFiles(programFolder(), programIcons());
}

} // namespace tvo

#include "game/shell/Torvalo.h"

#include "platform/FileAssociations.h"
#include "platform/QtDesktopIcons.h"
#include "platform/QtProcessRunner.h"

namespace tvo {

// The game and track file types, the two programs' desktop entries and icons, written only
// where the desktop has none of them yet.
void Torvalo::registerFileAssociations()
{
    if (!platform_.desktopIntegration)
        return;
    QtProcessRunner system;
    ProcessRunner& programs = platform_.processes ? *platform_.processes : system;
    FileAssociations(XdgDataFolders::fromEnvironment(), programs).registerFiles(programFolder(), desktopIcons());
}

} // namespace tvo

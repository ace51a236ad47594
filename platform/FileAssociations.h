#pragma once

#include "platform/ProcessRunner.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tvo {

// The XDG data folders: the user's, written to, and the system's, only looked in.
struct XdgDataFolders {
    std::filesystem::path home;
    std::vector<std::filesystem::path> dirs;

    // $XDG_DATA_HOME (by default ~/.local/share) and $XDG_DATA_DIRS (by default
    // /usr/local/share and /usr/share); relative entries are ignored, as the rules say.
    static XdgDataFolders fromEnvironment();
};

// One file of the desktop integration, by its path below a data folder.
struct DesktopFile {
    std::filesystem::path relative;
    std::string contents;
};

// The desktop's knowledge of the game and track files: their types (shared-mime-info), the
// two programs' desktop entries and their icons. Files are written into the user's data
// folder only when no data folder has them, so an association that exists already, the
// game's own or another program's, is never replaced. Only after a write are the desktop's
// databases refreshed, by programs started without waiting, and a program made the default
// handler of a type only where the type has none.
class FileAssociations {
public:
    static constexpr const char* GameType = "application/x-torvalo-game";
    static constexpr const char* TrackType = "application/x-torvalo-track";

    FileAssociations(XdgDataFolders folders, ProcessRunner& programs)
        : folders_(std::move(folders)), programs_(programs)
    {
    }

    // The files for programs in `programFolder` ("Torvalo" and "TVO_Vek" there), with the
    // icons given (SVG bytes under icons/hicolor/scalable/...). Returns the files written.
    std::vector<std::filesystem::path> registerFiles(const std::filesystem::path& programFolder,
                                                     const std::vector<DesktopFile>& icons);

    // Every file of the integration: the type package, the desktop entries, the icons.
    static std::vector<DesktopFile> files(const std::filesystem::path& programFolder,
                                          const std::vector<DesktopFile>& icons);

private:
    bool exists(const std::filesystem::path& relative) const;
    void refreshDatabases(const std::vector<std::filesystem::path>& written);
    void setDefaultWhereNone(const char* type, const char* desktopFile);

    XdgDataFolders folders_;
    ProcessRunner& programs_;
};

// The shared-mime-info package of both file types.
std::string mimePackageXml();
// A desktop entry of a program, with its Exec line quoted by the Desktop Entry rules.
std::string desktopEntry(std::string_view name, std::string_view comment, const std::filesystem::path& program,
                         std::string_view icon, std::string_view mimeType);
// One argument of an Exec line as the Desktop Entry rules want it written in the file: "%"
// doubled, quoted where it holds a reserved character, and the string escapes applied.
std::string desktopExecArgument(std::string_view argument);

} // namespace tvo

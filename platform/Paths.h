#pragma once

#include "platform/FolderListings.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tvo {

enum class DataFolder { Games, Tracks, Teams, Classes };

// The folder's name on disk: "Games", "Tracks", "Teams" or "Classes".
std::string_view folderName(DataFolder folder);

// The folder that holds the running executable.
std::filesystem::path programFolder();

// The per-user data folder: $XDG_DATA_HOME/Torvalo, by default ~/.local/share/Torvalo.
std::filesystem::path userDataFolder();

// The read-only data folder of an installed program: <prefix>/share/torvalo beside the
// <prefix>/bin that holds the program; empty when there is no such folder.
std::filesystem::path installedDataFolder(const std::filesystem::path& program);

// True when a file can be created in the folder; the folder is created when it is missing.
bool canWriteIn(const std::filesystem::path& folder);

// How a file name read from a file may name a file inside its folder.
enum class NameRule {
    BareName,      // a file name only, no folder part
    RelativePath,  // a path below the folder, with "/" or "\" between its parts
};

// The name as a relative path that stays inside its folder, or nothing when the name could
// lead anywhere else: empty, absolute, a drive ("C:"), a ".." or "." part, an empty part,
// control characters, or (for a bare name) any separator.
std::optional<std::filesystem::path> confinedName(std::string_view name, NameRule rule);

// The file `relative` names below `dir`; where no file has the exact name, each part may
// differ in letter case from the one entry of its folder that it matches (names in game files
// were written on systems that ignore case). Nothing when there is no such file, or when a
// part matches two entries that differ only in case.
std::optional<std::filesystem::path> findFileIn(const std::filesystem::path& dir,
                                                const std::filesystem::path& relative);
// The same, with the folders read through `listings`, which keeps them for later look-ups.
std::optional<std::filesystem::path> findFileIn(const std::filesystem::path& dir,
                                                const std::filesystem::path& relative, FolderListings& listings);

// The data folders Games, Tracks, Teams and Classes. They lie beside the program; when the
// program's folder cannot be written (an installed program), files are written to the
// per-user folder instead, and read from both, the folder written to first. An installed
// program also reads the data installed with it, last.
class Paths {
public:
    using WriteProbe = std::function<bool(const std::filesystem::path&)>;

    Paths(std::filesystem::path program, std::filesystem::path user, WriteProbe canWrite = canWriteIn,
          std::filesystem::path installed = {});
    // The folders of the running program and the current user.
    static Paths forThisProgram();

    const std::filesystem::path& program() const { return program_; }
    std::filesystem::path programData(DataFolder folder) const;
    std::filesystem::path userData(DataFolder folder) const;

    // The folder that files of this kind are written to.
    std::filesystem::path folderForWriting(DataFolder folder) const;
    // The folder written to, then the other one, then the installed one (if any).
    std::vector<std::filesystem::path> foldersForReading(DataFolder folder) const;

    // Where to write a file of that name, or nothing when the name is not confined.
    std::optional<std::filesystem::path> pathForWriting(DataFolder folder, std::string_view name,
                                                        NameRule rule = NameRule::BareName) const;
    // The first existing file of that name in the reading folders, else the first found
    // there ignoring letter case (findFileIn), or nothing.
    std::optional<std::filesystem::path> find(DataFolder folder, std::string_view name,
                                              NameRule rule = NameRule::BareName) const;
    // The same for one of many names: the folders are read through `listings` and kept there,
    // so that names not found as spelled cost no further reading of the folders.
    std::optional<std::filesystem::path> find(DataFolder folder, std::string_view name, FolderListings& listings,
                                              NameRule rule = NameRule::BareName) const;
    // Names of the files with this extension (".trk"; any letter case) in both folders, each
    // once, sorted.
    std::vector<std::string> list(DataFolder folder, std::string_view extension) const;

private:
    std::filesystem::path program_;
    std::filesystem::path user_;
    std::filesystem::path installed_;
    WriteProbe canWrite_;
};

} // namespace tvo

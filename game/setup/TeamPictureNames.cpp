/*
 * Translates between the picture names stored in team files and real files. Adopting a picture
 * first looks for it below the reading folders and copies it only when none contains it, so a
 * picture already in place is not duplicated.
 */
#include "game/setup/TeamPictureNames.h"

#include <system_error>

namespace tvo {
namespace fs = std::filesystem;

namespace {

// The path of `file` below `folder` with "\" separators, or nothing when it lies elsewhere.
std::optional<std::string> nameBelow(const fs::path& folder, const fs::path& file)
{
    std::error_code error;
    // Both paths are resolved, links and ".." included, so the comparison below works on like
    // forms.
    const fs::path base = fs::weakly_canonical(folder, error);
    const fs::path full = fs::weakly_canonical(file, error);
    if (error) return std::nullopt;
    const fs::path relative = full.lexically_relative(base);
    // An empty result means no common root, and a leading ".." means the file lies outside the
    // folder.
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    std::string name;
    for (const fs::path& part : relative) name += (name.empty() ? "" : "\\") + part.string();
    return name;
}

fs::path freeName(const fs::path& folder, const fs::path& file)
{
    fs::path target = folder / file.filename();
    // With car.png taken it tries "car (1).png", then "car (2).png", until a name is free.
    for (int n = 1; fs::exists(target); ++n)
        target = folder / (file.stem().string() + " (" + std::to_string(n) + ")" + file.extension().string());
    return target;
}

} // namespace

std::optional<fs::path> findTeamPicture(const Paths& paths, std::string_view name)
{
    return paths.find(DataFolder::Teams, name, NameRule::RelativePath);
}

std::optional<std::string> adoptTeamPicture(const Paths& paths, const fs::path& chosen)
{
    for (const fs::path& folder : paths.foldersForReading(DataFolder::Teams))
        if (auto name = nameBelow(folder, chosen)) return name;
    const fs::path folder = paths.folderForWriting(DataFolder::Teams);
    const fs::path target = freeName(folder, chosen);
    std::error_code error;
    if (!fs::copy_file(chosen, target, error)) return std::nullopt;
    return target.filename().string();
}

} // namespace tvo

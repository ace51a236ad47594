/*
 * Keeps a list of recent paths per file extension as numbered settings, "0" being the newest.
 * Recording reads the list back, changes it in memory and writes it out again whole, so the store
 * is the only state and several objects can share it.
 */
#include "platform/FileDialogHistory.h"

#include "platform/AsciiCase.h"

#include <filesystem>

namespace tvo {

namespace {

std::string extensionOf(const std::string& path)
{
    const std::string ext = std::filesystem::path(path).extension().string();
    // "Track.TRK" gives "trk"; a name ending in a bare dot gives nothing.
    return ext.size() > 1 ? asciiLowered(ext.substr(1)) : std::string();
}

} // namespace

FileDialogHistory::FileDialogHistory(SettingsStore& store, std::string application)
    : store_(store)
    , application_(std::move(application))
{
}

std::string FileDialogHistory::section(const std::string& extension) const
{
    return "FileHistory\\" + asciiLowered(extension);
}

void FileDialogHistory::record(const std::string& path)
{
    const std::string ext = extensionOf(path);
    if (ext.empty())
        return;
    std::vector<std::string> paths = recent(ext);
    // Paths are compared exactly, so two spellings that differ in case stay separate entries.
    std::erase(paths, path);
    paths.insert(paths.begin(), path);
    if (paths.size() > MaxEntries)
        paths.resize(MaxEntries);
    // Moving a path to the top shifts the numbers of the others, so the section is cleared and
    // rewritten from 0.
    store_.DeleteSetting(application_, section(ext));
    for (std::size_t i = 0; i < paths.size(); ++i)
        store_.SaveSetting(application_, section(ext), std::to_string(i), paths[i]);
}

std::vector<std::string> FileDialogHistory::recent(const std::string& extension) const
{
    std::vector<std::string> paths;
    for (int i = 0; i < MaxEntries; ++i) {
        const std::string path = store_.GetSetting(application_, section(extension), std::to_string(i));
        // The first missing number ends the list, which relies on record numbering without gaps.
        if (path.empty())
            break;
        paths.push_back(path);
    }
    return paths;
}

} // namespace tvo

#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tvo {

// The entries of folders, each folder read once and kept: many look-ups in the same folders
// (the pictures of every car of a game) read a folder once instead of once per name. Meant
// for one batch of look-ups; a folder changed meanwhile is seen as it was first read.
class FolderListings {
public:
    // The entry of `dir` named `name` exactly, else the one entry whose name differs from it
    // only in letter case; nothing for none, or for two or more that differ only in case.
    // A folder that is not there has no entries; one that cannot be read answers only an
    // exact name that exists.
    std::optional<std::filesystem::path> entry(const std::filesystem::path& dir, const std::string& name);

    // Whether `relative` names a regular file below `dir` (links followed). A listed folder
    // answers a first part it lacks without asking the file system.
    bool isFile(const std::filesystem::path& dir, const std::filesystem::path& relative) const;

private:
    struct Listing {
        bool known = false; // the entries are known (none for a folder that is not there)
        std::unordered_set<std::string> names;
        // Entry names by their lower-case form.
        std::unordered_map<std::string, std::vector<std::string>> byFoldedName;
    };
    const Listing& listing(const std::filesystem::path& dir);

    std::map<std::filesystem::path, Listing> listings_;
};

} // namespace tvo

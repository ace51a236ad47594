/*
 * Answers look-ups of names in folders from listings that are read on first use and then kept in a
 * map. Looking up an entry creates the listing; the regular-file check only uses one that is
 * already there.
 */
#include "platform/FolderListings.h"

#include "platform/AsciiCase.h"

#include <system_error>

namespace tvo {
namespace fs = std::filesystem;

const FolderListings::Listing& FolderListings::listing(const fs::path& dir)
{
    // One call both finds and reserves the place. Map references stay valid as other folders are
    // added, so the listing can be returned by reference.
    auto [at, added] = listings_.try_emplace(dir);
    Listing& listing = at->second;
    if (!added) return listing;
    std::error_code error;
    fs::directory_iterator it(dir, error);
    // A folder that is not there holds no entries; one that cannot be read may hold any.
    listing.known = !error || error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
    for (const fs::directory_iterator end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        listing.byFoldedName[asciiLowered(name)].push_back(name);
        listing.names.insert(std::move(name));
    }
    return listing;
}

std::optional<fs::path> FolderListings::entry(const fs::path& dir, const std::string& name)
{
    const Listing& listed = listing(dir);
    std::error_code error;
    if (!listed.known) return fs::exists(dir / name, error) ? std::optional<fs::path>(dir / name) : std::nullopt;
    if (listed.names.contains(name)) return dir / name;
    const auto variants = listed.byFoldedName.find(asciiLowered(name));
    // With "Car.png" and "CAR.png" present, "car.png" matches neither, as there is no telling
    // which is meant.
    if (variants == listed.byFoldedName.end() || variants->second.size() != 1) return std::nullopt;
    return dir / variants->second.front();
}

bool FolderListings::isFile(const fs::path& dir, const fs::path& relative) const
{
    const auto listed = listings_.find(dir);
    // Only the first component can be ruled out: for "cars/red.png" a listing without "cars"
    // settles it, but one with "cars" still leaves the question to the file system.
    if (listed != listings_.end() && listed->second.known && !relative.empty() &&
        !listed->second.names.contains(relative.begin()->string()))
        return false;
    std::error_code error;
    return fs::is_regular_file(dir / relative, error);
}

} // namespace tvo

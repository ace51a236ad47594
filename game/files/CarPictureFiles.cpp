#include "game/files/CarPictureFiles.h"

namespace tvo {
namespace {

std::optional<std::filesystem::path> picture(const Paths& paths, const std::string& name, FolderListings& listings)
{
    if (name.empty()) return std::nullopt;
    return paths.find(DataFolder::Teams, name, listings, NameRule::RelativePath);
}

} // namespace

std::vector<CarPictureFiles> carPictureFiles(const Paths& paths, const std::vector<Car>& cars)
{
    // The pictures of all cars share the team folders: each is read at most once.
    FolderListings listings;
    std::vector<CarPictureFiles> files;
    files.reserve(cars.size());
    for (const Car& car : cars)
        files.push_back({picture(paths, car.TeamPicture, listings), picture(paths, car.DriverPicture, listings)});
    return files;
}

} // namespace tvo

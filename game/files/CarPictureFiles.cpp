#include "game/files/CarPictureFiles.h"

namespace tvo {
namespace {

std::optional<std::filesystem::path> picture(const Paths& paths, const std::string& name)
{
    if (name.empty()) return std::nullopt;
    return paths.find(DataFolder::Teams, name, NameRule::RelativePath);
}

} // namespace

std::vector<CarPictureFiles> carPictureFiles(const Paths& paths, const std::vector<Car>& cars)
{
    std::vector<CarPictureFiles> files;
    for (const Car& car : cars) files.push_back({picture(paths, car.TeamPicture), picture(paths, car.DriverPicture)});
    return files;
}

} // namespace tvo

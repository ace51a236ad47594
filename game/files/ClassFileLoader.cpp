/*
 * Finds the class file named in a race, has it parsed as a whole and sorts the outcome into three
 * ways out: records taken over, a message, or a message followed by the fatal hook. The two text
 * functions only build the wording for those messages.
 */
#include "game/files/ClassFileLoader.h"

#include "game/files/FatalErrorHook.h"
#include "game/files/PlainFileName.h"
#include "game/files/RaceState.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"

#include <system_error>
#include <utility>

namespace tvo {

std::string classFileMissingText(const std::string& name)
{
    return "The race class file used to create this game:\r\n" + name +
           "\r\nwas not found on your system. Please check your installation.";
}

std::string classFileDamagedText(const std::string& name, const std::string& problem)
{
    return "The race class file used to create this game:\r\n" + name + "\r\nis damaged and cannot be used.\r\n" +
           problem;
}

ClassFileLoader::ClassFileLoader(std::vector<std::filesystem::path> classFolders, MessageBoxPort& boxes,
                                 FatalErrorHook& fatal)
    : folders_(std::move(classFolders)), boxes_(boxes), fatal_(fatal)
{
}

std::filesystem::path ClassFileLoader::find(const std::string& fileName) const
{
    if (!isPlainFileName(fileName)) return {};
    for (const auto& folder : folders_) {
        // The error code overload makes a folder that cannot be read count as not holding the
        // file, where the other overload would throw.
        std::error_code ec;
        auto path = folder / fileName;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    // The second pass starts only after each folder failed the direct test, so a direct hit in a
    // later folder wins over a findFileIn hit in an earlier one.
    for (const auto& folder : folders_)
        if (auto path = findFileIn(folder, fileName)) return *path;
    return {};
}

bool ClassFileLoader::LoadClassFile(RaceState& race, const std::string& name)
{
    const auto path = find(race.Game.Class);
    // An empty path keeps the default result, whose status is Missing.
    ClassFileResult result = path.empty() ? ClassFileResult{} : ClassFileReader::readFile(path);
    switch (result.status) {
    case ClassFileStatus::Loaded:
        race.RaceClass = std::move(result.raceClass);
        return true;
    case ClassFileStatus::Damaged:
        boxes_.MsgBox(classFileDamagedText(name, result.problem), vbOKOnly + vbCritical, ClassFileDamagedTitle);
        return false;
    case ClassFileStatus::Missing:
        break;
    }
    boxes_.MsgBox(classFileMissingText(name), vbOKOnly + vbCritical, ClassFileMissingTitle);
    fatal_.endAfterFatalError();
    return false;
}

} // namespace tvo

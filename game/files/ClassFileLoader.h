#pragma once

#include "game/files/ClassFileReader.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tvo {

class FatalErrorHook;
class MessageBoxPort;
struct RaceState;

inline constexpr const char* ClassFileMissingTitle = "Critical Error - Classfile Missing";
inline constexpr const char* ClassFileDamagedTitle = "Race Class File Damaged";

std::string classFileMissingText(const std::string& name);
std::string classFileDamagedText(const std::string& name, const std::string& problem);

// Loads the race class of a race from the Classes folders (the program's own first, then
// the user's). The class named by Game.Class must be a plain file name; one that would
// leave the folder counts as missing.
class ClassFileLoader {
public:
    ClassFileLoader(std::vector<std::filesystem::path> classFolders, MessageBoxPort& boxes, FatalErrorHook& fatal);

    // Reads Game.Class into the race's class records, taken over only when the whole
    // file reads. A missing file shows "Critical Error - Classfile Missing" naming `name`
    // and ends the program through the fatal hook; a damaged one shows "Race Class File
    // Damaged" and keeps the previous class. Returns whether the class was loaded; the
    // caller starts or opens no game without it.
    bool LoadClassFile(RaceState& race, const std::string& name);

    // Where a class file of that name lies, or an empty path.
    std::filesystem::path find(const std::string& fileName) const;

private:
    std::vector<std::filesystem::path> folders_;
    MessageBoxPort& boxes_;
    FatalErrorHook& fatal_;
};

} // namespace tvo

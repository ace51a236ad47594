#pragma once

#include "game/files/RaceClass.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tvo {

class ItemReader;

// What a class file reading came to.
enum class ClassFileStatus { Loaded, Missing, Damaged };

struct ClassFileResult {
    ClassFileStatus status = ClassFileStatus::Missing;
    RaceClass raceClass;  // complete only when Loaded
    std::string problem;  // why a damaged file was refused, for the message
};

// The leading part of a class file: what the New Game list and the team preview show.
struct ClassHeader {
    std::string ClassName;
    std::vector<ShapePoly> CarShape;
};

// Reads race class files. A class is returned only when the whole file up to the last
// wear point reads: cut-short files, counts out of range, gears without all their faces
// and speeds, and faces outside 1..30 are refused as damaged. The gear tool tips are
// filled for gears 1..NumGears only.
class ClassFileReader {
public:
    static ClassFileResult parse(ItemReader& items);
    static ClassFileResult readFile(const std::filesystem::path& path);

    // Only the class name and the car shape; nothing when the file cannot be read or is
    // damaged before the end of the car shape.
    static std::optional<ClassHeader> parseHeader(ItemReader& items);
    static std::optional<ClassHeader> readHeaderAndShape(const std::filesystem::path& path);
};

} // namespace tvo

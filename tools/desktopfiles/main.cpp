#include "platform/AtomicFile.h"
#include "platform/FileAssociations.h"
#include "platform/QtDesktopIcons.h"

#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

// Writes the file types, desktop entries and icons below the share folder, for programs
// installed in the program folder, and prints each file written, one a line.
int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "usage: desktopfiles <share folder> <program folder>\n";
        return 2;
    }
    const fs::path share = argv[1];
    for (const tvo::DesktopFile& file : tvo::FileAssociations::files(argv[2], tvo::desktopIcons())) {
        const fs::path target = share / file.relative;
        std::error_code error;
        fs::create_directories(target.parent_path(), error);
        const tvo::SaveResult written = tvo::writeFileAtomically(target, file.contents);
        if (!written) {
            std::cerr << target.string() << ": " << written.error << "\n";
            return 1;
        }
        std::cout << target.string() << "\n";
    }
    return 0;
}

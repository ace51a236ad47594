#pragma once

#include "platform/SettingsStore.h"

#include <string>
#include <vector>

namespace tvo {

// The files chosen in the programs' file dialogs, most recent first, one list per extension,
// kept in the settings store (section "FileHistory\<extension>" of the application given).
// Both programs read it for their recent-file menus. Paths are kept whole and each once.
class FileDialogHistory {
public:
    static constexpr int MaxEntries = 16;

    FileDialogHistory(SettingsStore& store, std::string application);

    // Records a chosen file under its extension (lower case, without the dot); a path already
    // listed moves to the top. A path without an extension is not recorded.
    void record(const std::string& path);
    // The paths recorded with this extension ("tvo", any case), most recent first.
    std::vector<std::string> recent(const std::string& extension) const;

private:
    std::string section(const std::string& extension) const;

    SettingsStore& store_;
    std::string application_;
};

} // namespace tvo

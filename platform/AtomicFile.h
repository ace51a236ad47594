#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tvo {

// Outcome of writing a file: ok, or the reason it failed (for a message box).
struct SaveResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
    static SaveResult failure(std::string why) { return {false, std::move(why)}; }
};

// Replaces `target` with `contents` atomically: the bytes go to a new temporary file in the
// same folder, which is flushed to disk and renamed over the target only when every write
// succeeded. On failure the temporary file is removed and the previous target is intact.
// A new file gets the usual permissions (0666 less the umask); a replaced one keeps its own.
// A target the user may not write (no write permission for the user, or none at all) is
// refused and left alone; a target that is a symbolic link is written through to the file
// it names, the temporary file beside that file, and the link stays. A successful save removes
// the temporaries ("<name>.tmp-<pid>-<n>") that killed saves of the same file left behind,
// once their process is gone.
SaveResult writeFileAtomically(const std::filesystem::path& target, std::string_view contents);

} // namespace tvo

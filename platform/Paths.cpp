/*
 * Decides where data files are written and in which folders they are looked up. Names from outside
 * first pass through a check that turns them into relative paths without ".." or empty parts, and
 * only such paths are joined to a folder. Writing prefers the program's own folder and falls back
 * to the user's; reading starts at the folder used for writing, then tries the other one and last
 * the installed data. Whether a folder is writable is asked again on each call, so the order can
 * change while the program runs.
 */
#include "platform/Paths.h"

#include "platform/AsciiCase.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <set>
#include <system_error>
#include <unistd.h>

namespace tvo {
namespace fs = std::filesystem;

std::string_view folderName(DataFolder folder)
{
    switch (folder) {
    case DataFolder::Games: return "Games";
    case DataFolder::Tracks: return "Tracks";
    case DataFolder::Teams: return "Teams";
    case DataFolder::Classes: return "Classes";
    }
    return "Games";
}

fs::path programFolder()
{
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    // If the link can't be read, the current directory stands in.
    return error ? fs::current_path() : exe.parent_path();
}

fs::path userDataFolder()
{
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return fs::path(data) / "Torvalo";
    const char* home = std::getenv("HOME");
    // An empty HOME counts as missing; the user database is asked next, and /tmp is the last
    // resort.
    if (!home || !*home) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : "/tmp";
    }
    return fs::path(home) / ".local" / "share" / "Torvalo";
}

fs::path installedDataFolder(const fs::path& program)
{
    // Removes ".." steps from the text alone, without following links. An empty result tells Paths
    // that there is no installed data.
    const fs::path folder = (program / TVO_INSTALLED_DATA_FROM_BIN).lexically_normal();
    std::error_code error;
    return fs::is_directory(folder, error) ? folder : fs::path();
}

bool canWriteIn(const fs::path& folder)
{
    std::error_code error;
    // Asking whether a folder is writable also creates it. The error is not looked at, because the
    // next check settles whether a folder is there.
    fs::create_directories(folder, error);
    if (!fs::is_directory(folder, error))
        return false;
    // Trying is the only sure test: permissions, ACLs and read-only mounts all answer here.
    std::string probe = (folder / ".write-test-XXXXXX").string();
    // mkstemp writes the real name over the X's in probe, which is why unlink can use the same
    // string.
    const int fd = mkstemp(probe.data());
    if (fd < 0)
        return false;
    close(fd);
    unlink(probe.c_str());
    return true;
}

namespace {

bool isSeparator(char c) { return c == '/' || c == '\\'; }

bool hasControlCharacter(std::string_view name)
{
    // Without the cast, bytes of UTF-8 letters would be negative where char is signed, and would
    // pass for control characters.
    return std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

bool startsWithDrive(std::string_view name)
{
    return name.size() >= 2 && name[1] == ':' &&
           ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

} // namespace

std::optional<fs::path> findFileIn(const fs::path& dir, const fs::path& relative)
{
    FolderListings listings;
    return findFileIn(dir, relative, listings);
}

std::optional<fs::path> findFileIn(const fs::path& dir, const fs::path& relative, FolderListings& listings)
{
    // The name as spelled is tried first; only when that fails is the path walked part by part
    // through the listings.
    if (listings.isFile(dir, relative))
        return dir / relative;
    fs::path at = dir;
    for (const fs::path& part : relative) {
        auto next = listings.entry(at, part.string());
        if (!next) return std::nullopt;
        at = std::move(*next);
    }
    std::error_code error;
    // The walk may have ended at a folder, which is no match.
    return fs::is_regular_file(at, error) ? std::optional<fs::path>(at) : std::nullopt;
}

std::optional<fs::path> confinedName(std::string_view name, NameRule rule)
{
    if (name.empty() || hasControlCharacter(name) || startsWithDrive(name))
        return std::nullopt;
    if (rule == NameRule::BareName && std::any_of(name.begin(), name.end(), isSeparator))
        return std::nullopt;
    fs::path result;
    std::size_t begin = 0;
    // The bound includes size() so that a trailing separator yields one more, empty part: "a/"
    // gives "a" and then "", and is refused. A leading separator fails on its first part, which
    // keeps absolute paths out. "Oval\Short.trk" becomes Oval/Short.trk.
    while (begin <= name.size()) {
        const auto end = std::find_if(name.begin() + begin, name.end(), isSeparator) - name.begin();
        const std::string_view part = name.substr(begin, end - begin);
        if (part.empty() || part == "." || part == "..")
            return std::nullopt;
        result /= fs::path(std::string(part));
        begin = end + 1;
    }
    return result;
}

Paths::Paths(fs::path program, fs::path user, WriteProbe canWrite, fs::path installed)
    : program_(std::move(program)), user_(std::move(user)), installed_(std::move(installed)),
      canWrite_(std::move(canWrite))
{
}

Paths Paths::forThisProgram()
{
    const fs::path program = programFolder();
    return Paths(program, userDataFolder(), canWriteIn, installedDataFolder(program));
}

fs::path Paths::programData(DataFolder folder) const { return program_ / folderName(folder); }

fs::path Paths::userData(DataFolder folder) const { return user_ / folderName(folder); }

fs::path Paths::folderForWriting(DataFolder folder) const
{
    const fs::path own = programData(folder);
    if (canWrite_(own))
        return own;
    const fs::path user = userData(folder);
    std::error_code error;
    // A failure here is not reported: the path is returned anyway, and opening a file in it will
    // fail.
    fs::create_directories(user, error);
    return user;
}

std::vector<fs::path> Paths::foldersForReading(DataFolder folder) const
{
    const fs::path first = folderForWriting(folder);
    const fs::path second = first == programData(folder) ? userData(folder) : programData(folder);
    if (installed_.empty())
        return {first, second};
    // The installed folder comes last, so a file of the same name in either other folder is found
    // before it.
    return {first, second, installed_ / folderName(folder)};
}

std::optional<fs::path> Paths::pathForWriting(DataFolder folder, std::string_view name, NameRule rule) const
{
    const auto relative = confinedName(name, rule);
    if (!relative)
        return std::nullopt;
    return folderForWriting(folder) / *relative;
}

std::optional<fs::path> Paths::find(DataFolder folder, std::string_view name, NameRule rule) const
{
    // These listings serve a single lookup; a caller with many names can share its own through the
    // other overload.
    FolderListings listings;
    return find(folder, name, listings, rule);
}

std::optional<fs::path> Paths::find(DataFolder folder, std::string_view name, FolderListings& listings,
                                    NameRule rule) const
{
    const auto relative = confinedName(name, rule);
    if (!relative)
        return std::nullopt;
    const std::vector<fs::path> folders = foldersForReading(folder);
    // Two passes, so an exact spelling in any folder beats a looser match in an earlier one.
    // Merged into one loop, the first folder's near match would hide the exact file in the second.
    for (const fs::path& dir : folders)
        if (listings.isFile(dir, *relative))
            return dir / *relative;
    for (const fs::path& dir : folders)
        if (auto file = findFileIn(dir, *relative, listings))
            return file;
    return std::nullopt;
}

std::vector<std::string> Paths::list(DataFolder folder, std::string_view extension) const
{
    // The set lists a name found in several folders once and returns the names sorted.
    std::set<std::string> names;
    for (const fs::path& dir : foldersForReading(folder)) {
        std::error_code error;
        for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
            const fs::path& file = it->path();
            std::error_code typeError;
            // extension() includes the dot, so the caller must pass ".trk" rather than "trk". The
            // separate error code keeps one unreadable entry from ending the loop.
            if (it->is_regular_file(typeError) && equalsIgnoringCase(file.extension().string(), extension))
                names.insert(file.filename().string());
        }
    }
    return {names.begin(), names.end()};
}

} // namespace tvo

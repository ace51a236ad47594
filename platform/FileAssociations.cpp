/*
 * Installs MIME types, desktop entries and icons in the user's XDG data folder and tells the
 * desktop about them. The folders come from the environment, the file contents are built as
 * strings, and registerFiles writes those that no data folder has yet. The list of files really
 * written then decides which databases are refreshed and whether default handlers are looked at,
 * so a run that writes nothing starts no program.
 */
#include "platform/FileAssociations.h"

#include "platform/AtomicFile.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace tvo {

namespace fs = std::filesystem;

namespace {

constexpr int QueryTimeoutMs = 3000;
// One of these characters is enough to have the whole argument quoted.
constexpr std::string_view ReservedInExec = " \t\n\"'\\><~|&;$*?#()`";
// Inside the quotes only these four also need a backslash; for the other reserved characters the
// quotes suffice.
constexpr std::string_view EscapedInQuotes = "\"`$\\";

fs::path environmentPath(const char* name)
{
    // An unset variable gives an empty path, which fails the same is_absolute test as a relative
    // one.
    const char* value = std::getenv(name);
    return value ? fs::path(value) : fs::path();
}

// The string escapes of a desktop entry value.
std::string escapeValue(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

// Compares the whole first component, so "mime/packages/torvalo.xml" is under "mime". The path
// must not be empty, as its first component is read unchecked.
bool under(const fs::path& relative, const char* folder) { return *relative.begin() == folder; }

} // namespace

XdgDataFolders XdgDataFolders::fromEnvironment()
{
    XdgDataFolders folders;
    folders.home = environmentPath("XDG_DATA_HOME");
    // Without HOME as well, this leaves the relative ".local/share", which registerFiles refuses
    // to write to.
    if (!folders.home.is_absolute())
        folders.home = environmentPath("HOME") / ".local" / "share";
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    // A variable that is set but empty counts as unset. Empty items between colons are dropped
    // below, because an empty path is not absolute.
    std::stringstream list(dirs && *dirs ? dirs : "/usr/local/share:/usr/share");
    for (std::string dir; std::getline(list, dir, ':');)
        if (fs::path(dir).is_absolute())
            folders.dirs.emplace_back(dir);
    return folders;
}

std::string desktopExecArgument(std::string_view argument)
{
    std::string text;
    // "%" introduces a field code in an Exec line. It is not a reserved character, so 50% becomes
    // 50%% without quotes.
    for (char c : argument)
        text += c == '%' ? std::string("%%") : std::string(1, c);
    if (text.find_first_of(ReservedInExec) != std::string::npos) {
        std::string quoted = "\"";
        for (char c : text) {
            if (EscapedInQuotes.find(c) != std::string_view::npos)
                quoted += '\\';
            quoted += c;
        }
        text = quoted + "\"";
    }
    // The value escapes come last and also double the backslashes added by the quoting: a$b is
    // quoted as "a\$b" and stands in the file as "a\\$b". A reader undoes the two layers in the
    // opposite order.
    return escapeValue(text);
}

std::string mimePackageXml()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"application/x-torvalo-game\">\n"
           "    <comment>Torvalo Game File</comment>\n"
           "    <magic priority=\"50\">\n"
           "      <match type=\"string\" offset=\"0\" value=\";Torvalo Game file\"/>\n"
           "    </magic>\n"
           "    <glob pattern=\"*.tvo\"/>\n"
           "  </mime-type>\n"
           "  <mime-type type=\"application/x-torvalo-track\">\n"
           "    <comment>Torvalo Track File</comment>\n"
           "    <glob pattern=\"*.trk\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

std::string desktopEntry(std::string_view name, std::string_view comment, const fs::path& program,
                         std::string_view icon, std::string_view mimeType)
{
    std::string entry = "[Desktop Entry]\nType=Application\nVersion=1.0\n";
    entry += "Name=" + escapeValue(name) + "\n";
    entry += "Comment=" + escapeValue(comment) + "\n";
    // The %f is added outside desktopExecArgument, which would double its percent sign and turn
    // the place of the opened file into plain text.
    entry += "Exec=" + desktopExecArgument(program.string()) + " %f\n";
    entry += "Icon=" + std::string(icon) + "\n";
    entry += "Terminal=false\nCategories=Game;BoardGame;\n";
    entry += "MimeType=" + std::string(mimeType) + ";\n";
    return entry;
}

std::vector<DesktopFile> FileAssociations::files(const fs::path& programFolder, const std::vector<DesktopFile>& icons)
{
    // The first folder of each path matters beyond its place on disk: refreshDatabases chooses its
    // programs by it.
    std::vector<DesktopFile> all = {
        {"mime/packages/torvalo.xml", mimePackageXml()},
        {"applications/torvalo.desktop",
         desktopEntry("Torvalo", "Dice-and-gear motor-racing board game", programFolder / "Torvalo", "torvalo",
                      GameType)},
        {"applications/tvo_vek.desktop",
         desktopEntry("Torvalo Track Designer", "Design race tracks for Torvalo", programFolder / "TVO_Vek", "tvo_vek",
                      TrackType)},
    };
    all.insert(all.end(), icons.begin(), icons.end());
    return all;
}

std::vector<fs::path> FileAssociations::registerFiles(const fs::path& programFolder,
                                                      const std::vector<DesktopFile>& icons)
{
    std::vector<fs::path> written;
    // A relative home would put the files below whatever the current folder happens to be.
    if (!folders_.home.is_absolute())
        return written;
    for (const DesktopFile& file : files(programFolder, icons)) {
        // The check is made file by file, so a missing icon is still added where the desktop
        // entries exist.
        if (exists(file.relative))
            continue;
        const fs::path target = folders_.home / file.relative;
        std::error_code error;
        fs::create_directories(target.parent_path(), error);
        // A file whose folder or contents cannot be written is left out of the result, and the
        // loop goes on with the next one.
        if (!error && writeFileAtomically(target, file.contents).ok)
            written.push_back(file.relative);
    }
    refreshDatabases(written);
    return written;
}

bool FileAssociations::exists(const fs::path& relative) const
{
    // With an error code, a folder that cannot be examined counts as not having the file instead
    // of throwing.
    std::error_code error;
    if (fs::exists(folders_.home / relative, error))
        return true;
    return std::any_of(folders_.dirs.begin(), folders_.dirs.end(),
                       [&](const fs::path& dir) { return fs::exists(dir / relative, error); });
}

void FileAssociations::refreshDatabases(const std::vector<fs::path>& written)
{
    const auto wrote = [&](const char* folder) {
        return std::any_of(written.begin(), written.end(), [&](const fs::path& f) { return under(f, folder); });
    };
    if (wrote("mime"))
        programs_.startDetached("update-mime-database", {(folders_.home / "mime").string()});
    // Icons alone lead to neither branch. The default handlers depend on the desktop entries, so
    // they are looked at only after one of those was written.
    if (wrote("applications")) {
        programs_.startDetached("update-desktop-database", {(folders_.home / "applications").string()});
        setDefaultWhereNone(GameType, "torvalo.desktop");
        setDefaultWhereNone(TrackType, "tvo_vek.desktop");
    }
}

void FileAssociations::setDefaultWhereNone(const char* type, const char* desktopFile)
{
    // This is the one program waited for, because its output decides the next step; hence the time
    // limit.
    const ProcessResult current = programs_.run("xdg-mime", {"query", "default", type}, {}, QueryTimeoutMs);
    // Success with blank output means that the type has no handler. A failed query tells nothing
    // about that, so the default is then left alone.
    if (current.succeeded() && current.output.find_first_not_of(" \t\r\n") == std::string::npos)
        programs_.startDetached("xdg-mime", {"default", desktopFile, type});
}

} // namespace tvo

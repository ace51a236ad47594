/*
 * Builds one temporary program folder per process, named by a prefix and the process id, and hands
 * it out as Paths. The constructor first sweeps away folders of dead processes, then copies the
 * sample class under two names, rewrites two tracks without scenery, adds a small built track and
 * makes an empty games folder. Everything hangs off the first call of sampleFolder(), whose static
 * object lives until normal exit, when the destructor deletes the tree.
 */
#include "fuzz/SampleFolder.h"

#include "platform/AtomicFile.h"
#include "support/TrackBuilder.h"
#include "track/TrackFileParser.h"
#include "track/TrackFileWriter.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string_view>

#include <unistd.h>

namespace tvo::fuzz {

namespace fs = std::filesystem;

namespace {

void copySample(const fs::path& from, const fs::path& folder, const std::string& as)
{
    fs::create_directories(folder);
    fs::copy_file(from, folder / as, fs::copy_options::overwrite_existing);
}

void writeTrack(const TrackModel& model, const fs::path& folder, const std::string& as)
{
    fs::create_directories(folder);
    // The stamp is fixed, so it does not vary the bytes from one run to the next.
    writeFileAtomically(folder / as, writeTrackFile(model, {"2024-05-01", "12:00:00"}, designerVersionText()));
}

// The track without its background polygons: they are only drawn, and leaving them out
// halves the time each open takes to read the track.
void copyTrackWithoutScenery(const fs::path& from, const fs::path& folder, const std::string& as)
{
    TrackModel model;
    TrackFileParser(model).parseFile(from);
    model.BackgroundPolygons.clear();
    writeTrack(model, folder, as);
}

constexpr std::string_view FolderPrefix = "tvo-fuzz-";

// A process that ended on a fault (every crash the fuzzer finds) left its folder behind.
void removeFoldersOfEndedProcesses()
{
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(fs::temp_directory_path(), ignored)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(FolderPrefix))
            continue;
        const int pid = std::atoi(name.c_str() + FolderPrefix.size());
        // Signal 0 sends nothing and only asks whether the process exists. Only ESRCH proves it
        // gone: a live process of another user fails with EPERM and keeps its folder. A name
        // without a number gives pid 0 and is skipped.
        if (pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH)
            fs::remove_all(entry.path(), ignored);
    }
}

} // namespace

SampleFolder::SampleFolder() : root_(fs::temp_directory_path() / (std::string(FolderPrefix) + std::to_string(::getpid())))
{
    removeFoldersOfEndedProcesses();
    const fs::path data(TVO_DATA_DIR);
    const fs::path cls = data / "Classes" / "OpenWheel.cls";
    const fs::path track = data / "Tracks" / "Kestrel Bay.trk";
    const fs::path other = data / "Tracks" / "Millbrook Park.trk";
    for (const char* name : {"OpenWheel.cls", "Test.cls"})
        copySample(cls, root_ / "Classes", name);
    copyTrackWithoutScenery(track, root_ / "Tracks", track.filename().string());
    copyTrackWithoutScenery(other, root_ / "Tracks", other.filename().string());
    writeTrack(test::TrackBuilder::threeLane().build(), root_ / "Tracks", "Test.trk");
    fs::create_directories(root_ / "Games");
}

SampleFolder::~SampleFolder()
{
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

Paths SampleFolder::paths() const
{
    return Paths(root_, root_, [](const fs::path&) { return false; });
}

const SampleFolder& sampleFolder()
{
    static const SampleFolder folder;
    return folder;
}

} // namespace tvo::fuzz

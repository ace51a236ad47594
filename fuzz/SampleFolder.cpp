#include "fuzz/SampleFolder.h"

#include "platform/AtomicFile.h"
#include "support/TrackBuilder.h"
#include "track/TrackFileParser.h"
#include "track/TrackFileWriter.h"

#include <unistd.h>

namespace tvo::fuzz {

namespace fs = std::filesystem;

namespace {

void copySample(const fs::path& from, const fs::path& folder, const std::string& as)
{
    fs::create_directories(folder);
    fs::copy_file(from, folder / as, fs::copy_options::overwrite_existing);
}

// The track without its background polygons: they are only drawn, and leaving them out
// halves the time each open takes to read the track.
void writeTrack(const TrackModel& model, const fs::path& folder, const std::string& as)
{
    fs::create_directories(folder);
    writeFileAtomically(folder / as, writeTrackFile(model, {"2024-05-01", "12:00:00"}, designerVersionText()));
}

void copyTrackWithoutScenery(const fs::path& from, const fs::path& folder, const std::string& as)
{
    TrackModel model;
    TrackFileParser(model).parseFile(from);
    model.BackgroundPolygons.clear();
    writeTrack(model, folder, as);
}

} // namespace

SampleFolder::SampleFolder() : root_(fs::temp_directory_path() / ("tvo-fuzz-" + std::to_string(::getpid())))
{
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

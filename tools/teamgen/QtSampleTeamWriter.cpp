/*
 * Turns the sample teams into files on disk. For each team file it gathers the team records in
 * memory while writing the logo and driver pictures, and writes the records last. Every write goes
 * through one helper that creates the folder, throws on failure and adds the path to the returned
 * list.
 */
#include "tools/teamgen/QtSampleTeamWriter.h"

#include "game/setup/TeamFile.h"
#include "platform/AtomicFile.h"
#include "tools/teamgen/QtTeamPictures.h"

#include <algorithm>
#include <stdexcept>

namespace tvo::teamgen {
namespace fs = std::filesystem;

namespace {

fs::path pictureFile(const fs::path& folder, std::string name)
{
    // Picture names may hold a backslash folder, as in "Logos\halcyon.bmp"; with forward slashes
    // the folder part is recognised on every platform.
    std::replace(name.begin(), name.end(), '\\', '/');
    return folder / name;
}

void write(const fs::path& file, std::string_view bytes, std::vector<fs::path>& written)
{
    fs::create_directories(file.parent_path());
    if (const SaveResult result = writeFileAtomically(file, bytes); !result)
        throw std::runtime_error(file.string() + ": " + result.error);
    written.push_back(file);
}

// The view does not own its bytes. Passing a temporary bitmap is fine because it lives until the
// surrounding write call has ended.
std::string_view view(const QByteArray& bytes) { return {bytes.constData(), static_cast<std::size_t>(bytes.size())}; }

} // namespace

std::vector<fs::path> writeSampleTeams(const fs::path& folder)
{
    std::vector<fs::path> written;
    for (const SampleTeamFile& file : sampleTeamFiles()) {
        std::string records;
        for (const SampleTeam& s : file.teams) {
            records += writeTeamRecord(s.team);
            write(pictureFile(folder, s.team.TeamPicture), view(logoBitmap(s)), written);
            for (int d = 0; d < 2; ++d)
                if (!s.team.DriverPicture[d].empty())
                    write(pictureFile(folder, s.team.DriverPicture[d]), view(driverBitmap(s, d)), written);
        }
        write(folder / file.fileName, records, written);
    }
    return written;
}

} // namespace tvo::teamgen

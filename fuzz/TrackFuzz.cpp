// Both track readers on the same bytes; a track that reads whole must survive a write, a
// read of what was written and a second write byte for byte.
#include "fuzz/FuzzTarget.h"
#include "game/files/RaceState.h"
#include "game/files/RaceTrackLoader.h"
#include "game/files/RuleTable.h"
#include "track/TrackFileParser.h"
#include "track/TrackFileWriter.h"

namespace {

using namespace tvo;

void checkRoundTrip(const TrackModel& model)
{
    if (textTrackFileCannotCarry(model))
        return;
    const SaveStamp stamp{"2024-05-01", "12:00:00"};
    const std::string first = writeTrackFile(model, stamp, "1.0.0");
    TrackModel reread;
    if (!TrackFileParser(reread).parseBytes(first).complete())
        fuzz::fuzzFault("a written track does not read back whole");
    if (writeTrackFile(reread, stamp, "1.0.0") != first)
        fuzz::fuzzFault("a track read back writes other bytes");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes = fuzz::bytesOf(data, size);
    TrackModel model;
    if (TrackFileParser(model).parseBytes(bytes).complete())
        checkRoundTrip(model);
    RaceState race;
    race.Rules = RuleTable::defaults();
    RaceTrackLoader::readRaceTrack(race, bytes);
    return 0;
}

// The team file reader of the rules and team dialogs.
#include "fuzz/FuzzTarget.h"
#include "game/setup/TeamFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tvo::readTeamFile(tvo::fuzz::bytesOf(data, size));
    return 0;
}

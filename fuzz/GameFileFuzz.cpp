// The game file reader and the soundness check that decides whether a game opens.
#include "fuzz/FuzzTarget.h"
#include "game/files/GameFileParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes = tvo::fuzz::bytesOf(data, size);
    const tvo::GameFileContents contents = parseGameFile(bytes, tvo::Game{}, tvo::Snapshot{});
    tvo::gameFileDamage(contents);
    return 0;
}

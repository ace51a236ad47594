// The race class reader, whole and header only.
#include "fuzz/FuzzTarget.h"
#include "game/files/ClassFileReader.h"
#include "track/ItemReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes = tvo::fuzz::bytesOf(data, size);
    tvo::ItemReader whole(bytes);
    tvo::ClassFileReader::parse(whole);
    // The header parse gets a reader of its own over the same bytes, so nothing the whole parse
    // did to the first affects it.
    tvo::ItemReader header(bytes);
    tvo::ClassFileReader::parseHeader(header);
    return 0;
}

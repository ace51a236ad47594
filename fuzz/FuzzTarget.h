#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The entry point each fuzz target defines: libFuzzer calls it with generated inputs, the
// replay program with the files of the folders it is given. An input that shows a fault
// ends the process through fuzzFault.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace tvo::fuzz {

// The input as the bytes a reader takes.
inline std::string bytesOf(const std::uint8_t* data, std::size_t size)
{
    return size ? std::string(reinterpret_cast<const char*>(data), size) : std::string();
}

// Reports a broken promise of a reader and aborts, so that both drivers record the input.
[[noreturn]] void fuzzFault(const char* what);

} // namespace tvo::fuzz

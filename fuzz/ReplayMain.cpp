// Runs a fuzz target over every file of the folders (or the files) given, in name order, so
// that the seeds and the saved regressions are checked in the ordinary build.
//   fuzz_<reader> [--large] input...
// With --large each input is first grown to a mebibyte, once repeated whole and once with its
// middle line repeated, and every run must finish within the linear-reading limit: the fuzzers
// cap their input length, so only this shows a reader that slows down on large files.
#include "fuzz/FuzzTarget.h"
#include "support/Timing.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::filesystem::path> inputsIn(const std::filesystem::path& where)
{
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_regular_file(where))
        files.push_back(where);
    else
        for (const auto& entry : std::filesystem::recursive_directory_iterator(where))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

constexpr std::size_t Mebibyte = 1 << 20;

std::string contentsOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void run(const std::string& bytes)
{
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// The bytes repeated whole until they reach a mebibyte.
std::string repeatedWhole(const std::string& bytes)
{
    std::string grown;
    while (!bytes.empty() && grown.size() < Mebibyte)
        grown += bytes;
    return grown;
}

// The bytes with the line that holds their middle byte repeated until they reach a mebibyte.
std::string middleLineRepeated(const std::string& bytes)
{
    if (bytes.empty())
        return bytes;
    const std::size_t middle = bytes.size() / 2;
    const std::size_t before = middle == 0 ? std::string::npos : bytes.rfind('\n', middle - 1);
    const std::size_t lineStart = before == std::string::npos ? 0 : before + 1;
    const std::size_t lineEnd = std::min(bytes.find('\n', middle), bytes.size() - 1) + 1;
    const std::string line = bytes.substr(lineStart, lineEnd - lineStart);
    std::string grown = bytes.substr(0, lineEnd);
    while (grown.size() < Mebibyte + lineEnd)
        grown += line;
    return grown + bytes.substr(lineEnd);
}

// Runs both grown forms of the file; false when one took longer than the limit.
bool replayLarge(const std::filesystem::path& file)
{
    const std::string bytes = contentsOf(file);
    bool inTime = true;
    for (const auto& [form, grown] : {std::pair{"repeated whole", repeatedWhole(bytes)},
                                      std::pair{"middle line repeated", middleLineRepeated(bytes)}}) {
        const double seconds = tvo::test::secondsTaken([&] { run(grown); });
        const double perMebibyte = seconds * Mebibyte / std::max<std::size_t>(grown.size(), 1);
        std::fprintf(stderr, "%s, %s to %zu bytes: %.3f s per MiB\n", file.c_str(), form, grown.size(), perMebibyte);
        if (perMebibyte > tvo::test::LinearReadLimitSeconds) {
            std::fprintf(stderr, "  over the limit of %.1f s per MiB\n", tvo::test::LinearReadLimitSeconds);
            inTime = false;
        }
    }
    return inTime;
}

void replay(const std::filesystem::path& file)
{
    std::fprintf(stderr, "%s\n", file.c_str());
    run(contentsOf(file));
}

} // namespace

int main(int argc, char** argv)
{
    int count = 0;
    bool inTime = true;
    const bool large = argc > 1 && std::string(argv[1]) == "--large";
    for (int i = large ? 2 : 1; i < argc; ++i) {
        if (!std::filesystem::exists(argv[i])) {
            std::fprintf(stderr, "no such input: %s\n", argv[i]);
            return 2;
        }
        for (const auto& file : inputsIn(argv[i])) {
            if (large)
                inTime = replayLarge(file) && inTime;
            else
                replay(file);
            ++count;
        }
    }
    std::printf("%d inputs replayed\n", count);
    return count > 0 && inTime ? 0 : 1;
}

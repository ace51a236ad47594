/*
 * Checks which command line arguments name a game file: the surrounding quotes are removed, and
 * the rest must end in ".tvo".
 */
#include "game/shell/CommandLine.h"

#include <gtest/gtest.h>

namespace tvo {
namespace {

TEST(CommandLine, OpensOnlyAGameFile)
{
    struct Case {
        const char* argument;
        std::optional<std::string> game;
    };
    // The ending is compared with case, so ".TVO" is refused, and so is an opening quote without
    // its partner.
    for (const Case& c : {Case{"\"/g/a b.tvo\"", "/g/a b.tvo"}, Case{"/g/a.tvo", "/g/a.tvo"},
                          Case{"/g/a b.tvo", "/g/a b.tvo"}, Case{"/g/a.TVO", std::nullopt},
                          Case{"/g/a.trk", std::nullopt}, Case{"", std::nullopt}, Case{"\"", std::nullopt},
                          Case{"\"\"", std::nullopt}, Case{"\"/g/a.tvo", std::nullopt},
                          Case{".tvo", ".tvo"}})
        EXPECT_EQ(commandLineGameFile(c.argument), c.game) << c.argument;
}

} // namespace
} // namespace tvo
